/*
 * The main window of the codeplug editor: a left tab panel holds one configuration tree per open
 * codeplug, and an MDI client area holds one TFormCodeplug per codeplug. windows_ keeps one
 * OpenWindow entry per codeplug window, in the same order as the left tabs, so an entry's index is
 * also its tab index; BuildTreeTab, RebuildTree and OnCodeplugWindowClosed keep the two lists in
 * step. Commands work on the window recorded in activeSubWindow_, first store its visible page and
 * stop when the page refuses. Link procedures run through RunWithProgress, and file-open requests
 * that arrive meanwhile wait in pendingFiles_. The flags changingLeftTab_, buildingTree_ and
 * closingWindow_ make the slots ignore changes the window makes itself.
 */
#include "shell/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "shell/caption_lines.h"
#include "shell/file_chooser.h"
#include "shell/form_codeplug.h"
#include "shell/page_table.h"
#include "shell/pager_link.h"
#include "shell/progress_window.h"
#include "texts/app_identity.h"
#include "texts/lang_pack.h"
#include "texts/message_box_presenter.h"
#include "tools/guide/tform2.h"
#include "tools/logo/tform3.h"
#include "tools/report/print_form.h"

namespace q5 {

namespace {
// Starting width of the left tab panel in the splitter, given beside the client area's 900.
constexpr int kLeftPanelWidth = 321;
// Fixed widths of the three status panels; only the first panel is ever written, by event() and
// ShowStatus.
constexpr int kStatusPanelWidths[3] = {580, 150, 100};
// Save As refuses a target whose folder's drive has less free space than this many KiB.
constexpr qint64 kMinimumFreeKiB = 200;

// Node text that every new codeplug window starts with; it goes to the form and to
// currentNodeText_.
constexpr char kGeneralNodeStart[] = "Gene";
// Prefix of the names given to codeplugs read from the pager, which have no file; NextNonameName
// appends a number.
constexpr char kNonamePrefix[] = "NONAME";
constexpr char kMakerNotice[] = "Zentrovia";
constexpr char kMakerWebAddress[] = "https://zentrovia.example/";

// Used when an opened document brings no identity of its own: the format byte, model code and band
// byte of its image.
CodeplugIdentity IdentityOfImage(const CodeplugImage& image) {
    return {image.Byte(kFormatByteOffset), image.ModelCode(), image.BandByte()};
}
}  // namespace

// Builds the widgets and every action, but loads no language text; Start does that and sets the
// first command states.
TMainForm::TMainForm(const Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));

    clientArea_ = new QMdiArea;
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    clientArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    clientArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // OnSubWindowActivated is also called directly by Activate, OnLeftTabChanged and
    // OnCodeplugWindowClosed; its check against activeSubWindow_ stops the signal and a direct
    // call from both storing the same window's page.
    connect(clientArea_, &QMdiArea::subWindowActivated, this, &TMainForm::OnSubWindowActivated);

    leftPanel_ = new QTabWidget;
    leftPanel_->setObjectName(QStringLiteral("LeftPanel"));
    leftPanel_->setMinimumWidth(120);
    // The code's own setCurrentIndex and addTab calls set changingLeftTab_ around them, so only
    // user tab changes reach OnLeftTabChanged.
    connect(leftPanel_, &QTabWidget::currentChanged, this, &TMainForm::OnLeftTabChanged);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->addWidget(leftPanel_);
    splitter->addWidget(clientArea_);
    // With stretch factors 0 and 1, a resize of the main window goes to the client area and the
    // tree panel keeps its width.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kLeftPanelWidth, 900});
    setCentralWidget(splitter);

    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
}

TMainForm::~TMainForm() {
    // Any slot reached while the rest of the window is torn down (activation, closing, close
    // guards) checks this flag and returns at once.
    closingWindow_ = true;
    disconnect(clientArea_, nullptr, this, nullptr);
    disconnect(leftPanel_, nullptr, this, nullptr);
    // The codeplug windows go with the base classes' destructors, after this part of the main
    // window is gone: their signals must not reach it any more.
    for (auto& entry : windows_) {
        if (entry->subWindow) disconnect(entry->subWindow, nullptr, this, nullptr);
        if (entry->form) disconnect(entry->form, nullptr, this, nullptr);
        // The trees are built on the forms and are dropped here, while those forms still exist.
        entry->tree.reset();
    }
}

// ---- building the window ----

QAction* TMainForm::MakeAction(const char* objectName, const QString& text) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    actions_[action->objectName()] = action;
    return action;
}

