/*
 * Builds a five-tab Qt page of GSM and GPRS settings and moves its values between the controls and
 * rules_, which stores, checks and derives them. The host calls TakeSettings, then ShowValues,
 * which writes the controls through WriteControls, and later StoreValues, which reads them with
 * ReadControls, hands them to rules_ and then either rewrites the controls or focuses the control
 * that failed. ApplyView enables or hides controls from the current values plus values shared by
 * other pages. It runs after each write and after changes to the lists that drive it. Put and Got
 * let an untouched control read back what it was given, and captions and help tags are attached
 * while building.
 */
#include "pages/gsm/frame_gsm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "model/code_message_sink.h"
#include "model/status_codes.h"
#include "model/working_settings.h"
#include "pages/general/frame_general.h"
#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {

// Property holding a control's help entry number. eventFilter reads it on a mouse press, and
// BuildControls installs the filter on each widget that carries it.
const char* const kTag = "Tag";
// What a control was last given, and what it showed for it: a control the user did not change
// reads back what it was given, even where the control cannot show it exactly (a text longer
// than its edit takes, a number outside its spin range, an empty masked address).
const char* const kWritten = "q5Written";
const char* const kDisplayed = "q5Displayed";

// Sets the object name and, only for a tag above zero, the help property. A control built with tag
// 0 gets no help entry, and it is filtered only if it is a list.
template <typename T>
T* Named(T* widget, const QString& name, int tag = 0) {
    widget->setObjectName(name);
    if (tag > 0) widget->setProperty(kTag, tag);
    return widget;
}

// Text passes through this pair on its way between the rules' std::string fields and Qt.
// Characters outside Latin-1 are not kept when Std converts back.
QString L1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
std::string Std(const QString& text) {
    return text.toLatin1().toStdString();
}
// UTF-16 pair for the one field held as std::u16string, the emergency ACK context. Sizes are
// counted in UTF-16 units, not in characters.
std::u16string U16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}
QString FromU16(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Example: with a max length of 3, Put("ABCDE") shows "ABC" but records "ABCDE", so Got returns
// "ABCDE" until the shown text changes. setText bypasses the edit's validator, so a written value
// may hold characters the user could not type.
void Put(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setProperty(kWritten, text);
    edit->setProperty(kDisplayed, edit->text());
}
// The test compares contents, not whether the user typed. Editing the text and then restoring the
// shown text reads back the written value again.
QString Got(const QLineEdit* edit) {
    return edit->text() == edit->property(kDisplayed).toString()
               ? edit->property(kWritten).toString()
               : edit->text();
}
// A plain-text edit has no length limit of its own. Recording the written text gives these edits
// the same read-back rule as the line edits.
void Put(QPlainTextEdit* edit, const QString& text) {
    edit->setPlainText(text);
    edit->setProperty(kWritten, text);
    edit->setProperty(kDisplayed, edit->toPlainText());
}
QString Got(const QPlainTextEdit* edit) {
    return edit->toPlainText() == edit->property(kDisplayed).toString()
               ? edit->property(kWritten).toString()
               : edit->toPlainText();
}
// Example: for a spin ranged 30 to 200, Put(250) shows 200 and records 250, so Got returns 250.
// Once the user picks 150, Got returns 150.
void Put(QSpinBox* spin, int value) {
    spin->setValue(value);
    spin->setProperty(kWritten, value);
    spin->setProperty(kDisplayed, spin->value());
}
int Got(const QSpinBox* spin) {
    return spin->value() == spin->property(kDisplayed).toInt() ? spin->property(kWritten).toInt()
                                                               : spin->value();
}
// A list shows no item for a value none of its items stands for.
void Put(QComboBox* box, int position) {
    // Lists keep no written value. A value out of range, such as 5 in a two-item list, shows no
    // item, and ReadControls then reads it back as -1.
    box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

// Builds a named line edit with a length limit and, when a pattern is given, a validator owned by
// the edit. The validator accepts only text that the whole pattern matches, and it applies to
// typing and pasting, not to setText.
QLineEdit* Edit(QWidget* parent, const char* name, int maxLength, int tag,
                const char* pattern = nullptr) {
    auto* edit = Named(new QLineEdit(parent), QLatin1String(name), tag);
    edit->setMaxLength(maxLength);
    if (pattern)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), edit));
    return edit;
}

// Upper-cases the text as the user types. textEdited fires only for user edits and setText does
// not emit it, so the handler does not run again for its own change. The cursor is put back
// because setText moves it to the end.
void UpperCase(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const int cursor = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(cursor);
    });
}

// Builds a named list from the given Latin-1 texts in order, so an item's position is the value
// the rules read and write.
template <std::size_t N>
QComboBox* List(QWidget* parent, const char* name, int tag,
                const std::array<const char*, N>& items) {
    auto* box = Named(new QComboBox(parent), QLatin1String(name), tag);
    for (const char* item : items) box->addItem(QString::fromLatin1(item));
    return box;
}

// The range is set before the value so that a design value above the spin's default upper bound of
// 99, such as 120, is not clamped. The design value shows until WriteControls puts the stored one.
QSpinBox* Spin(QWidget* parent, const char* name, int low, int high, int design, int tag) {
    auto* spin = Named(new QSpinBox(parent), QLatin1String(name), tag);
    spin->setRange(low, high);
    spin->setValue(design);
    return spin;
}

QCheckBox* Check(QWidget* parent, const QString& name, int tag) {
    return Named(new QCheckBox(parent), name, tag);
}

// An IP address edit: four parts of up to three digits.
QLineEdit* AddressEdit(QWidget* parent, const char* name, int tag) {
    auto* edit = Named(new QLineEdit(parent), QLatin1String(name), tag);
    // Each '9' marks an optional digit, and '_' is drawn in blank places. The mask limits which
    // characters can be typed, not the value of each part.
    edit->setInputMask(QStringLiteral("999.999.999.999;_"));
    return edit;
}

// Wraps a tab in a scroll area that resizes the tab with the area, so a tab taller than the window
// scrolls instead of being squeezed.
QWidget* Scrolled(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

}  // namespace

// BuildControls must run first, because ConnectEvents connects to the member pointers it fills.
TFrameGsm::TFrameGsm(CodeplugPageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameGsm"));
    BuildControls();
    ConnectEvents();
}

// Each Build...Tab call returns a widget with no parent. The tab joins this frame's tree only when
// addTab takes its scroll area, which is why the filter loop below comes after the tabs are added.
void TFrameGsm::BuildControls() {
    auto* page = new QVBoxLayout(this);
    pageControl_ = Named(new QTabWidget(this), QStringLiteral("PageControl_Gsm"));
    tabs_ = {BuildGsmSettingsTab(), BuildLeadingCodeTab(), BuildCanMessageTab(), BuildGprsTab(),
             BuildManufactoryTab()};
    // Titles and lines are paired with tabs_ by position, so the order here sets each tab's index.
    // SetUpOnce hides index 4, the manufactory tab.
    const char* const titles[] = {"GSM Settings", "GSM ACK Leading Code Setting", "GSM CAN Message",
                                  "GPRS Setting", "GSM Manufactory Settings"};
    const int lines[] = {kGsmLineTabGsmSettings, kGsmLineTabLeadingCode, kGsmLineTabCanMessage,
                         kGsmLineTabGprsSetting, -1};
    for (int i = 0; i < 5; ++i) {
        pageControl_->addTab(Scrolled(tabs_[static_cast<std::size_t>(i)]),
                             QString::fromLatin1(titles[i]));
        // The manufactory tab has no caption line (-1) and keeps its English title. The setter
        // captures i, which equals the tab's index in pageControl_.
        if (lines[i] >= 0)
            captions_.emplace_back(lines[i],
                                   [this, i](const QString& t) { pageControl_->setTabText(i, t); });
    }
    page->addWidget(pageControl_);

    // Filters tagged widgets for help, and every list as well. A list without a tag reads 0 in
    // eventFilter and shows nothing.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->property(kTag).isValid()) child->installEventFilter(this);
        if (auto* box = qobject_cast<QComboBox*>(child)) box->installEventFilter(this);
    }
}

