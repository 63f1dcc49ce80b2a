/*
 * Builds a settings page of checkable trees, check boxes, lists, spin boxes and line edits, and
 * moves values between those controls and the FeaturesRules object in rules_. Any user change that
 * can affect other controls goes through Apply. Apply reads every control into a FeatureValues
 * record, lets a rule adjust it, and writes it back while signals are blocked, with rules_.Derive
 * deciding which controls are enabled or visible. The host pushes settings in with TakeSettings
 * and ShowValues, pulls them out with StoreValues and GiveSettings, and trades cross-page values
 * through PublishShared and ReceiveShared. Captions come from a language pack through the
 * captions_ table built with the controls, and an event filter turns mouse presses on tagged
 * controls into help entries.
 */
#include "pages/features/frame_feature.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "pages/alert/page_widgets.h"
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

// Thin wrapper so each list below takes its item texts from FeaturesRules by FeatureList value;
// the item order there defines the index each list stores.
const std::vector<std::string>& Items(FeatureList list) {
    return FeaturesRules::Items(list);
}

// Makes a named label with a bold font for section headings. This helper passes no help tag to
// Named, so a caller that wants one sets it itself, as the standby heading does.
QLabel* Heading(QWidget* parent, const char* name, const char* text) {
    auto* label = Named(new QLabel(QString::fromLatin1(text), parent), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Makes a named, tagged spin box limited to [low, high]; QSpinBox clamps any value set outside
// that range, including values written back from a stored record.
QSpinBox* Spin(QWidget* parent, const char* name, int tag, int low, int high) {
    auto* spin = Named(new QSpinBox(parent), name, tag);
    spin->setRange(low, high);
    return spin;
}

// FeatureValues keeps standby texts as std::u16string, so edit texts are converted here on the way
// in; WriteControls converts them back with QString::fromStdU16String.
std::u16string Utf16(const QString& text) {
    return text.toStdU16String();
}

}  // namespace

// BuildControls must run before ConnectEvents, because every connection there needs a widget
// pointer that BuildControls creates.
TFrameFeature::TFrameFeature(CodeplugPageHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameFeature"));
    BuildControls();
    ConnectEvents();
}

// Lays the page out in three columns of equal stretch and creates every control that ReadControls,
// WriteControls and ApplyView later touch by pointer. The caption table and the help tags are also
// set up here, so LoadCaptions and eventFilter depend on what this method registers.
void TFrameFeature::BuildControls() {
    auto* page = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    page->addLayout(left, 1);
    page->addLayout(middle, 1);
    page->addLayout(right, 1);

    // Each caption entry pairs a language-pack line with a setter that captures the widget;
    // LoadCaptions replays these pairs. The widgets are children of this page, so the captured
    // pointers stay valid as long as the page exists.
    auto caption = [this](int line, auto* widget) {
        captions_.emplace_back(line, [widget](const QString& t) { widget->setText(t); });
    };

    // Left: message prompts and standby prompts.
    vst1 = Named(new QTreeWidget(this), "vst1", kFeatureHelpShowMessagePrompt);
    // vst1 keeps a fixed shape of kPromptGroups groups with two options each. ReadControls,
    // WriteControls and LoadCaptions reach items by topLevelItem(g)->child(o) and rely on that
    // shape.
    vst1->setColumnCount(1);
    vst1->setHeaderLabel(QStringLiteral("Show Message Prompt"));
    for (int g = 0; g < kPromptGroups; ++g) {
        auto* group = new QTreeWidgetItem(vst1, {QStringLiteral("Prompt Group %1").arg(g + 1)});
        // Group rows can be selected but not checked; only option rows carry a check state, and
        // only those are read into prompts.
        group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        for (int o = 0; o < 2; ++o) {
            auto* option = new QTreeWidgetItem(group, {QStringLiteral("Option %1").arg(o + 1)});
            option->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            option->setCheckState(0, Qt::Unchecked);
        }
        // Groups start expanded so the options are visible without a click.
        group->setExpanded(true);
    }
    left->addWidget(vst1, 1);
    lb_standby_prompt = Heading(this, "lb_standby_prompt", "Standby Prompt");
    // Heading passes no tag, so the standby heading gets its help tag here; that tag also makes
    // the scan at the end of this method install the event filter on it.
    lb_standby_prompt->setProperty(page_widgets::kTag, kFeatureHelpStandbyPrompt);
    caption(kFeatureLineStandbyPromptHeading, lb_standby_prompt);
    left->addWidget(lb_standby_prompt);
    auto* standby = new QGridLayout;
    left->addLayout(standby);
    // The two arrays give one object name per line index; the loop below takes checkNames[i] and
    // editNames[i] for each of its kStandbyLines passes.
    const char* const checkNames[] = {"ck_cpfUif_Show_Standby_Prompt1",
                                      "ck_cpfUif_Show_Standby_Prompt2",
                                      "ck_cpfUif_Show_Standby_Prompt3"};
    const char* const editNames[] = {"ed_cpbUif_Standby_Prompt_Line_1",
                                     "ed_cpbUif_Standby_Prompt_Line_2",
                                     "ed_cpbUif_Standby_Prompt_Line_3"};
    for (int i = 0; i < kStandbyLines; ++i) {
        const auto n = static_cast<std::size_t>(i);
        ck_standby_[n] =
            Named(new QCheckBox(QStringLiteral("Standby Prompt Line %1").arg(i + 1), this),
                  checkNames[i], kFeatureHelpStandbyPrompt);
        // Standby caption lines are consecutive: line i uses kFeatureLineStandbyPromptLines + i.
        caption(kFeatureLineStandbyPromptLines + i, ck_standby_[n]);
        ed_standby_[n] = Named(new QLineEdit(this), editNames[i], kFeatureHelpStandbyPrompt);
        // This is the default limit; WriteControls recomputes it on each write so a longer stored
        // line fits.
        ed_standby_[n]->setMaxLength(kStandbyEditLength);
        standby->addWidget(ck_standby_[n], i, 0);
        standby->addWidget(ed_standby_[n], i, 1);
    }

    // Middle: the features and the settings with lists.
    vst2 = Named(new QTreeWidget(this), "vst2", kFeatureHelpFeatures);
    vst2->setColumnCount(1);
    // Features form a flat list with no expand decorations, one checkable item for each index
    // below kFeatureCount.
    vst2->setRootIsDecorated(false);
    vst2->setHeaderLabel(QStringLiteral("Features"));
    for (int i = 0; i < kFeatureCount; ++i) {
        auto* node = new QTreeWidgetItem(vst2, {QStringLiteral("Feature %1").arg(i + 1)});
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Unchecked);
    }
    middle->addWidget(vst2, 1);
    auto* settings = new QGridLayout;
    middle->addLayout(settings);
    // Shared by reference with addRow across all grids; it is reset to 0 before each new grid is
    // filled.
    int row = 0;
    // Puts a label and a control on the current row, adds a unit label in column 2 when one is
    // given, then moves to the next row. A negative line leaves the label out of the caption
    // table. The label is returned so callers that grey it in ApplyView can keep the pointer.
    auto addRow = [&](QGridLayout* grid, const char* labelName, const char* text, int line, int tag,
                      QWidget* control, const char* unit = nullptr) {
        auto* label = Named(new QLabel(QString::fromLatin1(text), this), labelName, tag);
        if (line >= 0) caption(line, label);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        if (unit) grid->addWidget(new QLabel(QString::fromLatin1(unit), this), row, 2);
        ++row;
        return label;
    };
    // ReadControls stores each list's current index, not its text, so changing the item order in
    // FeaturesRules changes the stored values.
    cb_cpfBlc_Normal_Backlight = List(this, "cb_cpfBlc_Normal_Backlight",
                                      kFeatureHelpPagerBacklight, Items(FeatureList::Backlight));
    addRow(settings, "lb_cpfBlc_Normal_Backlight", "Pager Backlight", kFeatureLinePagerBacklight,
           kFeatureHelpPagerBacklight, cb_cpfBlc_Normal_Backlight);
    cb_cpbUif_Backlight_Op_Control_Flag =
        List(this, "cb_cpbUif_Backlight_Op_Control_Flag", kFeatureHelpBacklightOpControl,
             Items(FeatureList::BacklightOp));
    addRow(settings, "lb_cpbUif_Backlight_Op_Control_Flag", "Backlight OP Control",
           kFeatureLineBacklightOpControl, kFeatureHelpBacklightOpControl,
           cb_cpbUif_Backlight_Op_Control_Flag);
    cb_cpbBlc_Backlight_Flash_Enable = List(this, "cb_cpbBlc_Backlight_Flash_Enable",
                                            kFeatureHelpBacklightFlash, Items(FeatureList::OffOn));
    addRow(settings, "lb_cpbBlc_Backlight_Flash_Enable", "Backlight Flash",
           kFeatureLineBacklightFlash, kFeatureHelpBacklightFlash,
           cb_cpbBlc_Backlight_Flash_Enable);
    cb_cpbFma_Max_Msgs_In_Folder = List(this, "cb_cpbFma_Max_Msgs_In_Folder",
                                        kFeatureHelpFolderMaxMsgs, Items(FeatureList::MaxMsgs));
    addRow(settings, "lb_cpbFma_Max_Msgs_In_Folder", "Folder Max Msgs", kFeatureLineFolderMaxMsgs,
           kFeatureHelpFolderMaxMsgs, cb_cpbFma_Max_Msgs_In_Folder);
    cb_cpbDis_Optimal_Contrast = List(this, "cb_cpbDis_Optimal_Contrast", kFeatureHelpLcdContrast,
                                      Items(FeatureList::Contrast));
    addRow(settings, "lb_cpbDis_Optimal_Contrast", "LCD Contrast", kFeatureLineLcdContrast,
           kFeatureHelpLcdContrast, cb_cpbDis_Optimal_Contrast);
    cb_cpfDis_Display_Format = List(this, "cb_cpfDis_Display_Format", kFeatureHelpDateFormat,
                                    Items(FeatureList::DateFormat));
    addRow(settings, "lb_cpfDis_Display_Format", "Date Format", kFeatureLineDateFormat,
           kFeatureHelpDateFormat, cb_cpfDis_Display_Format);
    cb_cpbBlc_Normal_Backlight_Duty =
        List(this, "cb_cpbBlc_Normal_Backlight_Duty", kFeatureHelpNormalBacklightDuty,
             Items(FeatureList::Seconds1To15));
    addRow(settings, "lb_cpbBlc_Normal_Backlight_Duty", "Normal Backlight Duty",
           kFeatureLineNormalBacklightDuty, kFeatureHelpNormalBacklightDuty,
           cb_cpbBlc_Normal_Backlight_Duty);
    cb_cpbUif_Saved_Window_Timeout =
        List(this, "cb_cpbUif_Saved_Window_Timeout", kFeatureHelpSavedWindowTimeout,
             Items(FeatureList::Seconds1To5));
    addRow(settings, "lb_cpbUif_Saved_Window_Timeout", "Saved Window Timeout",
           kFeatureLineSavedWindowTimeout, kFeatureHelpSavedWindowTimeout,
           cb_cpbUif_Saved_Window_Timeout);
    cb_cpbUif_State_Timeout = List(this, "cb_cpbUif_State_Timeout", kFeatureHelpMenuTimeout,
                                   Items(FeatureList::Seconds0To15));
    addRow(settings, "lb_cpbUif_State_Timeout", "Menu Timeout", kFeatureLineMenuTimeout,
           kFeatureHelpMenuTimeout, cb_cpbUif_State_Timeout);
    cb_cpbUif_Toolbar_Prompt_Timeout =
        List(this, "cb_cpbUif_Toolbar_Prompt_Timeout", kFeatureHelpToolBarPromptTimeout,
             Items(FeatureList::Seconds1To15));
    addRow(settings, "lb_cpbUif_Toolbar_Prompt_Timeout", "Tool Bar Prompt Timeout",
           kFeatureLineToolBarPromptTimeout, kFeatureHelpToolBarPromptTimeout,
           cb_cpbUif_Toolbar_Prompt_Timeout);
    cb_cpbIlc_Indicator_Led_Red_Cycle =
        List(this, "cb_cpbIlc_Indicator_Led_Red_Cycle", kFeatureHelpNewMessageLed,
             Items(FeatureList::LedCycle));
    addRow(settings, "lb_cpbIlc_Indicator_Led_Red_Cycle", "New Message LED Indicator Cycle",
           kFeatureLineNewMessageLed, kFeatureHelpNewMessageLed, cb_cpbIlc_Indicator_Led_Red_Cycle);
    cb_cpbIlc_Indicator_Led_Green_Cycle =
        List(this, "cb_cpbIlc_Indicator_Led_Green_Cycle", kFeatureHelpPagerStatusLed,
             Items(FeatureList::LedCycle));
    addRow(settings, "lb_cpbIlc_Indicator_Led_Green_Cycle", "Pager Status LED Indicator Cycle",
           kFeatureLinePagerStatusLed, kFeatureHelpPagerStatusLed,
           cb_cpbIlc_Indicator_Led_Green_Cycle);
    ed_cpbPsd_Fma_Rmm_Eot_Char =
        Named(new QLineEdit(this), "ed_cpbPsd_Fma_Rmm_Eot_Char", kFeatureHelpEndOfMessageChar);
    // The edit takes at most two characters, and the validator below accepts only hex digits and
    // '.'. Because the pattern ends in '*', an empty text also passes.
    ed_cpbPsd_Fma_Rmm_Eot_Char->setMaxLength(2);
    ed_cpbPsd_Fma_Rmm_Eot_Char->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f.]*")), ed_cpbPsd_Fma_Rmm_Eot_Char));
    addRow(settings, "lb_cpbPsd_Fma_Rmm_Eot_Char", "End Of Message Character",
           kFeatureLineEndOfMessageChar, kFeatureHelpEndOfMessageChar, ed_cpbPsd_Fma_Rmm_Eot_Char);
    // The items created here are replaced on every WriteControls from operationModeItems_, using
    // the count that Derive reports.
    cb_cpbUif_UI_Operation_Mode =
        List(this, "cb_cpbUif_UI_Operation_Mode", kFeatureHelpOperationMode,
             Items(FeatureList::OperationMode));
    lb_cpbUif_UI_Operation_Mode =
        addRow(settings, "lb_cpbUif_UI_Operation_Mode", "Operation Mode", kFeatureLineOperationMode,
               kFeatureHelpOperationMode, cb_cpbUif_UI_Operation_Mode);
    cb_cpbUif_Key_Lock_Enable =
        List(this, "cb_cpbUif_Key_Lock_Enable", kFeatureHelpKeyLock, Items(FeatureList::OffOn));
    addRow(settings, "lb_cpbUif_Key_Lock_Enable", "Key Lock", kFeatureLineKeyLock,
           kFeatureHelpKeyLock, cb_cpbUif_Key_Lock_Enable);
    // Auto key lock runs from 1 to 127, with "sec" as the unit label, so 0 cannot be entered.
    cs_cpbUif_Auto_Key_Lock_Time =
        Spin(this, "cs_cpbUif_Auto_Key_Lock_Time", kFeatureHelpAutoKeyLockTime, 1, 127);
    addRow(settings, "lb_cpbUif_Auto_Key_Lock_Time", "Auto Key Lock Time",
           kFeatureLineAutoKeyLockTime, kFeatureHelpAutoKeyLockTime, cs_cpbUif_Auto_Key_Lock_Time,
           "sec");
    cs_cpbUif_Read_Msg_State_Timeout =
        Spin(this, "cs_cpbUif_Read_Msg_State_Timeout", kFeatureHelpMessageMenuTimeout, 0, 255);
    addRow(settings, "lb_cpbUif_Read_Msg_State_Timeout", "Message Menu Timeout ",
           kFeatureLineMessageMenuTimeout, kFeatureHelpMessageMenuTimeout,
           cs_cpbUif_Read_Msg_State_Timeout, "sec");

    // Right: error correction, menu options, relay, POCSAG and the hidden settings.
    auto* correctionHeading = Heading(this, "lb_error_correction", "Message Error Correction");
    caption(kFeatureLineErrorCorrectionHeading, correctionHeading);
    right->addWidget(correctionHeading);
    auto* correction = new QGridLayout;
    right->addLayout(correction);
    // row restarts so the correction grid starts at its top row.
    row = 0;
    ck_cpfFma_Rmm_duplication =
        Named(new QCheckBox(QStringLiteral("Duplicate Message Detection"), this),
              "ck_cpfFma_Rmm_duplication", kFeatureHelpDuplicateDetection);
    caption(kFeatureLineDuplicateDetection, ck_cpfFma_Rmm_duplication);
    // Check boxes span all three columns so they sit above the label, control and unit rows.
    correction->addWidget(ck_cpfFma_Rmm_duplication, row++, 0, 1, 3);
    ck_cpfFma_Duplication_Recorrect =
        Named(new QCheckBox(QStringLiteral("Duplication Re-correct"), this),
              "ck_cpfFma_Duplication_Recorrect", kFeatureHelpDuplicationRecorrect);
    caption(kFeatureLineDuplicationRecorrect, ck_cpfFma_Duplication_Recorrect);
    correction->addWidget(ck_cpfFma_Duplication_Recorrect, row++, 0, 1, 3);
    cs_cpbFma_Seq_Lockout_Period = Spin(this, "cs_cpbFma_Seq_Lockout_Period",
                                        kFeatureHelpSequentialLockout, 0, kSeqLockoutMax);
    // The label is kept so ApplyView can grey it together with the spin box.
    lb_cpbFma_Seq_Lockout_Period =
        addRow(correction, "lb_cpbFma_Seq_Lockout_Period", "Sequential Lockout Period",
               kFeatureLineSequentialLockout, kFeatureHelpSequentialLockout,
               cs_cpbFma_Seq_Lockout_Period, "min");
    cb_cpbFma_Repeat_Allow_Error_CharNum =
        List(this, "cb_cpbFma_Repeat_Allow_Error_CharNum", kFeatureHelpErrorPercentage,
             Items(FeatureList::ErrorPercentage));
    lb_cpbFma_Repeat_Allow_Error_CharNum =
        addRow(correction, "lb_cpbFma_Repeat_Allow_Error_CharNum", "Percentage Of Error Characters",
               kFeatureLineErrorPercentage, kFeatureHelpErrorPercentage,
               cb_cpbFma_Repeat_Allow_Error_CharNum, "%");
    // Both notes are greyed together with the tolerance controls in ApplyView.
    notes_[0] =
        Named(new QLabel(QStringLiteral("(Set 0 to don't care this function)"), this), "lb_note1");
    caption(kFeatureLineDontCareNotes, notes_[0]);
    correction->addWidget(notes_[0], row++, 0, 1, 3);
    cs_cpwFma_Repeat_Allow_Match_CharNum = Spin(this, "cs_cpwFma_Repeat_Allow_Match_CharNum",
                                                kFeatureHelpMaxToleratedDuplicates, 0, 65535);
    lb_cpwFma_Repeat_Allow_Match_CharNum =
        addRow(correction, "lb_cpwFma_Repeat_Allow_Match_CharNum",
               "Max. Tolerated Duplicate Characters ", kFeatureLineMaxToleratedDuplicates,
               kFeatureHelpMaxToleratedDuplicates, cs_cpwFma_Repeat_Allow_Match_CharNum);
    notes_[1] =
        Named(new QLabel(QStringLiteral("(Set 0 to don't care this function)"), this), "lb_note2");
    caption(kFeatureLineDontCareNotes + 1, notes_[1]);
    correction->addWidget(notes_[1], row++, 0, 1, 3);

    auto* menuHeading = Heading(this, "lb_menu_options", "Menu Options");
    caption(kFeatureLineMenuOptionsHeading, menuHeading);
    right->addWidget(menuHeading);
    // Adds a tagged check box straight into the right column. Unlike addRow, it registers a
    // caption entry for any line value.
    auto check = [&](QCheckBox*& box, const char* name, const char* text, int line, int tag) {
        box = Named(new QCheckBox(QString::fromLatin1(text), this), name, tag);
        caption(line, box);
        right->addWidget(box);
    };
    check(ck_cpfUif_On_Off_Duty_Option, "ck_cpfUif_On_Off_Duty_Option", "ON / OFF Duty Menu",
          kFeatureLineOnOffDutyMenu, kFeatureHelpOnOffDutyMenu);
    check(ck_cpfUif_Self_Prgm_Option, "ck_cpfUif_Self_Prgm_Option", "Self Programming Menu",
          kFeatureLineSelfProgrammingMenu, kFeatureHelpSelfProgrammingMenu);
    check(ck_cpfUif_Alert_Setting_Option, "ck_cpfUif_Alert_Setting_Option", "Alert Setting Menu",
          kFeatureLineAlertSettingMenu, kFeatureHelpAlertSettingMenu);
    // Tag 0 means eventFilter never shows help for this box; SetUpOnce also hides it.
    check(ck_cpfUif_Today_Option, "ck_cpfUif_Today_Option", "Today Menu", kFeatureLineTodayMenu, 0);
    check(ck_cpfUif_Universal_Alert_Option, "ck_cpfUif_Universal_Alert_Option", "Universal Alert",
          kFeatureLineUniversalAlert, kFeatureHelpUniversalAlert);
    // No help tag; SetUpOnce hides it, but its state is still read and written with the other
    // values.
    check(ck_cpfUif_RF_Test_Option, "ck_cpfUif_RF_Test_Option", "RF Test Menu", -1, 0);

    auto* relayHeading = Heading(this, "lb_relay_switch", "Relay Switch");
    caption(kFeatureLineRelayHeading, relayHeading);
    right->addWidget(relayHeading);
    auto* relay = new QGridLayout;
    right->addLayout(relay);
    row = 0;
    ck_cpbDlc_Relay_On_By_Capcode =
        Named(new QCheckBox(QStringLiteral("Relay Switch Activate"), this),
              "ck_cpbDlc_Relay_On_By_Capcode", kFeatureHelpRelayActivate);
    caption(kFeatureLineRelayActivate, ck_cpbDlc_Relay_On_By_Capcode);
    relay->addWidget(ck_cpbDlc_Relay_On_By_Capcode, row++, 0, 1, 3);
    // cb_Manual and the timeout row are greyed or enabled through ApplyView, following the relay
    // rule.
    cb_Manual = List(this, "cb_Manual", kFeatureHelpRelayManual, Items(FeatureList::Manual));
    lb_Manual = addRow(relay, "lb_Manual", "Manual", kFeatureLineManual, kFeatureHelpRelayManual,
                       cb_Manual);
    cs_cpbDlc_Relay_Auto_Off_Timeout = Spin(this, "cs_cpbDlc_Relay_Auto_Off_Timeout",
                                            kFeatureHelpRelayTimeout, 0, kRelayTimeoutMax);
    lb_cpbDlc_Relay_Auto_Off_Timeout = addRow(
        relay, "lb_cpbDlc_Relay_Auto_Off_Timeout", "Relay Switch Timeout", kFeatureLineRelayTimeout,
        kFeatureHelpRelayTimeout, cs_cpbDlc_Relay_Auto_Off_Timeout);
    // addRow got no unit here, so this seconds label is placed by hand in column 2 of the row just
    // added (row - 1). Keeping the pointer lets ApplyView grey it with the timeout.
    lb_relay_sec = Named(new QLabel(QStringLiteral("sec"), this), "lb_relay_sec");
    relay->addWidget(lb_relay_sec, row - 1, 2);

    auto* pocsagHeading = Heading(this, "lb_pocsag", "POCSAG");
    caption(kFeatureLinePocsagHeading, pocsagHeading);
    right->addWidget(pocsagHeading);
    // Each group offers three positions from the DecodeErrors list; its Position() is what
    // ReadControls stores.
    rg_cpbPsd_Addr_Dec_Err =
        new RadioGroup(this, "rg_cpbPsd_Addr_Dec_Err", QStringLiteral("Address Decode Errors"), 3,
                       kFeatureHelpAddressDecodeErrors, Items(FeatureList::DecodeErrors));
    // RadioGroup titles use setTitle rather than setText, so these caption entries are added
    // directly instead of through caption.
    captions_.emplace_back(kFeatureLineAddressDecodeErrors,
                           [this](const QString& t) { rg_cpbPsd_Addr_Dec_Err->setTitle(t); });
    right->addWidget(rg_cpbPsd_Addr_Dec_Err);
    rg_cpbPsd_Data_Dec_Err =
        new RadioGroup(this, "rg_cpbPsd_Data_Dec_Err", QStringLiteral("Data Decode Errors"), 3,
                       kFeatureHelpDataDecodeErrors, Items(FeatureList::DecodeErrors));
    captions_.emplace_back(kFeatureLineDataDecodeErrors,
                           [this](const QString& t) { rg_cpbPsd_Data_Dec_Err->setTitle(t); });
    right->addWidget(rg_cpbPsd_Data_Dec_Err);

    // The controls in this group have help tag 0 and the group is hidden by SetUpOnce, yet their
    // values still pass through ReadControls and WriteControls.
    gb_manufacture = Named(new QGroupBox(QStringLiteral("Manufacture"), this), "gb_manufacture");
    auto* manufacture = new QGridLayout(gb_manufacture);
    row = 0;
    cb_cpfPfc_Turn_On_Pager =
        List(gb_manufacture, "cb_cpfPfc_Turn_On_Pager", 0, Items(FeatureList::TurnOnPager));
    addRow(manufacture, "lb_cpfPfc_Turn_On_Pager", "Turn On Pager", kFeatureLineTurnOnPager, 0,
           cb_cpfPfc_Turn_On_Pager);
    cb_cpbPfc_Show_Toolbar_Prompt = List(gb_manufacture, "cb_cpbPfc_Show_Toolbar_Prompt", 0,
                                         Items(FeatureList::ToolbarPromptDisplay));
    addRow(manufacture, "lb_cpbPfc_Show_Toolbar_Prompt", "Toolbar Prompt Display",
           kFeatureLineToolbarPromptDisplay, 0, cb_cpbPfc_Show_Toolbar_Prompt);
    cb_cpfUif_User_Guide_Option =
        List(gb_manufacture, "cb_cpfUif_User_Guide_Option", 0, Items(FeatureList::OffOn));
    lb_cpfUif_User_Guide_Option = addRow(manufacture, "lb_cpfUif_User_Guide_Option", "User Guide",
                                         kFeatureLineUserGuide, 0, cb_cpfUif_User_Guide_Option);
    cb_cpbPfc_Text_Message_Print_Func_Enable = List(
        gb_manufacture, "cb_cpbPfc_Text_Message_Print_Func_Enable", 0, Items(FeatureList::OffOn));
    addRow(manufacture, "lb_cpbPfc_Text_Message_Print_Func_Enable", "Message Print",
           kFeatureLineMessagePrint, 0, cb_cpbPfc_Text_Message_Print_Func_Enable);
    right->addWidget(gb_manufacture);
    right->addStretch();

    // Runs once all widgets exist, so the tag scan that follows installs the filter on every
    // tagged widget created above, hidden ones included. A widget created after this loop would
    // not be filtered.
    SetUpOnce();
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property(page_widgets::kTag).isValid()) child->installEventFilter(this);
}