void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Hidden items stay in the menus so that their captions can be loaded and they can be looked
    // up, but they can be neither seen nor triggered.
    auto hidden = [](QAction* action) {
        action->setVisible(false);
        action->setEnabled(false);
        return action;
    };

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(hidden(MakeAction("mnuNew", QStringLiteral("&New"))));
    QAction* open = MakeAction("mnuOpen", QStringLiteral("&Open"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &TMainForm::Open);
    file->addAction(open);
    QAction* saveAs = MakeAction("mnuSaveAs", QStringLiteral("Save &As... "));
    connect(saveAs, &QAction::triggered, this, &TMainForm::SaveAs);
    file->addAction(saveAs);
    file->addSeparator();
    QAction* exit = MakeAction("mnuExit", QStringLiteral("E&xit"));
    exit->setShortcut(QKeySequence(Qt::Key_F10));
    // Exit closes the main window, so it goes through closeEvent and its questions about unsaved
    // edits.
    connect(exit, &QAction::triggered, this, &QWidget::close);
    file->addAction(exit);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* cut = MakeAction("mnuCut", QStringLiteral("Cu&t"));
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* copy = MakeAction("mnuCopy", QStringLiteral("&Copy"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* paste = MakeAction("mnuPaste", QStringLiteral("&Paste"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // The focused edit handles these keys itself; the shortcuts only label the menu.
    for (QAction* a : {cut, copy, paste}) a->setShortcutContext(Qt::WidgetShortcut);
    // Each item passes the name of the slot to call on the focused edit control; see CutCopyPaste.
    connect(cut, &QAction::triggered, this, [this] { CutCopyPaste("cut"); });
    connect(copy, &QAction::triggered, this, [this] { CutCopyPaste("copy"); });
    connect(paste, &QAction::triggered, this, [this] { CutCopyPaste("paste"); });
    edit->addActions({cut, copy, paste});

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    QAction* port = MakeAction("mnuCommunicationSetup", QStringLiteral("C&ommunication Setup"));
    connect(port, &QAction::triggered, this, [this] {
        // The port dialog is optional: without a handler in the services the item does nothing.
        if (services_.showPortDialog) services_.showPortDialog(this);
    });
    options->addAction(port);
    QAction* printer = MakeAction("mnuPrinter", QStringLiteral("Printer"));
    connect(printer, &QAction::triggered, this, &TMainForm::OpenReport);
    options->addAction(printer);
    options->addAction(hidden(MakeAction("mnuStayOnTop", QStringLiteral("Stay on &top"))));
    options->addAction(hidden(MakeAction("mnuPassword", QStringLiteral("Password"))));

    QMenu* program = bar->addMenu(QStringLiteral("P&rogram"));
    program->setObjectName(QStringLiteral("mnuProgram"));
    QAction* read = MakeAction("mnuReadPager", QStringLiteral("&Read Pager "));
    read->setShortcut(QKeySequence(Qt::Key_F3));
    connect(read, &QAction::triggered, this, &TMainForm::ReadPager);
    QAction* write = MakeAction("mnuWritePager", QStringLiteral("&Write Pager"));
    connect(write, &QAction::triggered, this, &TMainForm::WritePager);
    program->addActions({read, write});

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    // The whole Tools menu is hidden, so its two items are reachable only by triggering the
    // actions from code.
    tools->menuAction()->setVisible(false);
    tools->addAction(
        hidden(MakeAction("mnuPowerOnLogo", QStringLiteral("Power On Logo Converter"))));
    tools->addAction(hidden(MakeAction("mnuUserGuideTools", QStringLiteral("User Guide Tools"))));
    // Hidden and disabled, but complete: each use gets a fresh window.
    connect(actions_.at(QStringLiteral("mnuPowerOnLogo")), &QAction::triggered, this, [this] {
        auto* window = new TForm3(services_.messages, {}, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->open();
    });
    connect(actions_.at(QStringLiteral("mnuUserGuideTools")), &QAction::triggered, this, [this] {
        // The character-set callback reads the active codeplug each time it is called, and gives
        // -1 when no codeplug window is active.
        TForm2::Services tools{
            services_.boxes, services_.messages, [this] {
                TFormCodeplug* form = ActiveCodeplugWindow();
                return form ? int(form->Document().settings.texts.cpbDis_Character_set) : -1;
            }};
        // Without a link, writeGuide stays unset in the services handed to the guide tool.
        if (services_.link != nullptr)
            tools.writeGuide = [this](const GuideBytes& guide, const auto& progress) {
                return services_.link->WriteGuide(guide, progress);
            };
        auto* window = new TForm2(std::move(tools), this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->open();
    });

    QMenu* language = bar->addMenu(QStringLiteral("&Language"));
    language->setObjectName(QStringLiteral("mnuLanguage"));
    // The Language menu and its items are hidden; Start always sets English.
    language->menuAction()->setVisible(false);
    language->addAction(hidden(MakeAction("mnuEnglish", QStringLiteral("&English"))));
    language->addAction(hidden(MakeAction("mnuDeutsch", QStringLiteral("&Deutsch"))));

    QMenu* window = bar->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("mnuWindow"));
    window->menuAction()->setVisible(false);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* manual = MakeAction("mnuUserManual", QStringLiteral("QEL User &Manual"));
    connect(manual, &QAction::triggered, this, &TMainForm::OpenUserManual);
    QAction* about = MakeAction("mnuAbout", QStringLiteral("&About..."));
    connect(about, &QAction::triggered, this, &TMainForm::ShowAbout);
    help->addActions({manual, about});
    help->addAction(hidden(MakeAction("mnuShowHelpBox", QStringLiteral("Show &Help Box"))));
}

void TMainForm::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Standard"));
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setMovable(false);
    const QStyle* s = style();

    QAction* tbNew = MakeAction("tbNew", QStringLiteral("New"));
    tbNew->setVisible(false);
    QAction* tbOpen = MakeAction("tbOpen", QStringLiteral("Open"));
    tbOpen->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
    connect(tbOpen, &QAction::triggered, this, &TMainForm::Open);
    QAction* tbSaveAs = MakeAction("tbSaveAs", QStringLiteral("Save As"));
    tbSaveAs->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    connect(tbSaveAs, &QAction::triggered, this, &TMainForm::SaveAs);
    QAction* tbRead = MakeAction("tbReadPager", QStringLiteral("Read"));
    tbRead->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
    tbRead->setToolTip(QStringLiteral("Read"));
    tbRead->setStatusTip(QStringLiteral("Read Pager"));
    connect(tbRead, &QAction::triggered, this, &TMainForm::ReadPager);
    QAction* tbWrite = MakeAction("tbWritePager", QStringLiteral("Write"));
    tbWrite->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
    tbWrite->setToolTip(QStringLiteral("Write"));
    tbWrite->setStatusTip(QStringLiteral("Write Pager"));
    connect(tbWrite, &QAction::triggered, this, &TMainForm::WritePager);
    QAction* tileH = MakeAction("tbTileHorizontally", QStringLiteral("Tile Horizontally"));
    tileH->setIcon(s->standardIcon(QStyle::SP_TitleBarShadeButton));
    // Example: a viewport 600 high with 3 windows gives each window height 200, placed at y 0, 200
    // and 400; a remainder from the integer division is left empty.
    connect(tileH, &QAction::triggered, this, [this] {
        // Codeplug windows stacked one above the other, each as wide as the client area.
        const auto windows = clientArea_->subWindowList();
        if (windows.isEmpty()) return;
        const int h = clientArea_->viewport()->height() / static_cast<int>(windows.size());
        int y = 0;
        for (QMdiSubWindow* w : windows) {
            // The windows are opened maximized, so each is first returned to normal state before
            // its geometry is set.
            w->showNormal();
            w->setGeometry(0, y, clientArea_->viewport()->width(), h);
            y += h;
        }
    });
    QAction* tileV = MakeAction("tbTileVertically", QStringLiteral("Tile Vertically"));
    tileV->setIcon(s->standardIcon(QStyle::SP_TitleBarUnshadeButton));
    connect(tileV, &QAction::triggered, this, [this] {
        // Same as above: leaves the maximized state so that tiling can place the windows.
        for (QMdiSubWindow* w : clientArea_->subWindowList()) w->showNormal();
        clientArea_->tileSubWindows();
    });
    QAction* cascade = MakeAction("tbCascade", QStringLiteral("Cascade"));
    cascade->setIcon(s->standardIcon(QStyle::SP_TitleBarNormalButton));
    connect(cascade, &QAction::triggered, this, [this] {
        for (QMdiSubWindow* w : clientArea_->subWindowList()) w->showNormal();
        clientArea_->cascadeSubWindows();
    });
    QAction* engineer = MakeAction("tbEngineerMode", QStringLiteral("Engineer Mode"));
    engineer->setVisible(false);
    QAction* tbExit = MakeAction("tbExit", QStringLiteral("Exit"));
    tbExit->setVisible(false);

    toolBar_->addActions({tbNew, tbOpen, tbSaveAs});
    toolBar_->addSeparator();
    toolBar_->addActions({tbRead, tbWrite});
    toolBar_->addSeparator();
    toolBar_->addActions({tileH, tileV, cascade, engineer, tbExit});

    QToolBar* editBar = addToolBar(QStringLiteral("Edit"));
    editBar->setObjectName(QStringLiteral("ToolBar2"));
    editBar->addAction(MakeAction("tbCut", QStringLiteral("Cut")));
    editBar->addAction(MakeAction("tbCopy", QStringLiteral("Copy")));
    editBar->addAction(MakeAction("tbPaste", QStringLiteral("Paste")));
    // The edit toolbar is built with its three actions but never shown, and they have no handlers.
    editBar->hide();
}

// Three framed labels of fixed width take the place of status-bar sections.
void TMainForm::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFixedWidth(kStatusPanelWidths[i]);
        panel->setFrameShape(QFrame::StyledPanel);
        bar->addWidget(panel);
        statusPanels_[static_cast<std::size_t>(i)] = panel;
    }
}

// Hints go to the first status panel rather than over the panels.
bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        statusPanels_[0]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        // Handled here, the tip does not reach the default handling, which would show it in the
        // status bar's message area over the panels.
        return true;
    }
    return QMainWindow::event(event);
}

