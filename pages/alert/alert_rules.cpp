/*
 * Keeps the Alert page's values and moves them between the working settings and the page's list
 * controls. TakeSettings copies block B fields into values_, Shown turns them into control
 * positions, Store turns positions back into values and checks the out-of-range and reminder
 * rules, and GiveSettings writes values_ back to block B. Items gives the text of every list, and
 * ReportRows turns values_ into report rows. Each list maps a position to a value by a fixed
 * offset (1 for the vibrator delay and the out-of-range duration, kAlarmToneOffset for tones, 0
 * elsewhere).
 */
#include "pages/alert/alert_rules.h"

#include <map>

#include "model/working_settings.h"

namespace q5 {

namespace {

// Builds prefix + n + suffix for each n from first to last inclusive, so ("", 1, 15, " sec") gives
// 15 items "1 sec" .. "15 sec"; first above last gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(prefix + std::to_string(n) + suffix);
    return items;
}

// The control position of a working value, or kNoItem when the value is no item of the list.
int PositionOf(int value, int offset, int items) {
    // Example: vibrator delay value 1 with offset 1 gives position 0 ("1 sec"); value 16 gives 15,
    // which is not below 15 items, so kNoItem.
    const int position = value - offset;
    return position >= 0 && position < items ? position : kNoItem;
}

// The working value a position stands for; no item keeps the current value.
int ValueOf(int position, int offset, int items, int current) {
    // The inverse of PositionOf: position 0 with offset 1 gives 1. kNoItem or any position past
    // the list returns current, so an unset control never overwrites a stored value.
    return position >= 0 && position < items ? position + offset : current;
}

// Gives an empty text for a value outside its list, so a report row shows a blank rather than
// reading past the list.
std::string ItemText(AlertList list, int value, int offset) {
    const std::vector<std::string>& items = AlertRules::Items(list);
    const int position = PositionOf(value, offset, static_cast<int>(items.size()));
    return position == kNoItem ? std::string() : items[static_cast<std::size_t>(position)];
}

}  // namespace

// The map is built once, on the first call, and shared by every later call. at() throws
// std::out_of_range for a list that has no entry in it.
const std::vector<std::string>& AlertRules::Items(AlertList list) {
    static const std::map<AlertList, std::vector<std::string>> items = {
        {AlertList::AlertDuration, {"2 sec", "8 sec", "15 sec", "30 sec"}},
        {AlertList::VibratorDelay, Numbered("", 1, 15, " sec")},
        {AlertList::OutOfRange, {"Off", "On"}},
        {AlertList::OutOfRangeInterval,
         {"32 sec", "64 sec", "2 min", "3 min 4 sec", "4 min", "5 min 4 sec", "6 min", "10 min",
          "15 min 4 sec"}},
        {AlertList::OutOfRangeDuration, Numbered("", 1, 255, " min")},
        {AlertList::AlertMode, {"Audible", "Viration", "Silent"}},
        {AlertList::VibrateInterval, {"1 sec", "2 sec", "3 sec", "4 sec"}},
        {AlertList::AlertVolume, {"Mute", "Vol 1", "Vol 2", "Vol 3", "Vol 4"}},
        {AlertList::PriorityTone, Numbered("STD Tone ", 1, 22, "")},
        {AlertList::Reminder, {"Off", "On"}},
        {AlertList::ReminderInterval,
         {"0.5 min", "1 min", "2 min", "3 min", "4 min", "5 min", "10 min"}},
        {AlertList::ReminderTimeout,
         {"2 min", "3 min", "4 min", "5 min", "10 min", "30 min", "60 min"}},
        {AlertList::ReminderTone, Numbered("STD Tone ", 20, 24, "")},
        {AlertList::AlarmDuration,
         {"3   sec", "6   sec", "9   sec", "12 sec", "15 sec", "18 sec", "21 sec", "24 sec",
          "27 sec", "30 sec"}},
        {AlertList::ReminderMode,
         {"Audible", "Vibration", "Silent", "Chirp", "Vibrate then Tone", "Tone and Vibrate"}},
        {AlertList::ReminderVibration, {"Continuous", "Interrupted"}},
        {AlertList::ReminderEscalating, {"General", "Escalating"}},
        {AlertList::ReminderDurationHidden, {"Chirp", "2 sec", "12 sec", "30 sec"}},
        {AlertList::Chirp, {"2/16 sec", "3/16 sec", "4/16 sec", "5/16 sec"}},
        {AlertList::AlarmTone, Numbered("STD Tone ", 20, 24, "")},
    };
    return items.at(list);
}

