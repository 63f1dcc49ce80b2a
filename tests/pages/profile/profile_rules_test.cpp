/*
 * GoogleTest cases for ProfileRules and ProfileOptionRules, the widget-free logic behind the
 * profile and profile-option pages. Most cases decode settings for a pager identity and let the
 * rules take them. They then show a profile to get a ProfileControls value, edit that value as the
 * page would, store it, and read the slots or the settings given back. The groups cover node
 * captions, source lists, count bitmaps, prompts and schedules, activation, resets of the reserved
 * profiles and the option page. A final round trip confirms that showing and storing every profile
 * without edits gives back the same block B and prompts.
 */
#include <gtest/gtest.h>

#include "model/working_settings.h"
#include "pages/profile/profile_rules.h"
#include "pages/profile_option/profile_option_rules.h"
#include "tests/pages/folder/decoded_settings.h"

namespace q5 {
namespace {

// The production type the rules report for the kBasicLite identity.
constexpr int kTypeBasicLite = 1;

// kBasicLite yields 16 codes and this production type, and k128Codes yields four visible lists of
// source nodes.
const PagerIdentity kBasicLite{2, 0};
const PagerIdentity k128Codes{0xA, 4};

// Image offsets of the valid sources, the enable bitmap and the profile-prompt section.
constexpr std::size_t kSourcesAt = 4064;
constexpr std::size_t kProfileEnableAt = 6112;
constexpr std::size_t kPromptsAt = 8704;

// Returns the rules by value after they have taken the settings, so each case starts from a fresh
// load.
ProfileRules Taken(const WorkingSettings& s) {
    ProfileRules rules;
    rules.TakeSettings(s);
    return rules;
}

// Counts over every slot, reserved ones included.
int ActiveCount(const ProfileRules& rules) {
    int n = 0;
    for (int p = 0; p < kProfileSlotCount; ++p) n += rules.Active(p) ? 1 : 0;
    return n;
}

// A non-empty text enables a code, and only the first count codes are touched.
void EnableCodes(WorkingSettings& s, int count) {
    for (int c = 0; c < count; ++c)
        SetSlotText(s.codes.CodeText[static_cast<std::size_t>(c)], "100");
}

// ---- which profile a node shows ----

struct NodeCase {
    std::u16string text;
    bool basicLite;
    int expected;
};

class ProfileOfNode : public ::testing::TestWithParam<NodeCase> {};

// A caption "Pn" maps to slot n minus 1, so "P12" gives 11 and "P33" still gives 32. Empty text
// gives 0. SP and OTA map to the reserved slots, and OTA depends on Basic Lite. Any other text,
// such as the root, the password page or a RIC line, gives kNoProfile.
TEST_P(ProfileOfNode, FollowsTheNodeCaption) {
    EXPECT_EQ(ProfileRules::ProfileOfNodeText(GetParam().text, GetParam().basicLite),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileOfNode,
                         ::testing::Values(NodeCase{u"", false, 0}, NodeCase{u"P1 - Day", false, 0},
                                           NodeCase{u"P12 - ", false, 11},
                                           NodeCase{u"P31 - x", false, 30},
                                           NodeCase{u"P33 - x", false, 32},
                                           NodeCase{u"SP - Prog", false, kSpSlot},
                                           NodeCase{u"OTA - Air", false, kOtaSlot},
                                           NodeCase{u"OTA - Air", true, kOtaSlotBasicLite},
                                           NodeCase{u"PROFILE", false, kNoProfile},
                                           NodeCase{u"Profile", false, kNoProfile},
                                           NodeCase{u"PROFIL", false, kNoProfile},
                                           NodeCase{u"Password / OTA", false, kNoProfile},
                                           NodeCase{u"RIC 01= 0001000", false, kNoProfile}));

// Index 32 lies beyond the ordinary slots, so nothing is filled, yet storing the empty controls
// still reports success.
TEST(ProfileShow, AnIndexOf32OrMoreFillsNothing) {
    ProfileRules rules = Taken(test::DecodedSettings());
    EXPECT_EQ(rules.ShowProfile(32).profile, kNoProfile);
    EXPECT_EQ(rules.StoreProfile(ProfileControls{}), 1);
}

// ---- source lists ----

TEST(ProfileSourceLists, SixteenCodesOnAFullTypeShowOneListOf128Nodes) {
    // Codes 17 to 32 are enabled but not counted, because the count handed in afterwards is 16.
    WorkingSettings s = test::DecodedSettings();
    EnableCodes(s, 32);
    ProfileRules rules = Taken(s);
    rules.Inputs().codeCount = 16;  // as the General page hands it
    ProfileControls c = rules.ShowProfile(0);
    EXPECT_TRUE(c.lists[0].visible);
    EXPECT_FALSE(c.lists[1].visible);
    EXPECT_EQ(c.lists[0].nodes.size(), 128u);
    // Code 20, function C: node 4 x 19 + 2.
    c.lists[0].nodes[78].checked = true;
    ASSERT_EQ(rules.StoreProfile(c), 1);
    // Node 78 is bit 78, which is byte 9, bit 6.
    EXPECT_TRUE((rules.Slot(0).sources[78 / 8] >> (78 % 8)) & 1);
}

TEST(ProfileSourceLists, BasicLiteHasAFirstListOf16Codes) {
    ProfileRules rules = Taken(test::DecodedSettings(kBasicLite));
    ASSERT_EQ(rules.Inputs().productionType, kTypeBasicLite);
    const ProfileControls c = rules.ShowProfile(0);
    // 16 codes times 4 functions make 64 nodes.
    EXPECT_EQ(c.lists[0].nodes.size(), 64u);
    EXPECT_EQ(rules.OtaSlot(), kOtaSlotBasicLite);
}

TEST(ProfileSourceLists, NodeTextsNameTheCodeFunction) {
    WorkingSettings s = test::DecodedSettings(k128Codes);
    SetSlotText(s.texts.CodeFunctionNames[0], "Fire");
    SetSlotText(s.texts.CodeFunctionNames[4 * 37 + 3], "Night");
    ProfileRules rules = Taken(s);
    // Captions read code number, function letter, then the function name. List 1, node 23 is code
    // 32 + 5 + 1 = 38, function D, whose name sits at index 4 x 37 + 3.
    EXPECT_EQ(rules.NodeText(0, 0), u"1A - Fire");
    EXPECT_EQ(rules.NodeText(1, 4 * 5 + 3), u"38D - Night");
    EXPECT_EQ(rules.VisibleListCount(), 4);
}

TEST(ProfileSourceLists, FunctionsOfCodesNotEnabledShowUncheckedAndAreStoredCleared) {
    WorkingSettings s = test::DecodedSettings();
    EnableCodes(s, 1);
    // Every function of codes 1 to 8 starts stored as set, though only code 1 is enabled.
    s.blockB.ProfileValidSources[0].fill(0xFF);
    ProfileRules rules = Taken(s);
    ProfileControls c = rules.ShowProfile(0);
    EXPECT_TRUE(c.lists[0].nodes[3].checked);   // code 1 is enabled
    EXPECT_FALSE(c.lists[0].nodes[4].checked);  // code 2 is not

    // Left as shown: the stored bits stay.
    ASSERT_EQ(rules.StoreProfile(c), 1);
    // Storing controls as shown keeps the stored byte, including the bits of code 2 that were
    // shown unchecked.
    EXPECT_EQ(rules.Slot(0).sources[0], 0xFF);

    c.lists[0].nodes[1].checked = false;
    ASSERT_EQ(rules.StoreProfile(c), 1);
    // After node 1 is unchecked, byte 0 is written from the nodes: code 1 keeps bits 0, 2 and 3,
    // and code 2's bits 4 to 7 drop, so 0xFF becomes 0x0D.
    EXPECT_EQ(rules.Slot(0).sources[0], 0x0D);   // code 2's functions cleared
    // Byte 20 lies in the second list, bits 128 to 255, which 32 codes do not show.
    EXPECT_EQ(rules.Slot(0).sources[20], 0xFF);  // lists not shown keep their bits
}

TEST(ProfileSourceLists, SelectAllSetsAndClearsOnlyOnceArmed) {
    WorkingSettings s = test::DecodedSettings(k128Codes);
    EnableCodes(s, 128);
    ProfileRules rules = Taken(s);
    ProfileControls c = rules.ShowProfile(1);
    // Checking first arms the box, so this click sets every node in every list.
    c.selectAllChecked = true;
    rules.SelectAllClicked(c);
    for (const SourceList& list : c.lists)
        for (const SourceNode& node : list.nodes) EXPECT_TRUE(node.checked);
    c.selectAllChecked = false;
    rules.SelectAllClicked(c);
    for (const SourceList& list : c.lists)
        for (const SourceNode& node : list.nodes) EXPECT_FALSE(node.checked);

    // After another page was shown the box is disarmed: unchecking first changes nothing.
    c = rules.ShowProfile(1);
    c.lists[2].nodes[7].checked = true;
    c.selectAllChecked = false;
    rules.SelectAllClicked(c);
    EXPECT_TRUE(c.lists[2].nodes[7].checked);
}

TEST(ProfileSourceLists, SelfProgrammingCodesStayClearedWhileTheMenuIsOn) {
    WorkingSettings s = test::DecodedSettings(k128Codes);
    EnableCodes(s, 128);
    s.blockB.cpfUif_Self_Prgm_Option = 1;
    // Attribute bit 0x04 on index 3 marks code 4, so its nodes 12 to 15 are locked while the menu
    // option is on.
    s.codes.CodeAttribute[3] |= 0x04;  // code 4 serves self programming
    ProfileRules rules = Taken(s);
    ProfileControls c = rules.ShowProfile(0);
    EXPECT_FALSE(c.lists[0].nodes[12].enabled);
    EXPECT_TRUE(c.lists[0].nodes[11].enabled);
    c.selectAllChecked = true;
    rules.SelectAllClicked(c);
    // Select all skips the locked node.
    EXPECT_FALSE(c.lists[0].nodes[12].checked);
    c.lists[0].nodes[12].checked = true;  // as if forced: stored cleared all the same
    ASSERT_EQ(rules.StoreProfile(c), 1);
    EXPECT_EQ(rules.Slot(0).sources[1] & 0xF0, 0);     // code 4: bits 12..15
    EXPECT_EQ(rules.Slot(0).sources[1] & 0x0F, 0x0F);  // code 3: bits 8..11
}

// With the menu on, RF programming disabled and both flags set, the SP and OTA slots are reserved.
// Their nodes and their select-all box are disabled, and only ordinary slots keep the box enabled.
TEST(ProfileSourceLists, ReservedProfilesShowEveryNodeDisabled) {
    WorkingSettings s = test::DecodedSettings(k128Codes);
    s.blockB.cpfUif_Self_Prgm_Option = 1;
    s.blockA.cpfFma_Rf_Programming_Disabled = 1;
    s.blockA.SelfProgrammingProfileFlag = 1;
    s.blockA.OtaProfileFlag = 1;
    SetSlotText(s.texts.ProfilePrompt[kSpSlot], "Prog");
    ProfileRules rules = Taken(s);
    for (int slot : {kSpSlot, kOtaSlot}) {
        const ProfileControls c = rules.ShowProfile(slot);
        EXPECT_FALSE(c.selectAllEnabled);
        for (const SourceList& list : c.lists)
            for (const SourceNode& node : list.nodes) EXPECT_FALSE(node.enabled);
    }
    EXPECT_EQ(rules.ShowProfile(kSpSlot).caption, u"SP - Prog");
    // The OTA caption carries no prompt here, while SP shows its "Prog".
    EXPECT_EQ(rules.ShowProfile(kOtaSlot).caption, u"OTA - ");
    EXPECT_EQ(rules.ShowProfile(4).caption, u"P5 - ");
    EXPECT_TRUE(rules.ShowProfile(4).selectAllEnabled);
}

TEST(ProfileSourceLists, BasicLiteOtaProfileIsLockedWhileOtaIsReserved) {
    WorkingSettings s = test::DecodedSettings(kBasicLite);
    s.blockA.cpfFma_Rf_Programming_Disabled = 1;
    ProfileRules rules = Taken(s);
    ASSERT_EQ(rules.Inputs().codeCount, 16);
    const ProfileControls ota = rules.ShowProfile(kOtaSlotBasicLite);
    for (const SourceNode& node : ota.lists[0].nodes) EXPECT_FALSE(node.enabled);
    const ProfileControls first = rules.ShowProfile(0);
    for (const SourceNode& node : first.lists[0].nodes) EXPECT_TRUE(node.enabled);
    // The Basic Lite OTA slot is captioned as the ordinary third profile.
    EXPECT_EQ(rules.ShowProfile(kOtaSlotBasicLite).caption, u"P3 - ");
}

struct CountCase {
    const char* name;
    std::uint32_t bitmap;
    bool basicLite, sp, ota;
    int expected;
};

class ProfileCountOfBitmap : public ::testing::TestWithParam<CountCase> {};

// Counts the run of set bits from bit 0, stepping over the reserved bits. 0xB has bits 0 and 1,
// then a gap, so the count is 2. 0xBFFFFFFF with SP reserved skips the clear bit 30 and still
// counts bit 31, giving 31. Basic Lite caps the count at 3, or at 2 when OTA is reserved.
TEST_P(ProfileCountOfBitmap, CountsTheOrdinarySlotsFromSlot1) {
    const CountCase& p = GetParam();
    EXPECT_EQ(ProfileRules::ProfileCountOfBitmap(p.bitmap, p.basicLite, p.sp, p.ota), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Profile, ProfileCountOfBitmap,
    ::testing::Values(CountCase{"One", 0x1, false, false, false, 1},
                      CountCase{"Gap", 0xB, false, false, false, 2},
                      CountCase{"NoSlot1", 0x6, false, false, false, 0},
                      CountCase{"AllFree", 0xFFFFFFFF, false, false, false, 32},
                      CountCase{"BothReserved", 0xFFFFFFFF, false, true, true, 30},
                      CountCase{"OtaReservedSkipsSlot32", 0x7FFFFFFF, false, false, true, 31},
                      CountCase{"SpReservedSkipsSlot31", 0xBFFFFFFF, false, true, false, 31},
                      CountCase{"BasicLite", 0xFF, true, false, false, 3},
                      CountCase{"BasicLiteOta", 0xFF, true, false, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- prompts and schedule ----

TEST(ProfilePrompt, TwentyOneCharactersComeBackUnchangedWithLength22) {
    WorkingSettings s = test::DecodedSettings();
    ProfileRules rules = Taken(s);
    ProfileControls c = rules.ShowProfile(2);
    // 21 characters, one short of the 22 given as the stored length.
    c.prompt = u"ABCDEFGHIJKLMNOPQRSTU";
    ASSERT_EQ(rules.StoreProfile(c), 1);
    EXPECT_EQ(rules.ShowProfile(2).prompt, u"ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(rules.ShowProfile(2).caption, u"P3 - ABCDEFGHIJKLMNOPQRSTU");
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(std::string(SlotText(out.texts.ProfilePrompt[2])), "ABCDEFGHIJKLMNOPQRSTU");
    // The length entry comes back as 22 whatever the text's length.
    EXPECT_EQ(out.texts.ProfilePromptLength[2], 22);
}

TEST(ProfileSchedule, AHiddenScheduleIsNotReadFromItsControls) {
    ProfileRules rules = Taken(test::DecodedSettings());
    ProfileControls c = rules.ShowProfile(0);
    // A slot without a visible schedule stores its schedule fields as loaded and ignores the
    // values typed into the controls.
    ASSERT_FALSE(c.scheduleVisible);
    c.schedule = ProfileSchedule{true, {true, false, true}, 23, 59, true};
    ASSERT_EQ(rules.StoreProfile(c), 1);
    EXPECT_EQ(rules.Slot(0).weekCycle, 0);
    EXPECT_EQ(rules.Slot(0).onHour, 0);

    c.scheduleVisible = true;
    ASSERT_EQ(rules.StoreProfile(c), 1);
    // Once the schedule is visible, the true entries at positions 0 and 2 of the three-entry array
    // give 0x05 and 0x80 is added, making 0x85. The on hour also carries 0x80 above 23.
    EXPECT_EQ(rules.Slot(0).weekCycle, 0x85);
    EXPECT_EQ(rules.Slot(0).onMinute, 59);
    EXPECT_EQ(rules.Slot(0).onHour, 23 | 0x80);
}

// ---- activation ----

TEST(ProfileActivation, LoweringTheCountMovesTheActiveProfileToSlot1) {
    WorkingSettings s = test::DecodedSettings();
    s.blockB.cplPsd_Profile_Enable = 0x1F;  // five profiles
    s.blockB.ProfileActive = {};
    // The value 2 marks a slot active here, and the same value marks every slot active in a later
    // case.
    s.blockB.ProfileActive[3] = 2;
    ProfileRules rules = Taken(s);
    ASSERT_EQ(rules.Inputs().profileCount, 5);
    // Slot 3 falls outside a count of two, so activation moves to slot 0.
    rules.SetProfileCount(2);
    EXPECT_TRUE(rules.Active(0));
    EXPECT_FALSE(rules.Active(3));
}

TEST(ProfileActivation, TheOnlyActiveProfileCannotBeUnchecked) {
    ProfileRules rules = Taken(test::DecodedSettings());
    ASSERT_TRUE(rules.Active(0));
    // Unchecking the only active profile is refused, so one profile always stays active.
    rules.CheckProfileNode(0, false);
    EXPECT_TRUE(rules.Active(0));
    EXPECT_EQ(ActiveCount(rules), 1);
}

TEST(ProfileActivation, WithMultiProfileOffAMarkIsExclusive) {
    WorkingSettings s = test::DecodedSettings();
    s.blockB.cplPsd_Profile_Enable = 0x0F;
    ProfileRules rules = Taken(s);
    rules.CheckProfileNode(2, true);
    EXPECT_TRUE(rules.Active(2));
    EXPECT_EQ(ActiveCount(rules), 1);

    rules.SetMultiProfile(true);
    rules.CheckProfileNode(1, true);
    EXPECT_EQ(ActiveCount(rules), 2);
    // Both slots 1 and 2 were active, and the lower index is the one kept.
    rules.SetMultiProfile(false);  // only the first active stays
    EXPECT_TRUE(rules.Active(1));
    EXPECT_EQ(ActiveCount(rules), 1);
}

TEST(ProfileActivation, LoadingWithMultiProfileOffKeepsTheFirstActiveOnly) {
    WorkingSettings s = test::DecodedSettings();
    s.blockB.ProfileActive.fill(2);
    // Every slot is marked active, but with multi-profile off only slot 0 survives the load.
    ProfileRules rules = Taken(s);
    EXPECT_EQ(ActiveCount(rules), 1);
    EXPECT_TRUE(rules.Active(0));
}

TEST(ProfileSpecialReset, EnablingOtaProgrammingClearsTheOtaProfile) {
    WorkingSettings s = test::DecodedSettings(k128Codes);
    s.blockA.cpfFma_Rf_Programming_Disabled = 0;
    s.blockA.OtaProfileFlag = 0;
    s.blockB.cpfPfc_Multi_Profile_Active = 1;
    s.blockB.cplPsd_Profile_Enable = 0xFFFFFFFF;
    s.blockB.ProfileActive[kOtaSlot] = 2;
    s.blockB.ProfileValidSources[kOtaSlot].fill(0xFF);
    ProfileRules rules = Taken(s);
    rules.ShowProfile(0);
    // The change takes effect on the next ShowProfile rather than at once, which is why the first
    // assertion still finds the slot active.
    rules.SetReservations(false, true);  // the Password / OTA page was stored
    EXPECT_TRUE(rules.Active(kOtaSlot));
    rules.ShowProfile(0);
    EXPECT_FALSE(rules.Active(kOtaSlot));
    EXPECT_EQ(rules.Slot(kOtaSlot).sources, (std::array<std::uint8_t, 64>{}));
}

TEST(ProfileSpecialReset, GivingBackResetsWithoutAProfileShown) {
    WorkingSettings s = test::DecodedSettings();  // 32 codes: bits 0..127 only
    s.blockA.cpfFma_Rf_Programming_Disabled = 0;
    s.blockB.ProfileValidSources[kOtaSlot].fill(0xFF);
    ProfileRules rules = Taken(s);
    // NoteShown stands in for the opening show here, so GiveSettings alone has to apply the
    // pending reset.
    rules.NoteShown();  // the window shows every page once when it opens
    rules.SetReservations(false, true);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    for (std::size_t i = 0; i < 64; ++i)
        EXPECT_EQ(out.blockB.ProfileValidSources[kOtaSlot][i], i < 16 ? 0 : 0xFF) << i;
}

// ---- Profile option page ----

struct MaxCase {
    const char* name;
    PagerIdentity identity;
    bool m;
    bool e;
    int expected;
};

class ProfileOptionMax : public ::testing::TestWithParam<MaxCase> {};

TEST_P(ProfileOptionMax, CountListEndsAtTheMaximum) {
    // The count list runs from 1 to the maximum. That maximum is 32, with one less for the menu
    // and one less for the OTA reservation, or 3 on Basic Lite, which drops to 2 with OTA and
    // ignores the menu. The multi-profile combo is hidden only for the kBasicLite identity.
    const MaxCase& p = GetParam();
    WorkingSettings s = test::DecodedSettings(p.identity);
    s.blockB.cpfUif_Self_Prgm_Option = p.m ? 1 : 0;
    s.blockA.cpfFma_Rf_Programming_Disabled = p.e ? 1 : 0;
    ProfileOptionRules rules;
    rules.TakeSettings(s);
    const ProfileOptionControls c = rules.Show();
    EXPECT_EQ(c.countItems, p.expected);
    EXPECT_EQ(c.multiVisible, p.identity.productionType != 2);
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileOptionMax,
                         ::testing::Values(MaxCase{"BothOff", {}, false, false, 32},
                                           MaxCase{"SpAndOta", {}, true, true, 30},
                                           MaxCase{"OtaOnly", {}, false, true, 31},
                                           MaxCase{"BasicLite", kBasicLite, false, false, 3},
                                           MaxCase{"BasicLiteOta", kBasicLite, false, true, 2},
                                           MaxCase{"BasicLiteIgnoresTheMenu", kBasicLite, true,
                                                   false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BitmapCase {
    const char* name;
    bool basicLite;
    bool m, e, spFlag, otaFlag;
    std::uint32_t stored;
    int count;  // chosen on the page
    std::uint32_t expected;
};

class ProfileOptionBitmap : public ::testing::TestWithParam<BitmapCase> {};

// The chosen count sets the low bits, and a reserved profile's bit is kept only when the stored
// bitmap already had it. So "SpAndOta" gives 0x3 | 0xC0000000, "OtaPresentButNotEnabled" loses bit
// 31, and Basic Lite keeps its bit 2 from 0x5, giving 0x7.
TEST_P(ProfileOptionBitmap, IsRebuiltFromTheCountAndTheSpecialProfiles) {
    const BitmapCase& p = GetParam();
    WorkingSettings s = test::DecodedSettings(p.basicLite ? kBasicLite : PagerIdentity{});
    s.blockB.cpfUif_Self_Prgm_Option = p.m ? 1 : 0;
    s.blockA.cpfFma_Rf_Programming_Disabled = p.e ? 1 : 0;
    s.blockA.SelfProgrammingProfileFlag = p.spFlag ? 1 : 0;
    s.blockA.OtaProfileFlag = p.otaFlag ? 1 : 0;
    s.blockB.cplPsd_Profile_Enable = p.stored;
    ProfileOptionRules rules;
    rules.TakeSettings(s);
    ProfileOptionControls c = rules.Show();
    // The list starts at count 1, so the item index is the count minus one.
    c.countIndex = p.count - 1;
    ASSERT_EQ(rules.Store(c), 1);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cplPsd_Profile_Enable, p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Profile, ProfileOptionBitmap,
    ::testing::Values(
        BitmapCase{"Three", false, false, false, false, false, 0x1, 3, 0x7},
        BitmapCase{"ThirtyTwo", false, false, false, false, false, 0x1, 32, 0xFFFFFFFF},
        BitmapCase{"SpAndOtaPresentAndEnabled", false, true, true, true, true, 0xC0000001, 2,
                   0xC0000003},
        BitmapCase{"OtaPresentButNotEnabled", false, false, true, false, true, 0x00000001, 2, 0x3},
        BitmapCase{"ThirtyOneWithOtaReserved", false, false, true, false, false, 0x1, 31,
                   0x7FFFFFFF},
        BitmapCase{"BasicLiteThree", true, false, false, false, false, 0x1, 3, 0x7},
        BitmapCase{"BasicLiteOtaPresent", true, false, true, false, true, 0x5, 2, 0x7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileOption, ACountBeyondTheListSelectsTheFirstItem) {
    ProfileOptionRules rules;
    rules.TakeSettings(test::DecodedSettings());
    ProfileOptionControls c = rules.Show();
    // An index past the list end is read as the first item, a count of one.
    c.countIndex = 40;
    rules.Store(c);
    EXPECT_EQ(rules.ProfileCount(), 1);
}

TEST(ProfileOption, ABitmapWithoutSlot1ShowsNoItemAndIsKept) {
    WorkingSettings s = test::DecodedSettings();
    s.blockB.cplPsd_Profile_Enable = 0x00F0;
    ProfileOptionRules rules;
    rules.TakeSettings(s);
    ProfileOptionControls c = rules.Show();
    // Without bit 0 no count can be read, so no item is selected and the stored bitmap is left
    // untouched.
    EXPECT_EQ(c.countIndex, -1);
    ASSERT_EQ(rules.Store(c), 1);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cplPsd_Profile_Enable, 0x00F0u);
}

TEST(ProfileOption, ReportRowsShowTheListsAsTheyRead) {
    WorkingSettings s = test::DecodedSettings();
    s.blockB.cplPsd_Profile_Enable = 0x7;
    s.blockB.cpfPfc_Multi_Profile_Active = 1;
    ProfileOptionRules rules;
    rules.TakeSettings(s);
    EXPECT_EQ(rules.ReportRows(),
              (std::vector<ProfileOptionReportRow>{{0, "3", -1}, {16, "", 20}}));

    ProfileOptionRules lite;
    lite.TakeSettings(test::DecodedSettings(kBasicLite));
    EXPECT_EQ(lite.ReportRows().size(), 1u);
}

TEST(ProfileReport, ListsTheOrdinaryAndReservedProfiles) {
    WorkingSettings s = test::DecodedSettings();
    EnableCodes(s, 1);
    s.blockB.cplPsd_Profile_Enable = 0x3;
    s.blockA.cpfFma_Rf_Programming_Disabled = 1;
    SetSlotText(s.texts.ProfilePrompt[1], "Late");
    ProfileRules rules = Taken(s);
    const std::vector<ProfileReportRow> rows = rules.ReportRows();
    // Two ordinary profiles plus the OTA reservation give three rows, with OTA last.
    ASSERT_EQ(rows.size(), 3u);
    // Code 1's four function bits, 0 to 3, are listed as sources of profile 1.
    EXPECT_EQ(rows[0].sources, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(rows[0].active);
    EXPECT_EQ(rows[1].caption, u"P2 - Late");
    EXPECT_EQ(rows[2].slot, kOtaSlot);
}

TEST(ProfileOption, BasicLiteStoresMultiProfileOff) {
    WorkingSettings s = test::DecodedSettings(kBasicLite);
    s.blockB.cpfPfc_Multi_Profile_Active = 1;
    ProfileOptionRules rules;
    rules.TakeSettings(s);
    rules.Store(rules.Show());
    WorkingSettings out = s;
    rules.GiveSettings(out);
    // Basic Lite always stores multi-profile off, even when it was loaded on.
    EXPECT_EQ(out.blockB.cpfPfc_Multi_Profile_Active, 0);
}

// ---- round trip ----

struct RoundTripCase {
    const char* name;
    PagerIdentity identity;
    std::vector<std::pair<std::size_t, std::size_t>> erased;
};

class ProfileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ProfileRoundTrip, VisitingEveryProfileWithoutEditsChangesNothing) {
    // The erased ranges are inclusive byte spans of the image: 2048 bytes of sources, 32 slots of
    // 64 bytes each, the 4-byte enable bitmap, and the prompt section from offset 32, sized 22 x
    // 32.
    const WorkingSettings s = test::DecodedSettings(GetParam().identity, GetParam().erased);
    ProfileRules profiles = Taken(s);
    ProfileOptionRules option;
    option.TakeSettings(s);
    ASSERT_EQ(option.Store(option.Show()), 1);
    for (int p = 0; p < kProfileSlotCount; ++p)
        ASSERT_EQ(profiles.StoreProfile(profiles.ShowProfile(p)), 1);
    WorkingSettings out = s;
    profiles.GiveSettings(out);
    option.GiveSettings(out);
    EXPECT_EQ(out.blockB, s.blockB);
    EXPECT_EQ(out.texts.ProfilePrompt, s.texts.ProfilePrompt);
    // Every length entry reads 22 after a round trip, whatever text the prompt holds.
    for (std::uint16_t length : out.texts.ProfilePromptLength) EXPECT_EQ(length, 22);
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileRoundTrip,
                         ::testing::Values(RoundTripCase{"FactoryDefault", {}, {}},
                                           RoundTripCase{"FactoryBasicLite", kBasicLite, {}},
                                           RoundTripCase{"Factory128", k128Codes, {}},
                                           RoundTripCase{
                                               "Erased",
                                               k128Codes,
                                               {{kSourcesAt, kSourcesAt + 2047},
                                                {kProfileEnableAt, kProfileEnableAt + 3},
                                                {kPromptsAt + 32, kPromptsAt + 32 + 22 * 32 - 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace q5
