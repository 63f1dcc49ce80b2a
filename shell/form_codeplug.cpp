/*
 * The codeplug window stacks the pages in a tab control whose tab bar is hidden, with a help panel
 * under a splitter. It holds one page object for each PageKind, either from the registry or an
 * EmptySettingPage placeholder. Pages exchange shared values through shared_: Collect asks the
 * owning pages to publish, and HandToReceivers passes values on along kSharedValueRoutes. The
 * pages take their settings in RunShownSteps and are set up and shown in RunActivatedSteps.
 * StoreCurrentPage stores the visible page before the tree moves on. Change tracking starts only
 * after MarkKept and compares the pages' settings, and if needed the encoded file, with that kept
 * snapshot.
 */
#include "shell/form_codeplug.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/encode_all.h"
#include "model/synthesizer.h"
#include "model/working_settings.h"
#include "shell/empty_setting_page.h"
#include "shell/page_table.h"
#include "shell/shared_value_table.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {
// This flag is shared by every codeplug window in the program. It is set when a page is shown from
// the tree and cleared when a window's pages take their settings, and it controls help for radio
// groups.
bool treeSelectionMark = false;

// Starting height of the help panel in the splitter, in pixels.
constexpr int kHelpPanelHeight = 117;

// Pages whose TakeSettings runs at creation, in this order.
constexpr PageKind kTakeOrder[] = {
    PageKind::General, PageKind::CodeOption, PageKind::Code,          PageKind::Features,
    PageKind::Alert,   PageKind::Password,   PageKind::Folder,        PageKind::ProfileOption,
    PageKind::Profile, PageKind::RapidCall,  PageKind::CannedMessage, PageKind::Gsm,
};
// Pages whose GiveSettings runs before output, in this order.
constexpr PageKind kGiveOrder[] = {
    PageKind::General,       PageKind::Code,          PageKind::Features, PageKind::Alert,
    PageKind::RapidCall,     PageKind::Password,      PageKind::Folder,   PageKind::Profile,
    PageKind::ProfileOption, PageKind::CannedMessage, PageKind::Gsm,
};

// A PageKind's value is its index into pages_ and pageBuilt_ and its tab index in the page
// control.
int Index(PageKind kind) {
    return static_cast<int>(kind);
}
}  // namespace

bool TFormCodeplug::TreeSelectionMark() {
    return treeSelectionMark;
}