// interval is an "Out of Range Interval" position and duration an "Out of Range Alert Duration"
// position (value - 1). Positions 1 and 2 need any duration above the first item; 3..6 need
// position 4 ("5 min") or more; 7 ("10 min") needs 9 or more; 8 needs 15 or more. Position 0 and
// unknown positions accept any duration.
bool AlertRules::OutOfRangeOk(int interval, int duration) {
    switch (interval) {
        case 1:
        case 2:
            return duration != 0;
        case 3:
        case 4:
        case 5:
        case 6:
            return duration > 3;
        case 7:
            return duration > 8;
        case 8:
            return duration > 14;
        default:
            return true;
    }
}

// Example: interval 5 ("5 min") needs timeout position 3 ("5 min") or more, so timeout 2 ("4 min")
// is refused. Positions 0..2 ("0.5 min".."2 min") and 6 ("10 min") pass with any timeout.
bool AlertRules::ReminderOk(int interval, int timeout) {
    // "3 min" to "10 min" sit at interval positions 3..6 and timeout positions 1..4.
    if (interval >= 3 && interval <= 6) return timeout >= interval - 2;
    return true;
}

// Replaces values_ as a whole from block B. Values are taken as stored, even ones outside their
// lists; Shown maps those to kNoItem.
void AlertRules::TakeSettings(const WorkingSettings& s) {
    const BlockBSettings& b = s.blockB;
    AlertValues v;
    v.alertDuration = b.cpbMpc_Alert_Duration;
    v.vibratorDelay = b.chirpByteValue;
    v.outOfRange = b.cpfMpc_Out_Of_Range;
    v.outOfRangeInterval = b.cpbPsd_Out_Of_Range_Time;
    v.outOfRangeDuration = b.cpbUif_Out_Of_Range_Timeout;
    v.alertMode = b.cpfMpc_Alert_mode;
    v.vibrateInterval = b.cpfMpc_Vibrate_Interval;
    v.alertVolume = b.cpfMpc_Alert_Volume;
    v.priorityTone = b.cpwMpc_Priority_Alert_pattern_index;
    v.reminder = b.cpfPsd_Reminder_Alert;
    v.reminderInterval = b.cpbPsd_Reminder_Alert_interval;
    v.reminderTimeout = b.cpbPfc_Reminder_Timeout_Period;
    v.reminderTone = b.reminderAlertValue;
    v.reminderDuration = b.cpbMpc_Rac_Alert_Duration;
    // kAlertOptionFlagOfNode gives, for each page option n, the AlertListFlag index it stands for;
    // GiveSettings uses the same table, so the two stay inverse.
    for (std::size_t n = 0; n < v.options.size(); ++n)
        v.options[n] = b.AlertListFlag[static_cast<std::size_t>(kAlertOptionFlagOfNode[n])];
    v.reminderMode = b.cpbPsd_Reminder_Alert_alert_mode;
    v.reminderVibration = b.cpfPsd_Reminder_vib_interval;
    v.reminderEscalating = b.cpfPsd_Reminder_escalating;
    v.reminderDurationHidden = b.cpbPsd_Reminder_Alert_duration;
    v.chirp = b.cpfMpc_chirp;
    v.alarmDurations = {b.cpbMpc_Gac_Alert_Duration, b.cpbMpc_Mac_Alert_Duration,
                        b.cpbMpc_Oor_Alert_Duration, b.cpbMpc_Low_Batt_Alert_Duration};
    // The leading code and the four alarm tones have no field of their own in the codeplug:
    // the page keeps what the user chose for the run of its window.
    v.leadcode = values_.leadcode;
    v.alarmTones = values_.alarmTones;
    // Assigning last keeps the leading code and alarm tones read from values_ above intact.
    values_ = v;
}