// ---- start ----

bool TMainForm::Start() {
    // The program starts with no codeplug identity; later loads fill it and it is cleared again
    // once no window is open.
    services_.openIdentity.Clear();
    setWindowTitle(QString::fromLatin1(kApplicationTitle) + QString::fromLatin1(kMainTitleSuffix));

    // Only English is set and checked; if its language files are missing, an error box is shown,
    // the main window closes and false tells the caller to stop.
    services_.langPack.SetLanguage(kLanguageEnglish);
    if (!services_.langPack.CheckLanguageFiles(kLanguageEnglish)) {
        services_.boxes.Show({QString::fromLatin1(kLanguageFileNotFound),
                              QString::fromLatin1(kApplicationTitle), MessageIcon::Error,
                              MessageButtons::Ok});
        close();
        return false;
    }
    // Before any codeplug is open only Open and Read are available; the commands that need a
    // codeplug stay off.
    SetGroupA(true);
    SetGroupB(false);
    LoadCaptions();
    return true;
}

void TMainForm::LoadCaptions() {
    qelLangPack& lang = services_.langPack;
    // Captions from menu.l replace the built-in texts only where the language line is non-empty,
    // so a short language file leaves the defaults in place.
    if (lang.LoadPage(QStringLiteral("menu.l"))) {
        auto set = [&](const char* name, int line) {
            const QString text = lang.Text(line);
            if (!text.isEmpty()) actions_.at(QString::fromLatin1(name))->setText(text);
        };
        auto hint = [&](const char* name, int line) {
            // "short|long": the short part is the tool tip, the long one the status text.
            const QString text = lang.Text(line);
            if (text.isEmpty()) return;
            QAction* action = actions_.at(QString::fromLatin1(name));
            // Example: "Open|Open a codeplug file" gives the tool tip "Open" and the status text
            // "Open a codeplug file"; text without a '|' is used whole for both.
            action->setToolTip(text.section(QLatin1Char('|'), 0, 0));
            action->setStatusTip(text.section(QLatin1Char('|'), -1));
        };
        auto menuTitle = [&](const char* name, int line, int hintLine) {
            auto* menu = menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
            const QString text = lang.Text(line);
            if (menu != nullptr && !text.isEmpty()) menu->setTitle(text);
            // A hint line of -1 means the menu has no status text of its own.
            if (menu != nullptr && hintLine >= 0)
                menu->menuAction()->setStatusTip(lang.Text(hintLine).section(QLatin1Char('|'), -1));
        };
        menuTitle("mnuFile", kMenuLineFile, kMenuLineHintFile);
        set("mnuNew", kMenuLineFile);
        hint("mnuNew", kMenuLineHintNew);
        hint("tbNew", kMenuLineHintNew);
        set("mnuOpen", kMenuLineOpen);
        hint("mnuOpen", kMenuLineHintOpen);
        hint("tbOpen", kMenuLineHintOpen);
        set("mnuSaveAs", kMenuLineSaveAs);
        hint("mnuSaveAs", kMenuLineHintSaveAs);
        hint("tbSaveAs", kMenuLineHintSaveAs);
        set("mnuExit", kMenuLineExit);
        hint("mnuExit", kMenuLineHintExit);
        hint("tbExit", kMenuLineHintExit);
        menuTitle("mnuEdit", kMenuLineEdit, -1);
        set("mnuCut", kMenuLineCut);
        set("mnuCopy", kMenuLineCopy);
        set("mnuPaste", kMenuLinePaste);
        set("mnuCommunicationSetup", kMenuLineCommunicationSetup);
        set("mnuPrinter", kMenuLinePrinter);
        menuTitle("mnuProgram", kMenuLineProgram, kMenuLineHintProgram);
        set("mnuReadPager", kMenuLineReadPager);
        set("mnuWritePager", kMenuLineWritePager);
        menuTitle("mnuHelp", kMenuLineHelp, -1);
        set("mnuUserManual", kMenuLineUserManual);
        set("mnuAbout", kMenuLineAbout);
        menuTitle("mnuLanguage", kMenuLineLanguage, -1);
        set("mnuPowerOnLogo", kMenuLinePowerOnLogo);
        set("mnuPassword", kMenuLinePassword);
        // The window title loaded from the language page replaces the built-in title; the suffix
        // set by Start is appended again.
        const QString title = lang.Text(kMenuLineWindowTitle);
        if (!title.isEmpty()) setWindowTitle(title + QString::fromLatin1(kMainTitleSuffix));
    }
    // captions_ comes from vt.l and is handed to every codeplug window opened afterwards, through
    // formServices in OpenCodeplugWindow.
    if (lang.LoadPage(QStringLiteral("vt.l")))
        captions_.Load([&lang](int line) { return lang.Text(line); });
}