QWidget* TFrameGsm::BuildGsmSettingsTab() {
    auto* tab = Named(new QWidget, QStringLiteral("ts_GSM_Settings"));
    auto* grid = new QGridLayout(tab);
    // Creates a label in the given parent and registers its caption only when the language line is
    // not -1.
    auto label = [this](QWidget* parent, const QString& name, const char* text, int tag, int line) {
        auto* l = Named(new QLabel(QString::fromLatin1(text), parent), name, tag);
        if (line >= 0) captions_.emplace_back(line, [l](const QString& t) { l->setText(t); });
        return l;
    };
    auto group = [this](QWidget* parent, const char* name, const char* title, int line) {
        auto* g = Named(new QGroupBox(QString::fromLatin1(title), parent), QLatin1String(name));
        if (line >= 0) captions_.emplace_back(line, [g](const QString& t) { g->setTitle(t); });
        return g;
    };
    // One row of a group: the label goes in column 0, created in the control's own parent, and the
    // control goes in column 1.
    auto rowOf = [&](QGridLayout* layout, int row, const char* labelName, const char* text, int tag,
                     int line, QWidget* control) {
        layout->addWidget(label(control->parentWidget(), QLatin1String(labelName), text, tag, line),
                          row, 0);
        layout->addWidget(control, row, 1);
    };
    const auto& de = GsmItems::kDisableEnable;
    // Registers captions for only the first two items of a list, taken from lines first and first
    // + 1.
    auto deLines = [this](QComboBox* box, int first) {
        for (int i = 0; i < 2; ++i)
            captions_.emplace_back(first + i,
                                   [box, i](const QString& t) { box->setItemText(i, t); });
    };

    gb_Security_Identify = group(tab, "gb_Security_Identify", " Security and Pager Identify",
                                 kGsmLineSecurityIdentifyGroup);
    auto* security = new QGridLayout(gb_Security_Identify);
    // The pager ID takes letters, digits and spaces, up to kGsmPagerIdLength characters.
    // PagerIdLeft may still rewrite it when the edit is left.
    ed_cpbGsc_Msg_PagerID = Edit(gb_Security_Identify, "ed_cpbGsc_Msg_PagerID", kGsmPagerIdLength,
                                 kGsmHelpPagerId, "[A-Za-z0-9 ]*");
    rowOf(security, 0, "lb_cpbGsc_Msg_PagerID", "GSM Pager ID", kGsmHelpPagerId, kGsmLinePagerId,
          ed_cpbGsc_Msg_PagerID);
    cb_cpbGss_GSM_ACK_ID_Options = List(gb_Security_Identify, "cb_cpbGss_GSM_ACK_ID_Options",
                                        kGsmHelpIdentityOption, GsmItems::kIdentity);
    rowOf(security, 1, "lb_cpbGss_GSM_ACK_ID_Options", "GSM ACK Pager Identity Option",
          kGsmHelpIdentityOption, kGsmLineIdentityOption, cb_cpbGss_GSM_ACK_ID_Options);
    deLines(cb_cpbGss_GSM_ACK_ID_Options, kGsmLineIdentityItems);
    grid->addWidget(gb_Security_Identify, 0, 0);

    gb_GSM_Information =
        group(tab, "gb_GSM_Information", "GSM Information", kGsmLineGsmInformationGroup);
    auto* info = new QGridLayout(gb_GSM_Information);
    // The SIM PIN is a secret: shown masked unless the user asks to see it.
    ed_cpbGsc_Pin_Code =
        Edit(gb_GSM_Information, "ed_cpbGsc_Pin_Code", kGsmPinMax, kGsmHelpPinCode, "[0-9]*");
    ed_cpbGsc_Pin_Code->setEchoMode(QLineEdit::Password);
    // The show check shares the PIN's help tag, so pressing either shows the same entry. Its
    // toggle switches the echo mode in ConnectEvents.
    ck_Show_Pin_Code =
        Check(gb_GSM_Information, QStringLiteral("ck_Show_Pin_Code"), kGsmHelpPinCode);
    ck_Show_Pin_Code->setText(QStringLiteral("Show"));
    auto* pinRow = new QHBoxLayout;
    pinRow->addWidget(ed_cpbGsc_Pin_Code);
    pinRow->addWidget(ck_Show_Pin_Code);
    info->addWidget(label(gb_GSM_Information, QStringLiteral("lb_cpbGsc_Pin_Code"),
                          "SIM Card PIN Code Number", kGsmHelpPinCode, kGsmLinePinCode),
                    0, 0);
    info->addLayout(pinRow, 0, 1);
    ed_cpbGss_SMS_Phone_Number = Edit(gb_GSM_Information, "ed_cpbGss_SMS_Phone_Number",
                                      kGsmPhoneLength, kGsmHelpSmsPhoneNumber, "[0-9+]*");
    rowOf(info, 1, "lb_cpbGss_SMS_Phone_Number", "SMS Message Call Phone Number",
          kGsmHelpSmsPhoneNumber, kGsmLineSmsPhoneNumber, ed_cpbGss_SMS_Phone_Number);
    ed_cpbGss_Cell_Phone_Number = Edit(gb_GSM_Information, "ed_cpbGss_Cell_Phone_Number",
                                       kGsmPhoneLength, kGsmHelpEmergencyCallNumber, "[0-9+]*");
    rowOf(info, 2, "lb_cpbGss_Cell_Phone_Number", "Emergency Call Phone Number",
          kGsmHelpEmergencyCallNumber, kGsmLineEmergencyCallNumber, ed_cpbGss_Cell_Phone_Number);
    grid->addWidget(gb_GSM_Information, 1, 0);

    gb_Emergency_ACK =
        group(tab, "gb_Emergency_ACK", "GSM Emergency ACK Setting", kGsmLineEmergencyAckGroup);
    auto* emergency = new QGridLayout(gb_Emergency_ACK);
    cb_cpfUif_Emergency_ACK_Message_Option = List(
        gb_Emergency_ACK, "cb_cpfUif_Emergency_ACK_Message_Option", kGsmHelpEmergencyAckOption, de);
    rowOf(emergency, 0, "lb_cpfUif_Emergency_ACK_Message_Option", "Emergency Message ACK Option",
          kGsmHelpEmergencyAckOption, kGsmLineEmergencyAckOption,
          cb_cpfUif_Emergency_ACK_Message_Option);
    deLines(cb_cpfUif_Emergency_ACK_Message_Option, kGsmLineDisableEnableItems);
    ed_cpbGss_Emergency_ACK_Context = Edit(gb_Emergency_ACK, "ed_cpbGss_Emergency_ACK_Context",
                                           kGsmEmergencyLength, kGsmHelpEmergencyAckContext);
    rowOf(emergency, 1, "lb_cpbGss_Emergency_ACK_Context", "Emergency Message ACK Context",
          kGsmHelpEmergencyAckContext, kGsmLineEmergencyAckContext,
          ed_cpbGss_Emergency_ACK_Context);
    grid->addWidget(gb_Emergency_ACK, 2, 0);

    gb_ACK_Message =
        group(tab, "gb_ACK_Message", "GSM ACK Message Setting", kGsmLineAckMessageGroup);
    auto* ack = new QGridLayout(gb_ACK_Message);
    // Range is 30 to 200 seconds, with 120 as the design value. A stored value outside the range
    // still reads back unchanged through Got.
    cs_cpbGss_Max_ACK_Timeout_Timer = Spin(gb_ACK_Message, "cs_cpbGss_Max_ACK_Timeout_Timer", 30,
                                           200, 120, kGsmHelpAckTimeoutCounter);
    cs_cpbGss_Max_ACK_Timeout_Timer->setSuffix(QStringLiteral(" sec"));
    rowOf(ack, 0, "lb_cpbGss_Max_ACK_Timeout_Timer", "GSM ACK Timeout Counter",
          kGsmHelpAckTimeoutCounter, kGsmLineAckTimeoutCounter, cs_cpbGss_Max_ACK_Timeout_Timer);
    // Accepts any characters except the ASCII control codes 0x00 to 0x1F and DEL, 0x7F.
    ed_cpbGss_GSM_ACK_Format = Edit(gb_ACK_Message, "ed_cpbGss_GSM_ACK_Format", kGsmAckFormatLength,
                                    kGsmHelpAckDataFormat, "[^\\x00-\\x1F\\x7F]*");
    // Uses setText, not Put, so this is only the design text. WriteControls replaces it with the
    // stored format.
    ed_cpbGss_GSM_ACK_Format->setText(QString::fromLatin1(kGsmDefaultAckFormat));
    rowOf(ack, 1, "lb_cpbGss_GSM_ACK_Format", "GSM ACK Data Format", kGsmHelpAckDataFormat,
          kGsmLineAckDataFormat, ed_cpbGss_GSM_ACK_Format);
    grid->addWidget(gb_ACK_Message, 3, 0);

    gb_OTA_Dummy =
        group(tab, "gb_OTA_Dummy", "OTA Dummy Message Setting", kGsmLineDummyMessageGroup);
    auto* dummy = new QGridLayout(gb_OTA_Dummy);
    cs_cpbFma_OTA_Dummy_Max_Period_Timer = Spin(
        gb_OTA_Dummy, "cs_cpbFma_OTA_Dummy_Max_Period_Timer", 1, 1440, 60, kGsmHelpDummyDuration);
    cs_cpbFma_OTA_Dummy_Max_Period_Timer->setSuffix(QStringLiteral(" min"));
    rowOf(dummy, 0, "lb_cpbFma_OTA_Dummy_Max_Period_Timer", "OTA Dummy Message Duration",
          kGsmHelpDummyDuration, kGsmLineDummyDuration, cs_cpbFma_OTA_Dummy_Max_Period_Timer);
    cs_cpbFma_OTA_Dummy_Min_Period_Timer = Spin(
        gb_OTA_Dummy, "cs_cpbFma_OTA_Dummy_Min_Period_Timer", 1, 255, 5, kGsmHelpDummyInterval);
    cs_cpbFma_OTA_Dummy_Min_Period_Timer->setSuffix(QStringLiteral(" min"));
    rowOf(dummy, 1, "lb_cpbFma_OTA_Dummy_Min_Period_Timer", "OTA Dummy Message Interval",
          kGsmHelpDummyInterval, kGsmLineDummyInterval, cs_cpbFma_OTA_Dummy_Min_Period_Timer);
    cs_cpbPfc_OTA_Dummy_Out_Range_Cnt = Spin(gb_OTA_Dummy, "cs_cpbPfc_OTA_Dummy_Out_Range_Cnt", 1,
                                             255, 30, kGsmHelpDummyOutOfRangeCounter);
    rowOf(dummy, 2, "lb_cpbPfc_OTA_Dummy_Out_Range_Cnt", "OTA Dummy Message Out of Range Counter",
          kGsmHelpDummyOutOfRangeCounter, kGsmLineDummyOutOfRangeCounter,
          cs_cpbPfc_OTA_Dummy_Out_Range_Cnt);
    cs_cpbPfc_OTA_Dummy_In_Range_Cnt = Spin(gb_OTA_Dummy, "cs_cpbPfc_OTA_Dummy_In_Range_Cnt", 1,
                                            255, 30, kGsmHelpDummyInRangeCounter);
    rowOf(dummy, 3, "lb_cpbPfc_OTA_Dummy_In_Range_Cnt", "OTA Dummy Message In Range Counter",
          kGsmHelpDummyInRangeCounter, kGsmLineDummyInRangeCounter,
          cs_cpbPfc_OTA_Dummy_In_Range_Cnt);
    cb_cpbFma_Dummy_Msg_ACK_Enable =
        List(gb_OTA_Dummy, "cb_cpbFma_Dummy_Msg_ACK_Enable", kGsmHelpDummyAckOption, de);
    rowOf(dummy, 4, "lb_cpbFma_Dummy_Msg_ACK_Enable", "OTA Dummy ACK Option",
          kGsmHelpDummyAckOption, kGsmLineDummyAckOption, cb_cpbFma_Dummy_Msg_ACK_Enable);
    deLines(cb_cpbFma_Dummy_Msg_ACK_Enable, kGsmLineDisableEnableItems2);
    grid->addWidget(gb_OTA_Dummy, 4, 0);

    gb_Manual_ACK_Timeout =
        group(tab, "gb_Manual_ACK_Timeout", "Manual ACK Timeout", kGsmLineManualAckTimeoutGroup);
    auto* manual = new QGridLayout(gb_Manual_ACK_Timeout);
    cb_Manual_ACK_Timeout_Function = List(gb_Manual_ACK_Timeout, "cb_Manual_ACK_Timeout_Function",
                                          kGsmHelpManualAckTimeoutFunction, de);
    rowOf(manual, 0, "lb_Manual_ACK_Timeout_Function", "Manual ACK Timeout Function",
          kGsmHelpManualAckTimeoutFunction, kGsmLineManualAckTimeoutFunction,
          cb_Manual_ACK_Timeout_Function);
    deLines(cb_Manual_ACK_Timeout_Function, kGsmLineDisableEnableItems2);
    // The range starts at 0, unlike the other minute spins on this tab.
    cs_Manual_ACK_Timeout_Time = Spin(gb_Manual_ACK_Timeout, "cs_Manual_ACK_Timeout_Time", 0, 255,
                                      0, kGsmHelpManualAckTimeoutTime);
    cs_Manual_ACK_Timeout_Time->setSuffix(QStringLiteral(" min"));
    rowOf(manual, 1, "lb_Manual_ACK_Timeout_Time", "Manual ACK Timeout Time",
          kGsmHelpManualAckTimeoutTime, kGsmLineManualAckTimeoutTime, cs_Manual_ACK_Timeout_Time);
    grid->addWidget(gb_Manual_ACK_Timeout, 0, 1);

    gb_GSM_ACK_Server_Redundancy =
        group(tab, "gb_GSM_ACK_Server_Redundancy", " GSM ACK Server Redundancy Setting",
              kGsmLineAckRedundancyGroup);
    auto* redundancy = new QGridLayout(gb_GSM_ACK_Server_Redundancy);
    cb_GSM_ACK_Server_Redundancy_Function =
        List(gb_GSM_ACK_Server_Redundancy, "cb_GSM_ACK_Server_Redundancy_Function",
             kGsmHelpAckRedundancyFunction, de);
    rowOf(redundancy, 0, "lb_GSM_ACK_Server_Redundancy_Function",
          "GSM ACK Server Redundancy Function", kGsmHelpAckRedundancyFunction,
          kGsmLineAckRedundancyFunction, cb_GSM_ACK_Server_Redundancy_Function);
    deLines(cb_GSM_ACK_Server_Redundancy_Function, kGsmLineDisableEnableItems);
    // ReadControls and WriteControls walk addressEdits_ and portEdits_ by index over
    // kGsmAddressCount entries, and ConnectEvents connects to each slot. Every slot must therefore
    // be filled by one of the tab builders before ConnectEvents runs.
    addressEdits_[kAddressSecondAckServer] =
        AddressEdit(gb_GSM_ACK_Server_Redundancy, "ed_2nd_GSM_ACK_Server_IP_Address",
                    kGsmHelpSecondAckServerIp);
    rowOf(redundancy, 1, "lb_2nd_GSM_ACK_Server_IP_Address", "2nd GSM ACK Server IP Address",
          kGsmHelpSecondAckServerIp, kGsmLineSecondAckServerIp,
          addressEdits_[kAddressSecondAckServer]);
    // Port numbers take digits only, up to kGsmPortLength characters. Value checks are left to
    // rules_.PortLeft when the edit is left.
    portEdits_[kPortSecondAckServer] =
        Edit(gb_GSM_ACK_Server_Redundancy, "ed_2nd_GSM_ACK_Server_Port_Number", kGsmPortLength,
             kGsmHelpSecondAckServerPort, "[0-9]*");
    rowOf(redundancy, 2, "lb_2nd_GSM_ACK_Server_Port_Number", "2nd GSM ACK Server Port Number",
          kGsmHelpSecondAckServerPort, kGsmLineSecondAckServerPort,
          portEdits_[kPortSecondAckServer]);
    grid->addWidget(gb_GSM_ACK_Server_Redundancy, 1, 1);

    // The remaining options of this tab share one unframed panel, and row counts its rows.
    auto* others = new QWidget(tab);
    auto* rest = new QGridLayout(others);
    int row = 0;
    auto restRow = [&](QComboBox*& box, const char* name, const char* text, int tag, int line,
                       const auto& items, int itemLine) {
        box = List(others, name, tag, items);
        // The label name drops the three-character "cb_" prefix, so "cb_Power_Off_Ack" gives
        // "lb_Power_Off_Ack". SetUpOnce and ApplyView find labels by the same rule.
        const QString labelName = QStringLiteral("lb_") + QLatin1String(name + 3);
        rest->addWidget(label(others, labelName, text, tag, line), row, 0);
        rest->addWidget(box, row, 1);
        ++row;
        // An item line of -1 leaves the list's items in English.
        if (itemLine >= 0) deLines(box, itemLine);
    };
    restRow(cb_cpbDlc_Relay_Auto_ACK_Enable, "cb_cpbDlc_Relay_Auto_ACK_Enable",
            "Relay Status Report ", kGsmHelpRelayStatusReport, kGsmLineRelayStatusReport,
            GsmItems::kOffOn, kGsmLineOffOnItems);
    restRow(cb_SwitchToAckOptionsAfterReadingMessage, "cb_SwitchToAckOptionsAfterReadingMessage",
            "One Button ACK", kGsmHelpOneButtonAck, kGsmLineOneButtonAck, de,
            kGsmLineDisableEnableItems);
    restRow(cb_cpbGss_Emergency_ACK_Send_Path, "cb_cpbGss_Emergency_ACK_Send_Path",
            "Sending Emergency ACK Message via:", kGsmHelpEmergencyAckPath,
            kGsmLineEmergencyAckPath, GsmItems::kSmsGprs, -1);
    restRow(cb_cpbGss_ACK_With_String, "cb_cpbGss_ACK_With_String",
            "Show Manual ACK Message Content.", kGsmHelpAckWithString, kGsmLineAckWithString,
            GsmItems::kAckWithString, -1);
    // Takes one character or none: printable ASCII without space (0x21 to 0x7E), or a Latin-1
    // character from 0xA1 up. Letters are upper-cased as they are typed.
    ed_GSM_ACK_Delimiter =
        Edit(others, "ed_GSM_ACK_Delimiter", 1, kGsmHelpAckSpaceMark, "[\\x21-\\x7E\\xA1-\\xFF]?");
    UpperCase(ed_GSM_ACK_Delimiter);
    rest->addWidget(label(others, QStringLiteral("lb_GSM_ACK_Delimiter"),
                          "ACK Message space mark:", kGsmHelpAckSpaceMark, kGsmLineAckSpaceMark),
                    row, 0);
    // This row is placed by hand because it holds an edit, not a list. row++ keeps the row count
    // in step with restRow.
    rest->addWidget(ed_GSM_ACK_Delimiter, row++, 1);
    restRow(cb_Manual_ACK_Win_Enable, "cb_Manual_ACK_Win_Enable", "Manual ACK pop-up Window",
            kGsmHelpManualAckPopup, kGsmLineManualAckPopup, de, kGsmLineDisableEnableItems);
    // Tag 0 and line -1 give these two lists no help entry and no caption. SetUpOnce hides both of
    // them.
    restRow(cb_Power_Off_Ack, "cb_Power_Off_Ack", "Power Off Ack ", 0, -1, GsmItems::kOffOn, -1);
    restRow(cb_OnOff_Duty_Ack, "cb_OnOff_Duty_Ack", "On/Off Duty Ack ", 0, -1, GsmItems::kOffOn,
            -1);
    // The panel spans rows 2 to 4 of column 1, beside the groups placed in column 0.
    grid->addWidget(others, 2, 1, 3, 1);
    return tab;
}

