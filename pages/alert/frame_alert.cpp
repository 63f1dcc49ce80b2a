/*
 * Builds the Alert page's Qt controls and moves values between them and an AlertRules instance,
 * which holds the page values and the checks. TakeSettings fills the rules from working settings,
 * ShowValues converts the page values to control positions with AlertRules::Shown and writes them,
 * StoreValues reads every control back into an AlertValues and lets AlertRules::Store check and
 * accept it, and GiveSettings hands the values back. Hidden controls are read and written like the
 * visible ones, so their values pass through unchanged. LoadCaptions swaps in translated texts and
 * then reshows the values, and eventFilter turns clicks on tagged widgets into help entries.
 */
#include "pages/alert/frame_alert.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "pages/alert/page_widgets.h"
#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

using page_widgets::List;
using page_widgets::Named;
using page_widgets::RadioGroup;
using page_widgets::SetPosition;

namespace {

// Short local name for AlertRules::Items, so each control built below gets its English item texts
// from the rules class.
const std::vector<std::string>& Items(AlertList list) {
    return AlertRules::Items(list);
}

// QComboBox::currentIndex is -1 when no item is current, which equals kNoItem; Store then keeps
// that list's page value.
int Position(const QComboBox* box) {
    return box->currentIndex();
}

}  // namespace

// host_ is a reference, so the host must outlive the frame. BuildControls runs here, so every
// control pointer is set before any other method can use it.
TFrameAlert::TFrameAlert(CodeplugPageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameAlert"));
    BuildControls();
}