// Writes values_ into block B; the leading code and the alarm tones are not written, as no block B
// field holds them.
void AlertRules::GiveSettings(WorkingSettings& s) const {
    BlockBSettings& b = s.blockB;
    const AlertValues& v = values_;
    int interval = v.outOfRangeInterval;
    // The interval is checked against the duration's position. A pair that breaks the rule is
    // written with interval 0, which accepts any duration. Example: interval 8 with duration value
    // 10 (position 9, not above 14) writes interval 0.
    if (!OutOfRangeOk(interval, v.outOfRangeDuration - 1)) interval = 0;
    b.cpbMpc_Alert_Duration = static_cast<ListIndex>(v.alertDuration);
    b.chirpByteValue = static_cast<std::uint16_t>(v.vibratorDelay);
    b.cpfMpc_Out_Of_Range = static_cast<Flag>(v.outOfRange);
    b.cpbPsd_Out_Of_Range_Time = static_cast<ListIndex>(interval);
    b.cpbUif_Out_Of_Range_Timeout = static_cast<std::uint8_t>(v.outOfRangeDuration);
    b.cpfMpc_Alert_mode = static_cast<ListIndex>(v.alertMode);
    b.cpfMpc_Vibrate_Interval = static_cast<ListIndex>(v.vibrateInterval);
    b.cpfMpc_Alert_Volume = static_cast<ListIndex>(v.alertVolume);
    b.cpwMpc_Priority_Alert_pattern_index = static_cast<std::uint16_t>(v.priorityTone);
    b.cpfPsd_Reminder_Alert = static_cast<Flag>(v.reminder);
    b.cpbPsd_Reminder_Alert_interval = static_cast<ListIndex>(v.reminderInterval);
    b.cpbPfc_Reminder_Timeout_Period = static_cast<std::uint8_t>(v.reminderTimeout);
    b.reminderAlertValue = static_cast<std::uint16_t>(v.reminderTone);
    b.cpbMpc_Rac_Alert_Duration = static_cast<ListIndex>(v.reminderDuration);
    // Options are stored as 0 or 1 whatever nonzero value the page held.
    for (std::size_t n = 0; n < v.options.size(); ++n)
        b.AlertListFlag[static_cast<std::size_t>(kAlertOptionFlagOfNode[n])] =
            v.options[n] != 0 ? 1 : 0;
    b.cpbPsd_Reminder_Alert_alert_mode = static_cast<ListIndex>(v.reminderMode);
    b.cpfPsd_Reminder_vib_interval = static_cast<Flag>(v.reminderVibration);
    b.cpfPsd_Reminder_escalating = static_cast<Flag>(v.reminderEscalating);
    b.cpbPsd_Reminder_Alert_duration = static_cast<ListIndex>(v.reminderDurationHidden);
    b.cpfMpc_chirp = static_cast<ListIndex>(v.chirp);
    b.cpbMpc_Gac_Alert_Duration = static_cast<ListIndex>(v.alarmDurations[0]);
    b.cpbMpc_Mac_Alert_Duration = static_cast<ListIndex>(v.alarmDurations[1]);
    b.cpbMpc_Oor_Alert_Duration = static_cast<ListIndex>(v.alarmDurations[2]);
    b.cpbMpc_Low_Batt_Alert_Duration = static_cast<ListIndex>(v.alarmDurations[3]);
}