// ---- command states ----

void TMainForm::SetGroupA(bool enabled) {
    // Only the toolbar buttons are switched here; the Open and Read Pager menu items keep their
    // state. Read also needs a link.
    actions_.at(QStringLiteral("tbOpen"))->setEnabled(enabled);
    actions_.at(QStringLiteral("tbReadPager"))->setEnabled(enabled && services_.link != nullptr);
}

void TMainForm::SetGroupB(bool enabled) {
    // Commands that need an open codeplug; writing also needs a link, so without one it stays off
    // even when a codeplug is open.
    actions_.at(QStringLiteral("mnuWritePager"))->setEnabled(enabled && services_.link != nullptr);
    actions_.at(QStringLiteral("tbWritePager"))->setEnabled(enabled && services_.link != nullptr);
    actions_.at(QStringLiteral("mnuSaveAs"))->setEnabled(enabled);
    actions_.at(QStringLiteral("tbSaveAs"))->setEnabled(enabled);
    actions_.at(QStringLiteral("mnuPrinter"))->setEnabled(enabled);
}

void TMainForm::SetCommandStates(bool groupA, bool groupB) {
    SetGroupA(groupA);
    SetGroupB(groupB);
}

// Panel 0 is always cleared first. Only kind 1 (reading) and 2 (writing) put text there, so any
// other value, such as the 99 used after a link run, just clears it.
void TMainForm::ShowStatus(int kind) {
    statusPanels_[0]->clear();
    qelLangPack& lang = services_.langPack;
    if (kind != 1 && kind != 2) return;
    if (!lang.LoadPage(QStringLiteral("menu.l"))) return;
    statusPanels_[0]->setText(
        lang.Text(kind == 1 ? kMenuLineStatusReading : kMenuLineStatusWriting));
}

// ---- the open window list ----

QStringList TMainForm::OpenWindowNames() const {
    QStringList names;
    // The names come in windows_ order, which is also the order of the left tabs.
    for (const auto& entry : windows_) names << entry->name;
    return names;
}

TFormCodeplug* TMainForm::CodeplugWindow(int index) const {
    // An index out of range gives null rather than failing.
    if (index < 0 || index >= OpenWindowCount()) return nullptr;
    return windows_[static_cast<std::size_t>(index)]->form;
}

QMdiSubWindow* TMainForm::SubWindow(int index) const {
    if (index < 0 || index >= OpenWindowCount()) return nullptr;
    return windows_[static_cast<std::size_t>(index)]->subWindow;
}

TFormCodeplug* TMainForm::ActiveCodeplugWindow() const {
    // Follows activeSubWindow_, the window last taken in by OnSubWindowActivated, not the client
    // area's own idea of the active window; null when that window has no entry.
    const int index = IndexOfSubWindow(activeSubWindow_);
    return index < 0 ? nullptr : windows_[static_cast<std::size_t>(index)]->form;
}

int TMainForm::IndexOfName(const QString& name) const {
    // Names are full file paths or NONAME names and are compared exactly, so a different spelling
    // of the same path would not match.
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i]->name == name) return static_cast<int>(i);
    return -1;
}

int TMainForm::IndexOfSubWindow(const QMdiSubWindow* subWindow) const {
    // A null window matches nothing, so a cleared activeSubWindow_ gives -1.
    if (subWindow == nullptr) return -1;
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i]->subWindow == subWindow) return static_cast<int>(i);
    return -1;
}

// "NONAME" with the lowest number that no open window uses, so names stay unique.
QString TMainForm::NextNonameName() const {
    // Example: with NONAME1 and NONAME3 open, the loop stops at 2 and returns NONAME2.
    for (int n = 1;; ++n) {
        const QString name = QString::fromLatin1(kNonamePrefix) + QString::number(n);
        if (IndexOfName(name) < 0) return name;
    }
}

// ---- codeplug windows ----

bool TMainForm::OpenCodeplugWindow(const QString& name, std::unique_ptr<Codeplug> document,
                                   const std::optional<CodeplugIdentity>& identity) {
    // The language files are checked before anything is built; on failure no window is made and
    // the document given in is freed with its unique_ptr.
    if (!services_.langPack.CheckLanguageFiles(services_.langPack.Language())) {
        services_.boxes.Show({QString::fromLatin1(kLanguageFileNotFound),
                              QString::fromLatin1(kApplicationTitle), MessageIcon::Error,
                              MessageButtons::Ok});
        return false;
    }
    // RebuildTree calls made by the pages while the window is created return early; the tree is
    // built once, further down, from the counts the pages published.
    buildingTree_ = true;
    // Set before RunActivatedSteps, which receives this name as the current codeplug name.
    currentCodeplugName_ = name;

    // The identity given by the caller wins; otherwise it is derived from the image here, before
    // the document moves into the form.
    const std::optional<CodeplugIdentity> documentIdentity =
        identity ? identity : IdentityOfImage(document->image);
    const TFormCodeplug::Services formServices{services_.langPack, services_.messages, captions_,
                                               services_.pages};
    auto* form = new TFormCodeplug(formServices, std::move(document), name);
    form->SetCurrentNodeText(QString::fromLatin1(kGeneralNodeStart));
    auto entry = std::make_unique<OpenWindow>();
    entry->name = name;
    entry->form = form;
    entry->identity = documentIdentity;
    form->SetRebuildTreeHandler([this](int codes, int profiles, int type, bool handOn) {
        RebuildTree(codes, profiles, type, handOn);
    });
    // A typed programming password is reported to the link only when there is one.
    form->SetPasswordTypedHandler([this] {
        if (services_.link != nullptr) services_.link->MarkPasswordEdited();
    });

    QMdiSubWindow* sub = clientArea_->addSubWindow(form);
    // The sub-window and its form are freed when closed. Both the form's closing signal and the
    // sub-window's destruction call OnCodeplugWindowClosed; the second call finds no entry for the
    // window and returns.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(name);
    entry->subWindow = sub;
    connect(form, &TFormCodeplug::closing, this, [this, sub] { OnCodeplugWindowClosed(sub); });
    connect(sub, &QObject::destroyed, this, [this, sub] { OnCodeplugWindowClosed(sub); });
    // The entry must be in windows_ before activation, so that OnSubWindowActivated and
    // IndexOfSubWindow can find it.
    windows_.push_back(std::move(entry));
    OpenWindow& added = *windows_.back();

    // Creation: shown, then activated, each step once for this window.
    form->RunShownSteps();
    sub->showMaximized();
    // Set before setActiveSubWindow, so a subWindowActivated signal for this window finds it
    // already active and returns without a second store.
    activeSubWindow_ = sub;
    clientArea_->setActiveSubWindow(sub);
    form->RunActivatedSteps(currentCodeplugName_);
    currentNodeText_ = QString::fromLatin1(kGeneralNodeStart);

    // The counts and production type the pages published during the shown and activated steps
    // decide how the first tree is drawn.
    const SharedValues& shared = form->Shared();
    BuildTreeTab(added, shared.codeCount, shared.profileCount, shared.productionType);
    buildingTree_ = false;

    // What the pages hold now is what was opened or read: only later edits count.
    form->MarkKept();
    // Connected only after MarkKept; BuildTreeTab has already drawn the mark, and later changes
    // redraw title and tab. The entry is looked up by its sub-window because its index can change.
    connect(form, &TFormCodeplug::modifiedChanged, this, [this, sub] {
        if (const int index = IndexOfSubWindow(sub); index >= 0)
            ShowModifiedMark(*windows_[static_cast<std::size_t>(index)]);
    });
    // A window whose entry is already gone closes without a question; otherwise KeepOrDropEdits
    // decides.
    form->SetCloseGuard([this, sub] {
        const int index = IndexOfSubWindow(sub);
        return index < 0 || KeepOrDropEdits(*windows_[static_cast<std::size_t>(index)]);
    });
    return true;
}