// Lays the page out in two equal-stretch columns, sound settings on the left and reminder settings
// on the right. Every caption-bearing label goes through the label lambda, so LoadCaptions can
// later replace its text by caption line.
void TFrameAlert::BuildControls() {
    auto* page = new QHBoxLayout(this);
    auto* soundBox = new QWidget(this);
    auto* sound = new QGridLayout(soundBox);
    auto* reminderBox = new QWidget(this);
    auto* reminder = new QGridLayout(reminderBox);
    page->addWidget(soundBox, 1);
    page->addWidget(reminderBox, 1);

    // Records each label with its caption line in labels_; a label made without this lambda never
    // receives caption text.
    auto label = [this](QWidget* parent, const char* name, const char* text, int line, int tag) {
        auto* l = Named(new QLabel(QString::fromLatin1(text), parent), name, tag);
        labels_.emplace_back(line, l);
        return l;
    };
    // row is captured by reference in addRow and shared by both grids; it is reset to 0 before the
    // reminder column is filled.
    int row = 0;
    // Puts the label in column 0, the control in column 1 and an optional extra widget (the tone
    // preview buttons) in column 2, then moves to the next row.
    auto addRow = [&](QGridLayout* grid, QWidget* parent, const char* labelName, const char* text,
                      int line, int tag, QWidget* control, QWidget* extra = nullptr) {
        grid->addWidget(label(parent, labelName, text, line, tag), row, 0);
        grid->addWidget(control, row, 1);
        if (extra) grid->addWidget(extra, row, 2);
        ++row;
    };

    // Heading labels get tag 0, and eventFilter shows help only for tags above 0, so clicking a
    // heading shows nothing.
    lb_sound_control =
        label(soundBox, "lb_sound_control", "Sound Control", kAlertLineSoundControlHeading, 0);
    QFont heading = lb_sound_control->font();
    heading.setBold(true);
    lb_sound_control->setFont(heading);
    // The heading spans all three grid columns; its bold font is reused for the reminder heading.
    sound->addWidget(lb_sound_control, row++, 0, 1, 3);
    cb_cpbMpc_Alert_Duration = List(soundBox, "cb_cpbMpc_Alert_Duration", kAlertHelpAlertDuration,
                                    Items(AlertList::AlertDuration));
    addRow(sound, soundBox, "lb_cpbMpc_Alert_Duration", "Alert Duration", kAlertLineAlertDuration,
           kAlertHelpAlertDuration, cb_cpbMpc_Alert_Duration);
    cb_cpfMpc_Vibrator_Alert_Delay =
        List(soundBox, "cb_cpfMpc_Vibrator_Alert_Delay", kAlertHelpVibratorAlertDelay,
             Items(AlertList::VibratorDelay));
    addRow(sound, soundBox, "lb_cpfMpc_Vibrator_Alert_Delay", "Vibrator Alert Delay",
           kAlertLineVibratorAlertDelay, kAlertHelpVibratorAlertDelay,
           cb_cpfMpc_Vibrator_Alert_Delay);
    cb_cpfMpc_Out_Of_Range = List(soundBox, "cb_cpfMpc_Out_Of_Range", kAlertHelpOutOfRange,
                                  Items(AlertList::OutOfRange));
    addRow(sound, soundBox, "lb_cpfMpc_Out_Of_Range", "Out Of Range", kAlertLineOutOfRange,
           kAlertHelpOutOfRange, cb_cpfMpc_Out_Of_Range);
    cb_cpbPsd_Out_Of_Range_Time =
        List(soundBox, "cb_cpbPsd_Out_Of_Range_Time", kAlertHelpOutOfRangeInterval,
             Items(AlertList::OutOfRangeInterval));
    addRow(sound, soundBox, "lb_cpbPsd_Out_Of_Range_Time", "Out of Range Interval",
           kAlertLineOutOfRangeInterval, kAlertHelpOutOfRangeInterval, cb_cpbPsd_Out_Of_Range_Time);
    cb_cpbUif_Out_Of_Range_Timeout =
        List(soundBox, "cb_cpbUif_Out_Of_Range_Timeout", kAlertHelpOutOfRangeAlertDuration,
             Items(AlertList::OutOfRangeDuration));
    addRow(sound, soundBox, "lb_cpbUif_Out_Of_Range_Timeout", "Out of Range Alert Duration",
           kAlertLineOutOfRangeAlertDuration, kAlertHelpOutOfRangeAlertDuration,
           cb_cpbUif_Out_Of_Range_Timeout);
    rg_cpfMpc_Alert_mode =
        new RadioGroup(soundBox, "rg_cpfMpc_Alert_mode", QStringLiteral("Universal Alert Mode"), 3,
                       kAlertHelpUniversalAlertMode, Items(AlertList::AlertMode));
    sound->addWidget(rg_cpfMpc_Alert_mode, row++, 0, 1, 3);
    rg_cpfMpc_Vibrate_Interval =
        new RadioGroup(soundBox, "rg_cpfMpc_Vibrate_Interval", QStringLiteral("Vibrate Interval "),
                       4, kAlertHelpVibrateInterval, Items(AlertList::VibrateInterval));
    sound->addWidget(rg_cpfMpc_Vibrate_Interval, row++, 0, 1, 3);
    rg_cpfMpc_Alert_Volume =
        new RadioGroup(soundBox, "rg_cpfMpc_Alert_Volume", QStringLiteral("Alert Volume"), 5,
                       kAlertHelpAlertVolume, Items(AlertList::AlertVolume));
    sound->addWidget(rg_cpfMpc_Alert_Volume, row++, 0, 1, 3);
    ed_cpbPsd_Dynamic_Priority_Alert_Leadcode =
        Named(new QLineEdit(soundBox), "ed_cpbPsd_Dynamic_Priority_Alert_Leadcode",
              kAlertHelpDynamicPriorityLeadcode);
    // Caps typed input at kLeadcodeLength, two characters.
    ed_cpbPsd_Dynamic_Priority_Alert_Leadcode->setMaxLength(kLeadcodeLength);
    ed_cpbPsd_Dynamic_Priority_Alert_Leadcode->setToolTip(QStringLiteral("Enter pager code."));
    addRow(sound, soundBox, "lb_cpbPsd_Dynamic_Priority_Alert_Leadcode",
           "Dynamic Priority Alert Leading Code", kAlertLineDynamicPriorityLeadcode,
           kAlertHelpDynamicPriorityLeadcode, ed_cpbPsd_Dynamic_Priority_Alert_Leadcode);
    cb_cpwMpc_Priority_Alert_pattern_index =
        List(soundBox, "cb_cpwMpc_Priority_Alert_pattern_index", kAlertHelpPriorityAlertTone,
             Items(AlertList::PriorityTone));
    bt_priority_preview =
        Named(new QPushButton(QStringLiteral("Tone Preview"), soundBox), "bt_priority_preview");
    addRow(sound, soundBox, "lb_cpwMpc_Priority_Alert_pattern_index", "Priority Alert Tone",
           kAlertLinePriorityAlertTone, kAlertHelpPriorityAlertTone,
           cb_cpwMpc_Priority_Alert_pattern_index, bt_priority_preview);
    // Six checkable top-level nodes, all unchecked and without text until LoadCaptions names them.
    // Ticks are read and written by node index; AlertRules maps node n to alert list flag
    // kAlertOptionFlagOfNode[n], so node 1 is flag F.
    alert_vst = Named(new QTreeWidget(soundBox), "alert_vst");
    alert_vst->setColumnCount(1);
    alert_vst->setRootIsDecorated(false);
    alert_vst->setHeaderLabel(QString());
    for (int n = 0; n < kAlertOptionCount; ++n) {
        auto* node = new QTreeWidgetItem(alert_vst);
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Unchecked);
    }
    sound->addWidget(alert_vst, row++, 0, 1, 3);
    // Stretching the row after the last control pushes the sound controls to the top of their
    // column.
    sound->setRowStretch(row, 1);

    // Restarts row numbering for the reminder grid.
    row = 0;
    lb_reminder = label(reminderBox, "lb_reminder", "Reminder", kAlertLineReminderHeading, 0);
    lb_reminder->setFont(heading);
    reminder->addWidget(lb_reminder, row++, 0, 1, 3);
    rg_cpfPsd_Reminder_Alert =
        new RadioGroup(reminderBox, "rg_cpfPsd_Reminder_Alert", QStringLiteral("Reminder Alert"), 2,
                       kAlertHelpReminderAlert, Items(AlertList::Reminder));
    reminder->addWidget(rg_cpfPsd_Reminder_Alert, row++, 0, 1, 3);
    cb_cpbPsd_Reminder_Alert_interval =
        List(reminderBox, "cb_cpbPsd_Reminder_Alert_interval", kAlertHelpReminderAlertInterval,
             Items(AlertList::ReminderInterval));
    addRow(reminder, reminderBox, "lb_cpbPsd_Reminder_Alert_interval", "Reminder Alert Interval",
           kAlertLineReminderInterval, kAlertHelpReminderAlertInterval,
           cb_cpbPsd_Reminder_Alert_interval);
    cb_cpbPfc_Reminder_Timeout_Period =
        List(reminderBox, "cb_cpbPfc_Reminder_Timeout_Period", kAlertHelpReminderAlertTimeout,
             Items(AlertList::ReminderTimeout));
    addRow(reminder, reminderBox, "lb_cpbPfc_Reminder_Timeout_Period", "Reminder Alert Timeout",
           kAlertLineReminderTimeout, kAlertHelpReminderAlertTimeout,
           cb_cpbPfc_Reminder_Timeout_Period);
    cb_cpbPsd_Reminder_Alert_pattern_index =
        List(reminderBox, "cb_cpbPsd_Reminder_Alert_pattern_index", kAlertHelpReminderAlertTone,
             Items(AlertList::ReminderTone));
    bt_reminder_preview =
        Named(new QPushButton(QStringLiteral("Tone Preview"), reminderBox), "bt_reminder_preview");
    addRow(reminder, reminderBox, "lb_cpbPsd_Reminder_Alert_pattern_index", "Reminder Alert Tone",
           kAlertLineReminderTone, kAlertHelpReminderAlertTone,
           cb_cpbPsd_Reminder_Alert_pattern_index, bt_reminder_preview);
    cb_cpbMpc_Rac_Alert_Duration =
        List(reminderBox, "cb_cpbMpc_Rac_Alert_Duration", kAlertHelpReminderAlertDuration,
             Items(AlertList::AlarmDuration));
    addRow(reminder, reminderBox, "lb_cpbMpc_Rac_Alert_Duration", "Reminder Alert Duration",
           kAlertLineReminderAlertDuration, kAlertHelpReminderAlertDuration,
           cb_cpbMpc_Rac_Alert_Duration);

    // Hidden for the whole run: their values pass through unchanged.
    cb_cpbPsd_Reminder_Alert_alert_mode =
        List(reminderBox, "cb_cpbPsd_Reminder_Alert_alert_mode", 0, Items(AlertList::ReminderMode));
    // The mode label is registered for captions but never added to a layout; it is hidden below
    // with its list.
    QLabel* modeLabel = label(reminderBox, "lb_cpbPsd_Reminder_Alert_alert_mode",
                              "Reminder Alert Mode", kAlertLineReminderMode, 0);
    rg_cpfPsd_Reminder_vib_interval = new RadioGroup(reminderBox, "rg_cpfPsd_Reminder_vib_interval",
                                                     QStringLiteral("Reminder Vibration"), 2, 0,
                                                     Items(AlertList::ReminderVibration));
    rg_cpfPsd_Reminder_escalating = new RadioGroup(reminderBox, "rg_cpfPsd_Reminder_escalating",
                                                   QStringLiteral("Reminder Escalating"), 2, 0,
                                                   Items(AlertList::ReminderEscalating));
    rg_cpbPsd_Reminder_Alert_duration = new RadioGroup(
        reminderBox, "rg_cpbPsd_Reminder_Alert_duration", QStringLiteral("Reminder Alert Duration"),
        4, 0, Items(AlertList::ReminderDurationHidden));
    rg_cpfMpc_chirp = new RadioGroup(soundBox, "rg_cpfMpc_chirp", QStringLiteral("Chrip Duration"),
                                     4, 0, Items(AlertList::Chirp));
    // Each of the four alarms gets one grid row: label, tone list, preview button and duration
    // list in columns 0 to 3.
    gb_alarm_tones = Named(new QGroupBox(reminderBox), "gb_alarm_tones");
    auto* alarms = new QGridLayout(gb_alarm_tones);
    const char* const toneNames[kHiddenAlarmCount] = {
        "cb_cpbMpc_gac_tone_index", "cb_cpbMpc_mac_tone_index", "cb_cpbUif_OOR_Tone_index",
        "cb_cpbUif_Low_Batt_Tone_index"};
    const char* const toneTexts[kHiddenAlarmCount] = {"Clock Alarm Tone", "Message Alarm Tone",
                                                      "Out Of Rang Alarm Tone",
                                                      "Low Battery Alarm Tone"};
    const char* const durationNames[kHiddenAlarmCount] = {
        "cb_cpbMpc_Gac_Alert_Duration", "cb_cpbMpc_Mac_Alert_Duration",
        "cb_cpbMpc_Oor_Alert_Duration", "cb_cpbMpc_Low_Batt_Alert_Duration"};
    for (int i = 0; i < kHiddenAlarmCount; ++i) {
        // The std::array members are indexed by size_t; the label caption lines are consecutive,
        // kAlertLineAlarmToneLabels plus 0 to 3.
        const auto n = static_cast<std::size_t>(i);
        alarmToneLabels_[n] =
            label(gb_alarm_tones, "", toneTexts[i], kAlertLineAlarmToneLabels + i, 0);
        alarmTones_[n] = List(gb_alarm_tones, toneNames[i], 0, Items(AlertList::AlarmTone));
        alarmDurations_[n] =
            List(gb_alarm_tones, durationNames[i], 0, Items(AlertList::AlarmDuration));
        auto* preview = new QPushButton(QStringLiteral("Tone Preview"), gb_alarm_tones);
        // n is captured by value so each button plays its own row. The played tone is position
        // plus kAlarmToneOffset, so position 0 plays tone 19; with no item selected (-1) nothing
        // plays.
        connect(preview, &QPushButton::clicked, this, [this, n] {
            if (alarmTones_[n]->currentIndex() >= 0)
                host_.LangPack().PlayTone(alarmTones_[n]->currentIndex() + kAlarmToneOffset);
        });
        alarms->addWidget(alarmToneLabels_[n], i, 0);
        alarms->addWidget(alarmTones_[n], i, 1);
        alarms->addWidget(preview, i, 2);
        alarms->addWidget(alarmDurations_[n], i, 3);
    }
    // These widgets are only hidden, not removed: ReadControls and WriteControls still move their
    // positions, so Store receives the values it was given.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             cb_cpbPsd_Reminder_Alert_alert_mode, modeLabel, rg_cpfPsd_Reminder_vib_interval,
             rg_cpfPsd_Reminder_escalating, rg_cpbPsd_Reminder_Alert_duration, rg_cpfMpc_chirp,
             gb_alarm_tones})
        hidden->setVisible(false);
    reminder->setRowStretch(row, 1);

    // Priority positions are tone indices as they stand, while reminder positions are shifted by
    // kAlarmToneOffset; reminder position 2 plays tone 21. An empty selection plays nothing.
    connect(bt_priority_preview, &QPushButton::clicked, this, [this] {
        const int position = cb_cpwMpc_Priority_Alert_pattern_index->currentIndex();
        if (position >= 0) host_.LangPack().PlayTone(AlertRules::PriorityPreviewTone(position));
    });
    connect(bt_reminder_preview, &QPushButton::clicked, this, [this] {
        const int position = cb_cpbPsd_Reminder_Alert_pattern_index->currentIndex();
        if (position >= 0) host_.LangPack().PlayTone(AlertRules::ReminderPreviewTone(position));
    });
    // Node n shows help line kAlertHelpOptionNodeFirst - 1 + n. A null item, such as when the
    // current item is cleared, gives -1 and shows no help.
    connect(alert_vst, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const int node = item ? alert_vst->indexOfTopLevelItem(item) : -1;
        if (node >= 0) host_.ShowHelpLine(kAlertHelpOptionNodeFirst - 1 + node);
    });

    // Must stay the last step: only widgets that exist now and carry a kTag property get the
    // filter, so a tagged widget created later would never show help.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property(page_widgets::kTag).isValid()) child->installEventFilter(this);
}

