/*
 * Builds and runs the Password / OTA settings page. BuildControls lays out the edits, radio groups
 * and combo boxes once, wires their signals and installs the help-click filter. Values flow
 * through rules_: ShowValues writes rules_.Shown() into the controls with signals blocked, and
 * StoreValues reads the controls back, lets rules_.Store adjust them and shows any notice codes as
 * errors. Shared values from other pages arrive through ReceiveShared into cached counts, which
 * OtaProgrammingClicked hands to rules_ and then to the host to rebuild the tree. LoadCaptions
 * replaces the built-in English texts line by line from the language pack.
 */
#include "pages/password/frame_pwd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>

#include "model/code_message_sink.h"
#include "pages/alert/page_widgets.h"
#include "pages/general/general_rules.h"
#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

using page_widgets::FromLatin1;
using page_widgets::Latin1;
using page_widgets::List;
using page_widgets::Named;
using page_widgets::RadioGroup;
using page_widgets::SetPosition;

namespace {

// Item texts for the two-position controls, so position 0 shows Disable and position 1 shows
// Enable.
const std::vector<std::string> kDisableEnable = {"Disable", "Enable"};

// An edit that shows its text in upper case and takes only the characters pattern allows.
QLineEdit* Edit(QWidget* parent, const char* name, int tag, int maxLength, const char* pattern,
                bool upper, const QString& hint) {
    auto* edit = Named(new QLineEdit(parent), name, tag);
    // setMaxLength also cuts any text later given by setText, which is why WriteControls widens
    // the owner password edit before filling it.
    edit->setMaxLength(maxLength);
    // The validator is parented to the edit, so Qt deletes it with the edit.
    // QRegularExpressionValidator matches the whole text, so "[0-9]*" rejects a non-digit anywhere
    // but accepts an empty edit.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), edit));
    edit->setToolTip(hint);
    if (upper) {
        // textEdited fires only for user edits and never for setText, so the setText below does
        // not call this lambda again. The patterns admit lower case, which is replaced here after
        // each keystroke.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            // setText moves the cursor to the end; restoring the saved position lets typing in
            // mid-text keep its place, and the length is unchanged for the ASCII characters the
            // upper-cased edits accept.
            const int cursor = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(cursor);
        });
    }
    return edit;
}

