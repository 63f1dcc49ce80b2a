/*
 * Unit tests for FolderRules, working on settings decoded from a factory-default image. Each test
 * takes settings, calls Show for the control state, and edits rows with Tick or by hand. It then
 * runs the row handlers, CheckLeadCodes or Store, and checks Values or what GiveSettings writes.
 * Inputs() holds the values other pages feed in: self programming menu, OTA programming, alert by
 * folder and acknowledge leading codes. Changing these and showing again tests how the
 * reservations at kSpFolder and kOtaFolderIndex react. Folders are numbered from 1 in Tick but
 * indexed from 0 in rows and access.
 */
#include <gtest/gtest.h>

#include "model/working_settings.h"
#include "pages/folder/folder_rules.h"
#include "tests/pages/folder/decoded_settings.h"

namespace q5 {
namespace {

constexpr int kTypeBasicLite = 1;
constexpr int kTypeNoUseGsm = 2;
constexpr int kTypeQ5Gsm = 5;

// Image offsets of the folder enable bitmap, the leading codes and the folder-name section.
constexpr std::size_t kFolderEnableAt = 2956;
constexpr std::size_t kLeadCodesAt = 6216;
constexpr std::size_t kFolderNamesAt = 7936;

// Factory-default settings with nothing erased.
WorkingSettings Settings() {
    return test::DecodedSettings();
}

FolderRules Taken(const WorkingSettings& s) {
    FolderRules rules;
    rules.TakeSettings(s);
    return rules;
}

// Folders 1..n - 1 enabled as they come; folder n ticked with the given leading code.
void Tick(FolderControls& c, int folder, const std::u16string& code) {
    // Folder numbers start at 1, so the row index is folder - 1.
    FolderRow& row = c.rows[static_cast<std::size_t>(folder - 1)];
    row.enabled = true;
    row.leadTicked = true;
    row.leadCode = code;
}

// ---- row rules ----

TEST(FolderRowRules, UntickingAFolderClearsAndDisablesItsLeadingCodeAndPrompt) {
    FolderRules rules = Taken(Settings());
    FolderControls c = rules.Show();
    Tick(c, 5, u"AB");
    // LeadBoxClicked recomputes access from the rows, so the newly ticked row's edit becomes
    // editable.
    rules.LeadBoxClicked(c);
    EXPECT_TRUE(c.access[4].leadEdit);

    c.rows[4].enabled = false;
    // On a now-disabled row, EnableBoxClicked clears the lead box and code and disables the lead
    // box, the edit and the prompt. The enable box stays usable so the folder can be re-enabled.
    rules.EnableBoxClicked(c);
    EXPECT_FALSE(c.rows[4].leadTicked);
    EXPECT_EQ(c.rows[4].leadCode, u"");
    EXPECT_FALSE(c.access[4].leadBox);
    EXPECT_FALSE(c.access[4].leadEdit);
    EXPECT_FALSE(c.access[4].prompt);
    EXPECT_TRUE(c.access[4].enableBox);
}

TEST(FolderRowRules, AnUntickedLeadingCodeEmptiesAndDisablesItsEdit) {
    FolderRules rules = Taken(Settings());
    FolderControls c = rules.Show();
    Tick(c, 2, u"XY");
    c.rows[1].leadTicked = false;
    // An unticked lead box empties the code and disables its edit, while the prompt stays
    // editable.
    rules.LeadBoxClicked(c);
    EXPECT_EQ(c.rows[1].leadCode, u"");
    EXPECT_FALSE(c.access[1].leadEdit);
    EXPECT_TRUE(c.access[1].prompt);
}

TEST(FolderRowRules, SelfProgrammingMenuReservesFolder31UntilItIsTurnedOff) {
    WorkingSettings s = Settings();
    s.blockB.cpfUif_Self_Prgm_Option = 1;
    FolderRules rules = Taken(s);
    FolderControls c = rules.Show();
    // With the self programming option on in the settings, row kSpFolder is locked in all four
    // controls.
    EXPECT_EQ(c.access[kSpFolder], (FolderRowAccess{false, false, false, false}));

    rules.Inputs().selfProgrammingMenu = false;  // the Features page was stored
    c = rules.Show();
    EXPECT_TRUE(c.access[kSpFolder].enableBox);
    // Once the input is off, the enable box opens and the prompt is editable exactly when the
    // folder is enabled.
    EXPECT_EQ(c.access[kSpFolder].prompt, c.rows[kSpFolder].enabled);
}

// ---- reserved folders ----

struct OtaSwitch {
    const char* name;
    // showBeforeGive selects whether Show runs after OTA is turned on, so both paths to the reset
    // are covered.
    bool showBeforeGive;
};

class OtaSwitchedOn : public ::testing::TestWithParam<OtaSwitch> {};

// The settings start with OTA programming not disabled, every folder enabled and folder 32 holding
// the code "OT". Turning OTA on must clear bit 31 and write 0x80 into both of folder 32's code
// bytes, whether or not Show ran first.
TEST_P(OtaSwitchedOn, ClearsFolder32WhenShownOrGivenBack) {
    WorkingSettings s = Settings();
    s.blockA.cpfFma_Rf_Programming_Disabled = 0;  // Disable
    s.blockA.OtaProfileFlag = 0;
    s.blockB.cplPsd_Folder_Enable = 0xFFFFFFFF;
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[62] = 'O';
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[63] = 'T';
    FolderRules rules = Taken(s);
    rules.Show();  // the window's first show sets the OTA-unreserved mark
    EXPECT_TRUE(rules.Values().enable >> 31);

    rules.Inputs().otaProgramming = true;  // the Password / OTA page was stored
    if (GetParam().showBeforeGive) {
        const FolderControls c = rules.Show();
        EXPECT_FALSE(c.rows[kOtaFolderIndex].enabled);
        EXPECT_EQ(c.rows[kOtaFolderIndex].leadCode, u"");
        EXPECT_EQ(c.access[kOtaFolderIndex], (FolderRowAccess{false, false, false, false}));
    }
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cplPsd_Folder_Enable, 0x7FFFFFFFu);
    EXPECT_EQ(out.blockB.cpbPsd_Dynamic_Folder_Leadcode[62], 0x80);
    EXPECT_EQ(out.blockB.cpbPsd_Dynamic_Folder_Leadcode[63], 0x80);

