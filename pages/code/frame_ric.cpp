/*
 * Shows one code of the Code page, with its four function rows, as Qt controls and passes all
 * values through CodeRules. ShowValues picks the code from the current tree node and writes Shown
 * into the controls. StoreValues reads the controls back into Store and rewrites them only on
 * success. ReceiveShared updates the rules' context with values from other pages, taking only
 * values whose owning page exists, and PublishShared hands the stored codes and names back.
 * LoadCaptions swaps in translated captions and list items, and the event filter opens the help
 * entry named by a clicked control's Tag.
 */
#include "pages/code/frame_ric.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "model/character_sets.h"
#include "model/code_message_sink.h"
#include "model/status_codes.h"
#include "shell/caption_lines.h"
#include "shell/config_tree_layout.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {

// Dynamic property holding a control's help entry; only controls that have it get the event
// filter.
const char* const kTag = "Tag";

// Entries of "code_hlp.l" (1-based, as the controls' Tag).
enum CodeHelp : int {
    // Entries start at 1 because a tag of 0 means no help; the rest follow in order.
    kHelpRic = 1,
    kHelpPrimary,
    kHelpSecondary,
    kHelpSelfProgramming,
    kHelpEncryptionRic,
    kHelpNetworkId,
    kHelpFunctionPrompt,
    kHelpFunctionType,
    kHelpFolder,
    kHelpPriority,
    kHelpEscalating,
    kHelpFixAlert,
    kHelpVibrationInterval,
    kHelpAlertMode,
    kHelpAlertPattern,
    kHelpBacklight,
    kHelpMessageEncryption,
};

// Letters for function rows 0..3, used in labels such as "1A".
const char* const kFunctionLetters[] = {"A", "B", "C", "D"};

// Sets the object name and, for a positive tag, the help tag, and returns the widget so creation
// and naming fit in one expression.
template <typename T>
T* Named(T* widget, const QString& name, int tag = 0) {
    widget->setObjectName(name);
    if (tag > 0) widget->setProperty(kTag, tag);
    return widget;
}
template <typename T>
T* Named(T* widget, const char* name, int tag = 0) {
    return Named(widget, QLatin1String(name), tag);
}

QString Page(const std::u16string& text) {
    return QString::fromStdU16String(text);
}
std::u16string ToRules(const QString& text) {
    return text.toStdU16String();
}

// Any index outside the list, including -1, selects no item. ReadControls reads that back as -1,
// and Store then keeps the stored value.
void SetIndex(QComboBox* box, int index) {
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

}  // namespace

// The item lists start with built-in English texts that LoadCaptions may replace. FillItems needs
// the combo boxes, so BuildControls runs first.
TFrameRic::TFrameRic(CodeplugPageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameRic"));
    typeItems_ = {"Inactive", "Tone", "Numeric", "Alpha"};
    alertModeItems_ = {"Alert", "Vibrate", "Silent", "Chrip", "Vibrate + Alert", "Alert + Vibrate"};
    backlightItems_ = {"No Backlight", "Red", "Green", "Yellow", "Blue", "Purple", "Cyan", "White"};
    BuildControls();
    FillItems();
}

