/*
 * Unit tests for FeaturesRules, the widget-free rules behind the Features page. Each test builds a
 * control state with Shown or Valid, edits it, and then checks three things: what Store returns
 * and keeps, what Derive enables or hides, and what TakeSettings and GiveSettings read from and
 * write to WorkingSettings. Store returns 1 for an accepted state, and a refused state must leave
 * Values as it was. DuplicateDetectionClicked, LockoutChanged and RelayClicked are static and edit
 * a FeatureValues in place, while SelfProgrammingClicked changes the rules' own values. The visit
 * tests take settings in, store the shown state unedited and expect GiveSettings to return the
 * input, up to Normalised.
 */
#include <gtest/gtest.h>

#include "model/working_settings.h"
#include "pages/features/features_rules.h"
#include "pages/general/general_rules.h"
#include "tests/pages/page_round_trip.h"

namespace q5 {
namespace {

// A controls state that stores.
FeatureValues Valid(const FeaturesRules& rules) {
    // Shown gives the controls as displayed, and the end-of-message text is then set to one the
    // EOT rule accepts, so Store returns 1 unless a test breaks some other field.
    FeatureValues c = rules.Shown();
    c.eotChar = "04";
    return c;
}

// Accepted texts are two hex digits from 01 to 19 in either case, except 0A and 0D. Everything
// else expects -30: empty, one digit, three digits, 1A and above, and non-hex characters.
TEST(FeaturesEndOfMessage, TwoHexDigitsFrom01To19Except0AAnd0D) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"01", 1},   {"09", 1},   {"0B", 1},    {"19", 1},   {"0b", 1},   {"10", 1},   {"00", -30},
        {"0A", -30}, {"0D", -30}, {"1A", -30},  {"20", -30}, {"0a", -30}, {"0d", -30}, {"", -30},
        {"0.", -30}, {"1", -30},  {"019", -30}, {"FF", -30}, {"1.", -30}, {"G1", -30},
    };
    for (const Case& k : cases) {
        FeaturesRules rules;
        // A fresh FeaturesRules per case keeps the cases independent, and this snapshot lets a
        // refused case show that nothing at all was stored.
        const FeatureValues before = rules.Values();
        FeatureValues c = Valid(rules);
        c.eotChar = k.text;
        // keyLock is changed too, so an accepted store proves the other fields went in and a
        // refused one proves none did.
        c.keyLock = 1;
        EXPECT_EQ(rules.Store(c), k.expected) << '"' << k.text << '"';
        if (k.expected == 1) {
            EXPECT_EQ(rules.Values().keyLock, 1);
        } else {
            EXPECT_EQ(rules.Values(), before) << "a refused store stored other values";
        }
    }
    // Accepted lower-case hex is kept in upper case: "0b" is stored as "0B".
    FeaturesRules rules;
    FeatureValues c = Valid(rules);
    c.eotChar = "0b";
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().eotChar, "0B");
}

// Turning duplicate detection on fills in defaults: recorrect 1, lockout 2, error percentage item
// "25" and duplicate count 4, with all three dependent controls enabled. Turning it off zeroes the
// same fields and disables them.
TEST(FeaturesErrorCorrection, DetectionAndLockoutRules) {
    FeaturesRules rules;
    FeatureValues c = rules.Shown();
    FeaturesRules::DuplicateDetectionClicked(c, true);
    EXPECT_EQ(c.recorrect, 1);
    EXPECT_EQ(c.seqLockout, 2);
    // errorPercentage is an index into the ErrorPercentage list, so the item text is checked
    // rather than a raw number.
    EXPECT_EQ(FeaturesRules::Items(FeatureList::ErrorPercentage)[c.errorPercentage], "25");
    EXPECT_EQ(c.duplicateChars, 4);
    FeatureView view = rules.Derive(c);
    EXPECT_TRUE(view.recorrectEnabled && view.lockoutEnabled && view.toleranceEnabled);

    FeaturesRules::DuplicateDetectionClicked(c, false);
    EXPECT_EQ(c.recorrect, 0);
    EXPECT_EQ(c.seqLockout, 0);
    EXPECT_EQ(c.errorPercentage, 0);
    EXPECT_EQ(c.duplicateChars, 0);
    view = rules.Derive(c);
    EXPECT_FALSE(view.recorrectEnabled || view.lockoutEnabled || view.toleranceEnabled);

    FeaturesRules::DuplicateDetectionClicked(c, true);
    // A lockout of 0 through LockoutChanged zeroes both tolerance fields even when a nonzero
    // percentage index was chosen just before.
    c.errorPercentage = 3;
    FeaturesRules::LockoutChanged(c, 0);
    EXPECT_EQ(c.errorPercentage, 0);
    EXPECT_EQ(c.duplicateChars, 0);
}