void TFrameFeature::ConnectEvents() {
    // clicked fires only for user action, not for setChecked in WriteControls, so the rule runs
    // once per click and may change other values tied to duplicate detection.
    connect(ck_cpfFma_Rmm_duplication, &QCheckBox::clicked, this, [this](bool on) {
        Apply([on](FeatureValues& c) { FeaturesRules::DuplicateDetectionClicked(c, on); });
    });
    // valueChanged also fires for changes made in code. WriteControls blocks signals on every
    // child, so Apply does not call itself again, yet each user step of the spin box runs a full
    // read, derive and write.
    connect(cs_cpbFma_Seq_Lockout_Period, &QSpinBox::valueChanged, this, [this](int minutes) {
        Apply([minutes](FeatureValues& c) { FeaturesRules::LockoutChanged(c, minutes); });
    });
    connect(ck_cpbDlc_Relay_On_By_Capcode, &QCheckBox::clicked, this, [this](bool on) {
        Apply([on](FeatureValues& c) { FeaturesRules::RelayClicked(c, on); });
    });
    // An empty rule still passes through Derive in WriteControls, so changing Manual or a standby
    // box only refreshes which controls are enabled.
    connect(cb_Manual, &QComboBox::activated, this, [this](int) { Apply([](FeatureValues&) {}); });
    for (QCheckBox* box : ck_standby_)
        connect(box, &QCheckBox::toggled, this, [this](bool) { Apply([](FeatureValues&) {}); });
    // Not routed through Apply: this changes profile and code counts kept by the page and asks the
    // host to rebuild its tree.
    connect(ck_cpfUif_Self_Prgm_Option, &QCheckBox::clicked, this,
            [this](bool on) { SelfProgrammingClicked(on); });

    connect(vst2, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // A null item (selection cleared) or an item not found gives -1 and shows nothing;
        // otherwise the top-level index picks among consecutive feature help lines.
        const int node = item ? vst2->indexOfTopLevelItem(item) : -1;
        if (node >= 0) host_.ShowHelpLine(kFeatureHelpFeatureNodeFirst - 1 + node);
    });
    connect(vst1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        // Option rows use their index within their group, so option o shows the same help line in
        // every group; group rows use their top-level index instead.
        if (QTreeWidgetItem* group = item->parent()) {
            host_.ShowHelpLine(kFeatureHelpPromptOptionFirst - 1 + group->indexOfChild(item));
        } else {
            host_.ShowHelpLine(kFeatureHelpPromptGroupFirst - 1 + vst1->indexOfTopLevelItem(item));
        }
    });
}

