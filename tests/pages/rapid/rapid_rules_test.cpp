/*
 * Tests RapidRules without widgets. TakeSettings loads WorkingSettings, and Shown gives the
 * control values. Store checks edited RapidControls and returns 1 or a negative code. Values,
 * ReportRows and GiveSettings expose what was stored, and Derive computes enabling and visibility.
 * Most tests start from TwoFrequencyRules, edit one or two of the controls that Shown returned,
 * and compare Store's result. Store must succeed before GiveSettings or ReportRows reflect an
 * edit.
 */
#include <gtest/gtest.h>

#include <string>

#include "pages/rapid/rapid_rules.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

// A two-frequency pager with one pager code, 0000300 on the primary frequency.
RapidRules TwoFrequencyRules() {
    WorkingSettings s;
    s.blockA.cpbPsd_Support_FreqCnt = 1;
    SetSlotText(s.codes.CodeText[0], "300");
    // Attribute 1 puts pager code 1 on F1 only, the frequency the clash cases test against.
    s.codes.CodeAttribute[0] = 1;
    RapidRules rules;
    rules.TakeSettings(s);
    return rules;
}

// A rapid code control is in use unless told otherwise, with its text and two frequency boxes.
RapidCodeControls Code(const char* text, bool f1, bool f2, bool inUse = true) {
    return {inUse, text, f1, f2};
}

