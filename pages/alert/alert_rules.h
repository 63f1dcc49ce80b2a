#pragma once

// The Alert page without widgets: its page values, what its controls show for them, the two
// store checks and the rule the give-back applies.

#include <array>
#include <string>
#include <vector>

#include "pages/alert/report_row.h"

namespace q5 {

struct WorkingSettings;

inline constexpr int kNoItem = -1;

inline constexpr int kAlertDurationItems = 4;
inline constexpr int kVibratorDelayItems = 15;
inline constexpr int kOutOfRangeIntervalItems = 9;
inline constexpr int kOutOfRangeDurationItems = 255;
inline constexpr int kAlertModeItems = 3;
inline constexpr int kVibrateIntervalItems = 4;
inline constexpr int kAlertVolumeItems = 5;
inline constexpr int kPriorityToneItems = 22;
inline constexpr int kReminderIntervalItems = 7;
inline constexpr int kReminderTimeoutItems = 7;
inline constexpr int kReminderToneItems = 5;
inline constexpr int kAlarmDurationItems = 10;
inline constexpr int kReminderModeItems = 6;
inline constexpr int kReminderDurationItems = 4;
inline constexpr int kChirpItems = 4;
inline constexpr int kAlertOptionCount = 6;
inline constexpr int kHiddenAlarmCount = 4;
// The reminder and alarm tone lists start at "STD Tone 20", tone index 19.
inline constexpr int kAlarmToneOffset = 19;
inline constexpr int kLeadcodeLength = 2;

// The option list's nodes show alert list flags A, F, B, C, D, E in this order.
inline constexpr std::array<int, kAlertOptionCount> kAlertOptionFlagOfNode = {0, 5, 1, 2, 3, 4};

// One state of the page. As page values every field holds its working value (tones as tone
// indices, the vibrator delay and the out-of-range duration in seconds and minutes). As a
// controls state every list field holds the control's item position, kNoItem when no item is
// selected, and the options hold the ticks of the nodes.
struct AlertValues {
    int alertDuration = 1;
    int vibratorDelay = 1;
    int outOfRange = 0;
    int outOfRangeInterval = 0;
    int outOfRangeDuration = 3;
    int alertMode = 0;
    int vibrateInterval = 0;
    int alertVolume = 0;
    std::string leadcode;
    int priorityTone = 0;
    int reminder = 0;
    int reminderInterval = 0;
    int reminderTimeout = 0;
    int reminderTone = kAlarmToneOffset;
    int reminderDuration = 0;                      // cpbMpc_Rac_Alert_Duration
    std::array<int, kAlertOptionCount> options{};  // by node

    // Hidden controls, passed through.
    int reminderMode = 0;
    int reminderVibration = 0;
    int reminderEscalating = 0;
    int reminderDurationHidden = 0;  // cpbPsd_Reminder_Alert_duration
    int chirp = 0;
    // Clock, message, out-of-range and low-battery alarms.
    std::array<int, kHiddenAlarmCount> alarmTones{kAlarmToneOffset, kAlarmToneOffset,
                                                  kAlarmToneOffset, kAlarmToneOffset};
    std::array<int, kHiddenAlarmCount> alarmDurations{};

    friend bool operator==(const AlertValues&, const AlertValues&) = default;
};

// The page's lists, for their item texts.
enum class AlertList {
    AlertDuration,
    VibratorDelay,
    OutOfRange,
    OutOfRangeInterval,
    OutOfRangeDuration,
    AlertMode,
    VibrateInterval,
    AlertVolume,
    PriorityTone,
    Reminder,
    ReminderInterval,
    ReminderTimeout,
    ReminderTone,
    AlarmDuration,
    ReminderMode,
    ReminderVibration,
    ReminderEscalating,
    ReminderDurationHidden,
    Chirp,
    AlarmTone,
};

class AlertRules {
  public:
    // The English item texts of a list (the designer texts the captions may replace).
    static const std::vector<std::string>& Items(AlertList list);

    // True when the out-of-range alert duration (position d, minutes d + 1) covers the
    // out-of-range interval (position i).
    static bool OutOfRangeOk(int interval, int duration);
    // True when the reminder timeout (position) is not shorter than the reminder interval.
    static bool ReminderOk(int interval, int timeout);

    void TakeSettings(const WorkingSettings& settings);
    // Gives the page values back; an out-of-range interval the duration does not cover falls
    // back to "32 sec".
    void GiveSettings(WorkingSettings& settings) const;

    const AlertValues& Values() const { return values_; }
    void SetValues(const AlertValues& values) { values_ = values; }

    // The controls state for the page values.
    AlertValues Shown() const;
    // Checks a controls state and, on 1, makes it the page values: 1, -88 (out-of-range
    // duration too short for the interval) or -73 (reminder timeout shorter than the interval).
    // A list with no item selected keeps its page value. On failure nothing changes.
    int Store(const AlertValues& controls);

    // Tone index the preview button beside a list plays for the list's position.
    static int PriorityPreviewTone(int position) { return position; }
    static int ReminderPreviewTone(int position) { return position + kAlarmToneOffset; }

    // The report rows of the page values, in the page's order.
    std::vector<PageReportRow> ReportRows() const;

  private:
    AlertValues values_;
};

}  // namespace q5