TFormCodeplug::TFormCodeplug(const Services& services, std::unique_ptr<Codeplug> document,
                             const QString& codeplugName, QWidget* parent)
    : QWidget(parent),
      services_(services),
      document_(std::move(document)),
      codeplugName_(codeplugName) {
    setObjectName(QStringLiteral("FormCodeplug"));
    setWindowTitle(codeplugName);

    pageControl_ = new QTabWidget;
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    pageControl_->tabBar()->hide();  // pages change only through the tree

    auto* helpPanel = new QWidget;
    helpPanel->setObjectName(QStringLiteral("HelpPanel"));
    helpTitle_ = new QLineEdit;
    helpTitle_->setObjectName(QStringLiteral("HelpTitle"));
    helpTitle_->setReadOnly(true);
    QFont titleFont = helpTitle_->font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    helpTitle_->setFont(titleFont);
    helpText_ = new QPlainTextEdit;
    helpText_->setObjectName(QStringLiteral("HelpText"));
    helpText_->setReadOnly(true);
    helpText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* helpLayout = new QVBoxLayout(helpPanel);
    helpLayout->setContentsMargins(0, 0, 0, 0);
    helpLayout->setSpacing(0);
    helpLayout->addWidget(helpTitle_);
    helpLayout->addWidget(helpText_);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->addWidget(pageControl_);
    splitter->addWidget(helpPanel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Stretch factors 1 and 0 give any extra height to the pages, and the help panel keeps its
    // own.
    splitter->setSizes({400, kHelpPanelHeight});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    CreatePages();
}

TFormCodeplug::~TFormCodeplug() {
    // Page objects own their frames; let them go before the page control does.
    for (auto& page : pages_) page.reset();
}

void TFormCodeplug::CreatePages() {
    for (int i = 0; i < kPageKindCount; ++i) {
        const auto kind = static_cast<PageKind>(i);
        // Pages are made without a parent. The scroll area takes their widget below.
        auto page = services_.registry.Create(kind, *this, nullptr);
        // pageBuilt_ remembers which pages are real, so Page() gives null for a placeholder.
        // pages_ always holds an object, so calls through pages_ need no null check.
        pageBuilt_[static_cast<std::size_t>(i)] = page != nullptr;
        if (!page) page = std::make_unique<EmptySettingPage>(kind, nullptr);
        auto* scroller = new QScrollArea;
        scroller->setObjectName(QStringLiteral("PageScroller%1").arg(i));
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidget(page->Widget());
        // Tabs are added in PageKind order, so tab i is the page of kind i.
        pageControl_->addTab(scroller, QString::fromLatin1(FilesOf(kind).tabCaption));
        // Only the widgets that exist at this point get help and edit watching. Widgets a page
        // adds later are not watched.
        WatchForHelp(page->Widget());
        WatchForEdits(page->Widget());
        pages_[static_cast<std::size_t>(i)] = std::move(page);
    }
}

SettingPage* TFormCodeplug::Page(PageKind kind) {
    const auto i = static_cast<std::size_t>(Index(kind));
    return pageBuilt_[i] ? pages_[i].get() : nullptr;
}

void TFormCodeplug::RunShownSteps() {
    treeSelectionMark = false;
    // The pages' edit masks take the locale's decimal separator themselves.
    const WorkingSettings& settings = document_->settings;
    for (PageKind kind : kTakeOrder) {
        pages_[static_cast<std::size_t>(Index(kind))]->TakeSettings(settings);
        // The version text is refreshed right after General takes its settings, before the other
        // pages.
        if (kind == PageKind::General) RefreshCodeplugVersion();
    }
    SelectHelpFile(PageKind::General);
    ClearHelpPanel();
}

void TFormCodeplug::RunActivatedSteps(const QString& currentCodeplugName) {
    codeplugName_ = currentCodeplugName;
    shared_.fullName = currentCodeplugName;
    shared_.fileNamePart = QFileInfo(currentCodeplugName).fileName();
    // The file names reach their receivers before SetUpOnce and before the general collect below.
    HandToReceivers(Mask(SharedValue::FileNames));

    pageControl_->setCurrentIndex(Index(PageKind::General));
    visiblePage_ = PageKind::General;

    for (auto& page : pages_) page->SetUpOnce();

    // Every owned shared value is collected and handed on once before any page shows values, so
    // each page starts with the current shared values.
    SharedValueMask all = 0;
    for (const auto& route : kSharedValueRoutes)
        if (route.owner) all |= Mask(route.value);
    Collect(all);
    HandToReceivers(all);

    for (auto& page : pages_) page->ShowValues();
    // Captions are looked up by index in kPageWindowFiles, which is in PageKind order.
    for (int i = 0; i < kPageKindCount; ++i)
        pages_[static_cast<std::size_t>(i)]->LoadCaptions(
            QString::fromLatin1(kPageWindowFiles[static_cast<std::size_t>(i)].captionFile));
}

void TFormCodeplug::RenameCodeplug(const QString& fullName) {
    codeplugName_ = fullName;
    setWindowTitle(fullName);
    shared_.fullName = fullName;
    shared_.fileNamePart = QFileInfo(fullName).fileName();
    HandToReceivers(Mask(SharedValue::FileNames));
}

void TFormCodeplug::RefreshCodeplugVersion() {
    pages_[static_cast<std::size_t>(Index(PageKind::General))]->RefreshCodeplugVersion(
        document_->versionText);
}

QString TFormCodeplug::VisiblePageCaption() const {
    return pageControl_->tabText(pageControl_->currentIndex());
}

// ---- shared values ----

void TFormCodeplug::Collect(SharedValueMask values) {
    // Each page writes only the values it owns, so asking the owners in turn is enough.
    PageSet owners = 0;
    // Routes with no owner are skipped. Each owner of a requested value is added once to the set,
    // even if it owns several.
    for (const auto& route : kSharedValueRoutes)
        if (route.owner && Has(values, route.value)) owners |= PagesOf({*route.owner});
    for (int i = 0; i < kPageKindCount; ++i)
        if (Contains(owners, static_cast<PageKind>(i)))
            pages_[static_cast<std::size_t>(i)]->PublishShared(shared_);
}

void TFormCodeplug::HandToReceivers(SharedValueMask values) {
    // Values are gathered per page first, so each receiver gets one ReceiveShared call. For
    // example, two routes that both reach Code give Code a single call with both bits set.
    std::array<SharedValueMask, kPageKindCount> handed{};
    for (const auto& route : kSharedValueRoutes) {
        if (!Has(values, route.value)) continue;
        for (int i = 0; i < kPageKindCount; ++i)
            if (Contains(route.receivers, static_cast<PageKind>(i)))
                handed[static_cast<std::size_t>(i)] |= Mask(route.value);
    }
    for (int i = 0; i < kPageKindCount; ++i)
        if (handed[static_cast<std::size_t>(i)] != 0)
            pages_[static_cast<std::size_t>(i)]->ReceiveShared(shared_,
                                                               handed[static_cast<std::size_t>(i)]);
}

// Fresh values are collected from their owners, then given with the whole mask to the listed pages
// only, whatever the route table says about receivers.
void TFormCodeplug::Hand(SharedValueMask values, std::initializer_list<PageKind> receivers) {
    Collect(values);
    for (PageKind kind : receivers)
        pages_[static_cast<std::size_t>(Index(kind))]->ReceiveShared(shared_, values);
}

void TFormCodeplug::HandOn(PageKind owner, SharedValueMask values) {
    // Only the named owner publishes, and then the routes' receivers get the values. This is used
    // after that owner has just stored.
    pages_[static_cast<std::size_t>(Index(owner))]->PublishShared(shared_);
    HandToReceivers(values);
}

// ---- storing ----

std::optional<PageKind> TFormCodeplug::CurrentPageOfNode() const {
    const QString& general = services_.captions[kCaptionGeneral];
    // General is matched on the first four characters, ignoring case, before the normal lookup. So
    // a node whose text begins like the General caption always maps to General.
    if (currentNodeText_.left(4).compare(general.left(4), Qt::CaseInsensitive) == 0)
        return PageKind::General;
    return PageForNodeText(currentNodeText_, services_.captions);
}

int TFormCodeplug::StoreIfBuilt(PageKind kind) {
    // Every page is asked, built or not. Placeholders always answer 1, so a page that is not built
    // never blocks a move.
    return pages_[static_cast<std::size_t>(Index(kind))]->StoreValues();
}

int TFormCodeplug::StoreCurrentPage() {
    using V = SharedValue;
    using P = PageKind;

    // These hand-offs run whatever page is current, so every page sees up-to-date shared values
    // before the visible page stores.
    Collect(V::CodeCount | V::CharacterSet | V::ProductionType | V::OtaProgramming);
    Hand(Mask(V::CodeTexts), {P::RapidCall});
    Hand(Mask(V::FolderLeadingCodes), {P::Gsm});
    Hand(Mask(V::AckLeadingCodes), {P::Folder});
    Hand(Mask(V::FolderEnable), {P::Code, P::Gsm});
    Hand(Mask(V::MultiProfile), {P::Profile});

    const std::optional<PageKind> page = CurrentPageOfNode();
    if (!page) return 1;  // the root shows no page

    // A page that refuses its controls keeps the user on it, whichever page it is: moving on
    // would silently drop what the user typed.
    int result = 1;
    // Each store gives 1 when the page accepts its controls. Any other value is a message code,
    // and the values are not handed on.
    switch (*page) {
        case P::General:
            result = StoreIfBuilt(P::General);
            if (result == 1)
                HandOn(P::General, V::CodeCount | V::ProductionType | V::ReceiveFrequencyCount |
                                       V::AlertByFolder | V::CharacterSet);
            break;
        case P::CodeOption:
            result = StoreIfBuilt(P::CodeOption);
            if (result == 1) HandOn(P::CodeOption, Mask(V::EnabledCodeCount));
            break;
        case P::Code: {
            const int ric = RicIndexOfNode(currentNodeText_);  // "" becomes "RIC 01="
            // A RIC node at or above the current code count stores nothing and leaves result at 1,
            // so the move is allowed.
            if (ric >= shared_.codeCount) break;
            result = StoreIfBuilt(P::Code);
            // A failure is shown once, by whoever asked for the store (tree, Save As, Write).
            if (result == 1) HandOn(P::Code, V::CodeFunctions | V::CodeTexts);
            break;
        }
        case P::Alert:
            result = StoreIfBuilt(P::Alert);
            break;
        case P::Password:
            result = StoreIfBuilt(P::Password);
            if (result == 1) HandOn(P::Password, Mask(V::OtaProgramming));
            break;
        case P::Features:
            result = StoreIfBuilt(P::Features);
            if (result == 1) HandOn(P::Features, V::SelfProgrammingMenu | V::FeatureFlag17);
            break;
        case P::ProfileOption:
            result = StoreIfBuilt(P::ProfileOption);
            if (result == 1) HandOn(P::ProfileOption, V::ProfileCount | V::MultiProfile);
            break;
        case P::Profile:
            result = StoreIfBuilt(P::Profile);
            break;
        case P::Folder:
            result = StoreIfBuilt(P::Folder);
            if (result == 1)
                HandOn(P::Folder, V::FolderEnable | V::FolderNames | V::FolderLeadingCodes);
            break;
        case P::RapidCall:
            result = StoreIfBuilt(P::RapidCall);
            if (result == 1) HandOn(P::RapidCall, Mask(V::RapidCallCodes));
            break;
        case P::CannedMessage:
            result = StoreIfBuilt(P::CannedMessage);
            break;
        case P::Gsm:
            // The Gsm page receives the acknowledge leading codes from Folder before it stores.
            Hand(Mask(V::AckLeadingCodes), {P::Folder});
            result = StoreIfBuilt(P::Gsm);
            break;
    }
    // The edit flag is cleared only after a successful store, but the modified state is checked
    // again either way.
    if (result == 1) visiblePageEdited_ = false;
    UpdateModified();
    return result;
}

// This repeats the hand-offs from StoreCurrentPage's start, except that folder enable, names and
// leading codes go to both Gsm and Code. It then returns the Folder page's pre-save check.
int TFormCodeplug::RunSaveAsPreStep() {
    using V = SharedValue;
    using P = PageKind;
    Collect(V::CodeCount | V::CharacterSet | V::ProductionType | V::OtaProgramming);
    Hand(Mask(V::CodeTexts), {P::RapidCall});
    Hand(V::FolderEnable | V::FolderNames | V::FolderLeadingCodes, {P::Gsm, P::Code});
    Hand(Mask(V::AckLeadingCodes), {P::Folder});
    Hand(Mask(V::MultiProfile), {P::Profile});
    return pages_[static_cast<std::size_t>(Index(P::Folder))]->CheckBeforeSave();
}

void TFormCodeplug::PrepareForOutput() {
    // The pages write straight into the document's settings, in kGiveOrder.
    WorkingSettings& settings = document_->settings;
    for (PageKind kind : kGiveOrder)
        pages_[static_cast<std::size_t>(Index(kind))]->GiveSettings(settings);
}

// ---- page changes ----

void TFormCodeplug::ShowPageFromNode(PageKind page, const QString& nodeText) {
    pageControl_->setCurrentIndex(Index(page));
    // The hidden tab's text becomes the node text, so VisiblePageCaption gives the node's text and
    // not the page's own caption.
    pageControl_->setTabText(Index(page), nodeText);
    visiblePage_ = page;
    currentNodeText_ = nodeText;
    // Setting this lets radio-group help answer in every window from now on.
    treeSelectionMark = true;
    pages_[static_cast<std::size_t>(Index(page))]->ShowValues();
    SelectHelpFile(page);
    ClearHelpPanel();
}

void TFormCodeplug::RebuildTree(int codeCount, int profileCount, int productionType,
                                bool handOnToProfilePages) {
    // A page that changed ProfileCount (General, Features, Password / OTA) passes the new count
    // here; the Profile option page, which owns it, takes it before it is handed on.
    if (handOnToProfilePages) {
        // Only ProfileOption is told the new count here. Everything else is left to the
        // rebuildTree_ callback.
        shared_.profileCount = profileCount;
        pages_[static_cast<std::size_t>(Index(PageKind::ProfileOption))]->ReceiveShared(
            shared_, Mask(SharedValue::ProfileCount));
    }
    // Without a callback the tree is not rebuilt, though ProfileOption has already received the
    // count.
    if (rebuildTree_) rebuildTree_(codeCount, profileCount, productionType, handOnToProfilePages);
}

// ---- help ----

void TFormCodeplug::SelectHelpFile(PageKind page) {
    // Each page has its own help file, loaded in the language pack's current language.
    services_.langPack.LoadHelp(QString::fromLatin1(FilesOf(page).helpFile),
                                services_.langPack.Language());
}

void TFormCodeplug::ShowHelpText(const QString& title, const QString& text) {
    helpTitle_->setText(title);
    helpText_->setPlainText(text);
    helpShownSinceClear_ = true;
}

void TFormCodeplug::ShowHelpEntry(int tag) {
    // Tags count from 1 and help entries from 0. For example, tag 3 shows entry 2, and tag 0 shows
    // nothing.
    if (tag <= 0 || !services_.langPack.HasHelp()) return;
    ShowHelpText(services_.langPack.HelpTitle(tag - 1), services_.langPack.HelpText(tag - 1));
}

void TFormCodeplug::ShowHelpLine(int line) {
    if (line < 0 || !services_.langPack.HasHelp()) return;
    ShowHelpText(services_.langPack.HelpTitle(line), services_.langPack.HelpText(line));
}

void TFormCodeplug::ClearHelpPanel() {
    // The controls are cleared only when something was shown since the last clear.
    if (!helpShownSinceClear_) return;
    helpTitle_->clear();
    helpText_->clear();
    helpShownSinceClear_ = false;
}

void TFormCodeplug::WatchForHelp(QWidget* page) {
    if (page == nullptr) return;
    page->installEventFilter(this);
    // Only the children that exist now get the filter.
    for (QWidget* child : page->findChildren<QWidget*>()) child->installEventFilter(this);
}

// The help number of the control under the mouse: its own Tag, or that of the control it is
// part of (the edit inside a spin box, the buttons of a radio group).
int TFormCodeplug::HelpTagAt(QWidget* widget, bool& isRadioGroup) const {
    isRadioGroup = false;
    // The walk stops at the page control, or at the page's scroll area, so it never reads tags
    // outside the page. The rg_ mark is noted before the tag, so it counts on the tagged widget
    // itself as well as on widgets below it.
    for (QWidget* w = widget; w != nullptr && w != pageControl_; w = w->parentWidget()) {
        if (w->objectName().startsWith(QLatin1String("rg_"))) isRadioGroup = true;
        const QVariant tag = w->property("Tag");
        if (tag.isValid()) return tag.toInt();
        if (qobject_cast<QScrollArea*>(w) != nullptr) break;
    }
    return 0;
}

void TFormCodeplug::closeEvent(QCloseEvent* event) {
    // A guard that answers false keeps the window open, and closing is not emitted.
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // closing is emitted only when the close stands.
    if (event->isAccepted()) emit closing();
}

// ---- unsaved edits ----

WorkingSettings TFormCodeplug::GatheredSettings() const {
    // The pages write into a copy, so the document's own settings stay as they were.
    WorkingSettings settings = document_->settings;
    for (PageKind kind : kGiveOrder)
        pages_[static_cast<std::size_t>(Index(kind))]->GiveSettings(settings);
    return settings;
}

std::optional<CodeplugImage::Bytes> TFormCodeplug::EncodedFile(
    const WorkingSettings& settings) const {
    // The image is built on a copy, so the document's image is not touched. Any synthesis result
    // other than 1 gives no file.
    auto copy = std::make_unique<Codeplug>(*document_);
    copy->settings = settings;
    if (SynthesizeFrequenciesForSave(*copy) != 1) return std::nullopt;
    EncodeAllForFile(*copy);
    return copy->image.bytes();
}

void TFormCodeplug::MarkKept() {
    kept_ = std::make_unique<WorkingSettings>(GatheredSettings());
    // keptFile_ may be empty when synthesis failed. UpdateModified then treats any later
    // difference in settings as a change.
    keptFile_ = EncodedFile(*kept_);
    visiblePageEdited_ = false;
    SetModified(false);  // what was just kept is what the pages hold
}

bool TFormCodeplug::StoreAndCheckModified() {
    // A store the page refuses counts as modified, so the caller does not treat the window as
    // unchanged.
    if (StoreCurrentPage() != 1) return true;
    return modified_;
}

// The settings decide; where they differ only in form (a code typed back as "0001000" where the
// file said "1000", a value the page settles on its store), the codeplug a save would write does.
void TFormCodeplug::UpdateModified() {
    if (!kept_) return;  // still being created
    bool modified = visiblePageEdited_;
    if (!modified) {
        const WorkingSettings now = GatheredSettings();
        if (now != *kept_) {
            const std::optional<CodeplugImage::Bytes> file = EncodedFile(now);
            // If either file could not be encoded, the window counts as modified.
            modified = !file || !keptFile_ || *file != *keptFile_;
        }
    }
    SetModified(modified);
}

void TFormCodeplug::SetModified(bool modified) {
    // modifiedChanged fires only when the state actually flips.
    if (modified == modified_) return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

void TFormCodeplug::NoteUserEdit() {
    // Only the first edit after a store or keep starts a new check. Later ones find the flag
    // already set.
    if (!kept_ || visiblePageEdited_) return;
    visiblePageEdited_ = true;
    UpdateModified();
}

// Only what the user does to a control counts: the pages fill their controls from code all the
// time, and that is no edit. The next store of the page decides whether the edit stands.
void TFormCodeplug::WatchForEdits(QWidget* page) {
    if (page == nullptr) return;
    // Signals that also fire when code fills the control count only while the user is in it.
    const auto whileFocused = [this](auto* widget, auto signal) {
        connect(widget, signal, this, [this, widget] {
            // A change counts only when focus is on the control or inside it, which rules out
            // fills made by code.
            if (widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()))
                NoteUserEdit();
        });
    };
    // textEdited, activated and clicked fire only on user action, so they are connected without
    // the focus test.
    for (auto* edit : page->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textEdited, this, &TFormCodeplug::NoteUserEdit);
    for (auto* combo : page->findChildren<QComboBox*>())
        connect(combo, &QComboBox::activated, this, &TFormCodeplug::NoteUserEdit);
    for (auto* button : page->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &TFormCodeplug::NoteUserEdit);
    for (auto* spin : page->findChildren<QSpinBox*>()) whileFocused(spin, &QSpinBox::valueChanged);
    for (auto* text : page->findChildren<QPlainTextEdit*>())
        whileFocused(text, &QPlainTextEdit::textChanged);
    for (auto* tree : page->findChildren<QTreeWidget*>())
        whileFocused(tree, &QTreeWidget::itemChanged);
    for (auto* table : page->findChildren<QTableWidget*>())
        whileFocused(table, &QTableWidget::itemChanged);
}

bool TFormCodeplug::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Objects that are not widgets pass straight through.
    if (widget == nullptr) return QWidget::eventFilter(watched, event);

    bool trigger = false;
    if (event->type() == QEvent::MouseButtonPress) {
        trigger = true;
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox*>(widget) != nullptr) {
        // The keys that open a drop-down list.
        const auto* key = static_cast<QKeyEvent*>(event);
        trigger = key->key() == Qt::Key_F4 ||
                  (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier));
    }
    if (trigger) {
        bool radioGroup = false;
        const int tag = HelpTagAt(widget, radioGroup);
        // Radio groups answer only after a tree selection, so a click that merely activates a
        // fresh window shows nothing.
        if (tag > 0 && (!radioGroup || treeSelectionMark)) ShowHelpEntry(tag);
    }
    // The event is never consumed, so the control still gets its click or key after the help is
    // shown.
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
