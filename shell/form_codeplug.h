#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "model/codeplug_image.h"
#include "shell/config_tree_layout.h"
#include "shell/setting_page.h"

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace q5 {

struct Codeplug;
struct WorkingSettings;

// The window of one open codeplug: hosts one frame per setting page on a page control whose
// tabs are hidden (the tree changes pages), runs the pages' life cycle, hands shared values
// between them and shows the help of the control under the mouse.
class TFormCodeplug : public QWidget, public CodeplugPageHost {
    Q_OBJECT
  public:
    struct Services {
        qelLangPack& langPack;
        CodeMessageSink& messages;
        const TreeCaptions& captions;
        const PageRegistry& registry;
    };

    // The window owns its codeplug document for as long as it lives: Write Pager, Save As and
    // the report of this window work on it, never on another window's codeplug.
    TFormCodeplug(const Services& services, std::unique_ptr<Codeplug> document,
                  const QString& codeplugName, QWidget* parent = nullptr);
    ~TFormCodeplug() override;

    Codeplug& Document() { return *document_; }
    const Codeplug& Document() const { return *document_; }

    // The two halves of creation, each run once: when first shown, and when first activated
    // (the name is CurrentCodeplugName then).
    void RunShownSteps();
    void RunActivatedSteps(const QString& currentCodeplugName);

    QString CodeplugName() const { return codeplugName_; }
    // After Save As: the new name, handed to every page that shows it.
    void RenameCodeplug(const QString& fullName);
    void RefreshCodeplugVersion();

    void SetCurrentNodeText(const QString& text) { currentNodeText_ = text; }
    PageKind VisiblePage() const { return visiblePage_; }
    // The caption of the visible page's tab: the text of the node that selected it.
    QString VisiblePageCaption() const;

    // Save As pre-step: re-reads and hands the shared counts, then the Folder page's lead-code
    // check (1 or its code; it shows its own message).
    int RunSaveAsPreStep();
    // GiveSettings of every page, in the order the encoders expect.
    void PrepareForOutput();
    void SelectHelpFile(PageKind page);

    // Edits that were neither saved nor written since the codeplug was opened, read, saved or
    // written: what the pages would give now differs from what was kept then, or the visible
    // page was edited since it was last stored. An edit undone by hand is no edit.
    bool IsModified() const { return modified_; }
    // Stores the visible page and tells whether the window holds edits; a page that refuses what
    // the user typed holds an edit.
    bool StoreAndCheckModified();
    // The codeplug as the pages now hold it was saved or written (or just opened).
    void MarkKept();
    // Asked when the window is about to close; false keeps it open.
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

    // Called by the main window to rebuild this codeplug's tree.
    void SetRebuildTreeHandler(std::function<void(int, int, int, bool)> handler) {
        rebuildTree_ = std::move(handler);
    }

    // The tree-selection mark is one for the whole program: set by every page change from a
    // tree, cleared whenever a codeplug window is created.
    static bool TreeSelectionMark();

    // CodeplugPageHost
    QString CurrentNodeText() const override { return currentNodeText_; }
    bool TreeSelectionMarked() const override { return TreeSelectionMark(); }
    int StoreCurrentPage() override;
    void ShowPageFromNode(PageKind page, const QString& nodeText) override;
    const SharedValues& Shared() const override { return shared_; }
    void HandOn(PageKind owner, SharedValueMask values) override;
    SettingPage* Page(PageKind kind) override;
    void ShowHelpEntry(int tag) override;
    void ShowHelpLine(int line) override;
    void ClearHelpPanel() override;
    CodeMessageSink& Messages() override { return services_.messages; }
    qelLangPack& LangPack() override { return services_.langPack; }
    void RebuildTree(int codeCount, int profileCount, int productionType,
                     bool handOnToProfilePages) override;
    void ProgrammingPasswordTyped() override {
        if (passwordTyped_) passwordTyped_();
    }
    void SetPasswordTypedHandler(std::function<void()> handler) {
        passwordTyped_ = std::move(handler);
    }

  signals:
    // The window is closing (it is freed afterwards).
    void closing();
    void modifiedChanged(bool modified);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreatePages();
    void WatchForHelp(QWidget* page);
    int HelpTagAt(QWidget* widget, bool& isRadioGroup) const;
    void ShowHelpText(const QString& title, const QString& text);

    // Asks owner to publish values, then gives them to the pages listed.
    void Hand(SharedValueMask values, std::initializer_list<PageKind> receivers);
    // Gives values to every receiver of the hand-over table.
    void HandToReceivers(SharedValueMask values);
    void Collect(SharedValueMask values);
    std::optional<PageKind> CurrentPageOfNode() const;
    int StoreIfBuilt(PageKind kind);
    // The working settings every page would give now.
    WorkingSettings GatheredSettings() const;
    // The file a save of these settings would write; none when a frequency cannot be made.
    std::optional<CodeplugImage::Bytes> EncodedFile(const WorkingSettings& settings) const;
    void WatchForEdits(QWidget* page);
    void NoteUserEdit();
    void UpdateModified();
    void SetModified(bool modified);

    Services services_;
    std::unique_ptr<Codeplug> document_;
    QString codeplugName_;
    QString currentNodeText_;
    std::array<std::unique_ptr<SettingPage>, kPageKindCount> pages_;
    std::array<bool, kPageKindCount> pageBuilt_{};
    SharedValues shared_;
    PageKind visiblePage_ = PageKind::General;
    bool helpShownSinceClear_ = true;
    std::function<void(int, int, int, bool)> rebuildTree_;
    std::function<bool()> closeGuard_;
    std::function<void()> passwordTyped_;
    std::unique_ptr<WorkingSettings> kept_;
    std::optional<CodeplugImage::Bytes> keptFile_;  // none: the kept settings cannot be saved
    bool visiblePageEdited_ = false;  // a control signalled a user edit since the last store
    bool modified_ = false;

    QTabWidget* pageControl_ = nullptr;
    QLineEdit* helpTitle_ = nullptr;
    QPlainTextEdit* helpText_ = nullptr;
};

}  // namespace q5