// When the lockout is 0, GiveSettings writes 0 for both tolerance fields whatever the values hold.
// With a lockout of 1 the held 3 and 100 go out as they are.
TEST(FeaturesErrorCorrection, LockoutZeroForcesToleranceToZeroWhenGiven) {
    FeaturesRules rules;
    FeatureValues v = rules.Values();
    v.seqLockout = 0;
    v.errorPercentage = 3;
    v.duplicateChars = 100;
    // SetValues is used rather than Store, so a lockout of 0 paired with nonzero tolerance is what
    // the rules hold when GiveSettings runs.
    rules.SetValues(v);
    WorkingSettings s;
    rules.GiveSettings(s);
    EXPECT_EQ(s.blockB.cpbFma_Repeat_Allow_Error_CharNum, 0);
    EXPECT_EQ(s.blockB.cpwFma_Repeat_Allow_Match_CharNum, 0);
    v.seqLockout = 1;
    rules.SetValues(v);
    rules.GiveSettings(s);
    EXPECT_EQ(s.blockB.cpbFma_Repeat_Allow_Error_CharNum, 3);
    EXPECT_EQ(s.blockB.cpwFma_Repeat_Allow_Match_CharNum, 100);
}

TEST(FeaturesStore, ClampsAndRelay) {
    struct Case {
        int manual, spin, stored;
    };
    // With manual off, the relay timeout is clamped into 5..255: 3 becomes 5, 300 becomes 255 and
    // 60 stays. With manual on it is stored as 0 whatever the spin holds.
    const Case relay[] = {{kManualNo, 3, 5},
                          {kManualNo, 300, 255},
                          {kManualNo, 60, 60},
                          {kManualYes, 60, 0},
                          {kManualYes, 0, 0}};
    for (const Case& k : relay) {
        FeaturesRules rules;
        FeatureValues c = Valid(rules);
        c.relay = 1;
        c.manual = k.manual;
        c.relayTimeout = k.spin;
        ASSERT_EQ(rules.Store(c), 1);
        EXPECT_EQ(rules.Values().relayTimeout, k.stored) << k.manual << " " << k.spin;
    }
    FeaturesRules rules;
    FeatureValues c = Valid(rules);
    // One store checks several lower-end and over-range clamps: lockout 99 becomes 60, duplicates
    // 70000 becomes 65535, auto key lock 0 becomes 1 and menu timeout -3 becomes 5. The second
    // store checks the upper bounds 127 and 255.
    c.seqLockout = 99;
    c.duplicateChars = 70000;
    c.autoKeyLock = 0;
    c.messageMenuTimeout = -3;
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().seqLockout, 60);
    EXPECT_EQ(rules.Values().duplicateChars, 65535);
    EXPECT_EQ(rules.Values().autoKeyLock, 1);
    EXPECT_EQ(rules.Values().messageMenuTimeout, 5);
    c.autoKeyLock = 200;
    c.messageMenuTimeout = 300;
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().autoKeyLock, 127);
    EXPECT_EQ(rules.Values().messageMenuTimeout, 255);
}

