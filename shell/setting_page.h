#pragma once

// What every setting page provides to the codeplug window that hosts it, what the window offers
// its pages in return, and how a page is made known to the window.
//
// A page is two classes: a rules class (its page values, checks and derived rules; no widgets, so
// a unit test drives it directly) and a widget class that shows the rules' values in controls and
// reads them back. The widget class implements SettingPage; the window only ever talks to that.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QWidget;

namespace q5 {

struct WorkingSettings;  // model/working_settings.h
class CodeMessageSink;
class qelLangPack;

// The pages of a codeplug window; the value is the page index the tree and the help table use.
enum class PageKind : int {
    General = 0,
    Code = 1,
    Alert = 2,
    Password = 3,
    Features = 4,
    Profile = 5,
    Folder = 6,
    RapidCall = 7,
    ProfileOption = 8,
    CodeOption = 9,
    CannedMessage = 10,
    Gsm = 11,
};
inline constexpr int kPageKindCount = 12;

inline constexpr int kSharedCodeCount = 128;
inline constexpr int kSharedFunctionCount = 512;
inline constexpr int kSharedFolderCount = 32;
inline constexpr int kSharedAckLeadingCodeCount = 7;
inline constexpr int kSharedRapidCallCount = 2;

// The values one page owns and other pages need. The window keeps one instance per codeplug
// window: it asks an owner to publish into it and then hands it to the receivers, telling them
// which values were just handed (a page simply ignores the values it does not use).
enum class SharedValue : std::uint32_t {
    CodeCount = 1u << 0,              // NC, owner General
    ProductionType = 1u << 1,         // "Pager Model" list position, owner General
    CharacterSet = 1u << 2,           // cpbDis_Character_set, owner General
    ReceiveFrequencyCount = 1u << 3,  // cpbPsd_Support_FreqCnt, owner General
    AlertByFolder = 1u << 4,          // cpfFma_Pfc_Mpc_Alert_By_Folder, owner General
    SelfProgrammingMenu = 1u << 5,    // cpfUif_Self_Prgm_Option, owner Features
    FeatureFlag17 = 1u << 6,          // owner Features
    OtaProgramming = 1u << 7,         // cpfFma_Rf_Programming_Disabled, owner Password / OTA
    ProfileCount = 1u << 8,           // owner Profile option
    MultiProfile = 1u << 9,           // cpfPfc_Multi_Profile_Active, owner Profile option
    EnabledCodeCount = 1u << 10,      // owner Code option
    CodeFunctions = 1u << 11,         // function names, attribute bytes, CodeEnabled; owner Code
    CodeTexts = 1u << 12,             // 128 code texts with attribute bytes, owner Code
    FolderEnable = 1u << 13,          // 32-bit folder enable bitmap, owner Folder
    FolderNames = 1u << 14,           // owner Folder
    FolderLeadingCodes = 1u << 15,    // owner Folder
    AckLeadingCodes = 1u << 16,       // seven customer ACK leading codes, owner GSM
    RapidCallCodes = 1u << 17,        // the two rapid call codes with attributes, owner Rapid call
    FileNames = 1u << 18,             // file-name part and full name, owner the window
};
using SharedValueMask = std::uint32_t;
inline constexpr SharedValueMask Mask(SharedValue v) {
    return static_cast<SharedValueMask>(v);
}
inline constexpr SharedValueMask operator|(SharedValue a, SharedValue b) {
    return Mask(a) | Mask(b);
}
inline constexpr SharedValueMask operator|(SharedValueMask a, SharedValue b) {
    return a | Mask(b);
}
inline constexpr bool Has(SharedValueMask mask, SharedValue v) {
    return (mask & Mask(v)) != 0;
}

struct SharedValues {
    int codeCount = 16;
    int productionType = 0;
    int characterSet = 0;
    int receiveFrequencyCount = 0;  // 0 "Single Freq", 1 "Dual Freq"
    bool alertByFolder = false;
    bool selfProgrammingMenu = false;
    bool featureFlag17 = false;
    bool otaProgramming = false;
    int profileCount = 0;
    bool multiProfile = false;
    int enabledCodeCount = 0;

    std::array<QString, kSharedFunctionCount> codeFunctionNames{};
    std::array<std::uint8_t, kSharedCodeCount> codeAttributes{};  // bit 2 is cpbPsd_Capcode_F3
    std::array<bool, kSharedCodeCount> codeEnabled{};             // the code's text is not empty
    std::array<QString, kSharedCodeCount> codeTexts{};

    std::uint32_t folderEnable = 0;  // bit n - 1 = folder n
    std::array<QString, kSharedFolderCount> folderNames{};
    std::array<QString, kSharedFolderCount> folderLeadingCodes{};  // two characters each
    std::array<QString, kSharedAckLeadingCodeCount> ackLeadingCodes{};

    std::array<QString, kSharedRapidCallCount> rapidCallCodes{};
    std::array<std::uint8_t, kSharedRapidCallCount> rapidCallAttributes{};

    QString fileNamePart;
    QString fullName;
};

class SettingPage;

// What the codeplug window offers its pages (and the configuration tree).
class CodeplugPageHost {
  public:
    virtual ~CodeplugPageHost() = default;

    // Text of the tree node that selected the visible page; the Code and Profile pages show the
    // RIC or profile it names.
    virtual QString CurrentNodeText() const = 0;
    // True once a tree node was selected since the window was created (help on radio groups).
    virtual bool TreeSelectionMarked() const = 0;

    // Stores the visible page back: 1, or the negative code of the failed check.
    virtual int StoreCurrentPage() = 0;
    // Shows the page for a tree node (page index as in PageKind).
    virtual void ShowPageFromNode(PageKind page, const QString& nodeText) = 0;