// Read, modify, write: the rule only edits the record, and WriteControls pushes the edits back and
// recomputes enabled and visible state. Apply itself does not call rules_.Store; StoreValues does
// that.
void TFrameFeature::Apply(const std::function<void(FeatureValues&)>& rule) {
    FeatureValues c = ReadControls();
    rule(c);
    WriteControls(c);
}

// The counts come from the last ReceiveShared call, except that profileCount_ and
// enabledCodeCount_ may have been updated by an earlier click here.
void TFrameFeature::SelfProgrammingClicked(bool on) {
    ProfileContext context;
    context.otaProgramming = otaProgramming_;
    context.profileCount = profileCount_;
    context.codeCount = codeCount_;
    context.enabledCodeCount = enabledCodeCount_;
    const ProfileChange change = rules_.SelfProgrammingClicked(on, context);
    profileCount_ = change.profileCount;
    enabledCodeCount_ = change.enabledCodeCount;
    // Marks SelfProgrammingMenu as handed on by this page, then asks the host to rebuild its tree
    // from the new counts, the production type and whether the profile count was reset.
    host_.HandOn(PageKind::Features, Mask(SharedValue::SelfProgrammingMenu));
    host_.RebuildTree(codeCount_, profileCount_, productionType_, change.profileCountReset);
}

