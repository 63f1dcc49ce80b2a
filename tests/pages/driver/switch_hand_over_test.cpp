// The two switches that reserve a folder, a profile and codes, entered as set enters them: what
// is reserved or freed after switching self programming and OTA programming on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/field_io.h"
#include "model/working_settings.h"
#include "pages/driver/page_driver.h"
#include "pages/general/general_rules.h"
#include "tests/pages/driver/busy_settings.h"

namespace q5 {
namespace {

using test::Busy;
using test::kAllFolders;
using test::kSpCode;
using test::Start;
constexpr int kNoLeadCode = 0x80;
constexpr int kProfileOn = test::kProfileOn;

EditResult Apply(WorkingSettings& s, const std::vector<std::string>& arguments) {
    std::vector<SettingEdit> edits;
    for (const std::string& a : arguments) {
        SettingEdit e;
        std::string reason;
        EXPECT_TRUE(ParseSettingEdit(a, e, reason)) << a;
        edits.push_back(e);
    }
    return ApplySettingEdits(s, edits);
}

bool FolderOn(const WorkingSettings& s, int folder) {
    return ((s.blockB.cplPsd_Folder_Enable >> folder) & 1u) != 0;
}
int LeadByte(const WorkingSettings& s, int folder, int k) {
    return s.blockB.cpbPsd_Dynamic_Folder_Leadcode[static_cast<std::size_t>(2 * folder + k)];
}
std::string CodeText(const WorkingSettings& s, int code) {
    return std::string(SlotText(s.codes.CodeText[static_cast<std::size_t>(code)]));
}

// What a reserved folder, profile and code look like after the switch; -1 where a case does not
// look. Folders and profiles are 0-based (folder 31 is 30).
struct Expected {
    std::vector<int> resetFolders;   // enable bit off, leading code 0x80 0x80
    std::vector<int> keptFolders;    // as they were: on, their leading code
    std::vector<int> offProfiles;    // deactivated
    int clearedSourcesProfile = -1;  // its first 16 source bytes (the first list) are 0
    int emptiedCode = -1;            // its text is ""
    int otaCodeFolder = -1;          // the last code's four functions use this folder
    int spCodeFolder = -1;           // the SP code's four functions use this folder
    bool spCodeCleared = false;      // the SP code (menu on at the start) is cleared
    long profileEnable = -1;         // the profile enable bitmap
};

TEST(SwitchHandOver, ReservesAndFreesTheSwitchesFolderProfileAndCode) {
    const struct {
        const char* name;
        Start start;
        std::vector<std::string> edits;
        Expected expected;
    } cases[] = {
        // Folder 31 and profile 31 are reserved for self programming; 32 profiles no longer fit,
        // so the count starts again at 1 and only profile 1 stays on.
        {"self programming on",
         {},
         {"cpfUif_Self_Prgm_Option=1"},
         {.resetFolders = {30},
          .keptFolders = {31},
          .offProfiles = {1, 29, 30, 31},
          .profileEnable = 0x1}},
        // Folder 32 and profile 32 for OTA; the last code serves the OTA profile: it starts
        // empty and its functions go to folder 32.
        {"OTA programming on",
         {},
         {"cpfFma_Rf_Programming_Disabled=1"},
         {.resetFolders = {31},
          .keptFolders = {30},
          .offProfiles = {1, 30, 31},
          .clearedSourcesProfile = 31,
          .emptiedCode = 31,
          .otaCodeFolder = 31,
          .profileEnable = 0x1}},
        {"both on",
         {},
         {"cpfUif_Self_Prgm_Option=1", "cpfFma_Rf_Programming_Disabled=1"},
         {.resetFolders = {30, 31},
          .keptFolders = {},
          .offProfiles = {1, 30, 31},
          .clearedSourcesProfile = 31,
          .emptiedCode = 31,
          .otaCodeFolder = 31,
          .profileEnable = 0x1}},
        // With the menu on, the SP code keeps folder 31 and the OTA code takes folder 32.
        {"OTA programming on beside the menu",
         {.selfProgrammingMenu = true, .spProfileFlag = true},
         {"cpfFma_Rf_Programming_Disabled=1"},
         {.resetFolders = {31},
          .keptFolders = {},
          .offProfiles = {31},
          .clearedSourcesProfile = 31,
          .emptiedCode = 31,
          .otaCodeFolder = 31,
          .spCodeFolder = 30}},
        // An SP profile existed: switching the menu off frees folder 31 and profile 31 and
        // drops the SP codes.
        {"self programming off",
         {.selfProgrammingMenu = true, .spProfileFlag = true},
         {"cpfUif_Self_Prgm_Option=0"},
         {.resetFolders = {30}, .keptFolders = {31}, .offProfiles = {30}, .spCodeCleared = true}},
        // An OTA profile existed: switching OTA off frees folder 32 and profile 32, and the last
        // code starts empty.
        {"OTA programming off",
         {.otaProgramming = true, .otaProfileFlag = true},
         {"cpfFma_Rf_Programming_Disabled=0"},
         {.resetFolders = {31},
          .keptFolders = {30},
          .offProfiles = {31},
          .clearedSourcesProfile = 31,
          .emptiedCode = 31}},
        // Basic Lite: folder 10, profile 3 and code 16 serve OTA; three profiles do not fit.
        {"Basic Lite, OTA programming on",
         {.basicLite = true},
         {"cpfFma_Rf_Programming_Disabled=1"},
         {.resetFolders = {9},
          .keptFolders = {},
          .offProfiles = {1, 2},
          .clearedSourcesProfile = 2,
          .emptiedCode = 15,
          .otaCodeFolder = 9,
          .profileEnable = 0x1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkingSettings before = Busy(c.start);
        WorkingSettings s = before;
        const EditResult result = Apply(s, c.edits);
        ASSERT_EQ(result.kind, EditResult::Kind::Ok)
            << result.code << " " << result.setting << ": " << result.reason;
        const Expected& x = c.expected;
        for (const std::string& e : c.edits) {
            const bool on = e.back() == '1';
            if (e.starts_with("cpfUif"))
                EXPECT_EQ(s.blockB.cpfUif_Self_Prgm_Option, on ? 1 : 0);
            else
                EXPECT_EQ(s.blockA.cpfFma_Rf_Programming_Disabled, on ? 1 : 0);
        }
        for (int f : x.resetFolders) {
            SCOPED_TRACE("reset folder " + std::to_string(f + 1));
            EXPECT_FALSE(FolderOn(s, f));
            EXPECT_EQ(LeadByte(s, f, 0), kNoLeadCode);
            EXPECT_EQ(LeadByte(s, f, 1), kNoLeadCode);
        }
        for (int f : x.keptFolders) {
            SCOPED_TRACE("kept folder " + std::to_string(f + 1));
            EXPECT_TRUE(FolderOn(s, f));
            EXPECT_EQ(LeadByte(s, f, 0), 'A');
            EXPECT_EQ(LeadByte(s, f, 1), '0' + f % 10);
        }
        EXPECT_EQ(s.blockB.ProfileActive[0], kProfileOn);
        for (int p : x.offProfiles)
            EXPECT_EQ(s.blockB.ProfileActive[static_cast<std::size_t>(p)], 0)
                << "profile " << p + 1;
        if (x.clearedSourcesProfile >= 0) {
            for (int b = 0; b < 16; ++b) {
                EXPECT_EQ(s.blockB.ProfileValidSources[static_cast<std::size_t>(
                              x.clearedSourcesProfile)][static_cast<std::size_t>(b)],
                          0);
            }
        }
        const int last = c.start.basicLite ? 15 : 31;
        if (x.emptiedCode >= 0) {
            EXPECT_EQ(CodeText(s, x.emptiedCode), "");
        } else {
            EXPECT_EQ(CodeText(s, last), "1234567");
        }
        for (int f = 0; f < 4; ++f) {
            const auto of = [f](int code) { return static_cast<std::size_t>(4 * code + f); };
            if (x.otaCodeFolder >= 0) {
                EXPECT_EQ(s.codes.FunctionFolder[of(last)], x.otaCodeFolder);
            }
            if (x.spCodeFolder >= 0) {
                EXPECT_EQ(s.codes.FunctionFolder[of(kSpCode)], x.spCodeFolder);
            }
        }
        if (c.start.selfProgrammingMenu) {
            EXPECT_EQ(CodeText(s, kSpCode), x.spCodeCleared ? "" : "1222222");
            EXPECT_EQ(s.codes.CodeAttribute[kSpCode], x.spCodeCleared ? 0 : 5);
        }
        if (x.profileEnable >= 0) {
            EXPECT_EQ(s.blockB.cplPsd_Profile_Enable, static_cast<std::uint32_t>(x.profileEnable));
        }
    }
}

TEST(SwitchHandOver, ChoosingTheItemAlreadyChosenIsNoClick) {
    // Every page gives its values back whatever the edits; with no click that is all.
    WorkingSettings untouched = Busy({});
    ASSERT_EQ(Apply(untouched, {}).kind, EditResult::Kind::Ok);
    for (const char* edit : {"cpfUif_Self_Prgm_Option=0", "cpfFma_Rf_Programming_Disabled=0"}) {
        SCOPED_TRACE(edit);
        WorkingSettings s = Busy({});
        ASSERT_EQ(Apply(s, {edit}).kind, EditResult::Kind::Ok);
        EXPECT_TRUE(s == untouched);
    }
}

TEST(SwitchHandOver, ValuesOutsideTheControlAreUsageErrors) {
    const struct {
        Start start;
        const char* edit;
        const char* setting;
    } cases[] = {
        {{}, "cpfUif_Self_Prgm_Option=2", "cpfUif_Self_Prgm_Option"},
        {{}, "cpfFma_Rf_Programming_Disabled=on", "cpfFma_Rf_Programming_Disabled"},
        {{}, "cpfUif_Self_Prgm_Option[0]=1", "cpfUif_Self_Prgm_Option[0]"},
        // Basic Lite has no self-programming box.
        {{.basicLite = true}, "cpfUif_Self_Prgm_Option=1", "cpfUif_Self_Prgm_Option"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        const WorkingSettings before = Busy(c.start);
        WorkingSettings s = before;
        const EditResult result = Apply(s, {c.edit});
        EXPECT_EQ(result.kind, EditResult::Kind::Usage);
        EXPECT_EQ(result.setting, c.setting);
        EXPECT_TRUE(s == before);
    }
}

// The switch acts before the page's other edits, as a user ticks it before filling in what it
// opens: an edit of the reserved folder's name is refused once the folder is reserved.
TEST(SwitchHandOver, OtherEditsSeeTheSwitchedPages) {
    WorkingSettings s = Busy({});
    const EditResult refused = Apply(s, {"FolderNames[30]=Mine", "cpfUif_Self_Prgm_Option=1"});
    EXPECT_EQ(refused.kind, EditResult::Kind::Usage);
    EXPECT_EQ(refused.setting, "FolderNames[30]");

    s = Busy({});
    const EditResult accepted = Apply(s, {"FolderNames[29]=Mine", "cpfUif_Self_Prgm_Option=1"});
    ASSERT_EQ(accepted.kind, EditResult::Kind::Ok) << accepted.reason;
    EXPECT_EQ(std::string(SlotText(s.texts.FolderNames[29])), "Mine");
    EXPECT_FALSE(FolderOn(s, 30));
}

// The Code page emptied the last code because OTA programming changed since the page was last
// shown; with Code edits of its own the page is shown after the switch, so the last code keeps
// its text (and still serves the OTA folder).
TEST(SwitchHandOver, TheCodePageShownAfterTheSwitchKeepsTheLastCode) {
    WorkingSettings s = Busy({});
    const EditResult result = Apply(s, {"cpfFma_Rf_Programming_Disabled=1", "CodeText[4]=1654321"});
    ASSERT_EQ(result.kind, EditResult::Kind::Ok) << result.setting << ": " << result.code << " " << result.reason;
    EXPECT_EQ(CodeText(s, 4), "1654321");
    EXPECT_EQ(CodeText(s, 31), "1234567");
    EXPECT_EQ(s.codes.FunctionFolder[4 * 31], 31);
    EXPECT_FALSE(FolderOn(s, 31));
}

// The "Enable Profile" list, set by the bitmap dump shows: a smaller count deactivates the
// profiles beyond it, as the window's hand-over to the Profile page does.
TEST(ProfileCountList, TakesTheBitmapOfACountTheListOffers) {
    const struct {
        const char* name;
        Start start;
        const char* edit;
        std::uint32_t bitmap;
        int lastActive;  // profiles 0..lastActive stay active, the others are off
    } cases[] = {
        {"32 profiles down to 3", {}, "cplPsd_Profile_Enable=7", 0x7u, 2},
        {"32 profiles down to 1", {}, "cplPsd_Profile_Enable=1", 0x1u, 0},
        {"Basic Lite, 3 profiles down to 2",
         {.basicLite = true},
         "cplPsd_Profile_Enable=3",
         0x3u,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingSettings s = Busy(c.start);
        const EditResult result = Apply(s, {c.edit});
        ASSERT_EQ(result.kind, EditResult::Kind::Ok) << result.reason;
        EXPECT_EQ(s.blockB.cplPsd_Profile_Enable, c.bitmap);
        for (int p = 0; p < 32; ++p)
            EXPECT_EQ(s.blockB.ProfileActive[static_cast<std::size_t>(p)],
                      p <= c.lastActive ? kProfileOn : 0)
                << "profile " << p + 1;
    }

    const struct {
        Start start;
        const char* edit;
    } refused[] = {
        {{}, "cplPsd_Profile_Enable=5"},                    // not the bitmap of a count
        {{}, "cplPsd_Profile_Enable=0"},                    // no count
        {{}, "cplPsd_Profile_Enable=lots"},                 // not a number
        {{.basicLite = true}, "cplPsd_Profile_Enable=15"},  // Basic Lite offers 1 to 3
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.edit);
        const WorkingSettings before = Busy(c.start);
        WorkingSettings s = before;
        const EditResult result = Apply(s, {c.edit});
        EXPECT_EQ(result.kind, EditResult::Kind::Usage);
        EXPECT_EQ(result.setting, "cplPsd_Profile_Enable");
        EXPECT_TRUE(s == before);
    }
}

}  // namespace
}  // namespace q5