void TFrameRic::BuildControls() {
    auto* page = new QVBoxLayout(this);

    gb_code = Named(new QGroupBox(QStringLiteral("RIC 01"), this), "gb_code");
    auto* code = new QGridLayout(gb_code);
    ed_code = Named(new QLineEdit(gb_code), "ed_code", kHelpRic);
    // With the validator below, the edit takes at most seven digits and nothing else.
    ed_code->setMaxLength(kCapcodeDigits);
    // Room for eight zeros plus a 16-pixel margin.
    ed_code->setFixedWidth(ed_code->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) +
                           16);
    // Digits only: any other key is ignored.
    ed_code->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,7}")), ed_code));
    code->addWidget(ed_code, 0, 0, Qt::AlignLeft);
    code->setColumnStretch(2, 1);

    // Puts a check box and its caption in one holder widget. Both carry the same tag, so clicking
    // either opens the same help entry.
    auto boxWithLabel = [](QWidget* parent, QCheckBox*& box, const char* boxName, QLabel*& label,
                           const char* labelName, const QString& caption, int tag) {
        auto* holder = new QWidget(parent);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        box = Named(new QCheckBox(holder), boxName, tag);
        label = Named(new QLabel(caption, holder), labelName, tag);
        layout->addWidget(box);
        layout->addWidget(label, 1);
        return holder;
    };
    pnl_cpbPsd_Capcode_F1F2 = Named(new QWidget(gb_code), "pnl_cpbPsd_Capcode_F1F2");
    auto* frequencies = new QVBoxLayout(pnl_cpbPsd_Capcode_F1F2);
    frequencies->setContentsMargins(0, 0, 0, 0);
    frequencies->addWidget(boxWithLabel(
        pnl_cpbPsd_Capcode_F1F2, ck_cpbPsd_Capcode_F1, "ck_cpbPsd_Capcode_F1", lb_cpbPsd_Capcode_F1,
        "lb_cpbPsd_Capcode_F1", QStringLiteral("Activate in Primary Frequency"), kHelpPrimary));
    frequencies->addWidget(boxWithLabel(
        pnl_cpbPsd_Capcode_F1F2, ck_cpbPsd_Capcode_F2, "ck_cpbPsd_Capcode_F2", lb_cpbPsd_Capcode_F2,
        "lb_cpbPsd_Capcode_F2", QStringLiteral("Activate in Secondary Frequency"), kHelpSecondary));
    // The frequency panel spans rows 0 and 1, so WriteControls can hide both boxes with one call.
    code->addWidget(pnl_cpbPsd_Capcode_F1F2, 0, 1, 2, 1);
    QWidget* f3 = boxWithLabel(gb_code, ck_cpbPsd_Capcode_F3, "ck_cpbPsd_Capcode_F3",
                               lb_cpbPsd_Capcode_F3, "lb_cpbPsd_Capcode_F3",
                               QStringLiteral("Self Programming Active"), kHelpSelfProgramming);
    // The self-programming box stays hidden, but its state is still written and read, so the
    // stored bit survives a store.
    f3->setVisible(false);
    code->addWidget(f3, 2, 1);
    QWidget* encryption = boxWithLabel(
        gb_code, ck_cpbMdc_Encryption_Ric, "ck_cpbMdc_Encryption_Ric", lb_cpbMdc_Encryption_Ric,
        "lb_cpbMdc_Encryption_Ric", QStringLiteral("Message Encryption"), kHelpEncryptionRic);
    // Hidden as well; its ticked state still passes through ReadControls and WriteControls.
    encryption->setVisible(false);
    code->addWidget(encryption, 3, 1);
    // The network ID holder sits below the code edit, and WriteControls hides it through the box's
    // parent widget.
    code->addWidget(
        boxWithLabel(gb_code, ck_cpbFma_OOR_Act_Source_Index, "ck_cpbFma_OOR_Act_Source_Index",
                     lb_cpbFma_OOR_Act_Source_Index, "lb_cpbFma_OOR_Act_Source_Index",
                     QStringLiteral("Network ID"), kHelpNetworkId),
        1, 0);
    page->addWidget(gb_code);

    // Functions: names, types, folders and encryption on the left; the alert columns, which
    // alert by folder hides, on the right.
    auto* functions = new QVBoxLayout;
    auto* left = new QGridLayout;
    lb_sourcePrompt = Named(new QLabel(QStringLiteral("Function Prompt"), this), "lb_sourcePrompt",
                            kHelpFunctionPrompt);
    lb_functionType = Named(new QLabel(QStringLiteral("Function Type"), this), "lb_functionType",
                            kHelpFunctionType);
    lb_cpbPsd_Fma_Msg_Info_Tbl_folder = Named(new QLabel(QStringLiteral("Folder"), this),
                                              "lb_cpbPsd_Fma_Msg_Info_Tbl_folder", kHelpFolder);
    lb_MessageEncryption = Named(new QLabel(QStringLiteral("Message Encryption"), this),
                                 "lb_MessageEncryption", kHelpMessageEncryption);
    left->addWidget(lb_sourcePrompt, 0, 1);
    left->addWidget(lb_functionType, 0, 2);
    left->addWidget(lb_cpbPsd_Fma_Msg_Info_Tbl_folder, 0, 3);
    left->addWidget(lb_MessageEncryption, 0, 4);

    // All alert columns live in one widget, so alert by folder hides them with one call.
    alertColumns_ = Named(new QWidget(this), "pnl_alertColumns");
    auto* right = new QGridLayout(alertColumns_);
    right->setContentsMargins(0, 0, 0, 0);
    auto header = [&](QLabel*& label, const char* name, const char* caption, int tag, int column) {
        label = Named(new QLabel(QString::fromLatin1(caption), alertColumns_), name, tag);
        right->addWidget(label, 0, column);
    };
    header(lb_priority, "lb_priority", "Priority", kHelpPriority, 1);
    header(lb_escalating, "lb_escalating", "Escalating", kHelpEscalating, 2);
    header(lb_fixAlert, "lb_fixAlert", "Fix Alert", kHelpFixAlert, 3);
    header(lb_interruptVib, "lb_interruptVib", "Vibration Interval", kHelpVibrationInterval, 4);
    header(lb_alertMode, "lb_alertMode", "Alert Mode", kHelpAlertMode, 5);
    header(lb_alertPattern, "lb_alertPattern", "Alert Pattern", kHelpAlertPattern, 6);
    // Column 7 has no header; it holds the tone preview buttons.
    header(lb_pagingBacklight, "lb_pagingBacklight", "Paging Backlight", kHelpBacklight, 8);

    for (int f = 0; f < kFunctionsPerCode; ++f) {
        Row& row = rows_[static_cast<std::size_t>(f)];
        const QString two = QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0'));
        const QString one = QString::number(f + 1);
        // Grid row 0 holds the headers, so function f sits in row f + 1.
        const int r = f + 1;
        row.label = Named(new QLabel(this), QStringLiteral("lb_function") + one);
        row.name = Named(new QLineEdit(this), QStringLiteral("ed_sourcePrompt") + one,
                         kHelpFunctionPrompt);
        row.name->setMaxLength(kFunctionNameMaxChars);
        row.name->setMinimumWidth(
            row.name->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M'))));
        row.type =
            Named(new QComboBox(this), QStringLiteral("cb_function") + two, kHelpFunctionType);
        row.folder = Named(new QComboBox(this),
                           QStringLiteral("cb_cpbPsd_Fma_Msg_Info_Tbl_folder") + one, kHelpFolder);
        row.encryption = Named(new QCheckBox(this), QStringLiteral("ck_MessageEncryption") + two,
                               kHelpMessageEncryption);
        left->addWidget(row.label, r, 0);
        left->addWidget(row.name, r, 1);
        left->addWidget(row.type, r, 2);
        left->addWidget(row.folder, r, 3);
        left->addWidget(row.encryption, r, 4);

        // The alert-side labels are named lb_function5..8, so their names differ from the
        // left-side labels 1..4.
        row.alertLabel = Named(new QLabel(alertColumns_),
                               QStringLiteral("lb_function") + QString::number(f + 5));
        row.priority =
            Named(new QCheckBox(alertColumns_), QStringLiteral("ck_priority") + two, kHelpPriority);
        row.escalating = Named(new QCheckBox(alertColumns_), QStringLiteral("ck_crescendo") + two,
                               kHelpEscalating);
        row.fixAlert =
            Named(new QCheckBox(alertColumns_), QStringLiteral("ck_fixAlert") + two, kHelpFixAlert);
        row.vibrationInterval =
            Named(new QCheckBox(alertColumns_), QStringLiteral("ck_interruptVib") + two,
                  kHelpVibrationInterval);
        row.alertMode = Named(new QComboBox(alertColumns_), QStringLiteral("cb_alertMode") + one,
                              kHelpAlertMode);
        row.alertPattern = Named(new QComboBox(alertColumns_),
                                 QStringLiteral("cb_alertPattern") + one, kHelpAlertPattern);
        row.preview = Named(new QPushButton(QStringLiteral("Tone Preview"), alertColumns_),
                            QStringLiteral("BitBtn") + one, kHelpAlertPattern);
        row.backlight =
            Named(new QComboBox(alertColumns_),
                  QStringLiteral("cb_cpbMpc_Message_Paging_backlight") + two, kHelpBacklight);
        right->addWidget(row.alertLabel, r, 0);
        right->addWidget(row.priority, r, 1);
        right->addWidget(row.escalating, r, 2);
        right->addWidget(row.fixAlert, r, 3);
        right->addWidget(row.vibrationInterval, r, 4);
        right->addWidget(row.alertMode, r, 5);
        right->addWidget(row.alertPattern, r, 6);
        right->addWidget(row.preview, r, 7);
        right->addWidget(row.backlight, r, 8);
        // f is captured by value, so each button plays its own row's pattern.
        connect(row.preview, &QPushButton::clicked, this, [this, f] { PreviewTone(f); });
    }
    // The stretch sits in the column after the last one, which keeps the controls packed to the
    // left.
    left->setColumnStretch(5, 1);
    right->setColumnStretch(9, 1);
    functions->addLayout(left);
    functions->addWidget(alertColumns_);
    page->addLayout(functions);

    // Kept hidden, as on the pager's own tools.
    Button1 = Named(new QPushButton(QStringLiteral("Eng. set prompt"), this), "Button1");
    cs_edit = Named(new QSpinBox(this), "cs_edit");
    Button1->setVisible(false);
    cs_edit->setVisible(false);
    page->addStretch();

    // Runs last, so every tagged control created above, and only those, gets the help filter.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property(kTag).isValid()) child->installEventFilter(this);
}