FeatureValues TFrameFeature::ReadControls() const {
    // Starts from the values held in rules_, so any FeatureValues field not read from a control
    // below keeps that value.
    FeatureValues c = rules_.Values();
    // Only Qt::Checked gives 1; a partially checked item counts as 0.
    auto checked = [](const QTreeWidgetItem* item) {
        return item->checkState(0) == Qt::Checked ? 1 : 0;
    };
    for (int g = 0; g < kPromptGroups; ++g)
        for (int o = 0; o < 2; ++o)
            c.prompts[static_cast<std::size_t>(g)][static_cast<std::size_t>(o)] =
                checked(vst1->topLevelItem(g)->child(o));
    for (int i = 0; i < kFeatureCount; ++i)
        c.features[static_cast<std::size_t>(i)] = checked(vst2->topLevelItem(i));
    for (std::size_t i = 0; i < ck_standby_.size(); ++i) {
        c.showStandby[i] = ck_standby_[i]->isChecked() ? 1 : 0;
        c.standbyTexts[i] = Utf16(ed_standby_[i]->text());
    }
    c.onOffDuty = ck_cpfUif_On_Off_Duty_Option->isChecked() ? 1 : 0;
    c.alertSetting = ck_cpfUif_Alert_Setting_Option->isChecked() ? 1 : 0;
    c.selfProgramming = ck_cpfUif_Self_Prgm_Option->isChecked() ? 1 : 0;
    c.today = ck_cpfUif_Today_Option->isChecked() ? 1 : 0;
    c.universalAlert = ck_cpfUif_Universal_Alert_Option->isChecked() ? 1 : 0;
    c.rfTest = ck_cpfUif_RF_Test_Option->isChecked() ? 1 : 0;
    c.duplication = ck_cpfFma_Rmm_duplication->isChecked() ? 1 : 0;
    c.recorrect = ck_cpfFma_Duplication_Recorrect->isChecked() ? 1 : 0;
    c.seqLockout = cs_cpbFma_Seq_Lockout_Period->value();
    // Lists store their current index; QComboBox reports -1 when nothing is selected.
    c.errorPercentage = cb_cpbFma_Repeat_Allow_Error_CharNum->currentIndex();
    c.duplicateChars = cs_cpwFma_Repeat_Allow_Match_CharNum->value();
    c.relay = ck_cpbDlc_Relay_On_By_Capcode->isChecked() ? 1 : 0;
    c.manual = cb_Manual->currentIndex();
    c.relayTimeout = cs_cpbDlc_Relay_Auto_Off_Timeout->value();
    c.addressDecodeErrors = rg_cpbPsd_Addr_Dec_Err->Position();
    c.dataDecodeErrors = rg_cpbPsd_Data_Dec_Err->Position();
    c.backlight = cb_cpfBlc_Normal_Backlight->currentIndex();
    c.backlightOp = cb_cpbUif_Backlight_Op_Control_Flag->currentIndex();
    c.backlightFlash = cb_cpbBlc_Backlight_Flash_Enable->currentIndex();
    c.maxMsgs = cb_cpbFma_Max_Msgs_In_Folder->currentIndex();
    c.contrast = cb_cpbDis_Optimal_Contrast->currentIndex();
    c.dateFormat = cb_cpfDis_Display_Format->currentIndex();
    c.backlightDuty = cb_cpbBlc_Normal_Backlight_Duty->currentIndex();
    c.savedWindow = cb_cpbUif_Saved_Window_Timeout->currentIndex();
    c.menuTimeout = cb_cpbUif_State_Timeout->currentIndex();
    c.toolbarTimeout = cb_cpbUif_Toolbar_Prompt_Timeout->currentIndex();
    c.ledRed = cb_cpbIlc_Indicator_Led_Red_Cycle->currentIndex();
    c.ledGreen = cb_cpbIlc_Indicator_Led_Green_Cycle->currentIndex();
    // The edit text goes through Latin1 for storage; the validator has already limited it to hex
    // digits and '.'.
    c.eotChar = Latin1(ed_cpbPsd_Fma_Rmm_Eot_Char->text());
    c.operationMode = cb_cpbUif_UI_Operation_Mode->currentIndex();
    c.keyLock = cb_cpbUif_Key_Lock_Enable->currentIndex();
    c.autoKeyLock = cs_cpbUif_Auto_Key_Lock_Time->value();
    c.messageMenuTimeout = cs_cpbUif_Read_Msg_State_Timeout->value();
    c.turnOnPager = cb_cpfPfc_Turn_On_Pager->currentIndex();
    c.showToolbarPrompt = cb_cpbPfc_Show_Toolbar_Prompt->currentIndex();
    c.userGuide = cb_cpfUif_User_Guide_Option->currentIndex();
    c.messagePrint = cb_cpbPfc_Text_Message_Print_Func_Enable->currentIndex();
    return c;
}

