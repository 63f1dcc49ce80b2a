/*
 * Tests AlertRules, which carries the alert page's values between WorkingSettings and the page
 * controls. TakeSettings loads values from the settings, and Shown gives them as list positions.
 * Store checks the control positions and turns them back into stored values; it returns 1, or a
 * negative code that leaves the values unchanged. GiveSettings writes the values into a
 * WorkingSettings. The tests cover the interval checks, list offsets, the order of the option
 * nodes, a visit without edits and the report rows.
 */
#include <gtest/gtest.h>

#include "model/working_settings.h"
#include "pages/alert/alert_rules.h"
#include "tests/pages/page_round_trip.h"

namespace q5 {
namespace {

// Interval and duration positions of the out-of-range lists.
constexpr int k32Sec = 0, k2Min = 2, k10Min = 7, k15Min4Sec = 8;
// Positions in the reminder interval list and the reminder timeout list.
constexpr int kReminder2Min = 2, kReminder5Min = 5;
constexpr int kTimeout2Min = 0, kTimeout4Min = 2, kTimeout5Min = 3;

// Durations are given as positions (minutes - 1) and stored as minutes. The duration must reach
// the interval, so 15 min 4 sec needs position 15 (16 min), while 32 sec accepts any duration. A
// refusal returns -88.
TEST(AlertStore, OutOfRangeDurationMustCoverTheInterval) {
    struct Case {
        int interval;
        int duration;  // position: minutes - 1
        int expected;
    };
    const Case cases[] = {
        {k2Min, 0, -88},      {k2Min, 1, 1},  {1, 0, -88},
        {3, 3, -88},          {3, 4, 1},      {6, 3, -88},
        {k10Min, 8, -88},     {k10Min, 9, 1}, {k15Min4Sec, 14, -88},
        {k15Min4Sec, 15, 1},  // 16 min covers it
        {k15Min4Sec, 200, 1}, {k32Sec, 0, 1}, {k32Sec, 254, 1},
    };
    // A new AlertRules for each case, so a refused store is compared with untouched defaults.
    for (const Case& c : cases) {
        AlertRules rules;
        const AlertValues before = rules.Values();
        AlertValues controls = rules.Shown();
        controls.outOfRangeInterval = c.interval;
        controls.outOfRangeDuration = c.duration;
        EXPECT_EQ(rules.Store(controls), c.expected) << c.interval << "/" << c.duration;
        if (c.expected == 1) {
            EXPECT_EQ(rules.Values().outOfRangeInterval, c.interval);
            // The stored duration is the position plus one, so position 9 becomes 10 minutes.
            EXPECT_EQ(rules.Values().outOfRangeDuration, c.duration + 1);
        } else {
            EXPECT_EQ(rules.Values(), before) << "a refused store changed the page values";
        }
    }
}

// Store returns -73 when the timeout is shorter than the reminder interval. A 5 min interval with
// a 4 min timeout is refused, an equal 5 min timeout is accepted, and interval 0 with timeout 0
// passes.
TEST(AlertStore, ReminderTimeoutMustNotBeShorterThanTheInterval) {
    struct Case {
        int interval;
        int timeout;
        int expected;
    };
    const Case cases[] = {
        {kReminder5Min, kTimeout4Min, -73},
        {kReminder5Min, kTimeout5Min, 1},
        {kReminder2Min, kTimeout2Min, 1},
        {3, 0, -73},
        {3, 1, 1},
        {6, 3, -73},
        {6, 4, 1},
        {0, 0, 1},
    };
    for (const Case& c : cases) {
        AlertRules rules;
        const AlertValues before = rules.Values();
        AlertValues controls = rules.Shown();
        controls.reminderInterval = c.interval;
        controls.reminderTimeout = c.timeout;
        EXPECT_EQ(rules.Store(controls), c.expected) << c.interval << "/" << c.timeout;
        if (c.expected != 1) {
            EXPECT_EQ(rules.Values(), before);
        }
    }
}

// Each list adds its own offset: vibrator delay adds 1, reminder tone position 4 (STD Tone 24)
// becomes 23, alarm tone positions 0 to 3 become 19 to 22, and duration adds 1. The leadcode AB7
// is kept as AB.
TEST(AlertStore, ListsTakeTheirOffsetsBack) {
    AlertRules rules;
    AlertValues controls = rules.Shown();
    controls.vibratorDelay = 14;  // "15 sec"
    controls.reminderTone = 4;    // "STD Tone 24"
    controls.alarmTones = {0, 1, 2, 3};
    controls.outOfRangeDuration = 9;  // "10 min"
    controls.leadcode = "AB7";
    ASSERT_EQ(rules.Store(controls), 1);
    EXPECT_EQ(rules.Values().vibratorDelay, 15);
    EXPECT_EQ(rules.Values().reminderTone, 23);
    EXPECT_EQ(rules.Values().alarmTones, (std::array<int, 4>{19, 20, 21, 22}));
    EXPECT_EQ(rules.Values().outOfRangeDuration, 10);
    EXPECT_EQ(rules.Values().leadcode, "AB");
}

// The stored reminder value 21 is the item STD Tone 22 and plays tone 21, while a priority preview
// plays its position unchanged.
TEST(AlertTones, AStoredReminderToneShowsItsItemAndPlaysItsTone) {
    WorkingSettings s;
    s.blockB.reminderAlertValue = 21;
    AlertRules rules;
    rules.TakeSettings(s);
    const int position = rules.Shown().reminderTone;
    EXPECT_EQ(AlertRules::Items(AlertList::ReminderTone)[static_cast<std::size_t>(position)],
              "STD Tone 22");
    EXPECT_EQ(AlertRules::ReminderPreviewTone(position), 21);
    EXPECT_EQ(AlertRules::PriorityPreviewTone(5), 5);
}

// GiveSettings applies the interval rule even without a Store. A 10 min interval with a 5 min
// duration goes out as 0 (32 sec); with a 10 min duration it goes out unchanged.
TEST(AlertGive, AnUncoveredIntervalIsWrittenAs32Sec) {
    WorkingSettings s;
    s.blockB.cpbPsd_Out_Of_Range_Time = k10Min;
    s.blockB.cpbUif_Out_Of_Range_Timeout = 5;
    AlertRules rules;
    rules.TakeSettings(s);  // never visited: no store ran
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cpbPsd_Out_Of_Range_Time, 0);