// Rebuilds every list from the current item texts while keeping each selection. Signals are
// blocked, so the rebuild does not look like a user change.
void TFrameRic::FillItems() {
    for (Row& row : rows_) {
        const QSignalBlocker b1(row.type), b2(row.alertMode), b3(row.alertPattern),
            b4(row.backlight);
        // Indices are saved before clear(), which would reset them to -1.
        const int type = row.type->currentIndex();
        const int mode = row.alertMode->currentIndex();
        const int pattern = row.alertPattern->currentIndex();
        const int backlight = row.backlight->currentIndex();
        row.type->clear();
        for (const QString& item : typeItems_) row.type->addItem(item);
        row.alertMode->clear();
        for (const QString& item : alertModeItems_) row.alertMode->addItem(item);
        row.alertPattern->clear();
        // Pattern items read as the tone name followed by 1..18.
        for (int n = 1; n <= kAlertPatternItemCount; ++n)
            row.alertPattern->addItem(toneName_ + QLatin1Char(' ') + QString::number(n));
        row.backlight->clear();
        for (const QString& item : backlightItems_) row.backlight->addItem(item);
        // Restored by position; an index that is no longer in the list shows no item.
        SetIndex(row.type, type);
        SetIndex(row.alertMode, mode);
        SetIndex(row.alertPattern, pattern);
        SetIndex(row.backlight, backlight);
    }
}