void TFrameFeature::WriteControls(const FeatureValues& c) {
    // One blocker per child widget, so none of the setters below emits signals that would start
    // Apply again. The blockers are released when the vector is destroyed at the end of the
    // method, after ApplyView.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* child : findChildren<QWidget*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(child));
    // Derive runs on the incoming record before any control changes, so the view follows c, not
    // the old control state.
    const FeatureView view = rules_.Derive(c);
    // Only the value 1 checks an item; 0 or any other value leaves it unchecked.
    auto tick = [](QTreeWidgetItem* item, int value) {
        item->setCheckState(0, value == 1 ? Qt::Checked : Qt::Unchecked);
    };
    for (int g = 0; g < kPromptGroups; ++g)
        for (int o = 0; o < 2; ++o)
            tick(vst1->topLevelItem(g)->child(o),
                 c.prompts[static_cast<std::size_t>(g)][static_cast<std::size_t>(o)]);
    for (int i = 0; i < kFeatureCount; ++i)
        tick(vst2->topLevelItem(i), c.features[static_cast<std::size_t>(i)]);
    for (std::size_t i = 0; i < ck_standby_.size(); ++i) {
        ck_standby_[i]->setChecked(c.showStandby[i] == 1);
        const QString text = QString::fromStdU16String(c.standbyTexts[i]);
        // A stored line longer than the edit takes is shown whole, not cut.
        ed_standby_[i]->setMaxLength(std::max<int>(kStandbyEditLength, text.size()));
        // The limit is set before the text because QLineEdit cuts text longer than its maximum
        // length. If kStandbyEditLength were 20, a 25-character line would raise the limit to 25,
        // and a later shorter line would bring it back to 20.
        ed_standby_[i]->setText(text);
    }
    ck_cpfUif_On_Off_Duty_Option->setChecked(c.onOffDuty == 1);
    ck_cpfUif_Alert_Setting_Option->setChecked(c.alertSetting == 1);
    ck_cpfUif_Self_Prgm_Option->setChecked(c.selfProgramming == 1);
    ck_cpfUif_Today_Option->setChecked(c.today == 1);
    ck_cpfUif_Universal_Alert_Option->setChecked(c.universalAlert == 1);
    ck_cpfUif_RF_Test_Option->setChecked(c.rfTest == 1);
    ck_cpfFma_Rmm_duplication->setChecked(c.duplication == 1);
    ck_cpfFma_Duplication_Recorrect->setChecked(c.recorrect == 1);
    cs_cpbFma_Seq_Lockout_Period->setValue(c.seqLockout);
    SetPosition(cb_cpbFma_Repeat_Allow_Error_CharNum, c.errorPercentage);
    cs_cpwFma_Repeat_Allow_Match_CharNum->setValue(c.duplicateChars);
    ck_cpbDlc_Relay_On_By_Capcode->setChecked(c.relay == 1);
    SetPosition(cb_Manual, c.manual);
    cs_cpbDlc_Relay_Auto_Off_Timeout->setValue(c.relayTimeout);
    rg_cpbPsd_Addr_Dec_Err->SetPosition(c.addressDecodeErrors);
    rg_cpbPsd_Data_Dec_Err->SetPosition(c.dataDecodeErrors);
    SetPosition(cb_cpfBlc_Normal_Backlight, c.backlight);
    SetPosition(cb_cpbUif_Backlight_Op_Control_Flag, c.backlightOp);
    SetPosition(cb_cpbBlc_Backlight_Flash_Enable, c.backlightFlash);
    SetPosition(cb_cpbFma_Max_Msgs_In_Folder, c.maxMsgs);
    SetPosition(cb_cpbDis_Optimal_Contrast, c.contrast);
    SetPosition(cb_cpfDis_Display_Format, c.dateFormat);
    SetPosition(cb_cpbBlc_Normal_Backlight_Duty, c.backlightDuty);
    SetPosition(cb_cpbUif_Saved_Window_Timeout, c.savedWindow);
    SetPosition(cb_cpbUif_State_Timeout, c.menuTimeout);
    SetPosition(cb_cpbUif_Toolbar_Prompt_Timeout, c.toolbarTimeout);
    SetPosition(cb_cpbIlc_Indicator_Led_Red_Cycle, c.ledRed);
    SetPosition(cb_cpbIlc_Indicator_Led_Green_Cycle, c.ledGreen);
    ed_cpbPsd_Fma_Rmm_Eot_Char->setText(FromLatin1(c.eotChar));
    // The operation mode list follows the pager type; the stored mode stays selected.
    cb_cpbUif_UI_Operation_Mode->clear();
    // Only the first view.operationModeItems captions from operationModeItems_ are used. Clearing
    // drops the selection, so the stored index is set again after the refill; signals are blocked,
    // so the clear reports no index change.
    for (int i = 0; i < view.operationModeItems; ++i)
        cb_cpbUif_UI_Operation_Mode->addItem(operationModeItems_[static_cast<std::size_t>(i)]);
    SetPosition(cb_cpbUif_UI_Operation_Mode, c.operationMode);
    SetPosition(cb_cpbUif_Key_Lock_Enable, c.keyLock);
    cs_cpbUif_Auto_Key_Lock_Time->setValue(c.autoKeyLock);
    cs_cpbUif_Read_Msg_State_Timeout->setValue(c.messageMenuTimeout);
    SetPosition(cb_cpfPfc_Turn_On_Pager, c.turnOnPager);
    SetPosition(cb_cpbPfc_Show_Toolbar_Prompt, c.showToolbarPrompt);
    SetPosition(cb_cpfUif_User_Guide_Option, c.userGuide);
    SetPosition(cb_cpbPfc_Text_Message_Print_Func_Enable, c.messagePrint);
    // Enabled and visible states come last so they match the record just written.
    ApplyView(view);
}