// Builds a controls state: every field is overwritten with the control's position, the option
// ticks as 1 or 0 by node, and the leadcode as Latin-1 text. Tone fields here hold list positions,
// not tone indices; AlertRules::Store does the conversion and keeps the page value for any list
// reading -1.
AlertValues TFrameAlert::ReadControls() const {
    AlertValues c = rules_.Values();
    c.alertDuration = Position(cb_cpbMpc_Alert_Duration);
    c.vibratorDelay = Position(cb_cpfMpc_Vibrator_Alert_Delay);
    c.outOfRange = Position(cb_cpfMpc_Out_Of_Range);
    c.outOfRangeInterval = Position(cb_cpbPsd_Out_Of_Range_Time);
    c.outOfRangeDuration = Position(cb_cpbUif_Out_Of_Range_Timeout);
    c.alertMode = rg_cpfMpc_Alert_mode->Position();
    c.vibrateInterval = rg_cpfMpc_Vibrate_Interval->Position();
    c.alertVolume = rg_cpfMpc_Alert_Volume->Position();
    c.leadcode = page_widgets::Latin1(ed_cpbPsd_Dynamic_Priority_Alert_Leadcode->text());
    c.priorityTone = Position(cb_cpwMpc_Priority_Alert_pattern_index);
    c.reminder = rg_cpfPsd_Reminder_Alert->Position();
    c.reminderInterval = Position(cb_cpbPsd_Reminder_Alert_interval);
    c.reminderTimeout = Position(cb_cpbPfc_Reminder_Timeout_Period);
    c.reminderTone = Position(cb_cpbPsd_Reminder_Alert_pattern_index);
    c.reminderDuration = Position(cb_cpbMpc_Rac_Alert_Duration);
    for (int n = 0; n < kAlertOptionCount; ++n)
        c.options[static_cast<std::size_t>(n)] =
            alert_vst->topLevelItem(n)->checkState(0) == Qt::Checked ? 1 : 0;
    c.reminderMode = Position(cb_cpbPsd_Reminder_Alert_alert_mode);
    c.reminderVibration = rg_cpfPsd_Reminder_vib_interval->Position();
    c.reminderEscalating = rg_cpfPsd_Reminder_escalating->Position();
    c.reminderDurationHidden = rg_cpbPsd_Reminder_Alert_duration->Position();
    c.chirp = rg_cpfMpc_chirp->Position();
    for (std::size_t i = 0; i < alarmTones_.size(); ++i) {
        c.alarmTones[i] = Position(alarmTones_[i]);
        c.alarmDurations[i] = Position(alarmDurations_[i]);
    }
    return c;
}