// With the relay on and manual set to no, both the manual list and the timeout are enabled.
// RelayClicked(false) forces manual to yes, and Derive then disables both.
TEST(FeaturesRelay, ManualAndTimeoutFollowTheSwitch) {
    FeaturesRules rules;
    FeatureValues c = rules.Shown();
    c.relay = 1;
    c.manual = kManualNo;
    EXPECT_TRUE(rules.Derive(c).manualEnabled);
    EXPECT_TRUE(rules.Derive(c).relayTimeoutEnabled);
    FeaturesRules::RelayClicked(c, false);
    EXPECT_EQ(c.manual, kManualYes);
    EXPECT_FALSE(rules.Derive(c).manualEnabled);
    EXPECT_FALSE(rules.Derive(c).relayTimeoutEnabled);
}

// These list fields hold the stored byte minus one. A byte that matches no item shows as index -1,
// and the round trip must write it back unchanged rather than pick a default item.
TEST(FeaturesLists, OffsetsOfTheTimeoutLists) {
    WorkingSettings s;
    s.blockB.cpbBlc_Normal_Backlight_Duty = -1;  // stored 0: no item
    s.blockB.cpbUif_Toolbar_Prompt_Timeout = 1;
    s.blockB.cpbUif_Saved_Window_Timeout = 9;  // stored 10: beyond "5 sec"
    SetSlotText(s.blockA.cpbPsd_Fma_Rmm_Eot_Char, "04");
    FeaturesRules rules;
    // TakeSettings reads the bytes, and Shown maps each one to an item index of its list.
    rules.TakeSettings(s);
    FeatureValues c = rules.Shown();
    EXPECT_EQ(c.backlightDuty, -1);
    EXPECT_EQ(c.toolbarTimeout, 0);  // "1 sec"
    EXPECT_EQ(c.savedWindow, -1);
    // Storing a state with -1 indices must keep the original bytes -1 and 9.
    ASSERT_EQ(rules.Store(c), 1);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cpbBlc_Normal_Backlight_Duty, -1);
    EXPECT_EQ(out.blockB.cpbUif_Toolbar_Prompt_Timeout, 1);
    EXPECT_EQ(out.blockB.cpbUif_Saved_Window_Timeout, 9);

    c.backlightDuty = 7;  // "8 sec": stored 8
    ASSERT_EQ(rules.Store(c), 1);
    rules.GiveSettings(out);
    // The field holds the stored value minus one, so adding 1 gives the stored 8 of item index 7.
    EXPECT_EQ(out.blockB.cpbBlc_Normal_Backlight_Duty + 1, 8);
}

// Basic Lite offers one operation mode, so a stored "Simple" shows as no selection. Store must
// keep the held mode 1 rather than take the only item offered.
TEST(FeaturesOperationMode, BasicLiteKeepsTheStoredMode) {
    WorkingSettings s;
    s.blockB.cpbUif_UI_Operation_Mode = 1;  // "Simple"
    FeaturesRules rules;
    // The type is set before TakeSettings, so the first lists built are the two-mode Q5 Basic
    // ones.
    rules.SetProductionType(kTypeQ5Basic);
    rules.TakeSettings(s);
    EXPECT_EQ(rules.Shown().operationMode, 1);  // reselected after the rebuild
    EXPECT_EQ(rules.Derive(rules.Shown()).operationModeItems, 2);
    EXPECT_TRUE(rules.Derive(rules.Shown()).selfProgrammingVisible);

    // Changing the type after the settings were taken rebuilds the lists, and Shown then reflects
    // the one-item list.
    rules.SetProductionType(kTypeBasicLite);
    const FeatureValues c = rules.Shown();
    const FeatureView view = rules.Derive(c);
    EXPECT_EQ(view.operationModeItems, 1);
    EXPECT_FALSE(view.selfProgrammingVisible);
    EXPECT_FALSE(view.userGuideVisible);
    EXPECT_EQ(c.operationMode, -1);  // "Simple" is not offered, and not replaced
    FeatureValues stored = c;
    // The EOT text is set explicitly, so the operation mode is the only thing in question for this
    // Store.
    stored.eotChar = "04";
    ASSERT_EQ(rules.Store(stored), 1);
    EXPECT_EQ(rules.Values().operationMode, 1);
}

