/*
 * GoogleTest cases for PasswordRules on its own, with no widgets. A PasswordValues holds the
 * page's edit texts, and Store checks and converts it, returning 1 or a negative code and
 * appending notice codes. Values holds what was last accepted, while TakeSettings and GiveSettings
 * move values in from and out to WorkingSettings. Most cases start from Valid and change one part,
 * so the expected code comes from that part alone.
 */
#include <gtest/gtest.h>

#include "model/password_keys.h"
#include "model/working_settings.h"
#include "pages/password/password_rules.h"
#include "tests/pages/page_round_trip.h"

namespace q5 {
namespace {

// A controls state that stores: valid message passwords and a valid timeout.
PasswordValues Valid(const PasswordRules& rules) {
    // Starting from Shown keeps every field the test does not set at the rules' own shown value.
    PasswordValues c = rules.Shown();
    c.adminPassword = "LRUDLRUDLRUD";
    c.ownerPassword = "UD";
    c.timeoutHours = "1";
    c.timeoutMinutes = "0";
    c.timeoutSeconds = "0";
    return c;
}

// Any total outside 1 to 43200 seconds is stored as 43200 with notice -51, and Store still returns
// 1. For example, 12:00:01 is 43201, while 0:0:0 and empty fields are 0; 0:720:0 is exactly 43200
// and needs no notice. 4294967296 is 2^32, which would wrap to 0 in 32 bits, yet it still counts
// as too long.
TEST(PasswordTimeout, OutsideOneSecondToTwelveHoursBecomesTwelveHours) {
    struct Case {
        const char *h, *m, *s;
        int stored;
        bool notice;
    };
    const Case cases[] = {
        {"12", "0", "0", 43200, false},
        {"12", "0", "1", 43200, true},
        {"0", "0", "0", 43200, true},
        {"", "", "", 43200, true},
        {"0", "0", "1", 1, false},
        {"1", "2", "5", 3725, false},
        {"0", "720", "0", 43200, false},
        // Sums that overflow 32 bits still count as too long.
        {"99999999999", "99999999999", "99999999999", 43200, true},
        {"0", "0", "4294967296", 43200, true},
    };
    for (const Case& k : cases) {
        PasswordRules rules;
        PasswordValues c = Valid(rules);
        c.timeoutHours = k.h;
        c.timeoutMinutes = k.m;
        c.timeoutSeconds = k.s;
        std::vector<int> notices;
        EXPECT_EQ(rules.Store(c, notices), 1) << k.h << ":" << k.m << ":" << k.s;
        EXPECT_EQ(rules.Values().timeout, k.stored) << k.h << ":" << k.m << ":" << k.s;
        EXPECT_EQ(notices == std::vector<int>{-51}, k.notice) << k.h << ":" << k.m << ":" << k.s;
        // On a clamp, the passed-in texts are rewritten to show twelve hours.
        if (k.notice) {
            EXPECT_EQ(c.timeoutHours, "12");
            EXPECT_EQ(c.timeoutSeconds, "0");
        }
    }
}

TEST(PasswordTimeout, ShownAsHoursMinutesSeconds) {
    WorkingSettings s;
    s.blockB.cpwPfc_Rd_Msg_Valid_Duration = 3725;
    PasswordRules rules;
    rules.TakeSettings(s);
    const PasswordValues c = rules.Shown();
    EXPECT_EQ(c.timeoutHours, "1");
    EXPECT_EQ(c.timeoutMinutes, "2");
    EXPECT_EQ(c.timeoutSeconds, "5");
}

// The admin password must be exactly twelve keys and the owner password two to eight keys, each
// key being L, R, U or D in either case. A bad admin password gives -54 and a bad owner password
// gives -55. A ninth owner key is accepted only when the first key is L.
TEST(PasswordKeys, AdminAndOwnerChecks) {
    struct Case {
        const char* admin;
        const char* owner;
        int expected;
    };
    const Case cases[] = {
        {"LRUDLRUDLRUD", "UD", 1},
        {"lrudlrudlrud", "ud", 1},  // typed in lower case
        {"LRUDLRUDLRU", "UD", -54},
        {"LRUDLRUDLRUDL", "UD", -54},
        {"LRUDLRUDLRUX", "UD", -54},
        {"LRUDLRUDLRUD", "U", -55},
        {"LRUDLRUDLRUD", "", -55},
        {"LRUDLRUDLRUD", "UDUDUDUD", 1},
        {"LRUDLRUDLRUD", "UDXD", -55},
        // Nine keys fit only when the first is "L": the word holds eight.
        {"LRUDLRUDLRUD", "LDDDDDDDD", 1},
        {"LRUDLRUDLRUD", "RDDDDDDDD", -55},
        {"LRUDLRUDLRUD", "DDDDDDDDD", -55},
        {"LRUDLRUDLRUD", "LDDDDDDDDD", -55},
    };
    for (const Case& k : cases) {
        PasswordRules rules;
        const PasswordValues before = rules.Values();
        PasswordValues c = Valid(rules);
        c.adminPassword = k.admin;
        c.ownerPassword = k.owner;
        std::vector<int> notices;
        EXPECT_EQ(rules.Store(c, notices), k.expected) << k.admin << " " << k.owner;
        // A refused store leaves the accepted values as they were.
        if (k.expected != 1) {
            EXPECT_EQ(rules.Values(), before) << k.admin << " " << k.owner;
        }
    }
}

// Each key takes two bits (L 0, R 1, U 2, D 3), with the first key in the higher bits: "RU" is
// 1<<2 | 2 = 0x6 and "DL" is 3<<2 = 0xC. A leading ninth L adds nothing to the word, so
// "LDDDDDDDD" packs like eight Ds, and only the key count tells the two apart.
TEST(PasswordKeys, PackingOfTheGivenPasswords) {
    struct Case {
        const char* owner;
        std::uint16_t packed;
    };
    const Case cases[] = {
        {"LL", 0x0000}, {"RU", 0x0006},  // first key in the upper pair
        {"DL", 0x000C}, {"LLLLLLLL", 0x0000}, {"DDDDDDDD", 0xFFFF}, {"LDDDDDDDD", 0xFFFF},
    };
    for (const Case& k : cases) {
        PasswordRules rules;
        PasswordValues c = Valid(rules);
        c.ownerPassword = k.owner;
        std::vector<int> notices;
        ASSERT_EQ(rules.Store(c, notices), 1) << k.owner;
        WorkingSettings s;
        rules.GiveSettings(s);
        EXPECT_EQ(s.blockB.cpwPfc_Rd_Msg_Ower_Pswd, k.packed) << k.owner;
        EXPECT_EQ(s.blockB.ownerPasswordKeyCount, std::string(k.owner).size());
        // What the pager holds reads back as typed.
        EXPECT_EQ(
            UnpackPasswordKeys(s.blockB.cpwPfc_Rd_Msg_Ower_Pswd, s.blockB.ownerPasswordKeyCount),
            k.owner);
    }
    // Twelve admin keys fill 24 bits: the eleven Ds give 22 one bits and the final R adds 01,
    // which makes 0xFFFFFD.
    PasswordRules rules;
    PasswordValues c = Valid(rules);
    c.adminPassword = "DDDDDDDDDDDR";
    std::vector<int> notices;
    ASSERT_EQ(rules.Store(c, notices), 1);
    WorkingSettings s;
    rules.GiveSettings(s);
    EXPECT_EQ(s.blockB.cpbPfc_Rd_Msg_Super_Pswd, 0xFFFFFDu);
}

// The owner password taken from settings (0x6 with two keys, "RU") survives a store that fails on
// the admin password, even though a valid new owner password was given.
TEST(PasswordKeys, ShortAdminPasswordLeavesTheOwnerPasswordUnchanged) {
    WorkingSettings s;
    s.blockB.cpwPfc_Rd_Msg_Ower_Pswd = 0x6;  // "RU"
    s.blockB.ownerPasswordKeyCount = 2;
    PasswordRules rules;
    rules.TakeSettings(s);
    PasswordValues c = Valid(rules);
    c.adminPassword = "LRUDLRUDLRU";
    c.ownerPassword = "DDDD";
    std::vector<int> notices;
    EXPECT_EQ(rules.Store(c, notices), -54);
    EXPECT_EQ(rules.Values().ownerPassword, "RU");
}

TEST(PasswordOta, PaddingOfTheOtaPasswordAndKey) {
    // PadWithZeros fills with '0' on the left up to the given width; a text that already has ten
    // characters is kept as it is.
    EXPECT_EQ(PasswordRules::PadWithZeros("AB12", 10), "000000AB12");
    EXPECT_EQ(PasswordRules::PadWithZeros("A B 1", 10), "0000000AB1");
    EXPECT_EQ(PasswordRules::PadWithZeros("   ", 10), "0000000   ");
    EXPECT_EQ(PasswordRules::PadWithZeros("ABCDEFGHIJ", 10), "ABCDEFGHIJ");
    EXPECT_EQ(PasswordRules::PadWithZeros("", 16), "0000000000000000");

    PasswordRules rules;
    PasswordValues c = Valid(rules);
    c.otaPassword = "ab12";
    c.programmingPassword = "secret 12345";
    std::vector<int> notices;
    // Store pads and upper-cases the OTA password and writes it back into c. The programming
    // password is upper-cased and cut to ten characters, and its space is kept.
    ASSERT_EQ(rules.Store(c, notices), 1);
    EXPECT_EQ(rules.Values().otaPassword, "000000AB12");
    EXPECT_EQ(c.otaPassword, "000000AB12");  // the edit shows the padded text
    EXPECT_EQ(rules.Values().programmingPassword, "SECRET 123");
}

// Turning OTA on when the profile count is at its limit resets the count to 1. The limit is 32, or
// 31 with the self-programming menu, and 3 for Basic Lite either way. Turning OTA off keeps 32. In
// each case the enabled code count comes back as the code count, 32, not the 40 that was given.
TEST(PasswordOta, EnablingOtaWithAllProfilesInUseResetsTheCount) {
    struct Case {
        bool basicLite, spMenu, enable;
        int profiles;
        int expectedProfiles;
        bool reset;
    };
    const Case cases[] = {
        {false, false, true, 32, 1, true},    {false, false, true, 31, 31, false},
        {false, true, true, 31, 1, true},     {false, true, true, 30, 30, false},
        {false, false, false, 32, 32, false}, {true, false, true, 3, 1, true},
        {true, true, true, 2, 2, false},  // Basic Lite has no SP profile
    };
    for (const Case& k : cases) {
        PasswordRules rules;
        ProfileContext context;
        context.basicLite = k.basicLite;
        context.selfProgrammingMenu = k.spMenu;
        context.profileCount = k.profiles;
        context.codeCount = 32;
        context.enabledCodeCount = 40;
        const ProfileChange change = rules.OtaProgrammingClicked(k.enable, context);
        EXPECT_EQ(change.profileCount, k.expectedProfiles);
        EXPECT_EQ(change.profileCountReset, k.reset);
        EXPECT_EQ(change.enabledCodeCount, 32);
        EXPECT_EQ(rules.Values().otaProgramming, k.enable ? 1 : 0);
    }
}

// No report value holds the password text. The nine-character programming password shows as nine
// asterisks, and the two-key owner password shows as two.
TEST(PasswordReport, PasswordsAreMasked) {
    WorkingSettings s;
    SetSlotText(s.blockB.cpbDlc_Password, "TOPSECRET");
    SetSlotText(s.blockB.otaPassword, "0000OTAPWD");
    s.blockB.cpwPfc_Rd_Msg_Ower_Pswd = 0x6;
    s.blockB.ownerPasswordKeyCount = 2;
    PasswordRules rules;
    rules.TakeSettings(s);
    for (const PageReportRow& row : rules.ReportRows()) {
        EXPECT_EQ(row.value.find("TOPSECRET"), std::string::npos) << row.caption;
        EXPECT_EQ(row.value.find("OTAPWD"), std::string::npos) << row.caption;
        if (row.caption == "Programming Password") {
            EXPECT_EQ(row.value, "*********");
        }
        if (row.caption == "Message Owner Password") {
            EXPECT_EQ(row.value, "**");
        }
    }
}

// Takes the settings in, stores the shown values untouched and gives them onto a copy of the
// input; the store must succeed with no notice.
WorkingSettings Visit(const WorkingSettings& in) {
    PasswordRules rules;
    rules.TakeSettings(in);
    PasswordValues c = rules.Shown();
    std::vector<int> notices;
    EXPECT_EQ(rules.Store(c, notices), 1);
    EXPECT_TRUE(notices.empty());
    WorkingSettings out = in;
    rules.GiveSettings(out);
    return out;
}

TEST(PasswordVisit, AVisitChangesNothing) {
    const WorkingSettings factory = test::DefaultSettings();
    EXPECT_EQ(Visit(factory), factory);

    // Security 3 matches no item; a nine-key owner password; admin keys with the bits above
    // the 24 the keys use.
    const WorkingSettings erased = test::SettingsWithErased({{kFieldSecurityByte, 0},
                                                             {kFieldOwnerPasswordLength, 0},
                                                             {kFieldOwnerPasswordKeys, 0},
                                                             {kFieldOwnerPasswordKeys, 1},
                                                             {kFieldSuperPasswordKeys, 0},
                                                             {kFieldSuperPasswordKeys, 1},
                                                             {kFieldSuperPasswordKeys, 2},
                                                             {kFieldSuperPasswordKeys, 3}});
    // The erased length byte decodes as nine keys and the erased admin bytes as 0x0FFFFFFF, so the
    // visit has to carry the bits above the 24 key bits through unchanged.
    ASSERT_EQ(erased.blockB.ownerPasswordKeyCount, 9);
    ASSERT_EQ(erased.blockB.cpbPfc_Rd_Msg_Super_Pswd, 0x0FFFFFFFu);
    PasswordRules rules;
    rules.TakeSettings(erased);
    EXPECT_EQ(rules.Shown().security, -1);
    EXPECT_EQ(rules.Shown().ownerPassword, "LDDDDDDDD");
    EXPECT_EQ(Visit(erased), erased);
}

}  // namespace
}  // namespace q5