    // The mark acted once: folder 32 may be set up again while OTA stays enabled.
    WorkingSettings again = out;
    again.blockB.cplPsd_Folder_Enable = 0xFFFFFFFF;
    // A copy of the rules made after the reset is used: re-enabling folder 32 in the incoming
    // settings still gives back 0x7FFFFFFF, because GiveSettings writes the page's values and the
    // reset is not repeated.
    FolderRules later = rules;
    later.Show();
    later.GiveSettings(again);
    EXPECT_EQ(again.blockB.cplPsd_Folder_Enable, 0x7FFFFFFFu);  // page values, reset once
}

// The third argument names each instantiation after its case.
INSTANTIATE_TEST_SUITE_P(Folder, OtaSwitchedOn,
                         ::testing::Values(OtaSwitch{"shown", true}, OtaSwitch{"given", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// OTA disabled and self programming on, both as loaded with their profile flags set: folders 1, 31
// and 32 (0xC0000001) are given back unchanged.
TEST(FolderReservedFolders, NothingIsResetWhileTheReservationsStayAsLoaded) {
    WorkingSettings s = Settings();
    s.blockA.cpfFma_Rf_Programming_Disabled = 1;
    s.blockA.OtaProfileFlag = 1;
    s.blockB.cpfUif_Self_Prgm_Option = 1;
    s.blockA.SelfProgrammingProfileFlag = 1;
    s.blockB.cplPsd_Folder_Enable = 0xC0000001;
    FolderRules rules = Taken(s);
    rules.Show();
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cplPsd_Folder_Enable, 0xC0000001u);
}

// Turning the menu off with folder 31 present (bit 30) clears only that bit, so 0x40000001 becomes
// 0x00000001.
TEST(FolderReservedFolders, TurningTheSelfProgrammingMenuOffResetsAPresentSpFolder) {
    WorkingSettings s = Settings();
    s.blockB.cpfUif_Self_Prgm_Option = 1;
    s.blockA.SelfProgrammingProfileFlag = 1;
    s.blockB.cplPsd_Folder_Enable = 0x40000001;
    FolderRules rules = Taken(s);
    rules.Show();
    rules.Inputs().selfProgrammingMenu = false;
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cplPsd_Folder_Enable, 0x00000001u);
}

// PagerIdentity{2, 0} decodes as Basic Lite. The test expects ten rows, an OTA folder at
// kOtaFolderBasicLite with its enable box locked, the usual OTA row left enabled, and ten report
// rows.
TEST(FolderBasicLite, ShowsTenFoldersAndReservesFolder10ForOta) {
    WorkingSettings s = test::DecodedSettings(PagerIdentity{2, 0});
    ASSERT_EQ(s.blockA.cpb_Production_Type, kTypeBasicLite);
    s.blockA.cpfFma_Rf_Programming_Disabled = 1;
    FolderRules rules = Taken(s);
    const FolderControls c = rules.Show();
    EXPECT_EQ(c.visibleRows, kFoldersBasicLite);
    EXPECT_EQ(rules.OtaFolder(), kOtaFolderBasicLite);
    EXPECT_FALSE(c.access[kOtaFolderBasicLite].enableBox);
    EXPECT_TRUE(c.access[kOtaFolderIndex].enableBox);
    EXPECT_EQ(rules.ReportRows().size(), 10u);
}

// 0xFFFFF003 sets folders 1 and 2 plus the hidden folders 13 to 32. Folder 21 holds a
// one-character code that the length check would refuse, yet Store returns 1, and both the bitmap
// and the code bytes come back unchanged.
TEST(FolderBasicLite, HiddenFoldersKeepTheirBitsAndAreNotChecked) {
    WorkingSettings s = test::DecodedSettings(PagerIdentity{2, 0});
    s.blockB.cplPsd_Folder_Enable = 0xFFFFF003;
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[2 * 20] = 'Q';  // folder 21: one character
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[2 * 20 + 1] = 0;
    FolderRules rules = Taken(s);
    ASSERT_EQ(rules.Store(rules.Show()), 1);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cplPsd_Folder_Enable, 0xFFFFF003u);
    EXPECT_EQ(out.blockB.cpbPsd_Dynamic_Folder_Leadcode, s.blockB.cpbPsd_Dynamic_Folder_Leadcode);
}

// ---- leading-code check ----

struct LeadCase {
    const char* name;
    int productionType;
    // Each pair is a 1-based folder and the code ticked for it.
    std::vector<std::pair<int, std::u16string>> ticked;  // folder, code
    int expected;
};

class FolderLeadCodeCheck : public ::testing::TestWithParam<LeadCase> {};

// CheckLeadCodes returns 1 or the error of the first failing row. Store returns the same value
// and, when it refuses, leaves both the leading codes and the bitmap as they were.
TEST_P(FolderLeadCodeCheck, GivesTheCodeOfTheFirstFailure) {
    const LeadCase& p = GetParam();
    WorkingSettings s = Settings();
    s.blockA.cpb_Production_Type = static_cast<ListIndex>(p.productionType);
    FolderRules rules = Taken(s);
    // K1 and K2 are the acknowledge codes the cases compare against.
    rules.Inputs().ackLeadingCodes = {u"K1", u"K2", u"", u"", u"", u"", u""};
    FolderControls c = rules.Show();
    for (const auto& [folder, code] : p.ticked) Tick(c, folder, code);
    EXPECT_EQ(rules.CheckLeadCodes(c), p.expected);

    const FolderValues before = rules.Values();
    EXPECT_EQ(rules.Store(c), p.expected);
    if (p.expected != 1) {
        EXPECT_EQ(rules.Values().leadCodes, before.leadCodes);
        EXPECT_EQ(rules.Values().enable, before.enable);
    }
}

// Cases require two characters with no blank and no accented or control character. Codes must
// differ between folders, with case counted. On NoUseGsm a code must also differ from an
// acknowledge code, again case-sensitive, while on Q5Gsm it need not.
INSTANTIATE_TEST_SUITE_P(
    Folder, FolderLeadCodeCheck,
    ::testing::Values(
        LeadCase{"TwoLettersPass", 4, {{1, u"AB"}, {2, u"CD"}}, 1},
        LeadCase{"OneCharacter", 4, {{3, u"A"}}, kErrFolderLeadCodeLength},
        LeadCase{"EmptyTicked", 4, {{3, u""}}, kErrFolderLeadCodeLength},
        LeadCase{"LetterAndBlank", 4, {{3, u"A "}}, kErrFolderLeadCodeBlank},
        LeadCase{"BlankFirst", 4, {{3, u" A"}}, kErrFolderLeadCodeBlank},
        LeadCase{"SameInFolders2And7", 4, {{2, u"XY"}, {7, u"XY"}}, kErrFolderLeadCodeTwice},
        LeadCase{"CaseCounts", 4, {{2, u"xy"}, {7, u"XY"}}, 1},
        LeadCase{"FirstFailureWins", 4, {{2, u"A "}, {4, u"B"}}, kErrFolderLeadCodeBlank},
        LeadCase{"AccentedLetter", 4, {{1, u"\u00e91"}}, kErrFolderLeadCodeCharacter},
        LeadCase{"ControlCharacter", 4, {{1, u"A\t"}}, kErrFolderLeadCodeCharacter},
        LeadCase{"AckCodeOnNoUseGsm", kTypeNoUseGsm, {{5, u"K2"}}, kErrFolderLeadCodeIsAck},
        LeadCase{"AckCodeOnQ5Gsm", kTypeQ5Gsm, {{5, u"K2"}}, 1},
        LeadCase{"AckCodeCaseCounts", kTypeNoUseGsm, {{5, u"k2"}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- store and give back ----

TEST(FolderStore, WritesLeadingCodesPromptsAndTheBitmap) {
    WorkingSettings s = Settings();
    FolderRules rules = Taken(s);
    FolderControls c = rules.Show();
    Tick(c, 6, u"Z9");
    c.rows[5].prompt = u"Service \u00e4";  // a Latin-1 letter on character set 0
    c.rows[0].enabled = false;
    ASSERT_EQ(rules.Store(c), 1);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    // Folder 1's bit 0 is cleared, folder 6's bit 5 is set, and every other bit stays as decoded.
    EXPECT_EQ(out.blockB.cplPsd_Folder_Enable, (s.blockB.cplPsd_Folder_Enable & ~1u) | (1u << 5));
    // Codes take two bytes per folder, so folder 6 uses bytes 10 and 11.
    EXPECT_EQ(out.blockB.cpbPsd_Dynamic_Folder_Leadcode[10], 'Z');
    EXPECT_EQ(out.blockB.cpbPsd_Dynamic_Folder_Leadcode[11], '9');
    EXPECT_EQ(std::string(SlotText(out.texts.FolderNames[5])), "Service \xe4");
    // Store writes 22 into every name length word, not only the edited one.
    for (std::uint16_t length : out.texts.FolderNameLength) EXPECT_EQ(length, 22);
    EXPECT_EQ(rules.LeadCodeText(5), u"Z9");
}

// An enabled folder decoded with the code "AB" shows ticked. Unticking it and storing writes 0x80
// into both code bytes.
TEST(FolderStore, UntickingALeadingCodeStoresTheNoCodeBytes) {
    WorkingSettings s = Settings();
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[0] = 'A';
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[1] = 'B';
    FolderRules rules = Taken(s);
    FolderControls c = rules.Show();
    EXPECT_TRUE(c.rows[0].leadTicked);
    EXPECT_EQ(c.rows[0].leadCode, u"AB");
    c.rows[0].leadTicked = false;
    rules.LeadBoxClicked(c);
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().leadCodes[0], 0x80);
    EXPECT_EQ(rules.Values().leadCodes[1], 0x80);
}

TEST(FolderStore, ADisabledFolderKeepsItsStoredLeadingCodeOnAVisit) {
    WorkingSettings s = Settings();
    s.blockB.cplPsd_Folder_Enable = 0x1;
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[2] = 'C';  // folder 2: disabled, code "CD"
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[3] = 'D';
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[4] = 0xC1;  // folder 3: bits beyond 7 kept
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode[5] = 0xFF;
    FolderRules rules = Taken(s);
    const FolderControls c = rules.Show();
    EXPECT_FALSE(c.rows[1].leadTicked);  // the row rule clears the box of a disabled folder
    ASSERT_EQ(rules.Store(c), 1);
    // For folders whose box is clear only because they are disabled, Store keeps the stored bytes,
    // including 0xC1 and 0xFF. This differs from the explicit unticking above, which wrote 0x80.
    EXPECT_EQ(rules.Values().leadCodes, s.blockB.cpbPsd_Dynamic_Folder_Leadcode);
}

// On character set 1, prompts are converted through the pager's set both ways: 0x5B shows as Ä,
// and an edited Ü is stored as 0x5D.
TEST(FolderStore, GermanPromptsGoThroughThePagerCharacterSet) {
    WorkingSettings s = Settings();
    s.texts.cpbDis_Character_set = 1;  // German: the pager shows 0x5B as Ä
    SetSlotText(s.texts.FolderNames[2],
                "\x5B"
                "rzte");
    FolderRules rules = Taken(s);
    FolderControls c = rules.Show();
    EXPECT_EQ(c.rows[2].prompt, u"\u00c4rzte");
    c.rows[2].prompt = u"\u00dcbung";
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().names[2],
              "\x5D"
              "bung");
}

// Alert columns are hidden unless the alertByFolder input is on. While hidden, a stored row's
// alerts are all zero; once shown, the seven values are stored as edited.
TEST(FolderStore, AlertColumnsAreStoredOnlyWithAlertByFolder) {
    WorkingSettings s = Settings();
    FolderRules rules = Taken(s);
    FolderControls c = rules.Show();
    EXPECT_FALSE(c.alertColumnsVisible);
    c.rows[0].alert = FolderAlert{true, true, true, true, 4, 7, 3};
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().alerts[0], (std::array<std::uint8_t, 7>{}));

    rules.Inputs().alertByFolder = true;
    c = rules.Show();
    EXPECT_TRUE(c.alertColumnsVisible);
    c.rows[0].alert = FolderAlert{true, false, true, false, 4, 7, 3};
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().alerts[0], (std::array<std::uint8_t, 7>{1, 0, 1, 0, 4, 7, 3}));
}

struct RoundTripCase {
    const char* name;
    PagerIdentity identity;
    std::vector<std::pair<std::size_t, std::size_t>> erased;
};

class FolderRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// A store of the unedited shown state must give back the whole of blockB and every folder name
// unchanged.
TEST_P(FolderRoundTrip, AVisitWithoutEditsChangesNothing) {
    const RoundTripCase& p = GetParam();
    const WorkingSettings s = test::DecodedSettings(p.identity, p.erased);
    FolderRules rules = Taken(s);
    ASSERT_EQ(rules.Store(rules.Show()), 1);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockB.cplPsd_Folder_Enable, s.blockB.cplPsd_Folder_Enable);
    EXPECT_EQ(out.blockB.cpbPsd_Dynamic_Folder_Leadcode, s.blockB.cpbPsd_Dynamic_Folder_Leadcode);
    EXPECT_EQ(out.blockB, s.blockB);
    EXPECT_EQ(out.texts.FolderNames, s.texts.FolderNames);
    // Storing sets every length word to 22, the length the pager itself writes.
    for (std::uint16_t length : out.texts.FolderNameLength) EXPECT_EQ(length, 22);
}

// The erased case fills with 0xFF: the 4-byte bitmap, all 64 code bytes, and 32 name slots of 22
// bytes that start 32 bytes into the names section.
INSTANTIATE_TEST_SUITE_P(
    Folder, FolderRoundTrip,
    ::testing::Values(RoundTripCase{"FactoryDefault", PagerIdentity{}, {}},
                      RoundTripCase{"FactoryBasicLite", PagerIdentity{2, 0}, {}},
                      RoundTripCase{"Erased",
                                    PagerIdentity{},
                                    {{kFolderEnableAt, kFolderEnableAt + 3},
                                     {kLeadCodesAt, kLeadCodesAt + 63},
                                     {kFolderNamesAt + 32, kFolderNamesAt + 32 + 22 * 32 - 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace q5