QWidget* TFrameGsm::BuildLeadingCodeTab() {
    auto* tab = Named(new QWidget, QStringLiteral("ts_GSM_ACK_Leading_Code"));
    auto* layout = new QVBoxLayout(tab);
    gb_Leading_Code = Named(new QGroupBox(QStringLiteral("GSM ACK Leading Code Setting"), tab),
                            QStringLiteral("gb_Leading_Code"));
    // Uses the tab's caption line, so the group title and the tab title get the same text.
    captions_.emplace_back(kGsmLineTabLeadingCode,
                           [this](const QString& t) { gb_Leading_Code->setTitle(t); });
    auto* grid = new QGridLayout(gb_Leading_Code);
    const char* const headings[] = {"GSM Leading Code", "Received ACK", "Read ACK", "Response ACK",
                                    " ACK Message Transmission Path"};
    const int headingLines[] = {kGsmLineLeadingCodeHeadings, kGsmLineLeadingCodeHeadings + 1,
                                kGsmLineLeadingCodeHeadings + 2, kGsmLineLeadingCodeHeadings + 3,
                                kGsmLineTransmissionPathHeading};
    const int headingTags[] = {kGsmHelpLeadingCode, kGsmHelpReceivedAck, kGsmHelpReadAck,
                               kGsmHelpResponseAck, kGsmHelpTransmissionPath};
    // Headings sit in row 0, starting at column 1. The three arrays above must hold at least
    // leadingHeadings_.size() entries.
    for (std::size_t h = 0; h < leadingHeadings_.size(); ++h) {
        QLabel* l = Named(new QLabel(QString::fromLatin1(headings[h]), gb_Leading_Code),
                          QStringLiteral("lb_Leading_Code_Heading_%1").arg(h + 1), headingTags[h]);
        leadingHeadings_[h] = l;
        captions_.emplace_back(headingLines[h], [l](const QString& t) { l->setText(t); });
        grid->addWidget(l, 0, static_cast<int>(h) + 1);
    }
    // Row n = r + 1 holds the label "ACK n", the code edit, three flag checks in columns 2 to 4
    // and the path list in column 5. For r = 0, names end in 1, as in "lb_ACK_1".
    for (int r = 0; r < kGsmLeadingCodeRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        const int n = r + 1;
        grid->addWidget(Named(new QLabel(QStringLiteral("ACK %1").arg(n), gb_Leading_Code),
                              QStringLiteral("lb_ACK_%1").arg(n)),
                        n, 0);
        // This edit has no validator: it takes any text up to kGsmLeadingCodeLength characters,
        // and LeadingCodeChanged and Store judge it.
        leadingCodeEdits_[k] = Named(new QLineEdit(gb_Leading_Code),
                                     QStringLiteral("ed_cpwFma_Customer_ACK_Leading_Code%1").arg(n),
                                     kGsmHelpLeadingCode);
        leadingCodeEdits_[k]->setMaxLength(kGsmLeadingCodeLength);
        grid->addWidget(leadingCodeEdits_[k], n, 1);
        const int checkTags[] = {kGsmHelpReceivedAck, kGsmHelpReadAck, kGsmHelpResponseAck};
        for (int f = 0; f < 3; ++f) {
            // Check names give the flag first and the row second, so flag 2 of row 1 ends in
            // "_b2_1".
            ackChecks_[k][static_cast<std::size_t>(f)] =
                Check(gb_Leading_Code,
                      QStringLiteral("ck_cpbFma_Customer_ACK_Mode_Selete_b%1_%2").arg(f).arg(n),
                      checkTags[f]);
            grid->addWidget(ackChecks_[k][static_cast<std::size_t>(f)], n, f + 2);
        }
        ackPathLists_[k] = Named(new QComboBox(gb_Leading_Code),
                                 QStringLiteral("cb_cpbFma_Customer_ACK_Mode_Selete_b3_%1").arg(n),
                                 kGsmHelpTransmissionPath);
        for (const char* item : GsmItems::kSmsGprs) ackPathLists_[k]->addItem(QLatin1String(item));
        // The path lists of all rows take their item captions from the same two lines.
        for (int i = 0; i < 2; ++i)
            captions_.emplace_back(
                kGsmLinePathItems + i,
                [box = ackPathLists_[k], i](const QString& t) { box->setItemText(i, t); });
        grid->addWidget(ackPathLists_[k], n, 5);
    }
    layout->addWidget(gb_Leading_Code);
    layout->addStretch();
    return tab;
}

QWidget* TFrameGsm::BuildCanMessageTab() {
    auto* tab = Named(new QWidget, QStringLiteral("ts_GSM_CAN_Message"));
    auto* layout = new QGridLayout(tab);
    // Unlike the label helpers on the other tabs, this one registers a caption for every label,
    // with no -1 test.
    auto addLabel = [&](const char* name, const char* text, int tag, int line, int row) {
        auto* l = Named(new QLabel(QString::fromLatin1(text), tab), QLatin1String(name), tag);
        captions_.emplace_back(line, [l](const QString& t) { l->setText(t); });
        layout->addWidget(l, row, 0);
    };
    cb_GSM_CAN_Message_ACK_Function = List(tab, "cb_GSM_CAN_Message_ACK_Function",
                                           kGsmHelpCanMessageAck, GsmItems::kDisableEnable);
    addLabel("lb_GSM_CAN_Message_ACK_Function", "Canned Message ACK in Folder List",
             kGsmHelpCanMessageAck, kGsmLineCanMessageAck, 0);
    layout->addWidget(cb_GSM_CAN_Message_ACK_Function, 0, 1);
    // These item captions come from the same lines as the dummy ACK and manual ACK timeout lists
    // on the settings tab.
    for (int i = 0; i < 2; ++i)
        captions_.emplace_back(kGsmLineDisableEnableItems2 + i, [this, i](const QString& t) {
            cb_GSM_CAN_Message_ACK_Function->setItemText(i, t);
        });
    cb_GSM_CAN_Message_Transmitted_Path = List(tab, "cb_GSM_CAN_Message_Transmitted_Path",
                                               kGsmHelpCanMessagePath, GsmItems::kSmsGprs);
    addLabel("lb_GSM_CAN_Message_Transmitted_Path", "GSM CAN Message Transmitted Path",
             kGsmHelpCanMessagePath, kGsmLineCanMessagePath, 1);
    layout->addWidget(cb_GSM_CAN_Message_Transmitted_Path, 1, 1);
    gb_CAN_Message_Content =
        Named(new QGroupBox(QStringLiteral("GSM CAN Message Content"), tab),
              QStringLiteral("gb_CAN_Message_Content"), kGsmHelpCanMessageContent);
    captions_.emplace_back(kGsmLineCanMessageContentGroup,
                           [this](const QString& t) { gb_CAN_Message_Content->setTitle(t); });
    auto* content = new QGridLayout(gb_CAN_Message_Content);
    for (int i = 0; i < kGsmCanMessages; ++i) {
        content->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), gb_CAN_Message_Content), i,
                           0);
        // Numbers are padded to two digits, so message 1 is named "ed_GSM_CAN_Message_Content_01".
        auto* edit = Named(
            new QLineEdit(gb_CAN_Message_Content),
            QStringLiteral("ed_GSM_CAN_Message_Content_%1").arg(i + 1, 2, 10, QLatin1Char('0')),
            kGsmHelpCanMessageContent);
        edit->setMaxLength(kGsmCanMessageLength);
        canEdits_[static_cast<std::size_t>(i)] = edit;
        content->addWidget(edit, i, 1);
    }
    layout->addWidget(gb_CAN_Message_Content, 2, 0, 1, 2);
    // An empty row under the group takes the extra height, which keeps the rows at the top.
    layout->setRowStretch(3, 1);
    return tab;
}

// Builds one alerting group for a source and returns its controls by value. The caption setters
// capture the widget pointers, not the struct, so the copy kept in alertPanels_ stays linked to
// the same widgets.
TFrameGsm::AlertPanel TFrameGsm::BuildAlertPanel(QWidget* parent, const char* source) {
    AlertPanel p;
    const QString s = QLatin1String(source);
    // Only the exact text "GPRS" selects the GPRS object names and captions. Any other source gets
    // the SMS names.
    const bool gprs = s == QLatin1String("GPRS");
    p.box = Named(new QGroupBox(s, parent), QStringLiteral("gb_%1_Alerting").arg(s));
    auto* grid = new QGridLayout(p.box);
    const char* const headings[] = {"Folder",        "Priority",           "Escalating",
                                    "Fix Alert",     "Vibration Interval", "Alert Mode",
                                    "Alert Pattern", "Paging Backlight"};
    const int lines[] = {
        kGsmLineAlertFolder,   kGsmLineAlertPriority,          kGsmLineAlertEscalating,
        kGsmLineAlertFixAlert, kGsmLineAlertVibrationInterval, kGsmLineAlertMode,
        kGsmLineAlertPattern,  kGsmLinePagingBacklight};
    const int tags[] = {
        kGsmHelpAlertFolder,   kGsmHelpAlertPriority,          kGsmHelpAlertEscalating,
        kGsmHelpAlertFixAlert, kGsmHelpAlertVibrationInterval, kGsmHelpAlertMode,
        kGsmHelpAlertPattern,  kGsmHelpPagingBacklight};
    // Headings go down column 0, one per row, and controls[i] below sits in row i of column 1
    // beside heading i. The eight-entry arrays must cover p.headings.size().
    for (std::size_t h = 0; h < p.headings.size(); ++h) {
        QLabel* l = Named(new QLabel(QString::fromLatin1(headings[h]), p.box),
                          QStringLiteral("lb_%1_Alert_Heading_%2").arg(s).arg(h + 1), tags[h]);
        p.headings[h] = l;
        // Both panels register the same heading lines, so both get the same heading captions.
        captions_.emplace_back(lines[h], [l](const QString& t) { l->setText(t); });
        grid->addWidget(l, static_cast<int>(h), 0);
    }
    auto name = [&](const char* sms, const char* gprsName) {
        return QLatin1String(gprs ? gprsName : sms);
    };
    p.folder = Named(new QComboBox(p.box), name("cb_SMS_Folder", "cb_GPRS_Folder"), tags[0]);
    p.priority = Check(p.box, name("ck_SMS_priority", "ck_GPRS_Priority"), tags[1]);
    p.escalating = Check(p.box, name("ck_SMS_Escalating", "ck_GPRS_Escalating"), tags[2]);
    p.fixAlert = Check(p.box, name("ck_SMS_fixAlert", "ck_GPRS_Fix_Alert"), tags[3]);
    p.vibration =
        Check(p.box, name("ck_SMS_Vibration_Interval", "ck_GPRS_Vibration_Interval"), tags[4]);
    p.alertMode =
        Named(new QComboBox(p.box), name("cb_SMS_Alert_Mode", "cb_GPRS_Alert_Mode"), tags[5]);
    for (const char* item : GsmItems::kAlertMode) p.alertMode->addItem(QLatin1String(item));
    p.alertPattern =
        Named(new QComboBox(p.box), name("cb_SMS_Alert_Pattern", "cb_GPRS_Alert_Pattern"), tags[6]);
    // The items read "STD Tone 1" up to "STD Tone N", where N is kGsmAlertPatternItems. For the
    // GPRS panel, the tone-name caption below rebuilds all of them.
    for (int i = 1; i <= kGsmAlertPatternItems; ++i)
        p.alertPattern->addItem(QStringLiteral("STD Tone %1").arg(i));
    p.backlight = Named(new QComboBox(p.box),
                        name("cb_SMS_Paging_Backlight", "cb_GPRS_Paging_Backlight"), tags[7]);
    for (const char* item : GsmItems::kBacklight) p.backlight->addItem(QLatin1String(item));
    QWidget* controls[] = {p.folder,    p.priority,  p.escalating,   p.fixAlert,
                           p.vibration, p.alertMode, p.alertPattern, p.backlight};
    for (int i = 0; i < 8; ++i) grid->addWidget(controls[i], i, 1);
    if (gprs) {
        // Only the GPRS lists take their items from the language file.
        for (int i = 0; i < kGsmAlertModeItems; ++i)
            captions_.emplace_back(
                kGsmLineAlertModeItems + i,
                [box = p.alertMode, i](const QString& t) { box->setItemText(i, t); });
        for (int i = 0; i < kGsmBacklightItems; ++i)
            captions_.emplace_back(
                kGsmLineBacklightItems + i,
                [box = p.backlight, i](const QString& t) { box->setItemText(i, t); });
        // Replaces every pattern item with the caption followed by its number. With the caption
        // "Tone", the items read "Tone 1", "Tone 2" and so on.
        captions_.emplace_back(kGsmLineToneName, [box = p.alertPattern](const QString& t) {
            for (int i = 0; i < box->count(); ++i)
                box->setItemText(i, t + QLatin1Char(' ') + QString::number(i + 1));
        });
    }
    return p;
}