// With all 32 profiles in use, checking self programming asks for the profile count to be reset to
// 1 and keeps the enabled code count at 64. With 31 profiles there is no reset unless OTA
// programming is on. Unchecking with 32 profiles does not reset and clears selfProgramming.
TEST(FeaturesSelfProgramming, CheckingTheMenuWithAllProfilesInUseResetsTheCount) {
    FeaturesRules rules;
    ProfileContext context;
    context.profileCount = 32;
    context.codeCount = 64;
    context.enabledCodeCount = 64;
    // SelfProgrammingClicked updates the rules' values and returns a ProfileChange for the caller
    // to act on.
    const ProfileChange change = rules.SelfProgrammingClicked(true, context);
    EXPECT_EQ(rules.Values().selfProgramming, 1);
    EXPECT_TRUE(change.profileCountReset);
    EXPECT_EQ(change.profileCount, 1);
    EXPECT_EQ(change.enabledCodeCount, 64);

    context.profileCount = 31;
    EXPECT_FALSE(rules.SelfProgrammingClicked(true, context).profileCountReset);
    context.otaProgramming = true;
    EXPECT_TRUE(rules.SelfProgrammingClicked(true, context).profileCountReset);
    context.otaProgramming = false;
    context.profileCount = 32;
    EXPECT_FALSE(rules.SelfProgrammingClicked(false, context).profileCountReset);
    EXPECT_EQ(rules.Values().selfProgramming, 0);
}

// Standby lines that were not edited must be stored byte for byte, even one longer than the edit
// takes or one holding a non-ASCII byte. Only the line whose text was changed takes the new text.
TEST(FeaturesStandby, UntouchedLinesKeepTheirBytes) {
    WorkingSettings s;
    const std::string full(22, 'X');  // longer than the edit takes
    SetSlotText(s.blockB.cpbUif_Standby_Prompt_Line_1, full);
    SetSlotText(s.blockB.cpbUif_Standby_Prompt_Line_2, std::string("A\x85") + "B");
    SetSlotText(s.blockA.cpbPsd_Fma_Rmm_Eot_Char, "04");
    FeaturesRules rules;
    // The character set is set before TakeSettings, the same order Visit uses.
    rules.SetCharacterSet(1);
    rules.TakeSettings(s);
    FeatureValues c = rules.Shown();
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().standbyLines[0], full);
    EXPECT_EQ(rules.Values().standbyLines[1], std::string("A\x85") + "B");
    // Editing only the third text leaves the first two lines as checked above and stores "HELLO"
    // for the third.
    c.standbyTexts[2] = u"HELLO";
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().standbyLines[2], "HELLO");
}

// The line-1 caption yields two rows: the show check, then the text in its UTF-8 form. A toolbar
// timeout of 3 reads "3 sec", and a saved window byte with no item gives an empty cell.
TEST(FeaturesReport, RowsShowTheControlsTexts) {
    WorkingSettings s;
    SetSlotText(s.blockB.cpbUif_Standby_Prompt_Line_1, "Caf\xE9");
    s.blockB.cpfUif_Show_Standby_Prompt1 = 1;
    s.blockB.cpbUif_Toolbar_Prompt_Timeout = 3;
    s.blockB.cpbUif_Saved_Window_Timeout = 9;  // no item: an empty cell
    FeaturesRules rules;
    rules.TakeSettings(s);
    std::vector<std::string> standby;
    // The "<missing>" sentinel lets a row that never appears fail differently from one with an
    // empty value.
    std::string toolbar = "<missing>", saved = "<missing>";
    for (const PageReportRow& row : rules.ReportRows()) {
        if (row.caption == "Standby Prompt Line 1") standby.push_back(row.value);
        if (row.caption == "Tool Bar Prompt Timeout") toolbar = row.value;
        if (row.caption == "Saved Window Timeout") saved = row.value;
    }
    EXPECT_EQ(standby, (std::vector<std::string>{kReportChecked, "Caf\xC3\xA9"}));
    EXPECT_EQ(toolbar, "3 sec");
    EXPECT_EQ(saved, "");
}