// Every child widget's signals are blocked for the whole call, so setting positions fires no
// change handlers. The blockers are released when the vector is destroyed at return.
void TFrameAlert::WriteControls(const AlertValues& c) {
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* child : findChildren<QWidget*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(child));
    SetPosition(cb_cpbMpc_Alert_Duration, c.alertDuration);
    SetPosition(cb_cpfMpc_Vibrator_Alert_Delay, c.vibratorDelay);
    SetPosition(cb_cpfMpc_Out_Of_Range, c.outOfRange);
    SetPosition(cb_cpbPsd_Out_Of_Range_Time, c.outOfRangeInterval);
    SetPosition(cb_cpbUif_Out_Of_Range_Timeout, c.outOfRangeDuration);
    rg_cpfMpc_Alert_mode->SetPosition(c.alertMode);
    rg_cpfMpc_Vibrate_Interval->SetPosition(c.vibrateInterval);
    rg_cpfMpc_Alert_Volume->SetPosition(c.alertVolume);
    ed_cpbPsd_Dynamic_Priority_Alert_Leadcode->setText(page_widgets::FromLatin1(c.leadcode));
    SetPosition(cb_cpwMpc_Priority_Alert_pattern_index, c.priorityTone);
    rg_cpfPsd_Reminder_Alert->SetPosition(c.reminder);
    SetPosition(cb_cpbPsd_Reminder_Alert_interval, c.reminderInterval);
    SetPosition(cb_cpbPfc_Reminder_Timeout_Period, c.reminderTimeout);
    SetPosition(cb_cpbPsd_Reminder_Alert_pattern_index, c.reminderTone);
    SetPosition(cb_cpbMpc_Rac_Alert_Duration, c.reminderDuration);
    // A node is ticked only when its value is exactly 1; any other value leaves it unchecked.
    for (int n = 0; n < kAlertOptionCount; ++n)
        alert_vst->topLevelItem(n)->setCheckState(
            0, c.options[static_cast<std::size_t>(n)] == 1 ? Qt::Checked : Qt::Unchecked);
    SetPosition(cb_cpbPsd_Reminder_Alert_alert_mode, c.reminderMode);
    rg_cpfPsd_Reminder_vib_interval->SetPosition(c.reminderVibration);
    rg_cpfPsd_Reminder_escalating->SetPosition(c.reminderEscalating);
    rg_cpbPsd_Reminder_Alert_duration->SetPosition(c.reminderDurationHidden);
    rg_cpfMpc_chirp->SetPosition(c.chirp);
    for (std::size_t i = 0; i < alarmTones_.size(); ++i) {
        SetPosition(alarmTones_[i], c.alarmTones[i]);
        SetPosition(alarmDurations_[i], c.alarmDurations[i]);
    }
}