// Gathers every control's state into CodeControls for Store. List positions of -1 stay -1, so
// Store keeps the stored values.
CodeControls TFrameRic::ReadControls() const {
    CodeControls c;
    c.codeText = ed_code->text().toStdString();
    c.f1 = ck_cpbPsd_Capcode_F1->isChecked();
    c.f2 = ck_cpbPsd_Capcode_F2->isChecked();
    c.f3 = ck_cpbPsd_Capcode_F3->isChecked();
    c.encryptionRic = ck_cpbMdc_Encryption_Ric->isChecked();
    c.networkId = ck_cpbFma_OOR_Act_Source_Index->isChecked();
    for (std::size_t f = 0; f < rows_.size(); ++f) {
        const Row& row = rows_[f];
        FunctionRow& r = c.rows[f];
        r.name = ToRules(row.name->text());
        r.type = row.type->currentIndex();
        // The folder list is filtered, so the folder value comes from the item data, not from the
        // position.
        r.folder = row.folder->currentIndex() >= 0 ? row.folder->currentData().toInt() : -1;
        r.encryption = row.encryption->isChecked();
        r.priority = row.priority->isChecked();
        r.escalating = row.escalating->isChecked();
        r.fixAlert = row.fixAlert->isChecked();
        r.vibrationInterval = row.vibrationInterval->isChecked();
        r.alertMode = row.alertMode->currentIndex();
        r.alertPattern = row.alertPattern->currentIndex();
        r.backlight = row.backlight->currentIndex();
    }
    return c;
}