// GiveSettings sets all four menu option flags to 1 even from default settings, which is why
// Normalised fills them.
TEST(FeaturesGive, MenuOptionFlagsWithoutControlAreSet) {
    FeaturesRules rules;
    WorkingSettings s;
    rules.GiveSettings(s);
    EXPECT_EQ(s.blockB.menuOptionFlags, (std::array<Flag, 4>{1, 1, 1, 1}));
}

// Runs settings through one page visit: set type and character set, take the settings, store the
// shown state unedited, then give back onto a copy of the input.
WorkingSettings Visit(const WorkingSettings& in) {
    FeaturesRules rules;
    rules.SetProductionType(in.blockA.cpb_Production_Type);
    rules.SetCharacterSet(in.texts.cpbDis_Character_set);
    rules.TakeSettings(in);
    EXPECT_EQ(rules.Store(rules.Shown()), 1);
    // Starting from a copy of the input means fields the rules never write keep their input
    // values, so the comparison can cover the whole struct.
    WorkingSettings out = in;
    rules.GiveSettings(out);
    return out;
}

// What a visit may change: the menu option flags it sets, and an auto key lock time of 0, which
// the spin edit cannot show, becomes 1.
WorkingSettings Normalised(WorkingSettings s) {
    s.blockB.menuOptionFlags.fill(1);
    if (s.blockB.cpbUif_Auto_Key_Lock_Time == 0) s.blockB.cpbUif_Auto_Key_Lock_Time = 1;
    return s;
}

// Both the factory defaults and an image with erased bytes must come back from a visit unchanged
// apart from Normalised.
TEST(FeaturesVisit, AVisitChangesNothing) {
    const WorkingSettings factory = test::DefaultSettings();
    EXPECT_EQ(Visit(factory), Normalised(factory));

    // Decode errors 3, LED cycles 255, backlight control 3, saved window 15 and an error
    // percentage of 255 match no item; a lockout of 2 keeps the percentage.
    const WorkingSettings erased = test::SettingsWithErased({{kFieldDecodeErrorByte, 0},
                                                             {kFieldLedRedCycle, 0},
                                                             {kFieldLedGreenCycle, 0},
                                                             {kFieldBacklightOpByte, 0},
                                                             {kFieldDutyAndSavedWindow, 0},
                                                             {kFieldRepeatErrorCharNum, 0}},
                                                            {{{kFieldSeqLockoutPeriod, 0}, 2}});
    // These ASSERTs confirm the erased bytes decode as 255 before the checks below rely on 255
    // matching no list item.
    ASSERT_EQ(erased.blockB.cpbIlc_Indicator_Led_Red_Cycle, 255);
    ASSERT_EQ(erased.blockB.cpbFma_Repeat_Allow_Error_CharNum, 255);
    FeaturesRules rules;
    rules.TakeSettings(erased);
    const FeatureValues shown = rules.Shown();
    // Each erased field with no matching item shows -1 rather than a replacement item.
    EXPECT_EQ(shown.ledRed, -1);
    EXPECT_EQ(shown.addressDecodeErrors, -1);
    EXPECT_EQ(shown.backlightOp, -1);
    EXPECT_EQ(shown.savedWindow, -1);
    EXPECT_EQ(shown.errorPercentage, -1);
    EXPECT_EQ(Visit(erased), Normalised(erased));
}

}  // namespace
}  // namespace q5