// The accepted span lies between these rows: 7 is refused and 1234 is taken; 2097151 is taken and
// 2097152 refused. Short codes are padded to seven digits, and an empty code stores empty.
TEST(RapidStore, CodesAreCheckedAndStoredWithSevenDigits) {
    const struct {
        const char* typed;
        int result;
        const char* stored;
        const char* frame;
    } cases[] = {
        {"1234", 1, "0001234", "2"}, {"7", -13, "", ""}, {"2097151", 1, "2097151", "7"},
        {"2097152", -13, "", ""},    {"", 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RapidRules rules = TwoFrequencyRules();
        RapidControls controls = rules.Shown();
        // The code is placed on F2 so it cannot clash with pager code 300 on F1.
        controls.codes[kRapidStart] = Code(c.typed, false, true);
        EXPECT_EQ(rules.Store(controls), c.result);
        EXPECT_EQ(rules.Values().codeText[kRapidStart], c.stored);
        // FrameText is read from the code Shown gives after Store, so refused and empty codes give
        // an empty frame.
        EXPECT_EQ(RapidRules::FrameText(rules.Shown().codes[kRapidStart].code), c.frame);
    }
}

// -67 comes only when the code is in use, is non-empty, has no frequency box ticked, and the pager
// has two frequencies. The "7" row returns -67 rather than -13, so the frequency check runs before
// the number check.
TEST(RapidStore, ACodeInUseNeedsAFrequencyOnATwoFrequencyPager) {
    const struct {
        const char* name;
        RapidCodeControls code;
        bool dual;
        int result;
    } cases[] = {
        {"no frequency", Code("500", false, false), true, -67},
        {"not in use", Code("500", false, false, false), true, 1},
        {"empty code in use", Code("", false, false), true, 1},
        {"one frequency pager", Code("500", false, false), false, 1},
        {"checked before the number", Code("7", false, false), true, -67},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RapidRules rules = TwoFrequencyRules();
        // SetDualFrequency overrides the frequency count taken from the settings, which is how the
        // one-frequency row is made.
        rules.SetDualFrequency(c.dual);
        RapidControls controls = rules.Shown();
        controls.codes[kRapidAlpha] = c.code;
        // The start code is empty and in use, which stores fine, so the result depends on the
        // alpha code alone.
        controls.codes[kRapidStart].inUse = true;
        EXPECT_EQ(rules.Store(controls), c.result);
    }
}

// 300 clashes with pager code 0000300 once both are seven digits, but only on F1. Two equal rapid
// codes clash only when they share a frequency: 400 on F1 and F2 against 0000400 on F2 shares F2.
TEST(RapidStore, ClashesWithPagerCodesOnSharedFrequencies) {
    const struct {
        const char* name;
        RapidCodeControls start, alpha;
        int result;
    } cases[] = {
        {"start on the pager code's frequency", Code("300", true, false), Code("", false, true),
         -22},
        {"start on the other frequency", Code("0000300", false, true), Code("", false, true), 1},
        {"both rapid codes equal on one frequency", Code("400", true, true),
         Code("0000400", false, true), -22},
        {"both rapid codes equal on different frequencies", Code("400", false, true),
         Code("400", true, false), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RapidRules rules = TwoFrequencyRules();
        RapidControls controls = rules.Shown();
        controls.codes = {c.start, c.alpha};
        EXPECT_EQ(rules.Store(controls), c.result);
    }
}

// Slot 20 holds 0000600 on F1. With codeCount 16 the slot lies beyond the count and is ignored;
// with 32 it is compared, and 600 on F1 clashes.
TEST(RapidStore, PagerCodesBeyondTheCodeCountAreNotCompared) {
    RapidRules rules = TwoFrequencyRules();
    // Codes() gives write access to the pager codes held inside the rules.
    rules.Codes().text[20] = "0000600";
    rules.Codes().attribute[20] = 1;
    rules.Codes().codeCount = 16;
    RapidControls controls = rules.Shown();
    controls.codes[kRapidStart] = Code("600", true, false);
    EXPECT_EQ(rules.Store(controls), 1);
    rules.Codes().codeCount = 32;
    EXPECT_EQ(rules.Store(controls), -22);
}

TEST(RapidShow, EmptyCodesStartOnThePrimaryOfAOneFrequencyPager) {
    WorkingSettings s;
    // The start code is empty with attribute 0x03; alpha is 1234 with 0x06, meaning in use on F2.
    s.codes.RapidCallCodeAttribute = {0x03, 0x06};
    SetSlotText(s.codes.RapidCallCodeText[1], "1234");
    RapidRules rules;
    rules.TakeSettings(s);
    RapidControls shown = rules.Shown();
    // On a one-frequency pager the empty start code shows on F1 alone, whatever its bits. After
    // SetDualFrequency the same code shows without F1, and the frequency panels appear.
    EXPECT_TRUE(shown.codes[kRapidStart].f1);
    EXPECT_FALSE(shown.codes[kRapidStart].f2);
    EXPECT_FALSE(shown.codes[kRapidStart].inUse);
    EXPECT_TRUE(shown.codes[kRapidAlpha].inUse);
    EXPECT_TRUE(shown.codes[kRapidAlpha].f2);
    EXPECT_EQ(shown.codes[kRapidAlpha].code, "0001234");
    EXPECT_FALSE(rules.Derive(shown).frequencyPanelsVisible);

    rules.SetDualFrequency(true);
    shown = rules.Shown();
    EXPECT_FALSE(shown.codes[kRapidStart].f1);
    EXPECT_TRUE(rules.Derive(shown).frequencyPanelsVisible);
}

// In every row the first view flag is false and the last is true. The second and third follow the
// start box, and the fourth needs both boxes.
TEST(RapidEnabling, TheStartBoxGovernsEverythingButTheTimeout) {
    const struct {
        bool start, alpha;
        RapidView view;
    } cases[] = {
        {true, true, {false, true, true, true, true}},
        {true, false, {false, true, true, false, true}},
        {false, true, {false, false, false, false, true}},
        {false, false, {false, false, false, false, true}},
    };
    RapidRules rules;
    for (const auto& c : cases) {
        // Default controls, where only the two in-use flags vary.
        RapidControls controls;
        controls.codes[kRapidStart].inUse = c.start;
        controls.codes[kRapidAlpha].inUse = c.alpha;
        EXPECT_EQ(rules.Derive(controls), c.view) << c.start << c.alpha;
    }
}

TEST(RapidGiveBack, InUseFlagsGoToBitTwo) {
    RapidRules rules = TwoFrequencyRules();
    RapidControls controls = rules.Shown();
    // Start in use on F2 gives 0x04 | 0x02 = 0x06. Alpha on F1 but not in use gives 0x01, and its
    // text is still given back.
    controls.codes[kRapidStart] = Code("500", false, true, true);
    controls.codes[kRapidAlpha] = Code("600", true, false, false);
    controls.timeout = 4;
    ASSERT_EQ(rules.Store(controls), 1);
    WorkingSettings s;
    rules.GiveSettings(s);
    EXPECT_EQ(s.codes.RapidCallCodeAttribute[0], 0x06);
    EXPECT_EQ(s.codes.RapidCallCodeAttribute[1], 0x01);
    EXPECT_EQ(SlotText(s.codes.RapidCallCodeText[0]), "0000500");
    EXPECT_EQ(s.blockA.cpwPsd_Rc_Addr_Drop_PatchNum_Index, 4);
}

// A timeout of -1 keeps the loaded value. 0xFF must show as -1, and "1234" with 0x07 and "99" with
// only 0x04 must come back exactly, so an unedited visit rewrites neither the timeout nor the
// unpadded text.
TEST(RapidRoundTrip, AVisitChangesNothing) {
    const struct {
        const char* name;
        int timeout;
        const char* code;
        std::uint8_t attribute;
    } cases[] = {{"factory default", -1, "", 0},
                 {"erased timeout, decoded code", 0xFF, "1234", 0x07},
                 {"code without frequency", 2, "99", 0x04}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Codeplug loaded = test::LoadDefault();
        if (c.timeout >= 0)
            loaded.settings.blockA.cpwPsd_Rc_Addr_Drop_PatchNum_Index =
                static_cast<ListIndex>(c.timeout);
        SetSlotText(loaded.settings.codes.RapidCallCodeText[1], c.code);
        loaded.settings.codes.RapidCallCodeAttribute[1] = c.attribute;
        RapidRules rules;
        rules.TakeSettings(loaded.settings);
        const RapidControls shown = rules.Shown();
        if (c.timeout == 0xFF) {
            EXPECT_EQ(shown.timeout, -1);
        }
        ASSERT_EQ(rules.Store(shown), 1);
        WorkingSettings given = loaded.settings;
        rules.GiveSettings(given);
        EXPECT_TRUE(given == loaded.settings);
    }
}

// Rows are looked up by caption line. A missing line gives "missing", so the failure names it.
// Timeout index 4 shows as "10 min", and the 1234 code shows padded with frame "2".
TEST(RapidReport, RowsFollowTheControls) {
    RapidRules rules = TwoFrequencyRules();
    RapidControls controls = rules.Shown();
    controls.codes[kRapidStart] = Code("1234", false, true);
    controls.timeout = 4;
    ASSERT_EQ(rules.Store(controls), 1);
    const std::vector<RapidReportRow> rows = rules.ReportRows();
    auto value = [&rows](int line) {
        for (const RapidReportRow& r : rows)
            if (r.captionLine == line) return r.value;
        return std::string("missing");
    };
    EXPECT_EQ(value(4), "0001234");
    EXPECT_EQ(value(5), "2");
    EXPECT_EQ(value(7), "1");
    EXPECT_EQ(value(3), "10 min");
}

}  // namespace
}  // namespace q5