QWidget* TFrameGsm::BuildGprsTab() {
    auto* tab = Named(new QWidget, QStringLiteral("ts_GPRS_Setting"));
    auto* grid = new QGridLayout(tab);
    const auto& de = GsmItems::kDisableEnable;
    auto label = [this](QWidget* parent, const QString& name, const char* text, int tag, int line) {
        auto* l = Named(new QLabel(QString::fromLatin1(text), parent), name, tag);
        if (line >= 0) captions_.emplace_back(line, [l](const QString& t) { l->setText(t); });
        return l;
    };
    // Works like deLines on the settings tab: it captions only the first two items of a list.
    auto items = [this](QComboBox* box, int first) {
        for (int i = 0; i < 2; ++i)
            captions_.emplace_back(first + i,
                                   [box, i](const QString& t) { box->setItemText(i, t); });
    };
    // One row of a group: label and control; returns the label.
    auto rowOf = [&](QGridLayout* layout, int row, const QString& labelName, const char* text,
                     int tag, int line, QWidget* control) {
        QLabel* l = label(control->parentWidget(), labelName, text, tag, line);
        layout->addWidget(l, row, 0);
        layout->addWidget(control, row, 1);
        return l;
    };

    gb_GPRS_Parameter = Named(new QGroupBox(QStringLiteral("GPRS Parameter"), tab),
                              QStringLiteral("gb_GPRS_Parameter"));
    captions_.emplace_back(kGsmLineGprsParameterGroup,
                           [this](const QString& t) { gb_GPRS_Parameter->setTitle(t); });
    auto* parameter = new QGridLayout(gb_GPRS_Parameter);
    cb_cpbGss_GPRS_Enable =
        List(gb_GPRS_Parameter, "cb_cpbGss_GPRS_Enable", kGsmHelpGprsAckFunction, GsmItems::kOffOn);
    rowOf(parameter, 0, QStringLiteral("lb_cpbGss_GPRS_Enable"), "GPRS ACK Message Function",
          kGsmHelpGprsAckFunction, kGsmLineGprsAckFunction, cb_cpbGss_GPRS_Enable);
    items(cb_cpbGss_GPRS_Enable, kGsmLineOffOnItems);
    addressEdits_[kAddressGprsServer] =
        AddressEdit(gb_GPRS_Parameter, "ed_cpbGsc_GPRS_IP_Address", kGsmHelpGprsServerIp);
    portEdits_[kPortGprsServer] = Edit(gb_GPRS_Parameter, "ed_cpbGsc_GPRS_IP_PORT", kGsmPortLength,
                                       kGsmHelpGprsServerPort, "[0-9]*");
    ed_cpbGss_GPRS_APN = Edit(gb_GPRS_Parameter, "ed_cpbGss_GPRS_APN", kGsmApnLength,
                              kGsmHelpGprsApnServer, "[A-Za-z0-9 ]*");
    ed_cpbGss_GPRS_Name =
        Edit(gb_GPRS_Parameter, "ed_cpbGss_GPRS_Name", kGsmApnNameLength, kGsmHelpGprsApnName);
    ed_cpbGss_GPRS_Username = Edit(gb_GPRS_Parameter, "ed_cpbGss_GPRS_Username", kGsmApnUserLength,
                                   kGsmHelpGprsApnUserName);
    // The APN password is a secret: shown masked unless the user asks to see it.
    ed_cpbGss_GPRS_Password = Edit(gb_GPRS_Parameter, "ed_cpbGss_GPRS_Password",
                                   kGsmApnPasswordLength, kGsmHelpGprsApnPassword, "[A-Za-z0-9 ]*");
    ed_cpbGss_GPRS_Password->setEchoMode(QLineEdit::Password);
    ck_Show_GPRS_Password =
        Check(gb_GPRS_Parameter, QStringLiteral("ck_Show_GPRS_Password"), kGsmHelpGprsApnPassword);
    ck_Show_GPRS_Password->setText(QStringLiteral("Show"));
    // The six rows that follow the enable list, placed in rows 1 to 6 in this order. The password
    // row comes last, so its show check can share the last row.
    struct ParameterRow {
        const char* labelName;
        const char* text;
        int tag;
        int line;
        QWidget* control;
    } parameterRows[] = {
        {"lb_cpbGsc_GPRS_IP_Address", "GPRS Server IP Address", kGsmHelpGprsServerIp,
         kGsmLineGprsServerIp, addressEdits_[kAddressGprsServer]},
        {"lb_cpbGsc_GPRS_IP_PORT", "GPRS Server Port Number", kGsmHelpGprsServerPort,
         kGsmLineGprsServerPort, portEdits_[kPortGprsServer]},
        {"lb_cpbGss_GPRS_APN", "GPRS APN Server", kGsmHelpGprsApnServer, kGsmLineGprsApnServer,
         ed_cpbGss_GPRS_APN},
        {"lb_cpbGss_GPRS_Name", "GPRS APN Name", kGsmHelpGprsApnName, kGsmLineGprsApnName,
         ed_cpbGss_GPRS_Name},
        {"lb_cpbGss_GPRS_Username", "GPRS APN UserName", kGsmHelpGprsApnUserName,
         kGsmLineGprsApnUserName, ed_cpbGss_GPRS_Username},
        {"lb_cpbGss_GPRS_Password", "GPRS APN Password", kGsmHelpGprsApnPassword,
         kGsmLineGprsApnPassword, ed_cpbGss_GPRS_Password},
    };
    // Row 0 holds the enable list. It stays out of gprsParameterControls_, so view.gprsParameters
    // does not disable it.
    int row = 1;
    for (const ParameterRow& p : parameterRows) {
        QLabel* l =
            rowOf(parameter, row++, QLatin1String(p.labelName), p.text, p.tag, p.line, p.control);
        // Labels go into the list with their controls, so ApplyView greys them out together.
        gprsParameterControls_.push_back(l);
        gprsParameterControls_.push_back(p.control);
    }
    // row - 1 is the last row written, which is the password row.
    parameter->addWidget(ck_Show_GPRS_Password, row - 1, 2);
    gprsParameterControls_.push_back(ck_Show_GPRS_Password);
    grid->addWidget(gb_GPRS_Parameter, 0, 0);

    gb_GPRS_Server_Redundancy =
        Named(new QGroupBox(QStringLiteral("GPRS Server Redundancy Setting"), tab),
              QStringLiteral("gb_GPRS_Server_Redundancy"));
    captions_.emplace_back(kGsmLineGprsRedundancyGroup,
                           [this](const QString& t) { gb_GPRS_Server_Redundancy->setTitle(t); });
    auto* redundancy = new QGridLayout(gb_GPRS_Server_Redundancy);
    cb_GPRS_Server_Redundancy_Function =
        List(gb_GPRS_Server_Redundancy, "cb_GPRS_Server_Redundancy_Function",
             kGsmHelpGprsRedundancyFunction, de);
    rowOf(redundancy, 0, QStringLiteral("lb_GPRS_Server_Redundancy_Function"),
          "GPRS Server Redundancy Function", kGsmHelpGprsRedundancyFunction,
          kGsmLineGprsRedundancyFunction, cb_GPRS_Server_Redundancy_Function);
    items(cb_GPRS_Server_Redundancy_Function, kGsmLineDisableEnableItems);
    addressEdits_[kAddressSecondReceivedServer] =
        AddressEdit(gb_GPRS_Server_Redundancy, "ed_2rd_GPRS_Received_Server_IP_Address",
                    kGsmHelpSecondReceivedServerIp);
    rowOf(redundancy, 1, QStringLiteral("lb_2rd_GPRS_Received_Server_IP_Address"),
          "2nd GPRS Received Server IP Address", kGsmHelpSecondReceivedServerIp,
          kGsmLineSecondReceivedServerIp, addressEdits_[kAddressSecondReceivedServer]);
    portEdits_[kPortSecondReceivedServer] =
        Edit(gb_GPRS_Server_Redundancy, "ed_2rd_GPRS_Received_Server_Port_Number", kGsmPortLength,
             kGsmHelpSecondReceivedServerPort, "[0-9]*");
    rowOf(redundancy, 2, QStringLiteral("lb_2rd_GPRS_Received_Server_Port_Number"),
          "2nd GPRS Received Server Port Number", kGsmHelpSecondReceivedServerPort,
          kGsmLineSecondReceivedServerPort, portEdits_[kPortSecondReceivedServer]);
    // Created empty: WriteControls generates its items.
    cb_cpbGss_GPRS_Server_Total_Retry =
        Named(new QComboBox(gb_GPRS_Server_Redundancy),
              QStringLiteral("cb_cpbGss_GPRS_Server_Total_Retry"), kGsmHelpGprsServerTotalRetry);
    // Line -1 leaves this label's caption in English.
    rowOf(redundancy, 3, QStringLiteral("lb_cpbGss_GPRS_Server_Total_Retry"),
          "GPRS Server Total Retry", kGsmHelpGprsServerTotalRetry, -1,
          cb_cpbGss_GPRS_Server_Total_Retry);
    grid->addWidget(gb_GPRS_Server_Redundancy, 1, 0);

    gb_GPRS_Received_Server =
        Named(new QGroupBox(QStringLiteral("GPRS Received Server Setting"), tab),
              QStringLiteral("gb_GPRS_Received_Server"));
    captions_.emplace_back(kGsmLineReceivedServerGroup,
                           [this](const QString& t) { gb_GPRS_Received_Server->setTitle(t); });
    auto* received = new QGridLayout(gb_GPRS_Received_Server);
    addressEdits_[kAddressReceivedServer] = AddressEdit(
        gb_GPRS_Received_Server, "ed_GPRS_Received_Server_IP_Address", kGsmHelpReceivedServerIp);
    rowOf(received, 0, QStringLiteral("lb_GPRS_Received_Server_IP_Address"),
          "GPRS Received Server IP Address", kGsmHelpReceivedServerIp, kGsmLineReceivedServerIp,
          addressEdits_[kAddressReceivedServer]);
    portEdits_[kPortReceivedServer] =
        Edit(gb_GPRS_Received_Server, "ed_GPRS_Received_Server_IP_Port_Number", kGsmPortLength,
             kGsmHelpReceivedServerPort, "[0-9]*");
    rowOf(received, 1, QStringLiteral("lb_GPRS_Received_Server_IP_Port_Number"),
          "GPRS Received Server IP Port Number", kGsmHelpReceivedServerPort,
          kGsmLineReceivedServerPort, portEdits_[kPortReceivedServer]);
    cs_GPRS_Received_Signal_Check_Time =
        Spin(gb_GPRS_Received_Server, "cs_GPRS_Received_Signal_Check_Time", 30, 255, 60,
             kGsmHelpSignalCheckTime);
    rowOf(received, 2, QStringLiteral("lb_GPRS_Received_Signal_Check_Time"),
          "GPRS Received Signal Check Time", kGsmHelpSignalCheckTime, kGsmLineSignalCheckTime,
          cs_GPRS_Received_Signal_Check_Time);
    grid->addWidget(gb_GPRS_Received_Server, 2, 0);

    auto* receiving = Named(new QWidget(tab), QStringLiteral("pn_Message_Receiving"));
    auto* r = new QGridLayout(receiving);
    // This row counter is shared with receivingRow and with the alert panels placed below.
    row = 0;
    auto receivingRow = [&](QWidget* control, const char* labelName, const char* text, int tag,
                            int line) {
        // rowOf creates the label in the control's parent, so the control must belong to the
        // receiving panel before the row is built.
        control->setParent(receiving);
        rowOf(r, row++, QLatin1String(labelName), text, tag, line, control);
    };
    cb_GPRSReceiveAliveMessage =
        List(receiving, "cb_GPRSReceiveAliveMessage", kGsmHelpReceiveAliveMessage, de);
    receivingRow(cb_GPRSReceiveAliveMessage, "lb_GPRSReceiveAliveMessage",
                 "GPRS Receive Alive Message", kGsmHelpReceiveAliveMessage,
                 kGsmLineReceiveAliveMessage);
    items(cb_GPRSReceiveAliveMessage, kGsmLineDisableEnableItems);
    // The interval has seven bits in the pager.
    cs_GPRS_Received_Alive_Message_Interval =
        Spin(receiving, "cs_GPRS_Received_Alive_Message_Interval", 1, 127, 1,
             kGsmHelpAliveMessageInterval);
    cs_GPRS_Received_Alive_Message_Interval->setSuffix(QStringLiteral(" min"));
    receivingRow(cs_GPRS_Received_Alive_Message_Interval, "lb_GPRS_Received_Alive_Message_Interval",
                 "GPRS Received Alive Message Interval", kGsmHelpAliveMessageInterval,
                 kGsmLineAliveMessageInterval);
    cb_GPRS_Received_Message_ID_Type = List(receiving, "cb_GPRS_Received_Message_ID_Type",
                                            kGsmHelpMessageIdType, GsmItems::kMessageId);
    receivingRow(cb_GPRS_Received_Message_ID_Type, "lb_GPRS_Received_Message_ID_Type",
                 "GPRS Received Message ID Type", kGsmHelpMessageIdType, kGsmLineMessageIdType);
    items(cb_GPRS_Received_Message_ID_Type, kGsmLineMessageIdItems);
    cb_In_Range_RX_GPRS_Function =
        List(receiving, "cb_In_Range_RX_GPRS_Function", kGsmHelpInRangeRxGprs, de);
    receivingRow(cb_In_Range_RX_GPRS_Function, "lb_In_Range_RX_GPRS_Function",
                 "In Range RX GPRS Function", kGsmHelpInRangeRxGprs, kGsmLineInRangeFunction);
    items(cb_In_Range_RX_GPRS_Function, kGsmLineDisableEnableItems);
    // Created empty until WriteControls generates its minute items. The other interval and
    // duration lists in this panel are filled the same way.
    cb_In_Range_RX_GPRS_Interval =
        Named(new QComboBox(receiving), QStringLiteral("cb_In_Range_RX_GPRS_Interval"),
              kGsmHelpInRangeRxGprs);
    receivingRow(cb_In_Range_RX_GPRS_Interval, "lb_In_Range_RX_GPRS_Interval",
                 "In Range RX GPRS Interval", kGsmHelpInRangeRxGprs, kGsmLineInRangeInterval);
    cb_In_Range_RX_GPRS_Duration =
        Named(new QComboBox(receiving), QStringLiteral("cb_In_Range_RX_GPRS_Duration"),
              kGsmHelpInRangeRxGprs);
    receivingRow(cb_In_Range_RX_GPRS_Duration, "lb_In_Range_RX_GPRS_Duration",
                 "In Range RX GPRS Duration", kGsmHelpInRangeRxGprs, kGsmLineInRangeDuration);
    cb_cpbUif_OutRange_GPRS_Period_Enable =
        List(receiving, "cb_cpbUif_OutRange_GPRS_Period_Enable", kGsmHelpOutOfRangeRxGprs, de);
    receivingRow(cb_cpbUif_OutRange_GPRS_Period_Enable, "lb_cpbUif_OutRange_GPRS_Period_Enable",
                 "Out of Range RX GPRS Function", kGsmHelpOutOfRangeRxGprs, -1);
    cb_cpbUif_OutRange_GPRS_Period_Interval =
        Named(new QComboBox(receiving), QStringLiteral("cb_cpbUif_OutRange_GPRS_Period_Interval"),
              kGsmHelpOutOfRangeRxGprs);
    receivingRow(cb_cpbUif_OutRange_GPRS_Period_Interval, "lb_cpbUif_OutRange_GPRS_Period_Interval",
                 "Out of Range RX GPRS Interval", kGsmHelpOutOfRangeRxGprs, -1);
    cb_cpbUif_OutRange_GPRS_Preiod_Duration =
        Named(new QComboBox(receiving), QStringLiteral("cb_cpbUif_OutRange_GPRS_Preiod_Duration"),
              kGsmHelpOutOfRangeRxGprs);
    receivingRow(cb_cpbUif_OutRange_GPRS_Preiod_Duration, "lb_cpbUif_OutRange_GPRS_Preiod_Duration",
                 "Out of Range RX GPRS Duration", kGsmHelpOutOfRangeRxGprs, -1);
    cb_GPRSReceiveTXConnectMessage =
        List(receiving, "cb_GPRSReceiveTXConnectMessage", kGsmHelpTxConnectMessages, de);
    receivingRow(cb_GPRSReceiveTXConnectMessage, "lb_GPRSReceiveTXConnectMessage",
                 "GPRS TX Connect Message", kGsmHelpTxConnectMessages, kGsmLineTxConnect);
    items(cb_GPRSReceiveTXConnectMessage, kGsmLineDisableEnableItems);
    cb_GPRSReceiveTXDisconnectMessage =
        List(receiving, "cb_GPRSReceiveTXDisconnectMessage", kGsmHelpTxConnectMessages, de);
    receivingRow(cb_GPRSReceiveTXDisconnectMessage, "lb_GPRSReceiveTXDisconnectMessage",
                 "GPRS TX Disconnect Message", kGsmHelpTxConnectMessages, kGsmLineTxDisconnect);
    items(cb_GPRSReceiveTXDisconnectMessage, kGsmLineDisableEnableItems);
    re_GPRS_Connect_Message =
        Named(new QPlainTextEdit(receiving), QStringLiteral("re_GPRS_Connect_Message"),
              kGsmHelpConnectMessageTexts);
    receivingRow(re_GPRS_Connect_Message, "lb_GPRS_Connect_Message", "GPRS Connect Message",
                 kGsmHelpConnectMessageTexts, kGsmLineConnectMessage);
    re_GPRS_Connect_Disconnect_Message =
        Named(new QPlainTextEdit(receiving), QStringLiteral("re_GPRS_Connect_Disconnect_Message"),
              kGsmHelpConnectMessageTexts);
    receivingRow(re_GPRS_Connect_Disconnect_Message, "lb_GPRS_Connect_Disconnect_Message",
                 "GPRS Disconnect Message", kGsmHelpConnectMessageTexts, kGsmLineDisconnectMessage);
    // A maximum height of 48 pixels keeps each memo to a few lines.
    for (QPlainTextEdit* memo : {re_GPRS_Connect_Message, re_GPRS_Connect_Disconnect_Message}) {
        memo->setMaximumHeight(48);
        // A plain-text edit has no length limit, so each change cuts the text to
        // kGsmConnectMessageLength characters. Signals are blocked during the cut so that
        // setPlainText does not run this handler again, and the cursor is moved to the end because
        // setPlainText resets it.
        connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
            const QString text = memo->toPlainText();
            if (text.size() > kGsmConnectMessageLength) {
                QSignalBlocker block(memo);
                memo->setPlainText(text.left(kGsmConnectMessageLength));
                memo->moveCursor(QTextCursor::End);
            }
        });
    }
    cb_Receive_Message_by_GPRS = List(receiving, "cb_Receive_Message_by_GPRS",
                                      kGsmHelpReceiveByGprs, GsmItems::kReceiveByGprs);
    receivingRow(cb_Receive_Message_by_GPRS, "lb_Receive_Message_by_GPRS",
                 "Receive Message by GPRS", kGsmHelpReceiveByGprs, kGsmLineReceiveByGprs);
    items(cb_Receive_Message_by_GPRS, kGsmLineOffOnItems);
    // Index 1 is GPRS and index 0 is SMS, matching c.alerting in ReadControls and WriteControls.
    // The GPRS panel is still placed first on screen.
    alertPanels_[1] = BuildAlertPanel(receiving, "GPRS");
    r->addWidget(alertPanels_[1].box, row++, 0, 1, 2);
    cb_Receive_Message_by_SMS =
        List(receiving, "cb_Receive_Message_by_SMS", kGsmHelpReceiveBySms, GsmItems::kReceiveBySms);
    receivingRow(cb_Receive_Message_by_SMS, "lb_Receive_Message_by_SMS", "Receive Message by SMS",
                 kGsmHelpReceiveBySms, -1);
    alertPanels_[0] = BuildAlertPanel(receiving, "SMS");
    r->addWidget(alertPanels_[0].box, row++, 0, 1, 2);
    cb_GPRS_Message_Format = List(receiving, "cb_GPRS_Message_Format", kGsmHelpGprsMessageFormat,
                                  GsmItems::kMessageFormat);
    receivingRow(cb_GPRS_Message_Format, "lb_GPRS_Message_Format", "GPRS Message Format",
                 kGsmHelpGprsMessageFormat, -1);
    // Tag 0 gives this list no help entry. SetUpOnce hides it and its label.
    cb_GPRS_Connect_Message_Format =
        List(receiving, "cb_GPRS_Connect_Message_Format", 0, GsmItems::kConnectFormat);
    receivingRow(cb_GPRS_Connect_Message_Format, "lb_GPRS_Connect_Message_Format",
                 "GPRS Connect Message Format", 0, -1);
    grid->addWidget(receiving, 0, 1, 4, 1);
    // ApplyView shows or hides these three widgets together, following view.messageReceiving.
    messageReceivingControls_ = {gb_GPRS_Server_Redundancy, gb_GPRS_Received_Server, receiving};

    auto* outOfRange = new QWidget(tab);
    auto* o = new QGridLayout(outOfRange);
    cb_Out_Of_GPRS_Range_Enable =
        List(outOfRange, "cb_Out_Of_GPRS_Range_Enable", kGsmHelpOutOfGprsRange, GsmItems::kNoYes);
    rowOf(o, 0, QStringLiteral("lb_Out_Of_GPRS_Range_Enable"), "Out Of GPRS Range",
          kGsmHelpOutOfGprsRange, -1, cb_Out_Of_GPRS_Range_Enable);
    // Range is 0 to 15, with 3 as the design value.
    cs_Out_Of_GPRS_Counter =
        Spin(outOfRange, "cs_Out_Of_GPRS_Counter", 0, 15, 3, kGsmHelpOutOfGprsRange);
    rowOf(o, 1, QStringLiteral("lb_Out_Of_GPRS_Counter"), "Out Of GPRS Counter",
          kGsmHelpOutOfGprsRange, -1, cs_Out_Of_GPRS_Counter);
    grid->addWidget(outOfRange, 3, 0);
    grid->setRowStretch(4, 1);
    return tab;
}