    s.blockB.cpbUif_Out_Of_Range_Timeout = 10;
    rules.TakeSettings(s);
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cpbPsd_Out_Of_Range_Time, k10Min);
}

// Flags are stored in order A to F, but the nodes show A, F, B, C, D, E. So flag F is node 1,
// flags B and E are nodes 2 and 5, and node 3 stores back as flag C.
TEST(AlertOptions, NodesShowFlagsAFBCDE) {
    WorkingSettings s;
    s.blockB.cpbUif_Out_Of_Range_Timeout = 5;
    s.blockB.AlertListFlag = {1, 0, 0, 0, 0, 0};  // A
    AlertRules rules;
    rules.TakeSettings(s);
    EXPECT_EQ(rules.Values().options, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    s.blockB.AlertListFlag = {0, 0, 0, 0, 0, 1};  // F
    rules.TakeSettings(s);
    EXPECT_EQ(rules.Values().options, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
    s.blockB.AlertListFlag = {0, 1, 0, 0, 1, 0};  // B, E
    rules.TakeSettings(s);
    EXPECT_EQ(rules.Values().options, (std::array<int, 6>{0, 0, 1, 0, 0, 1}));

    AlertValues controls = rules.Shown();
    controls.options = {0, 0, 0, 1, 0, 0};  // node 3: flag C
    ASSERT_EQ(rules.Store(controls), 1);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.AlertListFlag, (std::array<Flag, 6>{0, 0, 1, 0, 0, 0}));
}

// Take, show, store and give without an edit.
WorkingSettings Visit(const WorkingSettings& in) {
    AlertRules rules;
    rules.TakeSettings(in);
    // Storing the shown positions unedited must succeed and give back exactly what was taken.
    EXPECT_EQ(rules.Store(rules.Shown()), 1);
    WorkingSettings out = in;
    rules.GiveSettings(out);
    return out;
}

// Factory and erased settings both survive a visit. Values that match no list item show kNoItem
// and are still given back unchanged.
TEST(AlertVisit, AVisitChangesNothing) {
    const WorkingSettings factory = test::DefaultSettings();
    EXPECT_EQ(Visit(factory), factory);

    // Erased bytes give values that match no item: reminder mode and interval 7, reminder
    // timeout 255, alert mode 3, priority tone 31, reminder tone 31.
    const WorkingSettings erased = test::SettingsWithErased({{kFieldReminderAlert, 0},
                                                             {kFieldReminderAlert, 1},
                                                             {kFieldReminderTimeout, 0},
                                                             {kFieldAlertModeByte, 0},
                                                             {kFieldChirpByte, 0},
                                                             {kFieldPriorityAlertPattern, 0}});
    ASSERT_EQ(erased.blockB.cpbPfc_Reminder_Timeout_Period, 255);
    ASSERT_EQ(erased.blockB.cpwMpc_Priority_Alert_pattern_index, 31);
    AlertRules rules;
    rules.TakeSettings(erased);
    const AlertValues shown = rules.Shown();
    EXPECT_EQ(shown.reminderTimeout, kNoItem);
    EXPECT_EQ(shown.reminderInterval, kNoItem);
    EXPECT_EQ(shown.reminderMode, kNoItem);
    EXPECT_EQ(shown.alertMode, kNoItem);
    EXPECT_EQ(shown.priorityTone, kNoItem);
    EXPECT_EQ(shown.reminderTone, kNoItem);
    EXPECT_EQ(Visit(erased), erased);
}

// Interval position 2 and duration 2 both read 2 min, and reminder value 20 reads STD Tone 21.
// Flag F alone checks Alert Option 2, the second node, and leaves Option 1 (flag A) unchecked.
TEST(AlertReport, RowsShowTheControlsTexts) {
    WorkingSettings s;
    s.blockB.cpbPsd_Out_Of_Range_Time = k2Min;
    s.blockB.cpbUif_Out_Of_Range_Timeout = 2;
    s.blockB.reminderAlertValue = 20;
    s.blockB.AlertListFlag = {0, 0, 0, 0, 0, 1};
    AlertRules rules;
    rules.TakeSettings(s);
    const std::vector<PageReportRow> rows = rules.ReportRows();
    // A missing caption returns <missing>, so a failure shows which row was absent.
    auto value = [&](const std::string& caption) {
        for (const PageReportRow& r : rows)
            if (r.caption == caption) return r.value;
        return std::string("<missing>");
    };
    EXPECT_EQ(value("Out of Range Interval"), "2 min");
    EXPECT_EQ(value("Out of Range Alert Duration"), "2 min");
    EXPECT_EQ(value("Reminder Alert Tone"), "STD Tone 21");
    EXPECT_EQ(value("Alert Option 2"), kReportChecked);
    EXPECT_EQ(value("Alert Option 1"), kReportUnchecked);
}

}  // namespace
}  // namespace q5