// Visibility and folder lists come from Derive for the current code. Every child's signals stay
// blocked until the blockers go out of scope at return, so writing the controls fires no change
// handlers.
void TFrameRic::WriteControls(const CodeControls& c) {
    const CodeView view = rules_.Derive(code_);
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* child : findChildren<QWidget*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(child));

    // Code 0 gives the title "RIC 01".
    gb_code->setTitle(QStringLiteral("RIC %1").arg(code_ + 1, 2, 10, QLatin1Char('0')));
    ed_code->setText(QString::fromStdString(c.codeText));
    ck_cpbPsd_Capcode_F1->setChecked(c.f1);
    ck_cpbPsd_Capcode_F2->setChecked(c.f2);
    ck_cpbPsd_Capcode_F3->setChecked(c.f3);
    ck_cpbMdc_Encryption_Ric->setChecked(c.encryptionRic);
    ck_cpbFma_OOR_Act_Source_Index->setChecked(c.networkId);
    pnl_cpbPsd_Capcode_F1F2->setVisible(view.frequencyBoxesVisible);
    ck_cpbFma_OOR_Act_Source_Index->parentWidget()->setVisible(view.networkIdVisible);
    alertColumns_->setVisible(view.alertColumnsVisible);

    const CodeContext& x = rules_.Context();
    for (std::size_t f = 0; f < rows_.size(); ++f) {
        Row& row = rows_[f];
        const FunctionRow& r = c.rows[f];
        // Code 2, row 1 is labelled "3B".
        const QString label = QString::number(code_ + 1) + QLatin1String(kFunctionLetters[f]);
        row.label->setText(label);
        row.alertLabel->setText(label);
        row.name->setText(Page(r.name));
        SetIndex(row.type, r.type);
        // The folder list is built for every show: each item carries its folder value.
        const FolderChoice& choice = view.folders[f];
        row.folder->clear();
        for (int folder : choice.folders) {
            QString name = Page(x.folderNames[static_cast<std::size_t>(folder)]);
            // A folder without a name shows its page number; for example, value 4 shows "5".
            if (name.isEmpty()) name = QString::number(folder + 1);
            row.folder->addItem(name, folder);
        }
        // findData gives -1 when the folder is not listed, so the list shows no item.
        row.folder->setCurrentIndex(row.folder->findData(r.folder));
        // A fixed list holds only the reserved folder and is disabled.
        row.folder->setEnabled(!choice.fixed);
        row.encryption->setChecked(r.encryption);
        row.priority->setChecked(r.priority);
        row.escalating->setChecked(r.escalating);
        row.fixAlert->setChecked(r.fixAlert);
        row.vibrationInterval->setChecked(r.vibrationInterval);
        SetIndex(row.alertMode, r.alertMode);
        SetIndex(row.alertPattern, r.alertPattern);
        SetIndex(row.backlight, r.backlight);
    }
}