// Section title label: the parent's font, made bold.
QLabel* Heading(QWidget* parent, const char* name, const char* text) {
    auto* label = Named(new QLabel(QString::fromLatin1(text), parent), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// The host is kept by reference, so it must outlive the page; every child control exists once the
// constructor returns.
TFramePwd::TFramePwd(CodeplugPageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FramePwd"));
    BuildControls();
}

// Creates the controls in page order, each parented to this widget or one of its group boxes so Qt
// deletes them with the page. The member pointers stay null until this has run.
void TFramePwd::BuildControls() {
    auto* page = new QVBoxLayout(this);
    const QString passwordHint = QStringLiteral("Enter password.");
    const QString keyHint = QStringLiteral("Enter password. (A-E, 0-9)");

    lb_programming_options = Heading(this, "lb_programming_options", "Programming Options");
    page->addWidget(lb_programming_options);
    rg_cpbDlc_security = new RadioGroup(this, "rg_cpbDlc_security", QStringLiteral("Security"), 2,
                                        kOtaHelpSecurity, kDisableEnable);
    page->addWidget(rg_cpbDlc_security);
    gb_cpbDlc_Password = Named(new QGroupBox(QStringLiteral("Programming Password"), this),
                               "gb_cpbDlc_Password", kOtaHelpProgrammingPassword);
    ed_cpbDlc_Password = Edit(gb_cpbDlc_Password, "ed_cpbDlc_Password", kOtaHelpProgrammingPassword,
                              kProgrammingPasswordLength, "[A-Za-z0-9 ]*", true, passwordHint);
    (new QVBoxLayout(gb_cpbDlc_Password))->addWidget(ed_cpbDlc_Password);
    page->addWidget(gb_cpbDlc_Password);
    // Runs after the upper-casing slot that Edit connected earlier, because Qt calls slots in
    // connection order. Only user typing marks the password as edited, since setText from
    // WriteControls emits no textEdited.
    connect(ed_cpbDlc_Password, &QLineEdit::textEdited, this, [this] {
        rules_.MarkProgrammingPasswordEdited();
        host_.ProgrammingPasswordTyped();
    });

    lb_ota_options = Heading(this, "lb_ota_options", "OTA Options");
    page->addWidget(lb_ota_options);
    rg_cpfFma_Rf_Programming_Disabled =
        Named(new QGroupBox(QStringLiteral("OTA Programming"), this),
              "rg_cpfFma_Rf_Programming_Disabled", kOtaHelpOtaProgramming);
    rb_cpfFma_Rf_Programming_Disable =
        Named(new QRadioButton(QStringLiteral("Disable"), rg_cpfFma_Rf_Programming_Disabled),
              "rb_cpfFma_Rf_Programming_Disable", kOtaHelpOtaProgramming);
    rb_cpfFma_Rf_Programming_Enable =
        Named(new QRadioButton(QStringLiteral("Enable"), rg_cpfFma_Rf_Programming_Disabled),
              "rb_cpfFma_Rf_Programming_Enable", kOtaHelpOtaProgramming);
    // Both buttons share the group box as parent, so as auto-exclusive radio buttons checking one
    // unchecks the other.
    auto* ota = new QHBoxLayout(rg_cpfFma_Rf_Programming_Disabled);
    ota->addWidget(rb_cpfFma_Rf_Programming_Disable);
    ota->addWidget(rb_cpfFma_Rf_Programming_Enable);
    page->addWidget(rg_cpfFma_Rf_Programming_Disabled);
    // Connected to clicked rather than toggled, so only a user click reaches
    // OtaProgrammingClicked; setChecked in WriteControls emits no clicked.
    connect(rb_cpfFma_Rf_Programming_Disable, &QRadioButton::clicked, this,
            [this] { OtaProgrammingClicked(false); });
    connect(rb_cpfFma_Rf_Programming_Enable, &QRadioButton::clicked, this,
            [this] { OtaProgrammingClicked(true); });
    rg_cpfFma_Rf_Silent_Program = new RadioGroup(this, "rg_cpfFma_Rf_Silent_Program",
                                                 QStringLiteral("OTA Silent Programming"), 2,
                                                 kOtaHelpOtaSilentProgramming, kDisableEnable);
    page->addWidget(rg_cpfFma_Rf_Silent_Program);
    gb_otaPassword = Named(new QGroupBox(QStringLiteral("OTA Programming Password"), this),
                           "gb_otaPassword", kOtaHelpOtaProgrammingPassword);
    ed_otaPassword = Edit(gb_otaPassword, "ed_otaPassword", kOtaHelpOtaProgrammingPassword,
                          kOtaPasswordLength, "[A-Za-z0-9]*", true, passwordHint);
    (new QVBoxLayout(gb_otaPassword))->addWidget(ed_otaPassword);
    page->addWidget(gb_otaPassword);
    // editingFinished comes on Return or on focus loss. The text is upper-cased again and replaced
    // by PasswordRules::PadWithZeros of its Latin-1 form at kOtaPasswordLength.
    connect(ed_otaPassword, &QLineEdit::editingFinished, this, [this] {
        ed_otaPassword->setText(FromLatin1(PasswordRules::PadWithZeros(
            Latin1(ed_otaPassword->text().toUpper()), kOtaPasswordLength)));
    });

    lb_message_encryption = Heading(this, "lb_message_encryption", "Message Encryption");
    gb_cpbMdc_Aes_Decryption_Key = Named(new QGroupBox(QStringLiteral("Encryption Key"), this),
                                         "gb_cpbMdc_Aes_Decryption_Key", kOtaHelpEncryptionKey);
    ed_cpbMdc_Aes_Decryption_Key =
        Edit(gb_cpbMdc_Aes_Decryption_Key, "ed_cpbMdc_Aes_Decryption_Key", kOtaHelpEncryptionKey,
             kEncryptionKeyLength, "[\\x21-\\xFF]*", false,
             QStringLiteral("Enter password. (1-9, A-E)"));
    (new QVBoxLayout(gb_cpbMdc_Aes_Decryption_Key))->addWidget(ed_cpbMdc_Aes_Decryption_Key);
    // Same padding as the OTA password but without upper-casing, matching the upper flag of false
    // this edit was built with.
    connect(ed_cpbMdc_Aes_Decryption_Key, &QLineEdit::editingFinished, this, [this] {
        ed_cpbMdc_Aes_Decryption_Key->setText(FromLatin1(PasswordRules::PadWithZeros(
            Latin1(ed_cpbMdc_Aes_Decryption_Key->text()), kEncryptionKeyLength)));
    });
    // The heading and the key group stay hidden, yet the key edit is still read, written, padded
    // on edit and masked like the other password edits.
    lb_message_encryption->setVisible(false);
    gb_cpbMdc_Aes_Decryption_Key->setVisible(false);

    lb_message_security = Heading(this, "lb_message_security", "Message Security");
    page->addWidget(lb_message_security);
    auto* security = new QGridLayout;
    page->addLayout(security);
    int row = 0;
    // Puts the label in column 0 and the control across columns 1 to 6 of the current row, then
    // moves row on. label is taken by reference, so the new QLabel lands in the member that was
    // passed.
    auto addRow = [&](QLabel*& label, const char* name, const char* text, int tag,
                      QWidget* control) {
        label = Named(new QLabel(QString::fromLatin1(text), this), name, tag);
        security->addWidget(label, row, 0);
        security->addWidget(control, row, 1, 1, 6);
        ++row;
    };
    cb_cpfPfc_Rd_Msg_Pswd_Enable =
        List(this, "cb_cpfPfc_Rd_Msg_Pswd_Enable", kOtaHelpMessagePassword, kDisableEnable);
    addRow(lb_cpfPfc_Rd_Msg_Pswd_Enable, "lb_cpfPfc_Rd_Msg_Pswd_Enable", "Message Password",
           kOtaHelpMessagePassword, cb_cpfPfc_Rd_Msg_Pswd_Enable);
    cb_cpbPfc_Rd_Msg_Pswd_User_Change = List(this, "cb_cpbPfc_Rd_Msg_Pswd_User_Change",
                                             kOtaHelpMessagePasswordChange, kDisableEnable);
    addRow(lb_cpbPfc_Rd_Msg_Pswd_User_Change, "lb_cpbPfc_Rd_Msg_Pswd_User_Change",
           "Message Password Change", kOtaHelpMessagePasswordChange,
           cb_cpbPfc_Rd_Msg_Pswd_User_Change);
    ed_cpbPfc_Rd_Msg_Super_Pswd =
        Edit(this, "ed_cpbPfc_Rd_Msg_Super_Pswd", kOtaHelpMessageAdminPassword, kAdminPasswordKeys,
             "[UDRLudrl]*", true, keyHint);
    addRow(lb_cpbPfc_Rd_Msg_Super_Pswd, "lb_cpbPfc_Rd_Msg_Super_Pswd", "Message Admin Password",
           kOtaHelpMessageAdminPassword, ed_cpbPfc_Rd_Msg_Super_Pswd);
    ed_cpwPfc_Rd_Msg_Ower_Pswd =
        Edit(this, "ed_cpwPfc_Rd_Msg_Ower_Pswd", kOtaHelpMessageOwnerPassword,
             kOwnerPasswordEditKeys, "[UDRLudrl]*", true, keyHint);
    addRow(lb_cpwPfc_Rd_Msg_Ower_Pswd, "lb_cpwPfc_Rd_Msg_Ower_Pswd", "Message Owner Password",
           kOtaHelpMessageOwnerPassword, ed_cpwPfc_Rd_Msg_Ower_Pswd);
    lb_cpwPfc_Rd_Msg_Valid_Duration =
        Named(new QLabel(QStringLiteral("Password Timeout"), this),
              "lb_cpwPfc_Rd_Msg_Valid_Duration", kOtaHelpPasswordTimeout);
    // The timeout row shares the grid: edit i goes to column 1+2i and its unit label to 2+2i. For
    // seconds, i=2 gives columns 5 and 6, the last column of the six-column span used by the rows
    // above.
    security->addWidget(lb_cpwPfc_Rd_Msg_Valid_Duration, row, 0);
    const char* const timeoutNames[] = {"ed_cpwPfc_Rd_Msg_Valid_Duration_h",
                                        "ed_cpwPfc_Rd_Msg_Valid_Duration_m",
                                        "ed_cpwPfc_Rd_Msg_Valid_Duration_s"};
    const char* const units[] = {"h", "m", "s"};
    const char* const designTexts[] = {"12", "0", "0"};
    // Pointers to the members let the loop store each new edit straight into its field.
    QLineEdit** timeoutEdits[] = {&ed_cpwPfc_Rd_Msg_Valid_Duration_h,
                                  &ed_cpwPfc_Rd_Msg_Valid_Duration_m,
                                  &ed_cpwPfc_Rd_Msg_Valid_Duration_s};
    for (int i = 0; i < 3; ++i) {
        *timeoutEdits[i] =
            Edit(this, timeoutNames[i], kOtaHelpPasswordTimeout, 32767, "[0-9]*", false, keyHint);
        (*timeoutEdits[i])->setText(QString::fromLatin1(designTexts[i]));
        security->addWidget(*timeoutEdits[i], row, 1 + 2 * i);
        security->addWidget(new QLabel(QString::fromLatin1(units[i]), this), row, 2 + 2 * i);
    }
    ++row;
    // Hidden and never placed in a layout, the level combo still carries passwordLevel through
    // ReadControls and WriteControls.
    cb_cpfPfc_Rd_Msg_Pswd_Level =
        List(this, "cb_cpfPfc_Rd_Msg_Pswd_Level", 0, std::vector<std::string>{"Read", "All"});
    cb_cpfPfc_Rd_Msg_Pswd_Level->setVisible(false);

    ck_show_passwords =
        Named(new QCheckBox(QStringLiteral("Show passwords"), this), "ck_show_passwords");
    page->addWidget(ck_show_passwords);
    connect(ck_show_passwords, &QCheckBox::toggled, this, [this](bool on) { ShowPasswords(on); });
    // Starts with all five password edits masked, which matches the checkbox's unchecked start.
    ShowPasswords(false);
    page->addStretch();

    // Must come last: findChildren sees only widgets that exist now, so a child created after this
    // gets no help-click filter. Only children with a valid kTag property are watched.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property(page_widgets::kTag).isValid()) child->installEventFilter(this);
}

void TFramePwd::ShowPasswords(bool show) {
    // The timeout edits are not in the list, so they keep normal echo either way.
    const QLineEdit::EchoMode mode = show ? QLineEdit::Normal : QLineEdit::Password;
    for (QLineEdit* edit : {ed_cpbDlc_Password, ed_otaPassword, ed_cpbMdc_Aes_Decryption_Key,
                            ed_cpbPfc_Rd_Msg_Super_Pswd, ed_cpwPfc_Rd_Msg_Ower_Pswd})
        edit->setEchoMode(mode);
}

PasswordValues TFramePwd::ReadControls() const {
    // Starts from the stored values, so every field not set below, otaProgramming among them,
    // keeps what rules_.Values() holds; the OTA radio buttons are not read here.
    PasswordValues c = rules_.Values();
    c.security = rg_cpbDlc_security->Position();
    c.programmingPassword = Latin1(ed_cpbDlc_Password->text());
    c.silentProgramming = rg_cpfFma_Rf_Silent_Program->Position();
    c.otaPassword = Latin1(ed_otaPassword->text());
    c.encryptionKey = Latin1(ed_cpbMdc_Aes_Decryption_Key->text());
    // currentIndex is -1 when a combo box has no current item.
    c.messagePassword = cb_cpfPfc_Rd_Msg_Pswd_Enable->currentIndex();
    c.passwordLevel = cb_cpfPfc_Rd_Msg_Pswd_Level->currentIndex();
    c.userChange = cb_cpbPfc_Rd_Msg_Pswd_User_Change->currentIndex();
    c.timeoutHours = Latin1(ed_cpwPfc_Rd_Msg_Valid_Duration_h->text());
    c.timeoutMinutes = Latin1(ed_cpwPfc_Rd_Msg_Valid_Duration_m->text());
    c.timeoutSeconds = Latin1(ed_cpwPfc_Rd_Msg_Valid_Duration_s->text());
    c.adminPassword = Latin1(ed_cpbPfc_Rd_Msg_Super_Pswd->text());
    c.ownerPassword = Latin1(ed_cpwPfc_Rd_Msg_Ower_Pswd->text());
    return c;
}

void TFramePwd::WriteControls(const PasswordValues& c) {
    // One blocker per child mutes every child's signals while the controls are filled, so no slot
    // connected to a child runs. Each blocker restores its child's earlier state when the vector
    // is destroyed at return.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* child : findChildren<QWidget*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(child));
    rg_cpbDlc_security->SetPosition(c.security);
    // After the programming password, OTA programming checks Enable only for the value 1; 0 or any
    // other value checks Disable.
    ed_cpbDlc_Password->setText(FromLatin1(c.programmingPassword));
    (c.otaProgramming == 1 ? rb_cpfFma_Rf_Programming_Enable : rb_cpfFma_Rf_Programming_Disable)
        ->setChecked(true);
    rg_cpfFma_Rf_Silent_Program->SetPosition(c.silentProgramming);
    ed_otaPassword->setText(FromLatin1(c.otaPassword));
    ed_cpbMdc_Aes_Decryption_Key->setText(FromLatin1(c.encryptionKey));
    SetPosition(cb_cpfPfc_Rd_Msg_Pswd_Enable, c.messagePassword);
    SetPosition(cb_cpfPfc_Rd_Msg_Pswd_Level, c.passwordLevel);
    SetPosition(cb_cpbPfc_Rd_Msg_Pswd_User_Change, c.userChange);
    ed_cpwPfc_Rd_Msg_Valid_Duration_h->setText(FromLatin1(c.timeoutHours));
    ed_cpwPfc_Rd_Msg_Valid_Duration_m->setText(FromLatin1(c.timeoutMinutes));
    ed_cpwPfc_Rd_Msg_Valid_Duration_s->setText(FromLatin1(c.timeoutSeconds));
    ed_cpbPfc_Rd_Msg_Super_Pswd->setText(FromLatin1(c.adminPassword));
    // A stored owner password of nine keys is shown whole, not cut to what the edit takes.
    ed_cpwPfc_Rd_Msg_Ower_Pswd->setMaxLength(
        std::max<int>(kOwnerPasswordEditKeys, static_cast<int>(c.ownerPassword.size())));
    // The widened limit lasts until the next WriteControls recomputes it; with an empty stored
    // password the limit is kOwnerPasswordEditKeys.
    ed_cpwPfc_Rd_Msg_Ower_Pswd->setText(FromLatin1(c.ownerPassword));
}

void TFramePwd::OtaProgrammingClicked(bool enable) {
    // Copies the cached shared values into the context the rules need; productionType_ is reduced
    // to the basic-lite flag.
    ProfileContext context;
    context.basicLite = GeneralRules::IsBasicLite(productionType_);
    context.selfProgrammingMenu = selfProgrammingMenu_;
    context.profileCount = profileCount_;
    context.codeCount = codeCount_;
    context.enabledCodeCount = enabledCodeCount_;
    const ProfileChange change = rules_.OtaProgrammingClicked(enable, context);
    // Only the profile and enabled code counts come back from the rules. codeCount_ goes to the
    // tree as it was received.
    profileCount_ = change.profileCount;
    enabledCodeCount_ = change.enabledCodeCount;
    // The tree draws the OTA profile from the shared value, so it is handed on first.
    host_.HandOn(PageKind::Password, Mask(SharedValue::OtaProgramming));
    host_.RebuildTree(codeCount_, profileCount_, productionType_, change.profileCountReset);
}

void TFramePwd::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

void TFramePwd::ShowValues() {
    WriteControls(rules_.Shown());
}

int TFramePwd::StoreValues() {
    // controls is passed to Store as a variable, and the edits below are refreshed from it after
    // Store returns.
    PasswordValues controls = ReadControls();
    std::vector<int> notices;
    // Store reports problems by appending message codes to notices. They are shown only after the
    // edits have been refreshed.
    const int result = rules_.Store(controls, notices);
    // The store pads the OTA password and the key and may have reset the timeout: the edits
    // show what was stored.
    {
        // Blocked so the refreshed texts start no edit handlers; the inner scope ends the blocking
        // before any message box appears.
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QWidget* child : findChildren<QWidget*>())
            blockers.push_back(std::make_unique<QSignalBlocker>(child));
        ed_otaPassword->setText(FromLatin1(controls.otaPassword));
        ed_cpbMdc_Aes_Decryption_Key->setText(FromLatin1(controls.encryptionKey));
        ed_cpwPfc_Rd_Msg_Valid_Duration_h->setText(FromLatin1(controls.timeoutHours));
        ed_cpwPfc_Rd_Msg_Valid_Duration_m->setText(FromLatin1(controls.timeoutMinutes));
        ed_cpwPfc_Rd_Msg_Valid_Duration_s->setText(FromLatin1(controls.timeoutSeconds));
    }
    // Each code is shown as its own error message, in the order Store added them; an empty list
    // shows nothing.
    for (int code : notices) host_.Messages().ShowCodeMessage(code, MessageStyle::Error);
    return result;
}

void TFramePwd::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

void TFramePwd::PublishShared(SharedValues& shared) const {
    // True only when the stored value is exactly 1. It reads rules_, not the radio buttons.
    shared.otaProgramming = rules_.Values().otaProgramming == 1;
}

void TFramePwd::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    // A field is copied only when its bit is set in handed; the others keep their last value or
    // the defaults from the header.
    if (Has(handed, SharedValue::CodeCount)) codeCount_ = shared.codeCount;
    if (Has(handed, SharedValue::ProductionType)) productionType_ = shared.productionType;
    if (Has(handed, SharedValue::SelfProgrammingMenu))
        selfProgrammingMenu_ = shared.selfProgrammingMenu;
    if (Has(handed, SharedValue::ProfileCount)) profileCount_ = shared.profileCount;
    if (Has(handed, SharedValue::EnabledCodeCount)) enabledCodeCount_ = shared.enabledCodeCount;
}