void TFrameFeature::ApplyView(const FeatureView& view) {
    // Only enabled and visible state changes here; the values stay as WriteControls set them.
    ck_cpfFma_Duplication_Recorrect->setEnabled(view.recorrectEnabled);
    lb_cpbFma_Seq_Lockout_Period->setEnabled(view.lockoutEnabled);
    cs_cpbFma_Seq_Lockout_Period->setEnabled(view.lockoutEnabled);
    // One flag greys the tolerance label, its two controls and both notes together.
    for (QWidget* w : std::initializer_list<QWidget*>{
             lb_cpbFma_Repeat_Allow_Error_CharNum, cb_cpbFma_Repeat_Allow_Error_CharNum,
             lb_cpwFma_Repeat_Allow_Match_CharNum, cs_cpwFma_Repeat_Allow_Match_CharNum, notes_[0],
             notes_[1]})
        w->setEnabled(view.toleranceEnabled);
    // Each standby edit follows its own flag, while the standby check boxes stay enabled.
    for (std::size_t i = 0; i < ed_standby_.size(); ++i)
        ed_standby_[i]->setEnabled(view.standbyEnabled[i]);
    lb_Manual->setEnabled(view.manualEnabled);
    cb_Manual->setEnabled(view.manualEnabled);
    lb_cpbDlc_Relay_Auto_Off_Timeout->setEnabled(view.relayTimeoutEnabled);
    cs_cpbDlc_Relay_Auto_Off_Timeout->setEnabled(view.relayTimeoutEnabled);
    lb_relay_sec->setEnabled(view.relayTimeoutEnabled);
    // Unlike SetUpOnce, these visibilities are recomputed from Derive on every write.
    ck_cpfUif_Self_Prgm_Option->setVisible(view.selfProgrammingVisible);
    lb_cpfUif_User_Guide_Option->setVisible(view.userGuideVisible);
    cb_cpfUif_User_Guide_Option->setVisible(view.userGuideVisible);
}