// Plays the pattern chosen in the row; with no item chosen, nothing plays.
void TFrameRic::PreviewTone(int f) {
    const int pattern = rows_[static_cast<std::size_t>(f)].alertPattern->currentIndex();
    // Plays without waiting; a machine without sound simply stays silent.
    if (pattern >= 0) host_.LangPack().PlayTone(pattern);
}

void TFrameRic::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

void TFrameRic::ShowValues() {
    QString node = host_.CurrentNodeText();
    const int ric = RicIndexOfNode(node);
    // An index from the node outside 0..codeCount-1 shows code 0.
    code_ = ric >= 0 && ric < rules_.Context().codeCount ? ric : 0;
    // Must come before any store or give-back, because GivenValues compares the OTA state against
    // this mark.
    rules_.MarkShown();
    WriteControls(rules_.Shown(code_));
}

int TFrameRic::StoreValues() {
    // Store changes nothing on failure, so the controls keep the user's input.
    const CodeStoreResult result = rules_.Store(code_, ReadControls());
    // One range message for each invalid other code, even when the store itself fails.
    for (std::size_t i = 0; i < result.invalidCodes.size(); ++i)
        host_.Messages().ShowCodeMessage(kErrCodeNumberRange, MessageStyle::Error);
    // On success the controls are rewritten from the stored values, for example the code text in
    // its shown form.
    if (result.code == kOk) WriteControls(rules_.Shown(code_));
    return result.code;
}

void TFrameRic::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

// Publishes values_ as stored, not GivenValues, so the reserved-folder rules do not appear here. A
// code counts as enabled when its text is not empty.
void TFrameRic::PublishShared(SharedValues& shared) const {
    const CodeValues& v = rules_.Values();
    const int charset = rules_.Context().characterSet;
    for (std::size_t i = 0; i < kCodeCount; ++i) {
        shared.codeTexts[i] = QString::fromStdString(v.codeText[i]);
        shared.codeAttributes[i] = v.attribute[i];
        shared.codeEnabled[i] = !v.codeText[i].empty();
    }
    for (std::size_t i = 0; i < kFunctionCount; ++i)
        shared.codeFunctionNames[i] = Page(PagerTextToPage(v.names[i], charset));
}

// A value counts only when the page that owns it exists; the General page owns every value not
// listed here.
bool TFrameRic::OwnerBuilt(SharedValue value) {
    using V = SharedValue;
    switch (value) {
        case V::SelfProgrammingMenu:
        case V::FeatureFlag17:
            return host_.Page(PageKind::Features) != nullptr;
        case V::OtaProgramming:
            return host_.Page(PageKind::Password) != nullptr;
        case V::FolderEnable:
        case V::FolderNames:
            return host_.Page(PageKind::Folder) != nullptr;
        case V::RapidCallCodes:
            return host_.Page(PageKind::RapidCall) != nullptr;
        default:
            return host_.Page(PageKind::General) != nullptr;
    }
}

