#pragma once

// The Folder page without widgets: the 32 message folders (10 on Basic Lite) with their names,
// leading codes and per-folder alerts, the two reserved folders (self programming and OTA) with
// their sticky marks and resets, the row rules, and the leading-code check.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace q5 {

struct WorkingSettings;

inline constexpr int kFolders = 32;
inline constexpr int kFoldersBasicLite = 10;
inline constexpr int kAckLeadingCodes = 7;
inline constexpr int kFolderPromptMaxLength = 21;
inline constexpr int kFolderLeadCodeLength = 2;
inline constexpr int kSpFolder = 30;                   // index of folder 31
inline constexpr int kOtaFolderIndex = 31;             // index of folder 32
inline constexpr int kOtaFolderBasicLite = 9;          // index of folder 10
inline constexpr std::uint8_t kNoLeadCodeByte = 0x80;  // both bytes: the folder has none

inline constexpr int kFolderAlertModeItems = 6;
inline constexpr int kAlertPatternItems = 18;
inline constexpr int kBacklightItems = 8;

// Status codes of the leading-code check.
inline constexpr int kErrFolderLeadCodeLength = -99;
inline constexpr int kErrFolderLeadCodeIsAck = -100;
inline constexpr int kErrFolderLeadCodeBlank = -101;
inline constexpr int kErrFolderLeadCodeTwice = -102;
// A leading code keeps 7 bits per character, so anything but printable ASCII would be stored
// as another character.
inline constexpr int kErrFolderLeadCodeCharacter = -106;

// The seven per-folder alert values (shown and stored only with alert by folder on).
struct FolderAlert {
    bool priority = false;
    bool escalating = false;
    bool fixAlert = false;
    bool vibrationInterval = false;
    // List positions; -1 in a controls state = no item (the stored value matches no item).
    int alertMode = 0;
    int alertPattern = 0;  // the tone index
    int backlight = 0;

    friend bool operator==(const FolderAlert&, const FolderAlert&) = default;
};

// What the controls of one folder row show.
struct FolderRow {
    bool enabled = false;     // ck_cplPsd_Folder_Enable<n>
    bool leadTicked = false;  // ck_cpbPsd_Dynamic_Folder_Leadcode<n>
    std::u16string leadCode;  // ed_cpbPsd_Dynamic_Folder_Leadcode<n>
    std::u16string prompt;    // ed_folderPrompt<n>
    FolderAlert alert;

    friend bool operator==(const FolderRow&, const FolderRow&) = default;
};

// Which controls of a row can be used.
struct FolderRowAccess {
    bool enableBox = true;
    bool leadBox = true;
    bool leadEdit = true;
    bool prompt = true;

    friend bool operator==(const FolderRowAccess&, const FolderRowAccess&) = default;
};

// The controls state of the page.
struct FolderControls {
    std::array<FolderRow, kFolders> rows{};
    std::array<FolderRowAccess, kFolders> access{};
    int visibleRows = kFolders;
    bool alertColumnsVisible = false;
};

// The page values, as taken from the working settings.
struct FolderValues {
    std::uint32_t enable = 0;  // bit n - 1 = folder n
    std::array<std::uint8_t, 2 * kFolders> leadCodes{};
    std::array<std::string, kFolders> names{};  // pager bytes, at most 22
    std::array<std::uint16_t, kFolders> nameLength{};
    // Per-folder alerts: stored values, which may match no list item.
    std::array<std::array<std::uint8_t, 7>, kFolders> alerts{};
    bool selfProgrammingProfileFlag = false;
    bool otaProfileFlag = false;
};

// Indices into FolderValues::alerts[n].
enum FolderAlertByte : int {
    kAlertPriority = 0,
    kAlertEscalating,
    kAlertFixAlert,
    kAlertVibrationInterval,
    kAlertMode,
    kAlertPattern,
    kAlertBacklight,
};

// What the page takes from other pages.
struct FolderInputs {
    int characterSet = 0;
    int productionType = 4;
    bool alertByFolder = false;
    bool selfProgrammingMenu = false;  // M
    bool otaProgramming = false;       // E = Enable
    std::array<std::u16string, kAckLeadingCodes> ackLeadingCodes{};
};

class FolderRules {
  public:
    static bool IsBasicLite(int productionType) { return productionType == 1; }

    void TakeSettings(const WorkingSettings& settings);
    // Applies the pending reserved-folder resets to the page values first (so the page shows
    // them too), then gives the values back.
    void GiveSettings(WorkingSettings& settings);

    const FolderValues& Values() const { return values_; }
    FolderInputs& Inputs() { return inputs_; }
    const FolderInputs& Inputs() const { return inputs_; }

    int OtaFolder() const {
        return IsBasicLite(inputs_.productionType) ? kOtaFolderBasicLite : kOtaFolderIndex;
    }
    int VisibleRows() const {
        return IsBasicLite(inputs_.productionType) ? kFoldersBasicLite : kFolders;
    }
    // The OTA folder is reserved while OTA programming is enabled, folder 31 while the
    // self-programming menu is on.
    bool OtaFolderReserved() const { return inputs_.otaProgramming; }
    bool SpFolderReserved() const { return inputs_.selfProgrammingMenu; }

    // ShowValues: runs the reserved-folder rules and resets on the page values, then gives the
    // controls state with the row rules applied.
    FolderControls Show();

    // Clicks. A leading-code box: every row rule, then both reserved-folder rules. An enable
    // box: every row rule, then the self-programming folder's only.
    void LeadBoxClicked(FolderControls& controls);
    void EnableBoxClicked(FolderControls& controls);

    // CheckFolderLeadCodes over a controls state: 1 or the code of the first failure.
    int CheckLeadCodes(const FolderControls& controls) const;
    // Checks the controls and, on 1, makes them the page values. On failure nothing changes.
    int Store(const FolderControls& controls);

    // Texts the Code and GSM pages receive: the folder names and leading codes as the page
    // shows them ("" for a folder without leading code).
    std::u16string NameText(int folder) const;
    std::u16string LeadCodeText(int folder) const;
    bool LeadCodeTicked(int folder) const;

    // The report's folder table: one row per shown folder, as its controls show it.
    std::vector<FolderRow> ReportRows() const;

  private:
    int SpState() const;
    int OtaState() const;
    void UpdateMarks();
    void SpFolderReset(FolderControls* controls);
    void OtaFolderReset(FolderControls* controls);
    void ResetFolder(int folder, FolderControls* controls);
    static void RowRule(FolderControls& controls, int folder);
    void SpFolderRule(FolderControls& controls) const;
    void OtaFolderRule(FolderControls& controls);
    FolderControls ControlsOfValues() const;

    FolderValues values_;
    FolderInputs inputs_;
    // Sticky marks: set while their state holds when the OTA folder rule runs, cleared only by
    // the reset that acts on them.
    bool otaUnreservedMark_ = false;
    bool otaPresentMark_ = false;
    bool spUnreservedMark_ = false;
    bool spPresentMark_ = false;
};

}  // namespace q5
