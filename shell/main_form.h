#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "model/identity.h"
#include "shell/config_tree_layout.h"
#include "shell/setting_page.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTabWidget;
class QToolBar;

namespace q5 {

struct Codeplug;
class CodeMessageSink;
class FileChooser;
class MessageBoxPresenter;
class PagerLink;
class TFormCodeplug;
class qelLangPack;

// The program's main window: menus, toolbar, status bar, one tree tab per open codeplug on the
// left and the codeplug windows in the client area. Runs the user's commands.
class ProgressWindow;

class TMainForm : public QMainWindow {
    Q_OBJECT
  public:
    struct Services {
        qelLangPack& langPack;
        CodeMessageSink& messages;
        MessageBoxPresenter& boxes;
        FileChooser& files;
        OpenCodeplugIdentity& openIdentity;
        const PageRegistry& pages;
        PagerLink* link = nullptr;  // none: Read and Write Pager stay unavailable
        // 1 when every frequency of the codeplug can be synthesised, else 0.
        std::function<int(Codeplug&)> checkFrequencies;
        // Free bytes on the drive that holds a folder.
        std::function<qint64(const QString& folder)> freeBytes;
        // The "Com Port" dialog, modal.
        std::function<void(QWidget* parent)> showPortDialog;
        // Where every read is also kept; shown in the About box.
        QString backupFolder = {};
    };

    explicit TMainForm(const Services& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Main-window start: settings, language-file check, command states and captions. False when
    // a language file is missing (the message was shown and the window closes).
    bool Start();

    // Commands.
    void OpenFiles(const QStringList& paths);  // as Open, without the dialog
    // Files handed over by a second start: opened at once, or kept until a running link
    // procedure has ended, so nothing is loaded in the middle of a transfer.
    void RequestOpenFiles(const QStringList& paths);
    void Open();
    // True when the active window's codeplug was saved.
    bool SaveAs();
    void ReadPager();
    void WritePager();
    // Printer: the settings report of the active codeplug window.
    void OpenReport();
    void ShowStatus(int kind);

    // Creates the codeplug window, which takes over the document just loaded, and its tree;
    // false when a language file is missing (the document is dropped).
    bool OpenCodeplugWindow(const QString& name, std::unique_ptr<Codeplug> document,
                            const std::optional<CodeplugIdentity>& identity = std::nullopt);

    // State the tests and the other windows read.
    QString CurrentCodeplugName() const { return currentCodeplugName_; }
    TFormCodeplug* ActiveCodeplugWindow() const;
    QStringList OpenWindowNames() const;
    int OpenWindowCount() const { return static_cast<int>(windows_.size()); }
    TFormCodeplug* CodeplugWindow(int index) const;
    QMdiSubWindow* SubWindow(int index) const;
    QString CurrentNodeText() const { return currentNodeText_; }
    const TreeCaptions& Captions() const { return captions_; }
    QTabWidget* LeftPanel() const { return leftPanel_; }
    bool IsBuildingTree() const { return buildingTree_; }

    // Rebuilds the active codeplug's tree on a new last tab (a page changed what it shows).
    void RebuildTree(int codeCount, int profileCount, int productionType, bool handOn);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    int RunWithProgress(const std::function<int(ProgressWindow&)>& procedure);
    void OpenPendingFiles();

    struct OpenWindow {
        QString name;
        QPointer<QMdiSubWindow> subWindow;
        TFormCodeplug* form = nullptr;
        std::optional<CodeplugIdentity> identity;
        std::unique_ptr<ConfigTreeView> tree;
    };

    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    QAction* MakeAction(const char* objectName, const QString& text);
    void LoadCaptions();
    void SetCommandStates(bool groupA, bool groupB);
    void SetGroupA(bool enabled);
    void SetGroupB(bool enabled);
    QString NextNonameName() const;
    int IndexOfName(const QString& name) const;
    int IndexOfSubWindow(const QMdiSubWindow* subWindow) const;
    void BuildTreeTab(OpenWindow& entry, int codeCount, int profileCount, int productionType);
    void OnSubWindowActivated(QMdiSubWindow* subWindow);
    void OnCodeplugWindowClosed(QMdiSubWindow* subWindow);
    // The window's name and tab, with a "*" while it holds unsaved edits.
    void ShowModifiedMark(const OpenWindow& entry);
    // Asks whether a window's unsaved edits are saved, dropped or the close is cancelled; true
    // when the window may close.
    bool KeepOrDropEdits(OpenWindow& entry);
    void Activate(OpenWindow& entry);
    void OnLeftTabChanged(int index);
    void ShowHelpOf(TFormCodeplug* form);
    void CutCopyPaste(const char* slot);
    void OpenUserManual();
    void ShowAbout();
    QString FolderOf(const QString& path) const;

    Services services_;
    TreeCaptions captions_ = TreeCaptions::Defaults();
    std::vector<std::unique_ptr<OpenWindow>> windows_;
    QString currentCodeplugName_;
    QString currentNodeText_;
    QPointer<QMdiSubWindow> activeSubWindow_;
    bool buildingTree_ = false;
    bool linkRunning_ = false;
    QStringList pendingFiles_;
    bool closingWindow_ = false;
    bool changingLeftTab_ = false;
    int leftTabIndex_ = -1;

    QMdiArea* clientArea_ = nullptr;
    QTabWidget* leftPanel_ = nullptr;
    std::array<QLabel*, 3> statusPanels_{};
    std::map<QString, QAction*> actions_;
    QToolBar* toolBar_ = nullptr;
};

}  // namespace q5