void TFrameFeature::SetUpOnce() {
    // Runs once at build time. ApplyView never touches these widgets, so they keep this visibility
    // for the life of the page.
    ck_cpfUif_Today_Option->setVisible(false);
    gb_manufacture->setVisible(false);
    ck_cpfUif_RF_Test_Option->setVisible(false);
    ck_cpfUif_Universal_Alert_Option->setVisible(true);
}

// Only hands the settings to rules_; the controls change on the next ShowValues.
void TFrameFeature::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

void TFrameFeature::ShowValues() {
    // Shows rules_.Shown() rather than rules_.Values().
    WriteControls(rules_.Shown());
}

int TFrameFeature::StoreValues() {
    // Stores what the controls show now and returns the result of rules_.Store unchanged.
    return rules_.Store(ReadControls());
}

void TFrameFeature::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

void TFrameFeature::PublishShared(SharedValues& shared) const {
    // Both flags are read from rules_, not from the controls. featureFlag17 uses the last feature
    // node, index kFeatureCount - 1.
    shared.selfProgrammingMenu = rules_.Values().selfProgramming == 1;
    shared.featureFlag17 = rules_.Values().features[kFeatureCount - 1] == 1;
}

void TFrameFeature::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    // Only fields flagged in handed are copied; all others keep their earlier values. The
    // production type is kept here for RebuildTree and also given to rules_.
    if (Has(handed, SharedValue::ProductionType)) {
        productionType_ = shared.productionType;
        rules_.SetProductionType(shared.productionType);
    }
    if (Has(handed, SharedValue::CharacterSet)) rules_.SetCharacterSet(shared.characterSet);
    if (Has(handed, SharedValue::CodeCount)) codeCount_ = shared.codeCount;
    if (Has(handed, SharedValue::EnabledCodeCount)) enabledCodeCount_ = shared.enabledCodeCount;
    if (Has(handed, SharedValue::ProfileCount)) profileCount_ = shared.profileCount;
    if (Has(handed, SharedValue::OtaProgramming)) otaProgramming_ = shared.otaProgramming;
}