// Each value is taken only when it was handed over and its owner page is built. A value from a
// page that was never built therefore keeps what TakeSettings read.
void TFrameRic::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    using V = SharedValue;
    CodeContext& x = rules_.Context();
    auto take = [&](V value) { return Has(handed, value) && OwnerBuilt(value); };
    if (take(V::CodeCount)) x.codeCount = shared.codeCount;
    if (take(V::ProductionType)) x.productionType = shared.productionType;
    if (take(V::CharacterSet)) x.characterSet = shared.characterSet;
    // A count of 1 means two frequencies, as in TakeSettings.
    if (take(V::ReceiveFrequencyCount)) x.dualFrequency = shared.receiveFrequencyCount == 1;
    if (take(V::AlertByFolder)) x.alertByFolder = shared.alertByFolder;
    if (take(V::SelfProgrammingMenu)) x.selfProgrammingMenu = shared.selfProgrammingMenu;
    if (take(V::FeatureFlag17)) x.featureFlag17 = shared.featureFlag17;
    if (take(V::OtaProgramming)) x.otaEnabled = shared.otaProgramming;
    if (take(V::FolderEnable)) x.folderEnable = shared.folderEnable;
    if (take(V::FolderNames))
        for (std::size_t f = 0; f < kFolderCount; ++f)
            x.folderNames[f] = ToRules(shared.folderNames[f]);
    if (take(V::RapidCallCodes)) {
        for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
            x.rapidCallCodes[r] = shared.rapidCallCodes[r].toStdString();
            x.rapidCallAttributes[r] = shared.rapidCallAttributes[r];
        }
    }
}

// Only non-empty texts replace the built-in ones, so a short language file leaves the rest in
// place. The lists are then rebuilt with FillItems.
void TFrameRic::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    if (pack.LoadPage(captionFileName)) {
        auto set = [&pack](int line, auto apply) {
            const QString text = pack.Text(line);
            if (!text.isEmpty()) apply(text);
        };
        auto label = [&set](int line, QLabel* target) {
            set(line, [target](const QString& t) { target->setText(t); });
        };
        label(kCodeLineMessageEncryptionRic, lb_cpbMdc_Encryption_Ric);
        label(kCodeLineActivePrimary, lb_cpbPsd_Capcode_F1);
        label(kCodeLineActiveSecondary, lb_cpbPsd_Capcode_F2);
        label(kCodeLineSelfProgrammingActive, lb_cpbPsd_Capcode_F3);
        label(kCodeLineNetworkId, lb_cpbFma_OOR_Act_Source_Index);
        label(kCodeLineSourcePrompt, lb_sourcePrompt);
        label(kCodeLineFolder, lb_cpbPsd_Fma_Msg_Info_Tbl_folder);
        label(kCodeLineFunctionType, lb_functionType);
        label(kCodeLinePagingBacklight, lb_pagingBacklight);
        label(kCodeLinePriority, lb_priority);
        label(kCodeLineFixAlert, lb_fixAlert);
        label(kCodeLineEscalating, lb_escalating);
        label(kCodeLineVibrationInterval, lb_interruptVib);
        label(kCodeLineAlertMode, lb_alertMode);
        label(kCodeLineAlertPattern, lb_alertPattern);
        // Each list's items follow one another from its first line: item i is read from that line
        // plus i.
        for (std::size_t i = 0; i < backlightItems_.size(); ++i)
            set(kCodeLineBacklightItems + static_cast<int>(i),
                [this, i](const QString& t) { backlightItems_[i] = t; });
        for (std::size_t i = 0; i < typeItems_.size(); ++i)
            set(kCodeLineFunctionTypeItems + static_cast<int>(i),
                [this, i](const QString& t) { typeItems_[i] = t; });
        for (std::size_t i = 0; i < alertModeItems_.size(); ++i)
            set(kCodeLineAlertModeItems + static_cast<int>(i),
                [this, i](const QString& t) { alertModeItems_[i] = t; });
        set(kCodeLineToneName, [this](const QString& t) { toneName_ = t; });
        FillItems();
    }
    // ShowValues rewrites the controls with the new labels and items. It runs whenever the
    // language files are OK, even if this page file did not load.
    if (pack.LanguageFilesOk()) ShowValues();
}

// Opens help on a press only for tagged controls. The event is passed on, so the control still
// reacts to it.
bool TFrameRic::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const int tag = watched->property(kTag).toInt();
        if (tag > 0) host_.ShowHelpEntry(tag);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