void TMainForm::BuildTreeTab(OpenWindow& entry, int codeCount, int profileCount,
                             int productionType) {
    // The tab shows only the file-name part; the full name goes to the tree as well.
    const TreeBuildRequest request{QFileInfo(entry.name).fileName(), entry.name, codeCount,
                                   profileCount, productionType};
    QWidget* tab = nullptr;
    // Without a registered tree factory, or when it makes no tree, the tab gets an empty
    // placeholder widget.
    if (const TreeRegistry::Factory& factory = TreeRegistry::Default(); factory) {
        entry.tree = factory(*entry.form, request, nullptr);
        if (entry.tree) tab = entry.tree->Widget();
    }
    if (tab == nullptr) tab = new QWidget;  // no tree library in this build
    // The new tab is appended, so the entry given here must be the last one in windows_; both
    // callers push it to the end first.
    changingLeftTab_ = true;
    const int index = leftPanel_->addTab(tab, request.fileNamePart);
    leftPanel_->setCurrentIndex(index);
    leftTabIndex_ = index;
    changingLeftTab_ = false;
    ShowModifiedMark(entry);
}

void TMainForm::ShowModifiedMark(const OpenWindow& entry) {
    // Example: a modified codeplug "C:/cp/a.cp" gets the window title "C:/cp/a.cp*" and the tab
    // text "a.cp*"; without edits the mark is empty.
    const QString mark = entry.form->IsModified() ? QStringLiteral("*") : QString();
    if (entry.subWindow) entry.subWindow->setWindowTitle(entry.name + mark);
    const int index = IndexOfSubWindow(entry.subWindow);
    if (index >= 0) leftPanel_->setTabText(index, QFileInfo(entry.name).fileName() + mark);
}

void TMainForm::Activate(OpenWindow& entry) {
    // An entry without a sub-window cannot be activated.
    if (!entry.subWindow) return;
    clientArea_->setActiveSubWindow(entry.subWindow);
    // The slot returns at once for a window that is already activeSubWindow_, so calling it after
    // the signal does no harm.
    OnSubWindowActivated(entry.subWindow);
}

bool TMainForm::KeepOrDropEdits(OpenWindow& entry) {
    // True lets the window close. No question is asked while the main window is already closing,
    // or when the window holds no edits after its visible page is stored.
    if (closingWindow_ || !entry.form->StoreAndCheckModified()) return true;
    Activate(entry);  // the user sees which codeplug the question is about
    // The question names the codeplug so the user knows which window it is about.
    const int answer = services_.messages.ShowCodeMessageWithReason(
        kAskSaveEdits, MessageStyle::SaveQuestion, entry.name.toStdString());
    // No drops the edits and lets the window close.
    if (answer == kButtonNo) return true;
    // Cancel, or a question that could not be shown: nothing is dropped unasked.
    if (answer != kButtonYes) return false;
    // SaveAs works on the active window, which Activate has just made this entry. The window
    // closes only when the file was written and the save left nothing modified.
    return SaveAs() && !entry.form->IsModified();
}

void TMainForm::RebuildTree(int codeCount, int profileCount, int productionType, bool handOn) {
    // Pages ask for rebuilds while a window is being created; that first tree is built by
    // OpenCodeplugWindow instead. Only the active window's tree is rebuilt.
    if (buildingTree_) return;
    const int index = IndexOfSubWindow(activeSubWindow_);
    if (index < 0) return;
    // The rebuilt tree goes to the end, with its window's entry, so tabs and entries keep the
    // same order.
    std::unique_ptr<OpenWindow> entry = std::move(windows_[static_cast<std::size_t>(index)]);
    // Entry and tab are taken out at the same index, keeping the two lists in step.
    windows_.erase(windows_.begin() + index);
    changingLeftTab_ = true;
    QWidget* oldTab = leftPanel_->widget(index);
    leftPanel_->removeTab(index);
    // The tree owns its tab widget; a tab without a tree is a placeholder the tab owned.
    const bool placeholder = !entry->tree;
    entry->tree.reset();
    if (oldTab != nullptr && placeholder) oldTab->deleteLater();
    changingLeftTab_ = false;
    // The flag: ProfileCount, OTA programming and the self-programming menu reach the two
    // profile pages before the tree is drawn from them.
    if (handOn) {
        // Each value goes from the page named as its owner to the pages that receive it.
        entry->form->HandOn(PageKind::ProfileOption, Mask(SharedValue::ProfileCount));
        entry->form->HandOn(PageKind::Password, Mask(SharedValue::OtaProgramming));
        entry->form->HandOn(PageKind::Features, Mask(SharedValue::SelfProgrammingMenu));
    }
    // Example: with windows A, B and C and B rebuilt, both the entries and the tabs become A, C,
    // B.
    windows_.push_back(std::move(entry));
    BuildTreeTab(*windows_.back(), codeCount, profileCount, productionType);
}

void TMainForm::ShowHelpOf(TFormCodeplug* form) {
    if (form == nullptr) return;
    // The help file follows the visible page, and the panel is cleared so that no help from the
    // previous window stays shown.
    form->SelectHelpFile(form->VisiblePage());
    form->ClearHelpPanel();
}