QWidget* TFrameGsm::BuildManufactoryTab() {
    auto* tab = Named(new QWidget, QStringLiteral("ts_GSM_Manufactory"));
    auto* grid = new QGridLayout(tab);
    // Labels on this tab get no help tag. Only the line decides whether a caption is registered.
    auto rowOf = [this](QGridLayout* layout, int row, const char* labelName, const char* text,
                        int line, QWidget* control) {
        auto* l = Named(new QLabel(QString::fromLatin1(text), control->parentWidget()),
                        QLatin1String(labelName));
        if (line >= 0) captions_.emplace_back(line, [l](const QString& t) { l->setText(t); });
        layout->addWidget(l, row, 0);
        layout->addWidget(control, row, 1);
    };
    cb_cpbGsc_SMS_Format = List(tab, "cb_cpbGsc_SMS_Format", 0, GsmItems::kSmsFormat);
    rowOf(grid, 0, "lb_cpbGsc_SMS_Format", "GSM Message ACK Data Format", kGsmLineSmsFormat,
          cb_cpbGsc_SMS_Format);
    for (int i = 0; i < 2; ++i)
        captions_.emplace_back(kGsmLineSmsFormatItems + i, [this, i](const QString& t) {
            cb_cpbGsc_SMS_Format->setItemText(i, t);
        });
    // Takes one character or none, and any character except the control codes 0x00 to 0x1F.
    // SetUpOnce hides this edit and its label.
    ed_cpbFma_GSM_ACK_Leading_Code =
        Edit(tab, "ed_cpbFma_GSM_ACK_Leading_Code", 1, 0, "[^\\x00-\\x1F]?");
    rowOf(grid, 1, "lb_cpbFma_GSM_ACK_Leading_Code", "GSM ACK Protocol Delimiter Code",
          kGsmLineAckDelimiterCode, ed_cpbFma_GSM_ACK_Leading_Code);
    cb_cpbGss_GSM_Service_Active_ACK_Path =
        List(tab, "cb_cpbGss_GSM_Service_Active_ACK_Path", 0, GsmItems::kSmsGprs);
    rowOf(grid, 2, "lb_cpbGss_GSM_Service_Active_ACK_Path", "GSM Service ACK Path", -1,
          cb_cpbGss_GSM_Service_Active_ACK_Path);
    cb_cpbGsc_NewDtrPinDefine_Enable =
        List(tab, "cb_cpbGsc_NewDtrPinDefine_Enable", 0, GsmItems::kDtrPin);
    rowOf(grid, 3, "lb_cpbGsc_NewDtrPinDefine_Enable",
          "GSM Module DTR Control PIN Selection Option", -1, cb_cpbGsc_NewDtrPinDefine_Enable);

    // This group is built without a title and gets no caption. SetUpOnce hides it.
    gb_GSM_Password = Named(new QGroupBox(tab), QStringLiteral("gb_GSM_Password"));
    auto* password = new QGridLayout(gb_GSM_Password);
    ed_cpbGsc_Password =
        Edit(gb_GSM_Password, "ed_cpbGsc_Password", kGsmPasswordLength, 0, "[A-Za-z0-9 ]*");
    ed_cpbGsc_Password->setEchoMode(QLineEdit::Password);
    // The text is masked and upper-cased while typing. The validator also accepts lower case, and
    // the handler then converts it at once.
    UpperCase(ed_cpbGsc_Password);
    rowOf(password, 0, "lb_cpbGsc_Password", "GSM Password", kGsmLineGsmPassword,
          ed_cpbGsc_Password);
    cb_cpbGsc_Freq_Band = List(gb_GSM_Password, "cb_cpbGsc_Freq_Band", 0, GsmItems::kFrequencyBand);
    rowOf(password, 1, "lb_cpbGsc_Freq_Band", "GSM Frequency Band Selection", kGsmLineFrequencyBand,
          cb_cpbGsc_Freq_Band);
    grid->addWidget(gb_GSM_Password, 4, 0, 1, 2);

    gb_Manufactory_Parameter =
        Named(new QGroupBox(QStringLiteral("Manufactory Parameter Setting"), tab),
              QStringLiteral("gb_Manufactory_Parameter"));
    captions_.emplace_back(kGsmLineManufactoryGroup,
                           [this](const QString& t) { gb_Manufactory_Parameter->setTitle(t); });
    auto* timers = new QGridLayout(gb_Manufactory_Parameter);
    // All five timers use tag 0, so none of these spins has a help entry.
    cs_cpbGsc_Check_Sys_Reg_Time_Out =
        Spin(gb_Manufactory_Parameter, "cs_cpbGsc_Check_Sys_Reg_Time_Out", 1, 255, 15, 0);
    cs_cpbGsc_Pin_Code_Err_Time_Out =
        Spin(gb_Manufactory_Parameter, "cs_cpbGsc_Pin_Code_Err_Time_Out", 1, 15, 5, 0);
    cs_cpbGsc_Dial_Phone_Time_Out_Cnt =
        Spin(gb_Manufactory_Parameter, "cs_cpbGsc_Dial_Phone_Time_Out_Cnt", 1, 15, 1, 0);
    cs_cpbGsc_SMS_Tx_Time_Out_Cnt =
        Spin(gb_Manufactory_Parameter, "cs_cpbGsc_SMS_Tx_Time_Out_Cnt", 1, 15, 1, 0);
    cs_cpbGsc_Idle_Auto_Turn_Off_GSM_Time =
        Spin(gb_Manufactory_Parameter, "cs_cpbGsc_Idle_Auto_Turn_Off_GSM_Time", 1, 15, 1, 0);
    const char* const timerLabels[][2] = {
        {"lb_cpbGsc_Check_Sys_Reg_Time_Out", "GSM Service Registered Timeout Time"},
        {"lb_cpbGsc_Pin_Code_Err_Time_Out", "SIM Card PIN Code Error Response Timeout"},
        {"lb_cpbGsc_Dial_Phone_Time_Out_Cnt", "Dial Phone Timeout Time"},
        {"lb_cpbGsc_SMS_Tx_Time_Out_Cnt", "SMS Message Transmitted Timeout Time"},
        {"lb_cpbGsc_Idle_Auto_Turn_Off_GSM_Time", "Idle Auto Turn Off GSM Module Time"}};
    QSpinBox* const timerSpins[] = {
        cs_cpbGsc_Check_Sys_Reg_Time_Out, cs_cpbGsc_Pin_Code_Err_Time_Out,
        cs_cpbGsc_Dial_Phone_Time_Out_Cnt, cs_cpbGsc_SMS_Tx_Time_Out_Cnt,
        cs_cpbGsc_Idle_Auto_Turn_Off_GSM_Time};
    // The captions come from five consecutive lines, starting at kGsmLineManufactoryTimers.
    for (int i = 0; i < 5; ++i)
        rowOf(timers, i, timerLabels[i][0], timerLabels[i][1], kGsmLineManufactoryTimers + i,
              timerSpins[i]);
    grid->addWidget(gb_Manufactory_Parameter, 5, 0, 1, 2);

    gb_POCSAG_Protocol = Named(new QGroupBox(QStringLiteral("GSM POCSAG Protocol Setting"), tab),
                               QStringLiteral("gb_POCSAG_Protocol"));
    captions_.emplace_back(kGsmLinePocsagProtocolGroup,
                           [this](const QString& t) { gb_POCSAG_Protocol->setTitle(t); });
    auto* pocsag = new QGridLayout(gb_POCSAG_Protocol);
    cb_cpfFma_Uni_Msg_Type1_Disabled =
        List(gb_POCSAG_Protocol, "cb_cpfFma_Uni_Msg_Type1_Disabled", 0, GsmItems::kUniMessage);
    rowOf(pocsag, 0, "lb_cpfFma_Uni_Msg_Type1_Disabled", "GSM Message ACK On/Off",
          kGsmLineUniMessageOnOff, cb_cpfFma_Uni_Msg_Type1_Disabled);
    ed_cpbFma_Uni_Msg_Type1_Subheader =
        Edit(gb_POCSAG_Protocol, "ed_cpbFma_Uni_Msg_Type1_Subheader", kGsmSubheaderLength, 0);
    rowOf(pocsag, 1, "lb_cpbFma_Uni_Msg_Type1_Subheader", "GSM Message ACK Subheader",
          kGsmLineUniMessageSubheader, ed_cpbFma_Uni_Msg_Type1_Subheader);
    // Read-only mirror that shows the subheader in the form SubheaderHex returns. It is updated on
    // each subheader change and in WriteControls.
    ed_Uni_Msg_Type1_Subheader_Hex =
        Named(new QLineEdit(gb_POCSAG_Protocol), QStringLiteral("ed_Uni_Msg_Type1_Subheader_Hex"));
    ed_Uni_Msg_Type1_Subheader_Hex->setReadOnly(true);
    pocsag->addWidget(ed_Uni_Msg_Type1_Subheader_Hex, 1, 2);
    grid->addWidget(gb_POCSAG_Protocol, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);
    return tab;
}