// Gives a copy of values_ in control positions; list values outside their list become kNoItem. The
// leading code and the options are copied unchanged.
AlertValues AlertRules::Shown() const {
    const AlertValues& v = values_;
    AlertValues c = v;
    c.alertDuration = PositionOf(v.alertDuration, 0, kAlertDurationItems);
    c.vibratorDelay = PositionOf(v.vibratorDelay, 1, kVibratorDelayItems);
    c.outOfRange = PositionOf(v.outOfRange, 0, 2);
    c.outOfRangeInterval = PositionOf(v.outOfRangeInterval, 0, kOutOfRangeIntervalItems);
    c.outOfRangeDuration = PositionOf(v.outOfRangeDuration, 1, kOutOfRangeDurationItems);
    c.alertMode = PositionOf(v.alertMode, 0, kAlertModeItems);
    c.vibrateInterval = PositionOf(v.vibrateInterval, 0, kVibrateIntervalItems);
    c.alertVolume = PositionOf(v.alertVolume, 0, kAlertVolumeItems);
    c.priorityTone = PositionOf(v.priorityTone, 0, kPriorityToneItems);
    c.reminder = PositionOf(v.reminder, 0, 2);
    c.reminderInterval = PositionOf(v.reminderInterval, 0, kReminderIntervalItems);
    c.reminderTimeout = PositionOf(v.reminderTimeout, 0, kReminderTimeoutItems);
    c.reminderTone = PositionOf(v.reminderTone, kAlarmToneOffset, kReminderToneItems);
    c.reminderDuration = PositionOf(v.reminderDuration, 0, kAlarmDurationItems);
    c.reminderMode = PositionOf(v.reminderMode, 0, kReminderModeItems);
    c.reminderVibration = PositionOf(v.reminderVibration, 0, 2);
    c.reminderEscalating = PositionOf(v.reminderEscalating, 0, 2);
    c.reminderDurationHidden = PositionOf(v.reminderDurationHidden, 0, kReminderDurationItems);
    c.chirp = PositionOf(v.chirp, 0, kChirpItems);
    // The four alarm tones and the four alarm durations are walked together, so both arrays are
    // taken to have the same length.
    for (std::size_t i = 0; i < c.alarmTones.size(); ++i) {
        c.alarmTones[i] = PositionOf(v.alarmTones[i], kAlarmToneOffset, kReminderToneItems);
        c.alarmDurations[i] = PositionOf(v.alarmDurations[i], 0, kAlarmDurationItems);
    }
    return c;
}

// Takes control positions, as Shown gives them. Returns 1 and replaces values_ when both rules
// hold, -88 when the out-of-range rule fails and -73 when the reminder rule fails; a refused call
// leaves values_ unchanged.
int AlertRules::Store(const AlertValues& c) {
    // Works on a copy so a refused store changes nothing; positions that are kNoItem keep the
    // copy's value.
    AlertValues v = values_;
    v.alertDuration = ValueOf(c.alertDuration, 0, kAlertDurationItems, v.alertDuration);
    v.vibratorDelay = ValueOf(c.vibratorDelay, 1, kVibratorDelayItems, v.vibratorDelay);
    v.outOfRange = ValueOf(c.outOfRange, 0, 2, v.outOfRange);
    v.outOfRangeInterval =
        ValueOf(c.outOfRangeInterval, 0, kOutOfRangeIntervalItems, v.outOfRangeInterval);
    v.outOfRangeDuration =
        ValueOf(c.outOfRangeDuration, 1, kOutOfRangeDurationItems, v.outOfRangeDuration);
    v.alertMode = ValueOf(c.alertMode, 0, kAlertModeItems, v.alertMode);
    v.vibrateInterval = ValueOf(c.vibrateInterval, 0, kVibrateIntervalItems, v.vibrateInterval);
    v.alertVolume = ValueOf(c.alertVolume, 0, kAlertVolumeItems, v.alertVolume);
    // A longer leading code is cut to kLeadcodeLength characters rather than refused.
    v.leadcode = c.leadcode.substr(0, kLeadcodeLength);
    v.priorityTone = ValueOf(c.priorityTone, 0, kPriorityToneItems, v.priorityTone);
    v.reminder = ValueOf(c.reminder, 0, 2, v.reminder);
    v.reminderInterval = ValueOf(c.reminderInterval, 0, kReminderIntervalItems, v.reminderInterval);
    v.reminderTimeout = ValueOf(c.reminderTimeout, 0, kReminderTimeoutItems, v.reminderTimeout);
    v.reminderTone = ValueOf(c.reminderTone, kAlarmToneOffset, kReminderToneItems, v.reminderTone);
    v.reminderDuration = ValueOf(c.reminderDuration, 0, kAlarmDurationItems, v.reminderDuration);
    for (std::size_t n = 0; n < v.options.size(); ++n) v.options[n] = c.options[n] != 0 ? 1 : 0;
    v.reminderMode = ValueOf(c.reminderMode, 0, kReminderModeItems, v.reminderMode);
    v.reminderVibration = ValueOf(c.reminderVibration, 0, 2, v.reminderVibration);
    v.reminderEscalating = ValueOf(c.reminderEscalating, 0, 2, v.reminderEscalating);
    v.reminderDurationHidden =
        ValueOf(c.reminderDurationHidden, 0, kReminderDurationItems, v.reminderDurationHidden);
    v.chirp = ValueOf(c.chirp, 0, kChirpItems, v.chirp);
    for (std::size_t i = 0; i < v.alarmTones.size(); ++i) {
        v.alarmTones[i] =
            ValueOf(c.alarmTones[i], kAlarmToneOffset, kReminderToneItems, v.alarmTones[i]);
        v.alarmDurations[i] =
            ValueOf(c.alarmDurations[i], 0, kAlarmDurationItems, v.alarmDurations[i]);
    }

    // Durations above 15 minutes cover every interval.
    const int duration = v.outOfRangeDuration - 1;
    // Interval 0 and duration positions above 14 skip the check. Example: interval 7 ("10 min")
    // with duration value 9 (position 8) fails, since 8 is not above 8, and gives -88.
    if (v.outOfRangeInterval > 0 && duration <= 14 && !OutOfRangeOk(v.outOfRangeInterval, duration))
        return -88;
    // Checked after the out-of-range rule, so a store breaking both returns -88.
    if (!ReminderOk(v.reminderInterval, v.reminderTimeout)) return -73;
    values_ = v;
    return 1;
}