void TMainForm::OnSubWindowActivated(QMdiSubWindow* subWindow) {
    // Ignored while closing, for null, and for the window that is already active.
    if (closingWindow_ || subWindow == nullptr || subWindow == activeSubWindow_) return;
    // The window that stops being active stores its page; only -35 is worth a message here.
    const int previous = IndexOfSubWindow(activeSubWindow_);
    if (previous >= 0) {
        // The store keeps what the leaving window's visible page holds; its result is checked only
        // for the one message below.
        const int result = windows_[static_cast<std::size_t>(previous)]->form->StoreCurrentPage();
        if (result == kErrPageValue)
            services_.messages.ShowCodeMessage(result, MessageStyle::Error);
    }
    const int index = IndexOfSubWindow(subWindow);
    if (index < 0) return;  // a window still being created
    activeSubWindow_ = subWindow;
    TFormCodeplug* form = windows_[static_cast<std::size_t>(index)]->form;
    // The current name and node text come from the form, so later stores and
    // RunActivatedSteps-style calls see this window's node.
    currentCodeplugName_ = form->CodeplugName();
    currentNodeText_ = form->VisiblePageCaption();
    form->SetCurrentNodeText(currentNodeText_);
    // The tree is refreshed so that it shows the data stored while another window was active.
    if (ConfigTreeView* tree = windows_[static_cast<std::size_t>(index)]->tree.get())
        tree->Refresh();
    // The left tab follows the window without OnLeftTabChanged reacting to it.
    changingLeftTab_ = true;
    leftPanel_->setCurrentIndex(index);
    leftTabIndex_ = index;
    changingLeftTab_ = false;
    ShowHelpOf(form);
}

void TMainForm::OnCodeplugWindowClosed(QMdiSubWindow* subWindow) {
    // Nothing is done during the main window's own closing, since the whole list goes with it.
    if (closingWindow_) return;
    const int index = IndexOfSubWindow(subWindow);
    // The second call for the same window, or a window never listed, finds no entry.
    if (index < 0) return;
    std::unique_ptr<OpenWindow> entry = std::move(windows_[static_cast<std::size_t>(index)]);
    windows_.erase(windows_.begin() + index);
    // The window is deleted later, perhaps only with this main window: no calls back.
    if (entry->subWindow) entry->subWindow->disconnect(this);
    // The form may outlive this call until a later deletion, so it must no longer reach the main
    // window's slots.
    entry->form->disconnect(this);
    // Once the last window is gone, the shared open identity is cleared, as Start left it.
    if (windows_.empty()) services_.openIdentity.Clear();

    // The closed window's own tab goes, whichever tab is showing.
    changingLeftTab_ = true;
    QWidget* tab = leftPanel_->widget(index);
    leftPanel_->removeTab(index);
    // A tree owns its tab widget and removes it as it is reset; a placeholder tab belongs to the
    // panel and is deleted later.
    if (entry->tree) {
        entry->tree.reset();
    } else if (tab != nullptr) {
        tab->deleteLater();
    }
    // The removed tab may have been left of the current one, so the saved index is read back from
    // the panel.
    leftTabIndex_ = leftPanel_->currentIndex();
    changingLeftTab_ = false;

    // When the closed window was active, or the active window is already gone, no window counts as
    // active any more.
    if (activeSubWindow_ == subWindow || activeSubWindow_.isNull()) activeSubWindow_ = nullptr;
    // With no window left only Open and Read stay available, and there is no current codeplug
    // name.
    if (windows_.empty()) {
        currentCodeplugName_.clear();
        SetCommandStates(true, false);
    } else {
        SetCommandStates(true, true);
        // The next window is the client area's active one if it is listed, otherwise the last
        // entry. Since activeSubWindow_ is null, no page is stored for the closed window.
        if (activeSubWindow_.isNull()) {
            QMdiSubWindow* next = clientArea_->activeSubWindow();
            if (next == nullptr || IndexOfSubWindow(next) < 0) next = windows_.back()->subWindow;
            OnSubWindowActivated(next);
        }
    }
}

void TMainForm::OnLeftTabChanged(int index) {
    // Only user tab changes to a different, existing entry are handled.
    if (changingLeftTab_ || index < 0 || index >= OpenWindowCount() || index == leftTabIndex_)
        return;
    // The active window must store its visible page first; any result other than 1 puts the tab
    // back, shows the page's message and leaves the active window as it was.
    if (TFormCodeplug* active = ActiveCodeplugWindow()) {
        const int result = active->StoreCurrentPage();
        if (result != 1) {
            changingLeftTab_ = true;
            leftPanel_->setCurrentIndex(leftTabIndex_);
            changingLeftTab_ = false;
            services_.messages.ShowCodeMessage(result, MessageStyle::Error);
            return;
        }
    }
    // The sub-window is activated, raised and focused, and then the activation steps run directly.
    leftTabIndex_ = index;
    QMdiSubWindow* sub = windows_[static_cast<std::size_t>(index)]->subWindow;
    clientArea_->setActiveSubWindow(sub);
    sub->raise();
    sub->widget()->setFocus();
    OnSubWindowActivated(sub);
    ShowHelpOf(windows_[static_cast<std::size_t>(index)]->form);
}

// ---- commands ----

void TMainForm::Open() {
    // An empty choice, such as a cancelled dialog, opens nothing.
    const QStringList chosen = services_.files.ChooseFilesToOpen(this);
    if (chosen.isEmpty()) return;
    OpenFiles(chosen);
}

void TMainForm::OpenFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        // Names are kept as absolute paths, so a file already open under that path is skipped.
        const QString fullPath = QFileInfo(path).absoluteFilePath();
        if (IndexOfName(fullPath) >= 0) continue;
        auto document = std::make_unique<Codeplug>();
        // The load compares against, or fills, the shared open identity; a result other than 1
        // means failure, and the load shows its own message.
        const int loaded = LoadCodeplugFile(*document, services_.openIdentity,
                                            fullPath.toStdString(), services_.messages);
        if (loaded != 1) {
            // A failed load clears the identity only when no window is open, so that the open
            // windows keep theirs.
            if (windows_.empty()) services_.openIdentity.Clear();
            continue;
        }
        // The identity the file brought is the one the new window keeps for later writes.
        const std::optional<CodeplugIdentity> identity = document->fileIdentity;
        if (!OpenCodeplugWindow(fullPath, std::move(document), identity)) continue;
        if (TFormCodeplug* active = ActiveCodeplugWindow())
            currentCodeplugName_ = active->CodeplugName();
        SetCommandStates(true, true);
    }
    // Runs whatever the outcome, so the toolbar Open and Read buttons end switched off after every
    // Open; ReadPager ends the same way.
    SetGroupA(false);
}