void TFrameGsm::ConnectEvents() {
    // These lists change what ApplyView derives, so any index change redraws the view. During
    // WriteControls their signals are blocked, and WriteControls calls ApplyView itself at the
    // end.
    auto reapply = [this] { ApplyView(); };
    for (QComboBox* box :
         {cb_cpbGss_GPRS_Enable, cb_GPRS_Server_Redundancy_Function,
          cb_GSM_ACK_Server_Redundancy_Function, cb_GSM_CAN_Message_ACK_Function,
          cb_GPRSReceiveAliveMessage, cb_cpbDlc_Relay_Auto_ACK_Enable, cb_Power_Off_Ack,
          cb_OnOff_Duty_Ack, cb_Receive_Message_by_GPRS, cb_cpbGss_GPRS_Server_Total_Retry})
        connect(box, &QComboBox::currentIndexChanged, this, reapply);

    // activated fires only for a user's choice, not for setCurrentIndex, so writing the controls
    // does not run this rule. Of the rules' result, only an emptied context is written back.
    connect(cb_cpfUif_Emergency_ACK_Message_Option, &QComboBox::activated, this, [this](int i) {
        GsmValues c = ReadControls();
        GsmRules::EmergencyOptionChanged(c, i);
        // The edit is cleared only when the rules emptied the context and the edit still shows
        // text.
        if (c.emergencyContextText.empty() && !ed_cpbGss_Emergency_ACK_Context->text().isEmpty())
            ed_cpbGss_Emergency_ACK_Context->clear();
        ApplyView();
    });
    // ReadControls already holds the new index, so c is given the remembered previous function for
    // the rules to compare with i. manualAckFunction_ then moves to i.
    connect(cb_Manual_ACK_Timeout_Function, &QComboBox::activated, this, [this](int i) {
        GsmValues c = ReadControls();
        c.manualAckFunction = manualAckFunction_;
        GsmRules::ManualAckFunctionChanged(c, i);
        manualAckFunction_ = i;
        // Put records the time the rules chose. Signals are not blocked here, so the time handler
        // below also runs if the value changes.
        Put(cs_Manual_ACK_Timeout_Time, c.manualAckTime);
        ApplyView();
    });
    // The rules may change the minutes. setValue with the changed value emits valueChanged again,
    // and this stops once the rules return what the spin shows.
    connect(cs_Manual_ACK_Timeout_Time, &QSpinBox::valueChanged, this, [this](int minutes) {
        GsmValues c = ReadControls();
        GsmRules::ManualAckTimeChanged(c, minutes);
        if (c.manualAckTime != minutes) cs_Manual_ACK_Timeout_Time->setValue(c.manualAckTime);
    });
    for (QLineEdit* edit : leadingCodeEdits_) {
        // The rules may clear flags because of the changed codes. Checks are only cleared here,
        // never set, and ApplyView then enables or disables each row.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            GsmValues c = ReadControls();
            GsmRules::LeadingCodeChanged(c);
            for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r)
                for (std::size_t f = 0; f < 3; ++f)
                    if (!c.ackFlag[r][f]) ackChecks_[r][f]->setChecked(false);
            ApplyView();
        });
    }
    // The text is converted to Latin-1 for SubheaderHex. setText also triggers this handler, but
    // WriteControls blocks it and sets the mirror itself.
    connect(ed_cpbFma_Uni_Msg_Type1_Subheader, &QLineEdit::textChanged, this,
            [this](const QString& t) {
                ed_Uni_Msg_Type1_Subheader_Hex->setText(
                    QString::fromStdString(GsmRules::SubheaderHex(Std(t))));
            });
    // The check only switches the echo mode. The value that is read and stored is the same either
    // way.
    connect(ck_Show_Pin_Code, &QCheckBox::toggled, this, [this](bool show) {
        ed_cpbGsc_Pin_Code->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(ck_Show_GPRS_Password, &QCheckBox::toggled, this, [this](bool show) {
        ed_cpbGss_GPRS_Password->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    });

    // Leaving an edit corrects it; a failed check keeps the focus there while it stays on the
    // page (a move to another page is checked by the store).
    connect(ed_cpbGsc_Msg_PagerID, &QLineEdit::editingFinished, this, [this] {
        GsmValues c = ReadControls();
        const int code = GsmRules::PagerIdLeft(c);
        // Code 1 means success. Only then is a pager ID the rules changed written back to the
        // edit.
        if (code == 1 && L1(c.pagerId) != ed_cpbGsc_Msg_PagerID->text())
            ed_cpbGsc_Msg_PagerID->setText(L1(c.pagerId));
        LeaveCheck(code, ed_cpbGsc_Msg_PagerID);
    });
    connect(ed_cpbGsc_Pin_Code, &QLineEdit::editingFinished, this,
            [this] { LeaveCheck(GsmRules::PinLeft(ReadControls()), ed_cpbGsc_Pin_Code); });
    connect(ed_cpbGss_SMS_Phone_Number, &QLineEdit::editingFinished, this, [this] {
        GsmValues c = ReadControls();
        GsmRules::SmsNumberLeft(c);
        // The comparison uses Got, so an untouched edit is rewritten only when the rules return a
        // number other than the one it was given.
        if (L1(c.smsNumber) != Got(ed_cpbGss_SMS_Phone_Number))
            ed_cpbGss_SMS_Phone_Number->setText(L1(c.smsNumber));
    });
    for (QLineEdit* address : addressEdits_) {
        connect(address, &QLineEdit::editingFinished, this, [this] {
            GsmValues c = ReadControls();
            GsmRules::AddressLeft(c);
            // Leaving any address edit corrects all of them, because the rules return every
            // address at once.
            for (std::size_t i = 0; i < kGsmAddressCount; ++i)
                if (L1(c.address[i]) != Got(addressEdits_[i]))
                    addressEdits_[i]->setText(L1(c.address[i]));
        });
    }
    for (QLineEdit* port : portEdits_) {
        connect(port, &QLineEdit::editingFinished, this, [this] {
            const GsmStoreResult r = rules_.PortLeft(ReadControls());
            // On failure the focus goes to the port that rules_ names by focusIndex, which may
            // differ from the port just left.
            LeaveCheck(r.code,
                       r.code == 1 ? nullptr : portEdits_[static_cast<std::size_t>(r.focusIndex)]);
        });
    }
}

// Does nothing for code 1 or a null edit. Otherwise it shows the code's message and puts the focus
// back on the edit.
void TFrameGsm::LeaveCheck(int code, QWidget* edit) {
    if (code == 1 || !edit) return;
    // The message appears only while the focus widget is inside this frame and the frame is
    // visible.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus) || !isVisible()) return;
    host_.Messages().ShowCodeMessage(code, MessageStyle::Error);
    edit->setFocus();
}

bool TFrameGsm::MessageReceiving() const {
    // The General page's own value while it is open, so that a change there shows at once.
    if (auto* general = dynamic_cast<TFrameGeneral*>(host_.Page(PageKind::General)))
        return general->Rules().Values().gsmMessageReceive == 1;
    // When no General page is open, the value comes from the flag TakeSettings kept.
    return takenMessageReceiving_;
}

// Hides the manufactory tab, three groups and five controls with their labels, then selects the
// first tab.
void TFrameGsm::SetUpOnce() {
    pageControl_->setTabVisible(4, false);
    gb_GSM_Password->setVisible(false);
    gb_Manufactory_Parameter->setVisible(false);
    gb_POCSAG_Protocol->setVisible(false);
    for (QWidget* w :
         {static_cast<QWidget*>(ed_cpbFma_GSM_ACK_Leading_Code),
          static_cast<QWidget*>(cb_Power_Off_Ack), static_cast<QWidget*>(cb_OnOff_Duty_Ack),
          static_cast<QWidget*>(cb_GPRS_Connect_Message_Format),
          static_cast<QWidget*>(ed_cpbGss_Cell_Phone_Number)}) {
        w->setVisible(false);
        // Example: "ed_cpbGss_Cell_Phone_Number" gives "lb_cpbGss_Cell_Phone_Number". A label that
        // does not follow this rule stays shown.
        const QString labelName = QStringLiteral("lb_") + w->objectName().mid(3);
        if (auto* l = findChild<QLabel*>(labelName)) l->setVisible(false);
    }
    pageControl_->setCurrentIndex(0);
}

void TFrameGsm::FillFolderLists() {
    // Each item pairs a folder number with its text. The number goes into the item's data, so a
    // folder is chosen by number, not by position.
    const auto items = rules_.FolderItems();
    for (AlertPanel& panel : alertPanels_) {
        QSignalBlocker block(panel.folder);
        // Clearing loses the selection. WriteControls sets it again by data after this call.
        panel.folder->clear();
        for (const auto& [folder, text] : items) panel.folder->addItem(L1(text), folder);
    }
}

// Collects the controls into a GsmValues. Text and spin values go through Got, so untouched
// controls give back what WriteControls put, while lists give their current index.
GsmValues TFrameGsm::ReadControls() const {
    // Starts from the stored values, so any field not read from a control here keeps its stored
    // value.
    GsmValues c = rules_.Values();
    c.pagerId = Std(Got(ed_cpbGsc_Msg_PagerID));
    c.identityOption = cb_cpbGss_GSM_ACK_ID_Options->currentIndex();
    c.pinCode = Std(Got(ed_cpbGsc_Pin_Code));
    c.smsNumber = Std(Got(ed_cpbGss_SMS_Phone_Number));
    c.cellNumber = Std(Got(ed_cpbGss_Cell_Phone_Number));
    c.emergencyOption = cb_cpfUif_Emergency_ACK_Message_Option->currentIndex();
    c.emergencyContextText = U16(Got(ed_cpbGss_Emergency_ACK_Context));
    c.emergencyPath = cb_cpbGss_Emergency_ACK_Send_Path->currentIndex();
    c.ackTimeout = Got(cs_cpbGss_Max_ACK_Timeout_Timer);
    c.ackFormat = Std(Got(ed_cpbGss_GSM_ACK_Format));
    c.dummyDuration = Got(cs_cpbFma_OTA_Dummy_Max_Period_Timer);
    c.dummyInterval = Got(cs_cpbFma_OTA_Dummy_Min_Period_Timer);
    c.dummyOutCount = Got(cs_cpbPfc_OTA_Dummy_Out_Range_Cnt);
    c.dummyInCount = Got(cs_cpbPfc_OTA_Dummy_In_Range_Cnt);
    c.dummyAck = cb_cpbFma_Dummy_Msg_ACK_Enable->currentIndex();
    c.manualAckFunction = cb_Manual_ACK_Timeout_Function->currentIndex();
    c.manualAckTime = Got(cs_Manual_ACK_Timeout_Time);
    c.ackRedundancy = cb_GSM_ACK_Server_Redundancy_Function->currentIndex();
    for (std::size_t i = 0; i < kGsmAddressCount; ++i) {
        c.address[i] = Std(Got(addressEdits_[i]));
        c.port[i] = Std(Got(portEdits_[i]));
    }
    c.relayStatusReport = cb_cpbDlc_Relay_Auto_ACK_Enable->currentIndex();
    c.oneButtonAck = cb_SwitchToAckOptionsAfterReadingMessage->currentIndex();
    c.ackWithString = cb_cpbGss_ACK_With_String->currentIndex();
    c.spaceMark = Std(Got(ed_GSM_ACK_Delimiter));
    c.manualAckPopup = cb_Manual_ACK_Win_Enable->currentIndex();
    c.powerOffAck = cb_Power_Off_Ack->currentIndex();
    c.onOffDutyAck = cb_OnOff_Duty_Ack->currentIndex();
    for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r) {
        c.leadingCode[r] = Std(Got(leadingCodeEdits_[r]));
        for (std::size_t f = 0; f < 3; ++f) c.ackFlag[r][f] = ackChecks_[r][f]->isChecked();
        c.ackPath[r] = ackPathLists_[r]->currentIndex();
    }
    c.canAck = cb_GSM_CAN_Message_ACK_Function->currentIndex();
    c.canPath = cb_GSM_CAN_Message_Transmitted_Path->currentIndex();
    for (std::size_t i = 0; i < kGsmCanMessages; ++i) c.canMessage[i] = Std(Got(canEdits_[i]));
    c.gprsEnable = cb_cpbGss_GPRS_Enable->currentIndex();
    c.apn = Std(Got(ed_cpbGss_GPRS_APN));
    c.apnName = Std(Got(ed_cpbGss_GPRS_Name));
    c.apnUser = Std(Got(ed_cpbGss_GPRS_Username));
    c.apnPassword = Std(Got(ed_cpbGss_GPRS_Password));
    c.gprsRedundancy = cb_GPRS_Server_Redundancy_Function->currentIndex();
    c.totalRetry = cb_cpbGss_GPRS_Server_Total_Retry->currentIndex();
    c.signalCheckTime = Got(cs_GPRS_Received_Signal_Check_Time);
    c.aliveEnable = cb_GPRSReceiveAliveMessage->currentIndex();
    c.aliveInterval = Got(cs_GPRS_Received_Alive_Message_Interval);
    c.messageIdType = cb_GPRS_Received_Message_ID_Type->currentIndex();
    c.inRangeFunction = cb_In_Range_RX_GPRS_Function->currentIndex();
    c.inRangeInterval = cb_In_Range_RX_GPRS_Interval->currentIndex();
    c.inRangeDuration = cb_In_Range_RX_GPRS_Duration->currentIndex();
    c.outRangeEnable = cb_cpbUif_OutRange_GPRS_Period_Enable->currentIndex();
    c.outRangeInterval = cb_cpbUif_OutRange_GPRS_Period_Interval->currentIndex();
    c.outRangeDuration = cb_cpbUif_OutRange_GPRS_Preiod_Duration->currentIndex();
    c.txConnect = cb_GPRSReceiveTXConnectMessage->currentIndex();
    c.txDisconnect = cb_GPRSReceiveTXDisconnectMessage->currentIndex();
    c.connectMessage = Std(Got(re_GPRS_Connect_Message));
    c.disconnectMessage = Std(Got(re_GPRS_Connect_Disconnect_Message));
    c.receiveByGprs = cb_Receive_Message_by_GPRS->currentIndex();
    c.receiveBySms = cb_Receive_Message_by_SMS->currentIndex();
    for (std::size_t k = 0; k < kGsmAlertSourceCount; ++k) {
        const AlertPanel& p = alertPanels_[k];
        GsmAlerting& a = c.alerting[k];
        // The folder value is the item's data. If the list holds folders 2 and 5 and the second
        // item is chosen, the value is 5; with no selection it is -1.
        a.folder = p.folder->currentIndex() < 0 ? -1 : p.folder->currentData().toInt();
        a.priority = p.priority->isChecked();
        a.escalating = p.escalating->isChecked();
        a.fixAlert = p.fixAlert->isChecked();
        a.vibrationInterval = p.vibration->isChecked();
        a.alertMode = p.alertMode->currentIndex();
        a.alertPattern = p.alertPattern->currentIndex();
        a.backlight = p.backlight->currentIndex();
    }
    c.gprsMessageFormat = cb_GPRS_Message_Format->currentIndex();
    c.connectMessageFormat = cb_GPRS_Connect_Message_Format->currentIndex();
    c.outOfGprsRange = cb_Out_Of_GPRS_Range_Enable->currentIndex();
    c.outOfGprsCounter = Got(cs_Out_Of_GPRS_Counter);
    c.smsFormat = cb_cpbGsc_SMS_Format->currentIndex();
    c.delimiterCode = Std(Got(ed_cpbFma_GSM_ACK_Leading_Code));
    c.serviceAckPath = cb_cpbGss_GSM_Service_Active_ACK_Path->currentIndex();
    c.dtrPin = cb_cpbGsc_NewDtrPinDefine_Enable->currentIndex();
    c.gsmPassword = Std(Got(ed_cpbGsc_Password));
    c.frequencyBand = cb_cpbGsc_Freq_Band->currentIndex();
    c.checkSysRegTimeout = Got(cs_cpbGsc_Check_Sys_Reg_Time_Out);
    c.pinErrorTimeout = Got(cs_cpbGsc_Pin_Code_Err_Time_Out);
    c.dialTimeout = Got(cs_cpbGsc_Dial_Phone_Time_Out_Cnt);
    c.smsTxTimeout = Got(cs_cpbGsc_SMS_Tx_Time_Out_Cnt);
    c.idleTurnOff = Got(cs_cpbGsc_Idle_Auto_Turn_Off_GSM_Time);
    c.uniMessageDisabled = cb_cpfFma_Uni_Msg_Type1_Disabled->currentIndex();
    c.subheader = Std(Got(ed_cpbFma_Uni_Msg_Type1_Subheader));
    return c;
}

