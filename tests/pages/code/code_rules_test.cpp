/*
 * Unit tests of CodeRules and CodeOptionRules, the widget-free logic behind the Code and RIC
 * option pages. A CodeRules object takes working settings and holds a CodeContext describing the
 * pager: code count, frequencies, enabled folders, and OTA and self-programming state. Shown gives
 * the controls for one code, and Store checks edited controls and keeps them. GiveSettings and
 * GivenValues write the values back. Store returns 1 on success or a negative message code, and
 * the tests pin which rule yields which code. They also check that a refused store leaves Values
 * unchanged, and that the OTA state at MarkShown is compared with the current one when values are
 * given back.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/code_codec.h"
#include "model/status_codes.h"
#include "pages/code/code_rules.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

// Rules over a small codeplug: NC codes, two folders enabled, no special reservations.
struct CodeFixture {
    CodeRules rules;

    // Function types are all set to X before TakeSettings. The context is overwritten afterwards,
    // so each test starts from 16 codes, two frequencies, folders 0 and 1 enabled (mask 0x3) and
    // OTA off, whatever the empty settings would derive. MarkShown comes last so the shown state
    // matches this context.
    explicit CodeFixture(int codeCount = 16, bool dual = true) {
        WorkingSettings s;
        s.codes.FunctionType.fill('X');
        rules.TakeSettings(s);
        CodeContext& x = rules.Context();
        x.codeCount = codeCount;
        x.dualFrequency = dual;
        x.folderEnable = 0x3;
        x.otaEnabled = false;
        rules.MarkShown();
    }
    // Puts a code in through the page, as the user would.
    int Enter(int code, const std::string& text, bool f1, bool f2 = false, bool f3 = false) {
        // Starting from Shown keeps every other control as the page would show it, so only the
        // text and the three frequency boxes change.
        CodeControls c = rules.Shown(code);
        c.codeText = text;
        c.f1 = f1;
        c.f2 = f2;
        c.f3 = f3;
        return rules.Store(code, c).code;
    }
};

// Each case first stores 1000 in code index 1, so a refused entry can be seen to leave that value
// in place. Accepted text is padded to seven digits, so 12 becomes 0000012. The values 7 and
// 2097152 lie outside the accepted 8 to 2097151 and give -13, keeping 0001000 in both Values and
// Shown.
TEST(CodeInput, TextsAreCheckedAndStoredWithSevenDigits) {
    const struct {
        const char* typed;
        int result;
        const char* stored;
    } cases[] = {
        {"12", 1, "0000012"},        {"0000123", 1, "0000123"}, {"7", -13, "0001000"},
        {"2097152", -13, "0001000"}, {"2097151", 1, "2097151"}, {"8", 1, "0000008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CodeFixture f;
        ASSERT_EQ(f.Enter(1, "1000", true), 1);
        EXPECT_EQ(f.Enter(1, c.typed, true), c.result);
        EXPECT_EQ(f.rules.Values().codeText[1], c.stored);
        EXPECT_EQ(f.rules.Shown(1).codeText, c.stored);
    }
}

// CodeKeyAccepted is the key filter for the code edit: digits and backspace pass, while letters
// and a minus sign do not.
TEST(CodeInput, OnlyDigitsAndBackspaceAreKeys) {
    EXPECT_TRUE(CodeRules::CodeKeyAccepted(u'0'));
    EXPECT_TRUE(CodeRules::CodeKeyAccepted(u'9'));
    EXPECT_TRUE(CodeRules::CodeKeyAccepted(u'\b'));
    EXPECT_FALSE(CodeRules::CodeKeyAccepted(u'a'));
    EXPECT_FALSE(CodeRules::CodeKeyAccepted(u'-'));
}

// Two codes clash when they name the same number and share a frequency or the
// self-programming bit; a rapid call code clashes on a shared frequency only.
TEST(CodeDuplicates, SameNumberOnASharedBitIsRefused) {
    // Bits 1, 2 and 4 map to the F1, F2 and F3 boxes in Enter. The text 1234 clashes with 0001234
    // because both name the same number. Attributes 5 and 6 share only bit 4, yet they clash.
    const struct {
        const char* name;
        const char* first;
        std::uint8_t firstBits;
        const char* second;
        std::uint8_t secondBits;
        int result;
    } cases[] = {
        {"same text, both primary", "0000008", 1, "0000008", 1, -22},
        {"primary and secondary", "0000008", 1, "0000008", 2, 1},
        {"decoded and typed forms of one number", "1234", 1, "0001234", 1, -22},
        {"shared self-programming bit", "0000050", 5, "50", 6, -22},
        {"different numbers", "0000008", 3, "0000009", 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CodeFixture f;
        // The self-programming menu is switched on so that a code using the F3 box can be stored
        // in the first place.
        f.rules.Context().selfProgrammingMenu = true;
        ASSERT_EQ(f.Enter(0, c.first, c.firstBits & 1, c.firstBits & 2, c.firstBits & 4), 1);
        EXPECT_EQ(f.Enter(1, c.second, c.secondBits & 1, c.secondBits & 2, c.secondBits & 4),
                  c.result);
    }
}

// The code under test is always 0000300 in code index 0, and the rapid call codes come from the
// context. A rapid code with the same number on bit 1, the code's frequency, gives -22, but on bit
// 2 it does not clash. Two rapid codes equal to each other also clash when their bits share a
// frequency, as 1 and 3 share bit 1, but not with 1 and 2.
TEST(CodeDuplicates, RapidCallCodesCountOnSharedFrequencies) {
    const struct {
        const char* name;
        std::uint8_t codeBits;
        const char* rapid0;
        std::uint8_t rapid0Bits;
        const char* rapid1;
        std::uint8_t rapid1Bits;
        int result;
    } cases[] = {
        {"rapid on the code's frequency", 1, "0000300", 1 | 4, "", 0, -22},
        {"rapid on the other frequency", 1, "300", 2 | 4, "", 0, 1},
        {"rapid codes equal on a shared frequency", 1, "0000400", 1, "400", 3, -22},
        {"rapid codes equal on different frequencies", 1, "0000400", 1, "400", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CodeFixture f;
        CodeContext& x = f.rules.Context();
        x.rapidCallCodes = {c.rapid0, c.rapid1};
        x.rapidCallAttributes = {c.rapid0Bits, c.rapid1Bits};
        EXPECT_EQ(f.Enter(0, "0000300", c.codeBits & 1, c.codeBits & 2), c.result);
    }
}

// The checks run in a fixed order, and a failing store changes nothing.
TEST(CodeStore, ChecksRunInOrderAndAFailureChangesNothing) {
    CodeFixture f;
    ASSERT_EQ(f.Enter(0, "0000100", true), 1);
    // before is taken after the one successful store, so each comparison below proves that a
    // refused store wrote nothing.
    const CodeValues before = f.rules.Values();
    EXPECT_EQ(f.Enter(1, "5", true), -13);    // before the duplicate check
    EXPECT_EQ(f.Enter(1, "100", true), -22);  // before -67
    // With valid, unique text but no frequency box ticked, the store gives -67.
    EXPECT_EQ(f.Enter(1, "0000101", false, false), -67);
    EXPECT_EQ(f.rules.Values(), before);
    EXPECT_EQ(f.Enter(0, "", true), -71);  // the only code emptied
    EXPECT_EQ(f.rules.Values(), before);
}

// The settings are taken directly, so the context comes from TakeSettings itself. Storing code
// index 0 unchanged succeeds, but code index 5, whose number 3 is below the accepted range, is
// listed in invalidCodes instead of refusing the store.
TEST(CodeStore, OtherInvalidCodesAreReportedAndTheStoreGoesOn) {
    WorkingSettings s;
    SetSlotText(s.codes.CodeText[0], "1000");
    s.codes.CodeAttribute[0] = 1;
    SetSlotText(s.codes.CodeText[5], "3");  // a pager may hold a number below 8
    s.codes.CodeAttribute[5] = 1;
    CodeRules rules;
    rules.TakeSettings(s);
    const CodeStoreResult r = rules.Store(0, rules.Shown(0));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.invalidCodes, std::vector<int>{5});
}

// A code with only F3 ticked stores only when both the self-programming menu and the stored
// profile flag are set. If either is missing, the store gives -67, the same as a code in use on no
// frequency.
TEST(CodeStore, SelfProgrammingActivatesOnlyWithTheMenuAndTheStoredProfile) {
    const struct {
        bool menu, profileFlag;
        int result;
    } cases[] = {{true, true, 1}, {true, false, -67}, {false, true, -67}};
    for (const auto& c : cases) {
        CodeFixture f;
        f.rules.Context().selfProgrammingMenu = c.menu;
        f.rules.Context().selfProgrammingProfileFlag = c.profileFlag;
        EXPECT_EQ(f.Enter(0, "0000100", false, false, true), c.result);
    }
}

// With one frequency every code is received on it: the hidden F1 box is ticked for empty and
// filled codes alike, so no stored code is left unable to alert.
TEST(CodeFrequencies, OneFrequencyActivatesEveryCodeInThePrimary) {
    // These settings derive a single frequency. A stored code with only F2 set is shown with F1
    // ticked and the boxes hidden, so storing it unchanged adds F1 to its attribute. Empty code
    // index 3 is shown with F1 ticked too.
    WorkingSettings s;
    SetSlotText(s.codes.CodeText[0], "1000");
    s.codes.CodeAttribute[0] = kCapcodeF2;
    CodeRules rules;
    rules.TakeSettings(s);
    EXPECT_FALSE(rules.Derive(0).frequencyBoxesVisible);
    EXPECT_TRUE(rules.Shown(0).f1);
    EXPECT_TRUE(rules.Shown(3).f1);
    ASSERT_EQ(rules.Store(0, rules.Shown(0)).code, 1);
    EXPECT_EQ(rules.Values().attribute[0] & kCapcodeF1, kCapcodeF1);

    // With two frequencies the boxes are visible, and an empty code starts with none of them
    // ticked.
    rules.Context().dualFrequency = true;
    EXPECT_TRUE(rules.Derive(0).frequencyBoxesVisible);
    EXPECT_FALSE(rules.Shown(3).f1);  // an empty code starts with no frequency
}

// Each case puts 1000 at the given code index, with attribute 5 for a self-programming code and 1
// otherwise, and folders 0, 9, 29, 30 and 31 enabled. Reserving SP takes folder 30 away from
// ordinary codes. Reserving OTA takes folder 31 away, or folder 9 on Basic Lite (production type
// 1). A reserved code gets only its own folder, with fixed set. On the last of the 16 codes, the
// OTA rule wins over the SP rule.
TEST(CodeFolders, ListsFollowTheReservations) {
    const struct {
        const char* name;
        bool sp, ota, basicLite, selfProgrammingCode;
        int code;
        std::vector<int> folders;
        bool fixed;
    } cases[] = {
        {"nothing reserved", false, false, false, false, 3, {0, 9, 29, 30, 31}, false},
        {"SP reserved, ordinary code", true, false, false, false, 3, {0, 9, 29, 31}, false},
        {"SP reserved, SP code", true, false, false, true, 3, {30}, true},
        {"SP and OTA, ordinary code", true, true, false, false, 3, {0, 9, 29}, false},
        {"SP and OTA, last code before the SP rule", true, true, false, true, 15, {31}, true},
        {"OTA only, last code", false, true, false, false, 15, {31}, true},
        {"OTA only, other code", false, true, false, false, 3, {0, 9, 29, 30}, false},
        {"Basic Lite OTA, last code", false, true, true, false, 15, {9}, true},
        {"Basic Lite OTA, other code", false, true, true, false, 3, {0, 29, 30, 31}, false},
        {"Basic Lite never reserves SP", true, false, true, true, 3, {0, 9, 29, 30, 31}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingSettings s;
        s.codes.CodeAttribute[c.code] = c.selfProgrammingCode ? 5 : 1;
        SetSlotText(s.codes.CodeText[c.code], "1000");
        CodeRules rules;
        rules.TakeSettings(s);
        CodeContext& x = rules.Context();
        x.codeCount = 16;
        x.selfProgrammingMenu = c.sp;
        x.otaEnabled = c.ota;
        x.productionType = c.basicLite ? 1 : 4;
        x.folderEnable = (1u << 0) | (1u << 9) | (1u << 29) | (1u << 30) | (1u << 31);
        const FolderChoice choice = rules.FolderChoiceFor(c.code);
        EXPECT_EQ(choice.folders, c.folders);
        EXPECT_EQ(choice.fixed, c.fixed);
    }
}

// A function filed in a folder that is no longer enabled shows no item and keeps its folder;
// it never turns into position -1 (which would mask to the OTA folder).
TEST(CodeFolders, AFolderNoLongerEnabledIsKeptUntilTheUserPicksAnother) {
    // Function 3 of code index 0 is filed in folder 1, and then only folder 0 stays enabled. Shown
    // gives -1, meaning no item, yet storing that keeps folder 1 in Values. Only an explicit pick
    // of folder 0 replaces it.
    CodeFixture f;
    ASSERT_EQ(f.Enter(0, "1000", true), 1);
    CodeControls c = f.rules.Shown(0);
    c.rows[2].folder = 1;
    ASSERT_EQ(f.rules.Store(0, c).code, 1);
    f.rules.Context().folderEnable = 0x1;  // folder 2 switched off
    c = f.rules.Shown(0);
    EXPECT_EQ(c.rows[2].folder, -1);
    ASSERT_EQ(f.rules.Store(0, c).code, 1);
    EXPECT_EQ(f.rules.Values().folder[2], 1);
    c.rows[2].folder = 0;
    ASSERT_EQ(f.rules.Store(0, c).code, 1);
    EXPECT_EQ(f.rules.Values().folder[2], 0);
}

// The row is first stored with non-default alert values. With alertByFolder set, the alert columns
// are hidden, and a store with all those controls zeroed leaves every stored alert field as it
// was. The type column is still stored: list position 1 becomes T.
TEST(CodeAlertColumns, AlertByFolderLeavesEveryAlertFieldUntouched) {
    CodeFixture f;
    ASSERT_EQ(f.Enter(0, "1000", true), 1);
    CodeControls c = f.rules.Shown(0);
    c.rows[0] = {3, 1, true, true, true, true, 4, 17, 7, true, u"A"};
    ASSERT_EQ(f.rules.Store(0, c).code, 1);
    const CodeValues before = f.rules.Values();

    f.rules.Context().alertByFolder = true;
    EXPECT_FALSE(f.rules.Derive(0).alertColumnsVisible);
    c = f.rules.Shown(0);
    c.rows[0].priority = c.rows[0].escalating = c.rows[0].fixAlert = false;
    c.rows[0].vibrationInterval = false;
    c.rows[0].alertMode = 0;
    c.rows[0].alertPattern = 0;
    c.rows[0].backlight = 0;
    c.rows[0].type = 1;
    ASSERT_EQ(f.rules.Store(0, c).code, 1);
    const CodeValues& after = f.rules.Values();
    EXPECT_EQ(after.priority, before.priority);
    EXPECT_EQ(after.escalating, before.escalating);
    EXPECT_EQ(after.fixAlert, before.fixAlert);
    EXPECT_EQ(after.vibrationInterval, before.vibrationInterval);
    EXPECT_EQ(after.alertMode, before.alertMode);
    EXPECT_EQ(after.alertPattern, before.alertPattern);
    EXPECT_EQ(after.backlight, before.backlight);
    EXPECT_EQ(after.type[0], 'T');  // the rest of the row is still stored
}

// Character set 1 is in force, so the edited name is stored as converted bytes and Shown converts
// it back. Name slot 1 holds 33 bytes, one more than the 32-character edit holds. Its truncated
// read-back matches the first 32, so it counts as untouched and keeps all 33 bytes. Name slot 0's
// length becomes 33 on store, although it was 12.
TEST(CodeNames, NamesConvertWithTheCharacterSetAndUntouchedNamesKeepTheirBytes) {
    WorkingSettings s;
    SetSlotText(s.codes.CodeText[0], "1000");
    s.codes.CodeAttribute[0] = 1;
    const std::string longName(33, 'Q');  // a full slot, one more than the edit holds
    SetSlotText(s.texts.CodeFunctionNames[1], longName);
    s.texts.CodeFunctionNameLength[1] = 33;
    s.texts.CodeFunctionNameLength[0] = 12;
    s.texts.cpbDis_Character_set = 1;
    CodeRules rules;
    rules.TakeSettings(s);
    CodeControls c = rules.Shown(0);
    c.rows[0].name = u"\u00C4rger";
    c.rows[1].name = c.rows[1].name.substr(0, 32);  // what a 32-character edit reads back
    ASSERT_EQ(rules.Store(0, c).code, 1);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(SlotText(out.texts.CodeFunctionNames[0]), "\x5Brger");
    EXPECT_EQ(out.texts.CodeFunctionNameLength[0], 33);
    EXPECT_EQ(SlotText(out.texts.CodeFunctionNames[1]), longName);
    EXPECT_EQ(rules.Shown(0).rows[0].name, u"\u00C4rger");
}

// Names edited on the page survive a save and a reload, also in a codeplug whose name lengths
// were all zero (every text decoded at one position).
TEST(CodeNames, SeveralEditedNamesSurviveASave) {
    // There are four functions per code, so function 1 of code index 3 is name slot 12 (3 × 4 +
    // 0). After a save and reload, slots 1, 2 and 12 hold the edited names while untouched slots
    // stay empty.
    Codeplug codeplug = test::LoadDefault();
    CodeRules rules;
    rules.TakeSettings(codeplug.settings);
    CodeControls c = rules.Shown(0);
    c.rows[1].name = u"Duty";
    c.rows[2].name = u"Fire";
    ASSERT_EQ(rules.Store(0, c).code, 1);
    c = rules.Shown(3);
    c.rows[0].name = u"Late";
    ASSERT_EQ(rules.Store(3, c).code, 1);
    rules.GiveSettings(codeplug.settings);
    const Codeplug reloaded = test::SaveAndReload(codeplug);
    EXPECT_EQ(SlotText(reloaded.settings.texts.CodeFunctionNames[1]), "Duty");
    EXPECT_EQ(SlotText(reloaded.settings.texts.CodeFunctionNames[2]), "Fire");
    EXPECT_EQ(SlotText(reloaded.settings.texts.CodeFunctionNames[12]), "Late");
    EXPECT_EQ(SlotText(reloaded.settings.texts.CodeFunctionNames[0]), "");
    EXPECT_EQ(SlotText(reloaded.settings.texts.CodeFunctionNames[3]), "");
}

// Ticking the network ID box on code index 2 makes networkId hold 2, the shown code. Shown for any
// other code reports the box unticked. The box's visibility follows featureFlag17.
TEST(CodeNetworkId, TheTickedBoxNamesTheShownCode) {
    CodeFixture f;
    ASSERT_EQ(f.Enter(0, "1000", true), 1);
    CodeControls c = f.rules.Shown(2);
    EXPECT_FALSE(c.networkId);
    c.networkId = true;
    ASSERT_EQ(f.rules.Store(2, c).code, 1);
    EXPECT_EQ(f.rules.Values().networkId, 2);
    EXPECT_TRUE(f.rules.Shown(2).networkId);
    EXPECT_FALSE(f.rules.Shown(0).networkId);
    f.rules.Context().featureFlag17 = true;
    EXPECT_TRUE(f.rules.Derive(0).networkIdVisible);
}

// ---- give-back ----

TEST(CodeGiveBack, OtaReservesTheLastCodesFunctions) {
    // With OTA enabled and the profile flag stored, giving back files all four functions of the
    // last code in the OTA folder. For 32 codes that is code 31, functions 124 to 127, in folder
    // 31. On Basic Lite with 16 codes it is code 15, in folder 9. Another function left in the OTA
    // folder is moved to folder 0, while folders 1 and 30 stay.
    const struct {
        const char* name;
        int productionType, capcodeIndex, codeCount;
        std::uint8_t otaFolder;
    } cases[] = {{"32 codes", 4, 1, 32, 31}, {"Basic Lite", 1, 0, 16, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingSettings s;
        s.blockA.cpb_Production_Type = static_cast<ListIndex>(c.productionType);
        s.blockA.cpbQel_Capcode_Num_Index = static_cast<ListIndex>(c.capcodeIndex);
        s.blockA.cpfFma_Rf_Programming_Disabled = 1;  // OTA programming enabled
        s.blockA.OtaProfileFlag = 1;
        SetSlotText(s.codes.CodeText[0], "1000");
        s.codes.CodeAttribute[0] = 1;
        s.codes.FunctionFolder[1] = 1;
        s.codes.FunctionFolder[8] = c.otaFolder;  // another function in the OTA folder
        s.codes.FunctionFolder[9] = 30;           // SP is not reserved: stays
        CodeRules rules;
        rules.TakeSettings(s);
        // The code count derives from production type and capcode index: type 4 with index 1 gives
        // 32, and type 1 with index 0 gives 16.
        ASSERT_EQ(rules.Context().codeCount, c.codeCount);
        rules.GiveSettings(s);
        const int last = c.codeCount - 1;
        for (int fn = 0; fn < 4; ++fn)
            EXPECT_EQ(s.codes.FunctionFolder[last * 4 + fn], c.otaFolder);
        EXPECT_EQ(s.codes.FunctionFolder[1], 1);
        EXPECT_EQ(s.codes.FunctionFolder[8], 0);
        EXPECT_EQ(s.codes.FunctionFolder[9], 30);
        EXPECT_EQ(SlotText(s.codes.CodeText[0]), "1000");
    }
}

// Code index 2 holds a self-programming code (attribute 5) and the self-programming option is set.
// GivenValues therefore files functions 8 to 11 in folder 30 and moves function 1 out of folder 30
// to 0. Turning the menu off then clears code index 2's text and attribute, while code index 0
// stays.
TEST(CodeGiveBack, SelfProgrammingCodesGetTheirFolderOrAreClearedWithoutTheMenu) {
    WorkingSettings s;
    SetSlotText(s.codes.CodeText[0], "1000");
    s.codes.CodeAttribute[0] = 1;
    SetSlotText(s.codes.CodeText[2], "2000");
    s.codes.CodeAttribute[2] = 5;
    s.codes.FunctionFolder[1] = 30;
    s.blockB.cpfUif_Self_Prgm_Option = 1;
    CodeRules rules;
    rules.TakeSettings(s);
    CodeValues given = rules.GivenValues();
    for (int fn = 8; fn < 12; ++fn) EXPECT_EQ(given.folder[fn], 30);
    EXPECT_EQ(given.folder[1], 0);
    EXPECT_EQ(given.codeText[2], "2000");

    rules.Context().selfProgrammingMenu = false;
    given = rules.GivenValues();
    EXPECT_EQ(given.codeText[2], "");
    EXPECT_EQ(given.attribute[2], 0);
    EXPECT_EQ(given.codeText[0], "1000");
}

// The last of the fixture's 16 codes is filled, with encryption and a network ID, before the OTA
// state is changed after MarkShown. That code is emptied, its encryption flag cleared and
// networkId reset to 0 in two situations: OTA is newly switched on without a stored OTA profile,
// or switched off while one is stored. Otherwise the code is kept.
TEST(CodeGiveBack, SwitchingOtaEmptiesTheLastCode) {
    const struct {
        const char* name;
        bool otaAtShow, profileFlag, otaNow, emptied;
    } cases[] = {
        {"switched on, no OTA profile yet", false, false, true, true},
        {"switched off, OTA profile stored", true, true, false, true},
        {"switched on, OTA profile already stored", false, true, true, false},
        {"unchanged", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CodeFixture f;
        ASSERT_EQ(f.Enter(0, "1000", true), 1);
        CodeControls last = f.rules.Shown(15);
        last.codeText = "0005000";
        last.f1 = true;
        last.encryptionRic = true;
        last.networkId = true;
        ASSERT_EQ(f.rules.Store(15, last).code, 1);
        CodeContext& x = f.rules.Context();
        x.otaEnabled = c.otaAtShow;
        f.rules.MarkShown();
        x.otaProfileFlag = c.profileFlag;
        x.otaEnabled = c.otaNow;
        const CodeValues given = f.rules.GivenValues();
        EXPECT_EQ(given.codeText[15].empty(), c.emptied);
        EXPECT_EQ(given.encryptionRic[15], !c.emptied);
        EXPECT_EQ(given.networkId, c.emptied ? 0 : 15);
    }
}

// Visiting every code and leaving it without an edit gives the working settings back as they
// were decoded, also when list bytes hold values no list offers.
TEST(CodeRoundTrip, VisitingEveryCodeChangesNothing) {
    const struct {
        const char* name;
        bool erasedLists;
    } cases[] = {{"factory default", false}, {"erased list bytes", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Optionally the helper's function and alert bytes are overwritten with 0xFF. Each code is
        // shown and stored unedited right after MarkShown, so no OTA switch is ever seen. The
        // given-back settings must then equal the decoded ones, alert modes and folders included.
        CodeplugImage image = MakeFactoryDefaultImage({});
        if (c.erasedLists) {
            for (int i = 0; i < kFunctionCount; ++i) image.SetByte(46 + i, 0xFF);
            for (int i = 0; i < 2 * kFunctionCount; ++i) image.SetByte(2960 + i, 0xFF);
        }
        const Codeplug loaded = test::LoadImage(image);
        CodeRules rules;
        rules.TakeSettings(loaded.settings);
        for (int code = 0; code < rules.Context().codeCount; ++code) {
            rules.MarkShown();
            const CodeStoreResult r = rules.Store(code, rules.Shown(code));
            ASSERT_EQ(r.code, 1) << code;
        }
        WorkingSettings given = loaded.settings;
        rules.GiveSettings(given);
        EXPECT_TRUE(given == loaded.settings);
        EXPECT_EQ(given.codes.FunctionAlertMode, loaded.settings.codes.FunctionAlertMode);
        EXPECT_EQ(given.codes.FunctionFolder, loaded.settings.codes.FunctionFolder);
    }
}

// Two stored codes give an enabled count of 2. CodeOptionRules offers as many counts as there are
// codes. An enabled count of 0, or one above the code count, shows no item (-1). Choose maps list
// position 4 to the count 5 and remembers it, and Choose(-1) leaves that choice at 5.
TEST(CodeCounts, EnabledCodesAndTheRicOption) {
    CodeFixture f;
    ASSERT_EQ(f.Enter(0, "1000", true), 1);
    ASSERT_EQ(f.Enter(4, "2000", true), 1);
    EXPECT_EQ(f.rules.EnabledCodeCount(), 2);
    EXPECT_TRUE(f.rules.CodeEnabled(4));
    EXPECT_FALSE(f.rules.CodeEnabled(3));

    CodeOptionRules option;
    option.SetCodeCount(32);
    EXPECT_EQ(option.ItemCount(), 32);
    option.SetEnabledCodeCount(0);
    EXPECT_EQ(option.ShownPosition(), -1);
    option.SetEnabledCodeCount(40);  // more than the pager now holds
    EXPECT_EQ(option.ShownPosition(), -1);
    EXPECT_EQ(option.Choose(4), 5);
    EXPECT_EQ(option.ShownPosition(), 4);
    EXPECT_EQ(option.Choose(-1), 5);
}

TEST(CodeReport, RowsShowTheValuesAsTheControlsDo) {
    CodeFixture f(16);
    ASSERT_EQ(f.Enter(0, "12", true), 1);
    const std::vector<CodeReportRow> rows = f.rules.ReportRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].captionLine, -1);
    EXPECT_EQ(rows[0].value, u"0000012");
    bool typeRow = false;
    for (const CodeReportRow& r : rows)
        if (r.code == 0 && r.function == 0 && r.captionLine == 5) typeRow = r.value == u"Inactive";
    EXPECT_TRUE(typeRow);
}

}  // namespace
}  // namespace q5