// A link procedure runs with the main window disabled and the progress window shown.
int TMainForm::RunWithProgress(const std::function<int(ProgressWindow&)>& procedure) {
    // The progress title comes from menu.l, and is empty when that page cannot be loaded.
    ProgressWindow progress(services_.langPack.LoadPage(QStringLiteral("menu.l"))
                                ? services_.langPack.Text(kMenuLineProgress)
                                : QString());
    progress.show();
    setEnabled(false);
    // While the flag is set, RequestOpenFiles only queues; the procedure's result is passed back
    // unchanged.
    linkRunning_ = true;
    const int result = procedure(progress);
    linkRunning_ = false;
    setEnabled(true);
    return result;
}

void TMainForm::RequestOpenFiles(const QStringList& paths) {
    // Files asked for during a link run wait until ReadPager or WritePager ends and call
    // OpenPendingFiles.
    pendingFiles_ << paths;
    if (!linkRunning_) OpenPendingFiles();
}

void TMainForm::OpenPendingFiles() {
    if (pendingFiles_.isEmpty()) return;
    // The queue is emptied before opening, so a request that arrives while these files open goes
    // into a fresh list.
    const QStringList files = std::exchange(pendingFiles_, {});
    OpenFiles(files);
}

void TMainForm::ReadPager() {
    // Without a link there is nothing to read from, and the command does nothing.
    if (services_.link == nullptr) return;
    ShowStatus(1);
    // Every read fills a document of its own, so a failed read never touches an open window's.
    auto document = std::make_unique<Codeplug>();
    // The read fills the new document only; a result of 1 means success.
    const int result = RunWithProgress(
        [&](ProgressWindow& progress) { return services_.link->Read(progress, *document); });
    // A read codeplug has no file, so its window gets the next free NONAME name and the identity
    // the link saw during the read.
    if (result == 1) {
        if (OpenCodeplugWindow(NextNonameName(), std::move(document),
                               services_.link->LastReadIdentity()))
            SetCommandStates(true, true);
    } else {
        // After a failed read the identity is cleared only when no window is open.
        if (windows_.empty()) services_.openIdentity.Clear();
        // A cancel and a failure the link has already reported bring no second message.
        if (result != kCancelled && !services_.link->FailureShown(result))
            services_.messages.ShowCodeMessage(result, MessageStyle::Error);
    }
    // 99 is neither reading nor writing, so the status panel is just cleared.
    ShowStatus(99);
    SetGroupA(false);
    // Files asked for during the read are opened now.
    OpenPendingFiles();
}

void TMainForm::WritePager() {
    if (services_.link == nullptr) return;
    // Write works on the active window's own document and identity.
    TFormCodeplug* form = ActiveCodeplugWindow();
    // Without a current codeplug name or an active form there is nothing to write.
    if (currentCodeplugName_.isEmpty() || form == nullptr) {
        services_.messages.ShowCodeMessage(kErrNothingToWorkOn, MessageStyle::Error);
        return;
    }
    // The page's own failure says what to correct; "nothing to work on" would not.
    if (const int stored = form->StoreCurrentPage(); stored != 1) {
        services_.messages.ShowCodeMessage(stored, MessageStyle::Error);
        return;
    }
    // The pages give their settings to the document before the link reads it.
    form->PrepareForOutput();
    ShowStatus(2);
    const int index = IndexOfSubWindow(activeSubWindow_);
    // The pending logo is handed to the document only for this write and dropped right after it,
    // whatever the result.
    HandPendingLogoTo(form->Document());
    // The write uses the identity the window was opened or read with, not one derived from the
    // document's current bytes.
    const int result = RunWithProgress([&](ProgressWindow& progress) {
        return services_.link->Write(progress, form->Document(),
                                     windows_[static_cast<std::size_t>(index)]->identity);
    });
    DropPendingLogo(form->Document());
    ShowStatus(99);
    if (result == 1) {
        form->MarkKept();  // the pager now holds the edits
        services_.messages.ShowCodeMessage(kInfoWritten, MessageStyle::Information);
    }
    OpenPendingFiles();
}

QString TMainForm::FolderOf(const QString& path) const {
    // Used for the free-space query, which needs the folder that will hold the file.
    return QFileInfo(path).absolutePath();
}