// Writes a GsmValues into the controls without firing their handlers, then recomputes the view.
void TFrameGsm::WriteControls(const GsmValues& c) {
    // Programmatic changes are not user events.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    // Blocks every descendant, labels and groups included. Each blocker restores the widget's
    // earlier blocking when the vector is cleared.
    for (QWidget* child : findChildren<QWidget*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(child));

    // Generated list items; each list then holds exactly these.
    auto fill = [](QComboBox* box, int count, int first, const char* unit) {
        // A list is rebuilt only when its count differs, so a list that already holds count items
        // keeps its texts. Example: first 3, count 4 and " min" give "3 min" to "6 min".
        if (box->count() == count) return;
        box->clear();
        for (int i = 0; i < count; ++i)
            box->addItem(QString::number(first + i) + QLatin1String(unit));
    };
    // These lists are filled before their values are put, because Put on an empty list shows no
    // item.
    fill(cb_In_Range_RX_GPRS_Interval, kGsmInRangeIntervalItems, 1, " min");
    fill(cb_In_Range_RX_GPRS_Duration, kGsmInRangeDurationItems, 1, " sec");
    fill(cb_cpbGss_GPRS_Server_Total_Retry, kGsmTotalRetryItems, 0, "");
    fill(cb_cpbUif_OutRange_GPRS_Period_Interval, kGsmOutRangeIntervalItems, 3, " min");
    fill(cb_cpbUif_OutRange_GPRS_Preiod_Duration, kGsmOutRangeDurationItems, 3, " sec");
    // The folder lists are refilled before the alert panels' folder values are set below.
    FillFolderLists();

    Put(ed_cpbGsc_Msg_PagerID, L1(c.pagerId));
    Put(cb_cpbGss_GSM_ACK_ID_Options, c.identityOption);
    Put(ed_cpbGsc_Pin_Code, L1(c.pinCode));
    Put(ed_cpbGss_SMS_Phone_Number, L1(c.smsNumber));
    Put(ed_cpbGss_Cell_Phone_Number, L1(c.cellNumber));
    Put(cb_cpfUif_Emergency_ACK_Message_Option, c.emergencyOption);
    Put(ed_cpbGss_Emergency_ACK_Context, FromU16(c.emergencyContextText));
    Put(cb_cpbGss_Emergency_ACK_Send_Path, c.emergencyPath);
    Put(cs_cpbGss_Max_ACK_Timeout_Timer, c.ackTimeout);
    Put(ed_cpbGss_GSM_ACK_Format, L1(c.ackFormat));
    Put(cs_cpbFma_OTA_Dummy_Max_Period_Timer, c.dummyDuration);
    Put(cs_cpbFma_OTA_Dummy_Min_Period_Timer, c.dummyInterval);
    Put(cs_cpbPfc_OTA_Dummy_Out_Range_Cnt, c.dummyOutCount);
    Put(cs_cpbPfc_OTA_Dummy_In_Range_Cnt, c.dummyInCount);
    Put(cb_cpbFma_Dummy_Msg_ACK_Enable, c.dummyAck);
    Put(cb_Manual_ACK_Timeout_Function, c.manualAckFunction);
    // Remembers the function as the previous value that the activated handler passes to the rules.
    manualAckFunction_ = c.manualAckFunction;
    Put(cs_Manual_ACK_Timeout_Time, c.manualAckTime);
    Put(cb_GSM_ACK_Server_Redundancy_Function, c.ackRedundancy);
    for (std::size_t i = 0; i < kGsmAddressCount; ++i) {
        Put(addressEdits_[i], L1(c.address[i]));
        Put(portEdits_[i], L1(c.port[i]));
    }
    Put(cb_cpbDlc_Relay_Auto_ACK_Enable, c.relayStatusReport);
    Put(cb_SwitchToAckOptionsAfterReadingMessage, c.oneButtonAck);
    Put(cb_cpbGss_ACK_With_String, c.ackWithString);
    Put(ed_GSM_ACK_Delimiter, L1(c.spaceMark));
    Put(cb_Manual_ACK_Win_Enable, c.manualAckPopup);
    Put(cb_Power_Off_Ack, c.powerOffAck);
    Put(cb_OnOff_Duty_Ack, c.onOffDutyAck);
    for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r) {
        Put(leadingCodeEdits_[r], L1(c.leadingCode[r]));
        // Flags are set with setChecked, because check boxes have no Put or Got.
        for (std::size_t f = 0; f < 3; ++f) ackChecks_[r][f]->setChecked(c.ackFlag[r][f]);
        Put(ackPathLists_[r], c.ackPath[r]);
    }
    Put(cb_GSM_CAN_Message_ACK_Function, c.canAck);
    Put(cb_GSM_CAN_Message_Transmitted_Path, c.canPath);
    for (std::size_t i = 0; i < kGsmCanMessages; ++i) Put(canEdits_[i], L1(c.canMessage[i]));
    Put(cb_cpbGss_GPRS_Enable, c.gprsEnable);
    Put(ed_cpbGss_GPRS_APN, L1(c.apn));
    Put(ed_cpbGss_GPRS_Name, L1(c.apnName));
    Put(ed_cpbGss_GPRS_Username, L1(c.apnUser));
    Put(ed_cpbGss_GPRS_Password, L1(c.apnPassword));
    Put(cb_GPRS_Server_Redundancy_Function, c.gprsRedundancy);
    Put(cb_cpbGss_GPRS_Server_Total_Retry, c.totalRetry);
    Put(cs_GPRS_Received_Signal_Check_Time, c.signalCheckTime);
    Put(cb_GPRSReceiveAliveMessage, c.aliveEnable);
    Put(cs_GPRS_Received_Alive_Message_Interval, c.aliveInterval);
    Put(cb_GPRS_Received_Message_ID_Type, c.messageIdType);
    Put(cb_In_Range_RX_GPRS_Function, c.inRangeFunction);
    Put(cb_In_Range_RX_GPRS_Interval, c.inRangeInterval);
    Put(cb_In_Range_RX_GPRS_Duration, c.inRangeDuration);
    Put(cb_cpbUif_OutRange_GPRS_Period_Enable, c.outRangeEnable);
    Put(cb_cpbUif_OutRange_GPRS_Period_Interval, c.outRangeInterval);
    Put(cb_cpbUif_OutRange_GPRS_Preiod_Duration, c.outRangeDuration);
    Put(cb_GPRSReceiveTXConnectMessage, c.txConnect);
    Put(cb_GPRSReceiveTXDisconnectMessage, c.txDisconnect);
    Put(re_GPRS_Connect_Message, L1(c.connectMessage));
    Put(re_GPRS_Connect_Disconnect_Message, L1(c.disconnectMessage));
    Put(cb_Receive_Message_by_GPRS, c.receiveByGprs);
    Put(cb_Receive_Message_by_SMS, c.receiveBySms);
    for (std::size_t k = 0; k < kGsmAlertSourceCount; ++k) {
        const AlertPanel& p = alertPanels_[k];
        const GsmAlerting& a = c.alerting[k];
        // findData gives -1 when the folder is not in the list. The list then shows no item, and
        // that reads back as -1.
        p.folder->setCurrentIndex(a.folder < 0 ? -1 : p.folder->findData(a.folder));
        p.priority->setChecked(a.priority);
        p.escalating->setChecked(a.escalating);
        p.fixAlert->setChecked(a.fixAlert);
        p.vibration->setChecked(a.vibrationInterval);
        Put(p.alertMode, a.alertMode);
        Put(p.alertPattern, a.alertPattern);
        Put(p.backlight, a.backlight);
    }
    Put(cb_GPRS_Message_Format, c.gprsMessageFormat);
    Put(cb_GPRS_Connect_Message_Format, c.connectMessageFormat);
    Put(cb_Out_Of_GPRS_Range_Enable, c.outOfGprsRange);
    Put(cs_Out_Of_GPRS_Counter, c.outOfGprsCounter);
    Put(cb_cpbGsc_SMS_Format, c.smsFormat);
    Put(ed_cpbFma_GSM_ACK_Leading_Code, L1(c.delimiterCode));
    Put(cb_cpbGss_GSM_Service_Active_ACK_Path, c.serviceAckPath);
    Put(cb_cpbGsc_NewDtrPinDefine_Enable, c.dtrPin);
    Put(ed_cpbGsc_Password, L1(c.gsmPassword));
    Put(cb_cpbGsc_Freq_Band, c.frequencyBand);
    Put(cs_cpbGsc_Check_Sys_Reg_Time_Out, c.checkSysRegTimeout);
    Put(cs_cpbGsc_Pin_Code_Err_Time_Out, c.pinErrorTimeout);
    Put(cs_cpbGsc_Dial_Phone_Time_Out_Cnt, c.dialTimeout);
    Put(cs_cpbGsc_SMS_Tx_Time_Out_Cnt, c.smsTxTimeout);
    Put(cs_cpbGsc_Idle_Auto_Turn_Off_GSM_Time, c.idleTurnOff);
    Put(cb_cpfFma_Uni_Msg_Type1_Disabled, c.uniMessageDisabled);
    Put(ed_cpbFma_Uni_Msg_Type1_Subheader, L1(c.subheader));
    // Set directly, because the subheader's textChanged handler is blocked at this point.
    ed_Uni_Msg_Type1_Subheader_Hex->setText(
        QString::fromStdString(GsmRules::SubheaderHex(c.subheader)));
    // Signals are released before ApplyView, whose enable and visibility states follow the values
    // just written.
    blockers.clear();
    ApplyView();
}