    // The shared values as last collected from their owners.
    virtual const SharedValues& Shared() const = 0;
    // A page that changed a value it owns outside its store asks for it to be handed on now.
    virtual void HandOn(PageKind owner, SharedValueMask values) = 0;

    // Another page of the same window; nullptr for a page that is not built yet.
    virtual SettingPage* Page(PageKind kind) = 0;

    // Help entry (1-based, the control's Tag) of the visible page's help file; 0 shows nothing.
    virtual void ShowHelpEntry(int tag) = 0;
    // Help line (0-based) of the visible page's help file, for list nodes.
    virtual void ShowHelpLine(int line) = 0;
    virtual void ClearHelpPanel() = 0;

    virtual CodeMessageSink& Messages() = 0;
    virtual qelLangPack& LangPack() = 0;

    // Asks the main window to rebuild the active codeplug's tree (a page changed the number of
    // codes, the production type, the self-programming menu, OTA programming, ProfileCount or
    // multi-profile). handOnToProfilePages = the rebuild's flag.
    virtual void RebuildTree(int codeCount, int profileCount, int productionType,
                             bool handOnToProfilePages) = 0;
    // A key was typed into the codeplug's programming password: the pager password dialog then
    // says that the codeplug's password was edited (until a write succeeds).
    virtual void ProgrammingPasswordTyped() {}
};

// The routines every page provides. The window calls them in a fixed order: TakeSettings of all
// pages once at creation, then the shared values, ShowValues and LoadCaptions; StoreValues when
// the page is left; GiveSettings when the codeplug is written, saved or printed.
class SettingPage {
  public:
    virtual ~SettingPage() = default;

    virtual PageKind Kind() const = 0;
    // The frame shown on the window's hidden-tab page area. Owned by the page object's creator
    // (the widget class is usually the SettingPage itself).
    virtual QWidget* Widget() = 0;

    // Copy the page's working settings into its page values.
    virtual void TakeSettings(const WorkingSettings& settings) = 0;
    // Put the page values into the controls (the Code and Profile pages: for the RIC or profile
    // of CurrentNodeText).
    virtual void ShowValues() = 0;
    // Check the controls and copy them into the page values: 1, or a negative status code.
    // On failure the page values stay as they were and the controls as the user left them.
    virtual int StoreValues() = 0;
    // Copy the page values back into the working settings.
    virtual void GiveSettings(WorkingSettings& settings) const = 0;
    // Load the page's texts from its caption file; when the language files are all present,
    // ShowValues again.
    virtual void LoadCaptions(const QString& captionFileName) = 0;

    // Write the shared values this page owns into shared (only those it owns).
    virtual void PublishShared(SharedValues& /*shared*/) const {}
    // Take the shared values named in handed that this page receives.
    virtual void ReceiveShared(const SharedValues& /*shared*/, SharedValueMask /*handed*/) {}

    // One-time set-up at the window's first activation (list nodes, grids).
    virtual void SetUpOnce() {}
    // The codeplug was saved: the General page shows the new version text.
    virtual void RefreshCodeplugVersion(const std::string& /*versionText*/) {}
    // The Save As pre-step's check (the Folder page's lead-code check): 1 or a code; the page
    // shows its own message.
    virtual int CheckBeforeSave() { return 1; }
};

// How a page reaches the window's page host: a page is registered by its kind, and each new
// codeplug window creates one page of every registered kind. A kind nobody registered shows an
// empty page; its settings are kept, since pages never touch the image.
//
//   q5::PageRegistry::Default().Register(q5::PageKind::General,
//       [](q5::CodeplugPageHost& host, QWidget* parent) {
//           return std::make_unique<TFrameGeneral>(host, parent);
//       });
//
// The pages library makes its registrations in one function, RegisterSettingPages(PageRegistry&),
// which the program calls at start-up (no static initialisers, which a static library drops).
class PageRegistry {
  public:
    using Factory = std::function<std::unique_ptr<SettingPage>(CodeplugPageHost&, QWidget*)>;

    void Register(PageKind kind, Factory factory) { factories_[kind] = std::move(factory); }
    bool Has(PageKind kind) const { return factories_.count(kind) != 0; }
    std::unique_ptr<SettingPage> Create(PageKind kind, CodeplugPageHost& host,
                                        QWidget* parent) const {
        const auto it = factories_.find(kind);
        if (it == factories_.end()) return nullptr;
        return it->second(host, parent);
    }
    void Clear() { factories_.clear(); }

    // The registry the program's codeplug windows use.
    static PageRegistry& Default() {
        static PageRegistry registry;
        return registry;
    }

  private:
    std::map<PageKind, Factory> factories_;
};

// What the main window needs to put a codeplug's configuration tree on its left tab.
struct TreeBuildRequest {
    QString fileNamePart;
    QString fullName;
    int codeCount = 16;
    int profileCount = 0;
    int productionType = 0;
};

// The tree of one codeplug window. It routes the user's node changes to its host: before the
// focus moves, StoreCurrentPage (a result other than 1 keeps the focus and shows the code's
// message); on the new node, ShowPageFromNode.
class ConfigTreeView {
  public:
    virtual ~ConfigTreeView() = default;
    // The tree widget; the main window puts it on the left tab and owns it through the tab.
    virtual QWidget* Widget() = 0;
    // Repaint the node texts (after a page changed what they show).
    virtual void Refresh() = 0;
};

// Builds a tree for a codeplug window; the tree library registers one at start-up, next to its
// pages. With none registered the left tab stays empty.
class TreeRegistry {
  public:
    using Factory = std::function<std::unique_ptr<ConfigTreeView>(
        CodeplugPageHost&, const TreeBuildRequest&, QWidget* parent)>;

    static Factory& Default() {
        static Factory factory;
        return factory;
    }
};

}  // namespace q5