bool TMainForm::SaveAs() {
    // Returns true only when a file was written; KeepOrDropEdits relies on that to decide whether
    // a window may close.
    TFormCodeplug* form = ActiveCodeplugWindow();
    if (form == nullptr) {
        services_.messages.ShowCodeMessage(kErrNothingToWorkOn, MessageStyle::Error);
        return false;
    }
    // The lead-code check belongs to the Folder page; without one there is nothing to check.
    if (form->Page(PageKind::Folder) != nullptr && form->RunSaveAsPreStep() != 1) return false;
    // Stored after the pre-step, which hands on the shared counts first.
    const int stored = form->StoreCurrentPage();
    if (stored != 1) {
        // Every refused store says why; a Save As that silently does nothing looks like a save.
        services_.messages.ShowCodeMessage(stored, MessageStyle::Error);
        return false;
    }
    const int index = IndexOfSubWindow(activeSubWindow_);
    // A non-null active form means its entry exists, so this index is valid here.
    if (ConfigTreeView* tree = windows_[static_cast<std::size_t>(index)]->tree.get())
        tree->Refresh();
    // The pages' values are given to the document before the frequency check, so the check sees
    // the current edits.
    form->PrepareForOutput();
    // The frequency check is optional; without one it is skipped.
    if (services_.checkFrequencies && services_.checkFrequencies(form->Document()) != 1) {
        services_.messages.ShowCodeMessage(kErrFrequency, MessageStyle::Error);
        return false;
    }
    if (currentCodeplugName_.isEmpty()) {
        services_.messages.ShowCodeMessage(kErrNothingToWorkOn, MessageStyle::Error);
        return false;
    }
    // The chooser is started from the current name; an empty answer means the user cancelled.
    QString path = services_.files.ChooseSaveFile(this, currentCodeplugName_);
    if (path.isEmpty()) return false;
    path = QFileInfo(path).absoluteFilePath();
    // Example: "C:/cp/new" becomes "C:/cp/new.cp", while "C:/cp/a.bin" keeps its suffix.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".cp");

    // The drive that will hold the file, not the program's current drive.
    if (services_.freeBytes && services_.freeBytes(FolderOf(path)) / 1024 < kMinimumFreeKiB) {
        // Example: 150000 free bytes give 146 KiB, under the 200 KiB minimum, so the save stops.
        // Without a free-space query the check is skipped.
        services_.messages.ShowCodeMessage(kErrDiskFull, MessageStyle::Warning);
        return false;
    }
    // A file open in another window is never overwritten; this window's own file, or a file not
    // open anywhere, may be replaced after a Yes.
    if (QFileInfo::exists(path)) {
        const int owner = IndexOfName(path);
        if (owner >= 0 && owner != index) {
            services_.messages.ShowCodeMessage(kErrFileOpenElsewhere, MessageStyle::Error);
            return false;
        }
        if (services_.messages.ShowCodeMessage(kAskReplaceFile, MessageStyle::Question) !=
            kButtonYes)
            return false;
    }
    DropPendingLogo(form->Document());  // a saved file keeps its old logo
    // Filled by SaveCodeplugFile when it fails, and shown with the message.
    std::string reason;
    if (SaveCodeplugFile(form->Document(), path.toStdString(), &reason) != 1) {
        services_.messages.ShowCodeMessageWithReason(kErrFileNotSaved, MessageStyle::Error, reason);
        return false;
    }

    // The new path becomes both the current name and the entry's name, so IndexOfName finds the
    // window under it and a later Open of the same file is skipped.
    currentCodeplugName_ = path;
    OpenWindow& entry = *windows_[static_cast<std::size_t>(index)];
    entry.name = path;
    // The window keeps the identity it was opened with: a save may rewrite bytes that take part
    // in it (the production nibble), and the pager it came from must still be writable.
    form->RenameCodeplug(path);
    // After the rename, the version is shown from the saved document.
    form->RefreshCodeplugVersion();
    // The saved state becomes the kept one, so the window shows no edits and its "*" mark goes.
    form->MarkKept();
    ShowModifiedMark(entry);
    return true;
}

void TMainForm::OpenReport() {
    TFormCodeplug* form = ActiveCodeplugWindow();
    // With no active window there is no report to show.
    if (form == nullptr) return;
    const int stored = form->StoreCurrentPage();
    if (stored != 1) {
        // Only the page-value refusal is reported here; other refusals end the command without a
        // message.
        if (stored == kErrPageValue)
            services_.messages.ShowCodeMessage(kErrPageValue, MessageStyle::Error);
        return;
    }
    const int index = IndexOfSubWindow(activeSubWindow_);
    // The tree is refreshed, when there is one, so that it shows what was just stored.
    if (index >= 0)
        if (ConfigTreeView* tree = windows_[static_cast<std::size_t>(index)]->tree.get())
            tree->Refresh();
    // As in Save As, the pages' values reach the document before the frequency check, and the
    // report is shown only when they pass.
    form->PrepareForOutput();
    if (services_.checkFrequencies && services_.checkFrequencies(form->Document()) != 1) {
        services_.messages.ShowCodeMessage(kErrFrequency, MessageStyle::Error);
        return;
    }
    // The report of this window's own document, never of the codeplug loaded last.
    ShowReportWindow(this, services_.messages, services_.langPack, form->Document(),
                     form->CodeplugName());
}

void TMainForm::CutCopyPaste(const char* slot) {
    QWidget* focus = QApplication::focusWidget();
    // Only single-line and plain-text edits get the call; the slot named by the menu item ("cut",
    // "copy" or "paste") is invoked on them by name, and any other focused widget gets nothing.
    if (qobject_cast<QLineEdit*>(focus) != nullptr ||
        qobject_cast<QPlainTextEdit*>(focus) != nullptr)
        QMetaObject::invokeMethod(focus, slot);
}

void TMainForm::OpenUserManual() {
    const QString name = qelLangPack::ManualFileName(0);
    QString path = QDir(qelLangPack::ExecutableFolder()).filePath(name);
    // The manual is looked for beside the program first, then through the language pack; if
    // neither finds it, the path beside the program is opened all the same.
    if (!QFileInfo::exists(path)) {
        const QString found = services_.langPack.FindDataFile(name);
        if (!found.isEmpty()) path = found;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TMainForm::ShowAbout() {
    // Modal: exec returns only when the box is closed.
    QDialog box(this);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setWindowTitle(QStringLiteral("About"));
    auto* layout = new QVBoxLayout(&box);
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(windowIcon().pixmap(64, 64));
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    auto addLine = [&](const char* name, const QString& text) {
        auto* label = new QLabel(text);
        label->setObjectName(QString::fromLatin1(name));
        layout->addWidget(label, 0, Qt::AlignHCenter);
        return label;
    };
    addLine("ProductName", QString::fromLatin1(kAboutProductName));
    addLine("Version", QString::fromLatin1(kAboutVersion));
    addLine("Date", QString::fromLatin1(kAboutDate));
    // The backup-folder line appears only when a backup folder is set.
    if (!services_.backupFolder.isEmpty())
        addLine("BackupFolder", QStringLiteral("Every read is also kept in %1")
                                    .arg(QDir::toNativeSeparators(services_.backupFolder)));
    addLine("Copyright", QString::fromLatin1(kMakerNotice));
    QLabel* link =
        addLine("WebLink",
                QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromLatin1(kMakerWebAddress)));
    // Clicking the link opens it in the system's browser.
    link->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.exec();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Each window with unsaved edits is asked about first; Cancel keeps every window as it was.
    if (!closingWindow_) {
        // Plain pointers are taken first, so the loop does not depend on windows_ keeping its
        // order while stores, questions and saves run.
        std::vector<OpenWindow*> open;
        for (const auto& entry : windows_) open.push_back(entry.get());
        for (OpenWindow* entry : open)
            if (!KeepOrDropEdits(*entry)) {
                event->ignore();
                return;
            }
    }
    // The quit question is asked only when the language files are usable; otherwise the window
    // closes without it.
    if (services_.langPack.LanguageFilesOk() &&
        services_.messages.ShowCodeMessage(kAskQuit, MessageStyle::Question) != kButtonYes) {
        event->ignore();
        return;
    }
    // The edits the user chose to drop go now, without a further question.
    closingWindow_ = true;
    // From here on, close guards and window slots see closingWindow_ and return without asking
    // again.
    event->accept();
}

}  // namespace q5