void TFrameFeature::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    // If the page file fails to load, no captions change, but the ShowValues call at the end can
    // still run.
    if (pack.LoadPage(captionFileName)) {
        // Empty texts are skipped, so a line missing from the pack leaves the English text set in
        // BuildControls.
        auto set = [&pack](int line, const std::function<void(const QString&)>& apply) {
            const QString text = pack.Text(line);
            if (!text.isEmpty()) apply(text);
        };
        // Replays every caption entry registered in BuildControls, the RadioGroup titles included.
        for (const auto& [line, apply] : captions_) set(line, apply);
        set(kFeatureLinePromptListHeader, [this](const QString& t) { vst1->setHeaderLabel(t); });
        set(kFeatureLineFeatureListHeader, [this](const QString& t) { vst2->setHeaderLabel(t); });
        for (int g = 0; g < kPromptGroups; ++g) {
            QTreeWidgetItem* group = vst1->topLevelItem(g);
            set(kFeatureLinePromptGroups + g, [group](const QString& t) { group->setText(0, t); });
            for (int o = 0; o < 2; ++o)
                set(kFeatureLinePromptOptions + o,
                    [group, o](const QString& t) { group->child(o)->setText(0, t); });
        }
        for (int i = 0; i < kFeatureCount; ++i) {
            QTreeWidgetItem* node = vst2->topLevelItem(i);
            set(kFeatureLineFeatureNodes + i, [node](const QString& t) { node->setText(0, t); });
        }
        // Stops at the smaller of count and the list's own size, so a short list is never indexed
        // past its end.
        auto items = [&](QComboBox* box, int firstLine, int count) {
            for (int i = 0; i < count && i < box->count(); ++i)
                set(firstLine + i, [box, i](const QString& t) { box->setItemText(i, t); });
        };
        set(kFeatureLineContrastLevel, [this](const QString& t) {
            for (int i = 0; i < cb_cpbDis_Optimal_Contrast->count(); ++i)
                cb_cpbDis_Optimal_Contrast->setItemText(i, t + QStringLiteral(" %1").arg(i + 1));
        });
        items(cb_cpfBlc_Normal_Backlight, kFeatureLineBacklightItems, 8);
        items(cb_cpbUif_Backlight_Op_Control_Flag, kFeatureLineBacklightOpItems, 3);
        items(cb_cpbBlc_Backlight_Flash_Enable, kFeatureLineBacklightFlashItems, 2);
        items(cb_Manual, kFeatureLineManualItems, 2);
        // These texts are only stored here. The operation mode list takes them on the next
        // WriteControls, such as the ShowValues call below.
        for (int i = 0; i < 2; ++i)
            set(kFeatureLineOperationModeItems + i, [this, i](const QString& t) {
                operationModeItems_[static_cast<std::size_t>(i)] = t;
            });
    }
    // Rewrites all controls, which also refills the operation mode list with any new texts.
    if (pack.LanguageFilesOk()) ShowValues();
}

bool TFrameFeature::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse presses are handled, and every event is passed on so the control still reacts to
    // it.
    if (event->type() == QEvent::MouseButtonPress) {
        // A tag of 0 leaves the press without help, as for the Today box and the manufacture
        // lists.
        const int tag = watched->property(page_widgets::kTag).toInt();
        const bool radio = qobject_cast<QRadioButton*>(watched) != nullptr ||
                           dynamic_cast<RadioGroup*>(watched) != nullptr;
        // Radio buttons and radio groups show help only while the host reports a marked tree
        // selection; other tagged widgets always do.
        if (tag > 0 && (!radio || host_.TreeSelectionMarked())) host_.ShowHelpEntry(tag);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