void TFramePwd::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    // If the page file fails to load, every caption keeps its current text.
    if (pack.LoadPage(captionFileName)) {
        // An empty caption line is skipped, so a short or partial file leaves the built-in English
        // in place.
        auto set = [&pack](int line, auto apply) {
            const QString text = pack.Text(line);
            if (!text.isEmpty()) apply(text);
        };
        auto group = [&](RadioGroup* g, int titleLine, int firstItem) {
            set(titleLine, [g](const QString& t) { g->setTitle(t); });
            for (int i = 0; i < g->Count(); ++i)
                set(firstItem + i, [g, i](const QString& t) { g->Button(i)->setText(t); });
        };
        // Item i of the combo box takes line firstItem + i, one line per item present.
        auto items = [&](QComboBox* box, int firstItem) {
            for (int i = 0; i < box->count(); ++i)
                set(firstItem + i, [box, i](const QString& t) { box->setItemText(i, t); });
        };
        set(kOtaLineProgrammingOptions,
            [this](const QString& t) { lb_programming_options->setText(t); });
        group(rg_cpbDlc_security, kOtaLineSecurity, kOtaLineSecurityItems);
        set(kOtaLineProgrammingPassword,
            [this](const QString& t) { gb_cpbDlc_Password->setTitle(t); });
        set(kOtaLineOtaOptions, [this](const QString& t) { lb_ota_options->setText(t); });
        set(kOtaLineOtaProgramming,
            [this](const QString& t) { rg_cpfFma_Rf_Programming_Disabled->setTitle(t); });
        set(kOtaLineOtaProgrammingButtons,
            [this](const QString& t) { rb_cpfFma_Rf_Programming_Disable->setText(t); });
        set(kOtaLineOtaProgrammingButtons + 1,
            [this](const QString& t) { rb_cpfFma_Rf_Programming_Enable->setText(t); });
        group(rg_cpfFma_Rf_Silent_Program, kOtaLineSilentProgramming,
              kOtaLineSilentProgrammingItems);
        set(kOtaLineOtaPassword, [this](const QString& t) { gb_otaPassword->setTitle(t); });
        set(kOtaLineEncryptionKey,
            [this](const QString& t) { gb_cpbMdc_Aes_Decryption_Key->setTitle(t); });
        set(kOtaLineMessageSecurity, [this](const QString& t) { lb_message_security->setText(t); });
        set(kOtaLineMessagePassword,
            [this](const QString& t) { lb_cpfPfc_Rd_Msg_Pswd_Enable->setText(t); });
        items(cb_cpfPfc_Rd_Msg_Pswd_Enable, kOtaLineMessagePasswordItems);
        set(kOtaLineMessagePasswordChange,
            [this](const QString& t) { lb_cpbPfc_Rd_Msg_Pswd_User_Change->setText(t); });
        items(cb_cpbPfc_Rd_Msg_Pswd_User_Change, kOtaLineMessagePasswordChangeItems);
        set(kOtaLineAdminPassword,
            [this](const QString& t) { lb_cpbPfc_Rd_Msg_Super_Pswd->setText(t); });
        set(kOtaLineOwnerPassword,
            [this](const QString& t) { lb_cpwPfc_Rd_Msg_Ower_Pswd->setText(t); });
        set(kOtaLinePasswordTimeout,
            [this](const QString& t) { lb_cpwPfc_Rd_Msg_Valid_Duration->setText(t); });
    }
    // Refills the controls from rules_.Shown() whenever the language files are fine, even if this
    // page's own file did not load.
    if (pack.LanguageFilesOk()) ShowValues();
}

bool TFramePwd::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse presses matter. A watched widget without a usable tag reads as 0 and opens no
    // help.
    if (event->type() == QEvent::MouseButtonPress) {
        const int tag = watched->property(page_widgets::kTag).toInt();
        // Radio buttons, RadioGroup widgets and the OTA group box count as radio controls. These
        // open help only while the host reports a marked tree selection; other tagged controls
        // open it on any press.
        const bool radio = qobject_cast<QRadioButton*>(watched) != nullptr ||
                           dynamic_cast<RadioGroup*>(watched) != nullptr ||
                           watched == rg_cpfFma_Rf_Programming_Disabled;
        if (tag > 0 && (!radio || host_.TreeSelectionMarked())) host_.ShowHelpEntry(tag);
    }
    // The base filter does not consume the event, so the press still reaches the widget and clicks
    // work as usual.
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