// Only loads the rules; the controls change when ShowValues runs afterwards.
void TFrameAlert::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

// Shown converts page values to control positions, e.g. tone indices to list positions, before
// they are written.
void TFrameAlert::ShowValues() {
    WriteControls(rules_.Shown());
}

// Returns Store's result for the caller. On -88 the focus moves to the out-of-range interval list
// so the user can change it; -73 moves no focus, and on any failure the page values stay as they
// were.
int TFrameAlert::StoreValues() {
    const int result = rules_.Store(ReadControls());
    if (result == -88) cb_cpbPsd_Out_Of_Range_Time->setFocus();
    return result;
}

void TFrameAlert::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

// Hides the alarm tone group again, as BuildControls already does.
void TFrameAlert::SetUpOnce() {
    gb_alarm_tones->setVisible(false);
}

// Caption texts are applied only when the caption page loads; an empty caption line keeps the
// current text. ShowValues then runs whenever the language files are reported OK, even if this
// page failed to load, which rewrites every control from the stored page values and drops any
// unstored edits.
void TFrameAlert::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    if (pack.LoadPage(captionFileName)) {
        auto text = [&pack](int line) { return pack.Text(line); };
        for (const auto& [line, label] : labels_)
            if (!text(line).isEmpty()) label->setText(text(line));
        // Sets a radio group's title from titleLine and button i's text from firstItemLine + i,
        // for as many buttons as the group reports.
        auto group = [&](RadioGroup* g, int titleLine, int firstItemLine) {
            if (!text(titleLine).isEmpty()) g->setTitle(text(titleLine));
            for (int i = 0; i < g->Count(); ++i)
                if (!text(firstItemLine + i).isEmpty())
                    g->Button(i)->setText(text(firstItemLine + i));
        };
        // Stops at the smaller of count and the combo's item count, so a short list never gets
        // setItemText past its end.
        auto items = [&](QComboBox* box, int firstLine, int count) {
            for (int i = 0; i < count && i < box->count(); ++i)
                if (!text(firstLine + i).isEmpty()) box->setItemText(i, text(firstLine + i));
        };
        group(rg_cpfPsd_Reminder_Alert, kAlertLineReminderAlert, kAlertLineReminderAlertItems);
        group(rg_cpfPsd_Reminder_vib_interval, kAlertLineReminderVibration,
              kAlertLineReminderVibrationItems);
        group(rg_cpfPsd_Reminder_escalating, kAlertLineReminderEscalating,
              kAlertLineReminderEscalatingItems);
        group(rg_cpbPsd_Reminder_Alert_duration, kAlertLineReminderDurationHidden,
              kAlertLineReminderDurationHiddenItems);
        group(rg_cpfMpc_Alert_mode, kAlertLineUniversalAlertMode,
              kAlertLineUniversalAlertModeItems);
        group(rg_cpfMpc_chirp, kAlertLineChirpDuration, kAlertLineChirpDurationItems);
        group(rg_cpfMpc_Vibrate_Interval, kAlertLineVibrateInterval,
              kAlertLineVibrateIntervalItems);
        group(rg_cpfMpc_Alert_Volume, kAlertLineAlertVolume, kAlertLineAlertVolumeItems);
        items(cb_cpbPsd_Reminder_Alert_interval, kAlertLineReminderIntervalItems,
              kReminderIntervalItems);
        items(cb_cpbPsd_Reminder_Alert_alert_mode, kAlertLineReminderModeItems, kReminderModeItems);
        // Only the first two out-of-range items take caption texts.
        items(cb_cpfMpc_Out_Of_Range, kAlertLineOutOfRangeItems, 2);
        // Reminder tone item i becomes the tone name with number i + 20, so item 0 reads as tone
        // 20, matching tone index 19. Priority items get numbers 1 to 18.
        const QString tone = text(kAlertLineToneName);
        if (!tone.isEmpty()) {
            for (int i = 0; i < kReminderToneItems; ++i)
                cb_cpbPsd_Reminder_Alert_pattern_index->setItemText(
                    i, tone + QStringLiteral(" %1").arg(i + 1 + kAlarmToneOffset));
            // Items 19 to 22 keep their own texts.
            for (int i = 0; i < 18; ++i)
                cb_cpwMpc_Priority_Alert_pattern_index->setItemText(
                    i, tone + QStringLiteral(" %1").arg(i + 1));
        }
        if (!text(kAlertLineOptionListTitle).isEmpty())
            alert_vst->setHeaderLabel(text(kAlertLineOptionListTitle));
        // Unlike the other captions, node texts are set even when the caption line is empty, which
        // leaves that node blank.
        for (int n = 0; n < kAlertOptionCount; ++n)
            alert_vst->topLevelItem(n)->setText(0, text(kAlertLineOptionNodes[n]));
    }
    if (pack.LanguageFilesOk()) ShowValues();
}

// On a mouse press on a tagged widget, shows the help entry for its tag. The event is always
// passed on to the base class, so the widget still gets the click.
bool TFrameAlert::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const int tag = watched->property(page_widgets::kTag).toInt();
        // A radio group explains itself only once the user has chosen a node.
        const bool radio = qobject_cast<QRadioButton*>(watched) != nullptr ||
                           dynamic_cast<RadioGroup*>(watched) != nullptr;
        // Tag 0 shows no help; this covers the headings and the hidden controls, which were built
        // with tag 0.
        if (tag > 0 && (!radio || host_.TreeSelectionMarked())) host_.ShowHelpEntry(tag);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