// Rows follow the page's order: the sound control heading and its values, six option check boxes,
// then the reminder heading and its values. Heading rows have an empty value.
std::vector<PageReportRow> AlertRules::ReportRows() const {
    const AlertValues& v = values_;
    using L = AlertList;
    // The leading code row shows the stored text, which ItemText does not check.
    std::vector<PageReportRow> rows = {
        {43, "Sound Control", ""},
        {44, "Alert Duration", ItemText(L::AlertDuration, v.alertDuration, 0)},
        {69, "Vibrator Alert Delay", ItemText(L::VibratorDelay, v.vibratorDelay, 1)},
        {36, "Out Of Range", ItemText(L::OutOfRange, v.outOfRange, 0)},
        {70, "Out of Range Interval", ItemText(L::OutOfRangeInterval, v.outOfRangeInterval, 0)},
        {81, "Out of Range Alert Duration",
         ItemText(L::OutOfRangeDuration, v.outOfRangeDuration, 1)},
        {48, "Universal Alert Mode", ItemText(L::AlertMode, v.alertMode, 0)},
        {57, "Vibrate Interval ", ItemText(L::VibrateInterval, v.vibrateInterval, 0)},
        {62, "Alert Volume", ItemText(L::AlertVolume, v.alertVolume, 0)},
        {71, "Dynamic Priority Alert Leading Code", v.leadcode},
        {72, "Priority Alert Tone", ItemText(L::PriorityTone, v.priorityTone, 0)},
    };
    // The first field of each option row, taken in option order: option 1 gets 35, option 6 gets
    // 42.
    const int optionLines[kAlertOptionCount] = {35, 38, 39, 40, 41, 42};
    for (int n = 0; n < kAlertOptionCount; ++n) {
        PageReportRow row{
            optionLines[n], "Alert Option " + std::to_string(n + 1),
            v.options[static_cast<std::size_t>(n)] ? kReportChecked : kReportUnchecked};
        // Marks the row as a check box, whose value is kReportChecked or kReportUnchecked rather
        // than list text.
        row.checkBox = true;
        rows.push_back(row);
    }
    // The reminder tone is shown through the ReminderTone list with kAlarmToneOffset, the same
    // offset Shown and Store use, so a stored tone gives the same item in all three.
    const std::vector<PageReportRow> reminder = {
        {0, "Reminder", ""},
        {1, "Reminder Alert", ItemText(L::Reminder, v.reminder, 0)},
        {15, "Reminder Alert Interval", ItemText(L::ReminderInterval, v.reminderInterval, 0)},
        {77, "Reminder Alert Timeout", ItemText(L::ReminderTimeout, v.reminderTimeout, 0)},
        {32, "Reminder Alert Tone", ItemText(L::ReminderTone, v.reminderTone, kAlarmToneOffset)},
        {78, "Reminder Alert Duration", ItemText(L::AlarmDuration, v.reminderDuration, 0)},
    };
    rows.insert(rows.end(), reminder.begin(), reminder.end());
    return rows;
}

}  // namespace q5