// Pushes the shared values to rules_, derives a view from the controls and applies its enable and
// show flags.
void TFrameGsm::ApplyView() {
    // The shared flag is refreshed on every call, because the General page can change it while
    // this page is open.
    shared_.messageReceiving = MessageReceiving();
    rules_.SetShared(shared_);
    // The view is derived from the controls as they are now, not from stored values, so unsaved
    // choices show their effect at once.
    const GsmView view = rules_.Derive(ReadControls());
    // Each label in this list is switched together with its control.
    for (QWidget* w : gprsParameterControls_) w->setEnabled(view.gprsParameters);
    auto both = [this](QWidget* control, bool enabled) {
        control->setEnabled(enabled);
        // Uses the same naming rule as SetUpOnce: "lb_" plus the control name after its
        // three-character prefix.
        const QString labelName = QStringLiteral("lb_") + control->objectName().mid(3);
        if (auto* l = findChild<QLabel*>(labelName)) l->setEnabled(enabled);
    };
    both(ed_cpbGss_Emergency_ACK_Context, view.emergencyContext);
    both(cs_Manual_ACK_Timeout_Time, view.manualAckTime);
    both(addressEdits_[kAddressSecondReceivedServer], view.secondReceivedServer);
    both(portEdits_[kPortSecondReceivedServer], view.secondReceivedServer);
    both(addressEdits_[kAddressSecondAckServer], view.secondAckServer);
    both(portEdits_[kPortSecondAckServer], view.secondAckServer);
    both(cb_GSM_CAN_Message_Transmitted_Path, view.canPath);
    both(cs_GPRS_Received_Alive_Message_Interval, view.aliveInterval);
    // Only the flag checks and the path list follow the row's state. The leading code edit is left
    // as it is.
    for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r) {
        for (QCheckBox* check : ackChecks_[r]) check->setEnabled(view.leadingCodeRow[r]);
        ackPathLists_[r]->setEnabled(view.leadingCodeRow[r]);
    }
    // The redundancy group, the received server group and the receiving panel appear and disappear
    // together.
    for (QWidget* w : messageReceivingControls_) w->setVisible(view.messageReceiving);
}

// Keeps the message-receiving flag for use when no General page is open, then lets rules_ take the
// settings.
void TFrameGsm::TakeSettings(const WorkingSettings& settings) {
    // Only the value 1 counts as on.
    takenMessageReceiving_ = settings.blockA.cpfQel_Support_GSM_Message_Receives == 1;
    rules_.TakeSettings(settings);
}

// Refreshes the shared flag before asking the rules for the values to show, so the view matches
// the General page.
void TFrameGsm::ShowValues() {
    shared_.messageReceiving = MessageReceiving();
    rules_.SetShared(shared_);
    WriteControls(rules_.Shown());
}

// Reads the controls, asks rules_ to store them and returns the result code, where 1 means stored.
int TFrameGsm::StoreValues() {
    shared_.messageReceiving = MessageReceiving();
    rules_.SetShared(shared_);
    GsmValues c = ReadControls();
    // c carries the control values as Got gives them, so untouched fields reach the rules in their
    // written form.
    const GsmStoreResult result = rules_.Store(c);
    if (result.code == 1) {
        // The controls now show the stored values, in their shown form.
        WriteControls(rules_.Shown());
        return 1;
    }
    QWidget* focus = nullptr;
    // Maps the rules' focus to a control. focusIndex must be a valid index into the array it
    // selects.
    switch (result.focus) {
        case GsmFocus::PagerId:
            focus = ed_cpbGsc_Msg_PagerID;
            break;
        case GsmFocus::PinCode:
            focus = ed_cpbGsc_Pin_Code;
            break;
        case GsmFocus::Address:
            focus = addressEdits_[static_cast<std::size_t>(result.focusIndex)];
            break;
        case GsmFocus::Port:
            focus = portEdits_[static_cast<std::size_t>(result.focusIndex)];
            break;
        case GsmFocus::LeadingCode:
            focus = leadingCodeEdits_[static_cast<std::size_t>(result.focusIndex)];
            break;
        case GsmFocus::None:
            break;
    }
    // The tab holding the control is selected first, so the control is visible when it takes the
    // focus.
    if (focus) {
        for (int t = 0; t < pageControl_->count(); ++t)
            if (pageControl_->widget(t)->isAncestorOf(focus)) pageControl_->setCurrentIndex(t);
        focus->setFocus();
    }
    // The caller shows the code's message.
    return result.code;
}

void TFrameGsm::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

// Publishes the stored leading codes, not the controls, so codes that were typed but not stored
// are not shared.
void TFrameGsm::PublishShared(SharedValues& shared) const {
    for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r)
        shared.ackLeadingCodes[r] = L1(rules_.Values().leadingCode[r]);
}

// Only the parts flagged in handed are copied, and the others keep earlier values. Names and codes
// become Latin-1 std::strings for the rules.
void TFrameGsm::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    if (Has(handed, SharedValue::CharacterSet)) shared_.characterSet = shared.characterSet;
    if (Has(handed, SharedValue::FolderEnable)) shared_.folderEnable = shared.folderEnable;
    if (Has(handed, SharedValue::FolderNames))
        for (std::size_t f = 0; f < kGsmFolderCount; ++f)
            shared_.folderNames[f] = Std(shared.folderNames[f]);
    if (Has(handed, SharedValue::FolderLeadingCodes))
        for (std::size_t f = 0; f < kGsmFolderCount; ++f)
            shared_.folderLeadingCodes[f] = Std(shared.folderLeadingCodes[f]);
    // The controls are not rewritten here. The new shared values reach the screen with the next
    // ShowValues or ApplyView.
    rules_.SetShared(shared_);
}

// Applies the page's captions from the language pack, then redraws the values.
void TFrameGsm::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    // When the page's language file loads, each registered setter gets the text of its line. An
    // empty text keeps the control's current caption.
    if (pack.LoadPage(captionFileName)) {
        for (const auto& [line, apply] : captions_) {
            const QString text = pack.Text(line);
            if (!text.isEmpty()) apply(text);
        }
    }
    // Runs whether or not the page loaded: when the language files are in order, the controls are
    // rewritten from the rules' shown values.
    if (pack.LanguageFilesOk()) ShowValues();
}

// Runs for the widgets BuildControls installed it on. On a mouse press, a positive help tag asks
// the host for its entry. The event is then passed on, so the widget still handles the press.
bool TFrameGsm::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    // A list shows its help when it opens.
    const bool opening = qobject_cast<QComboBox*>(watched) != nullptr && press;
    if (press || opening) {
        // A widget without the property reads 0, which shows no help.
        const int tag = watched->property(kTag).toInt();
        if (tag > 0) host_.ShowHelpEntry(tag);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
