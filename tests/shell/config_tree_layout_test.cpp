/*
 * Checks the layout functions behind the configuration tree. These cover the texts of RIC and
 * profile nodes, where the SP and OTA special profile nodes sit among the ordinary ones, which
 * profile slot each node position reads, and how a node text maps back to a page or a RIC index.
 * No model or widget is involved; each test calls the functions directly and compares the strings
 * or numbers they return. The ProfileTexts helper chains ComputeSpecialProfilePositions into
 * ProfileNodeText the way a tree would, and answers prompt lookups from a small map.
 */
#include <gtest/gtest.h>

#include <map>

#include "shell/config_tree_layout.h"
#include "tests/shell/qstring_print.h"

namespace q5 {
namespace {

// Builds a branch with the given number of ordinary profiles and both special profiles both
// reserved and present.
ProfileBranchState SpAndOtaPresent(int profileCount) {
    ProfileBranchState s;
    s.profileCount = profileCount;
    s.spReserved = s.spPresent = true;
    s.otaReserved = s.otaPresent = true;
    return s;
}

// Builds one text per node position, from 0 to nodeCount - 1. A slot missing from prompts gives an
// empty prompt, which the rest of the code treats as an empty slot.
std::vector<QString> ProfileTexts(const ProfileBranchState& state,
                                  const std::map<int, QString>& prompts) {
    const SpecialProfilePositions positions = ComputeSpecialProfilePositions(state);
    std::vector<QString> texts;
    for (int i = 0; i < positions.nodeCount; ++i) {
        texts.push_back(ProfileNodeText(i, positions, state, [&](int slot) {
            const auto it = prompts.find(slot);
            return it == prompts.end() ? QString() : it->second;
        }));
    }
    return texts;
}

// With 16 codes the last RIC carries " (OTA)". An empty capcode still leaves the trailing space
// after "=". Two ordinary profiles plus SP and OTA make four nodes: the SP node reads slot 30's
// prompt and the OTA node slot 31's.
TEST(ConfigTreeTexts, SixteenCodesWithSpAndOtaPresent) {
    const ProfileBranchState state = SpAndOtaPresent(2);
    std::vector<QString> rics;
    for (int i = 0; i < 16; ++i) rics.push_back(RicNodeText(i, 16, {}, state));
    EXPECT_EQ(rics.front(), "RIC 01= ");
    EXPECT_EQ(rics[14], "RIC 15= ");
    EXPECT_EQ(rics.back(), "RIC 16=  (OTA)");

    const std::map<int, QString> prompts = {{0, "Day"},    {1, "Night"}, {2, "Third"},
                                            {3, "Fourth"}, {30, "Self"}, {31, "Air"}};
    EXPECT_EQ(ProfileTexts(state, prompts),
              (std::vector<QString>{"P1 - Day", "P2 - Night", "SP - Self", "OTA - Air"}));
}

// Unlike the test above, slot 2 has no prompt here. The SP position then shows the plain label "P3
// - " even though slot 30 has "Self".
TEST(ConfigTreeTexts, SpecialNodeOnAnEmptySlotShowsItsPositionLabel) {
    const std::map<int, QString> prompts = {
        {0, "Day"}, {1, "Night"}, {3, "Fourth"}, {30, "Self"}, {31, "Air"}};
    EXPECT_EQ(ProfileTexts(SpAndOtaPresent(2), prompts),
              (std::vector<QString>{"P1 - Day", "P2 - Night", "P3 - ", "OTA - Air"}));
}

// With the special profiles reserved but absent, their nodes keep plain labels taken from their
// slots. Slots 30 and 31 show as "P31" and "P32" with their prompts, after the single ordinary
// profile.
TEST(ConfigTreeTexts, ReservedButNotPresentSpecialProfiles) {
    ProfileBranchState s = SpAndOtaPresent(1);
    s.spPresent = s.otaPresent = false;
    const std::map<int, QString> prompts = {{0, "A"}, {1, "B"}, {2, "C"}, {30, "S"}, {31, "O"}};
    EXPECT_EQ(ProfileTexts(s, prompts), (std::vector<QString>{"P1 - A", "P31 - S", "P32 - O"}));
}

// Basic lite has no SP node (position 0) and places OTA at position 3. The node at position 3
// shows slot 2's prompt: as "P3 - Lite" while OTA is absent, and as "OTA - Lite" once it is
// present.
TEST(ConfigTreeTexts, BasicLiteHasNoSpNodeAndItsOtaNodeIsSlotThree) {
    ProfileBranchState s;
    s.basicLite = true;
    s.profileCount = 2;
    s.otaReserved = true;  // not present
    const std::map<int, QString> prompts = {{0, "A"}, {1, "B"}, {2, "Lite"}, {30, "S"}, {31, "O"}};
    const SpecialProfilePositions p = ComputeSpecialProfilePositions(s);
    EXPECT_EQ(p.sp, 0);
    EXPECT_EQ(p.ota, 3);
    EXPECT_EQ(ProfileSlotOfPosition(3, p, true), kOtaProfileSlotBasicLite);
    EXPECT_EQ(ProfileTexts(s, prompts), (std::vector<QString>{"P1 - A", "P2 - B", "P3 - Lite"}));
    s.otaPresent = true;
    EXPECT_EQ(ProfileTexts(s, prompts).back(), "OTA - Lite");
}

// The capcode is zero-padded to seven digits. The RIC number gets at least two digits, so index 99
// shows as "100".
TEST(ConfigTreeTexts, CapcodeIsShownWithSevenDigits) {
    const ProfileBranchState none;
    EXPECT_EQ(RicNodeText(4, 32, {"1234", false}, none), "RIC 05= 0001234");
    EXPECT_EQ(RicNodeText(9, 32, {"2097151", false}, none), "RIC 10= 2097151");
    EXPECT_EQ(RicNodeText(99, 128, {"0000008", false}, none), "RIC 100= 0000008");
}

// Index 31 is the last of the 32 codes and index 3 an ordinary one. Each expected text is the
// plain node text plus the listed suffix.
TEST(ConfigTreeTexts, RicSuffixFollowsTheSpecialProfiles) {
    struct Case {
        bool spReserved, spPresent, otaReserved, otaPresent;
        bool selfProgrammingCode, lastCode;
        const char* suffix;
    };
    const Case cases[] = {
        // SP reserved, OTA present: the last code serves OTA, the others may serve SP.
        {true, false, true, true, false, true, " (OTA)"},
        {true, false, true, true, true, false, " (SP)"},
        {true, true, true, true, true, true, " (OTA)"},
        // SP reserved, OTA not present: SP marks only while the SP profile is present.
        {true, true, false, false, true, false, " (SP)"},
        {true, false, false, false, true, false, ""},
        {true, true, false, false, false, true, ""},
        // SP not reserved: only the last code, and only with OTA present.
        {false, false, true, true, true, true, " (OTA)"},
        {false, false, true, true, true, false, ""},
        {false, false, false, false, true, true, ""},
        // OTA reserved but not present: the last code carries no OTA mark.
        {true, false, true, false, false, true, ""},
        {true, true, true, false, true, true, " (SP)"},
        {false, false, true, false, true, true, ""},
        // The mark follows OTA present, whatever the reserved flag says.
        {true, false, false, true, false, true, " (OTA)"},
        {false, false, false, true, false, true, " (OTA)"},
    };
    for (const Case& c : cases) {
        ProfileBranchState s;
        s.spReserved = c.spReserved;
        s.spPresent = c.spPresent;
        s.otaReserved = c.otaReserved;
        s.otaPresent = c.otaPresent;
        const int index = c.lastCode ? 31 : 3;
        const QString text = RicNodeText(index, 32, {"77", c.selfProgrammingCode}, s);
        // Index 3 becomes "RIC 04= 0000077": the number is index + 1, padded to two digits, and
        // the capcode "77" is padded to seven.
        const QString base = QStringLiteral("RIC %1= 0000077").arg(index + 1, 2, 10, QChar('0'));
        EXPECT_EQ(text, base + c.suffix) << base.toStdString() << " sp " << c.spReserved
                                         << c.spPresent << " ota " << c.otaReserved << c.otaPresent;
    }
}

// Positions count from 1 and 0 means no node. Example: 2 profiles with SP and OTA put SP at 3 and
// OTA at 4, for 4 nodes. When the count reaches 32, the special nodes take positions 31 and 32 and
// the total stays 32.
TEST(ConfigTreeLayout, SpecialProfilePositions) {
    struct Case {
        int count;
        bool sp, ota;
        int spPos, otaPos, nodes;
    };
    const Case cases[] = {
        {2, true, true, 3, 4, 4},
        {30, true, true, 31, 32, 32},
        {5, true, false, 6, 0, 6},
        {31, true, false, 31, 0, 32},
        {4, false, true, 0, 5, 5},
        {7, false, false, 0, 0, 7},
        {32, false, false, 0, 0, 32},
        // A count that leaves no room for the reserved slots never makes a 33rd node.
        {32, true, true, 31, 32, 32},
        {32, false, true, 0, 32, 32},
    };
    for (const Case& c : cases) {
        ProfileBranchState s;
        s.profileCount = c.count;
        s.spReserved = c.sp;
        s.otaReserved = c.ota;
        const SpecialProfilePositions p = ComputeSpecialProfilePositions(s);
        EXPECT_EQ(p.sp, c.spPos) << c.count << c.sp << c.ota;
        EXPECT_EQ(p.ota, c.otaPos) << c.count << c.sp << c.ota;
        EXPECT_EQ(p.nodeCount, c.nodes) << c.count << c.sp << c.ota;
    }
}

// Node positions count from 1 and slots from 0. With 31 profiles and SP reserved, position 1 reads
// slot 0, position 31 the SP slot, and position 32 slot 31.
TEST(ConfigTreeLayout, SlotsBehindThePositions) {
    ProfileBranchState s;
    s.profileCount = 31;
    s.spReserved = true;
    const SpecialProfilePositions p = ComputeSpecialProfilePositions(s);
    EXPECT_EQ(ProfileSlotOfPosition(1, p, false), 0);
    EXPECT_EQ(ProfileSlotOfPosition(31, p, false), kSpProfileSlot);
    EXPECT_EQ(ProfileSlotOfPosition(32, p, false), 31);
}

// Production types 2 and 5 append GSM and Canned Message after the eight basic captions. Every
// type keeps the 64 codes it was given.
TEST(ConfigTreeLayout, FirstLevelNodesAndGsmTypes) {
    const std::vector<TreeCaption> basic = {kCaptionGeneral,  kCaptionCode,     kCaptionFolder,
                                            kCaptionProfile,  kCaptionAlert,    kCaptionPasswordOta,
                                            kCaptionFeatures, kCaptionRapidCall};
    std::vector<TreeCaption> gsm = basic;
    gsm.push_back(kCaptionGsm);
    gsm.push_back(kCaptionCannedMessage);
    for (int type = 0; type <= 5; ++type) {
        TreeBuildInput input;
        input.productionType = type;
        input.codeCount = 64;
        const ConfigTreeLayout layout = ConfigTreeLayout::Build(input);
        EXPECT_EQ(layout.firstLevel, (type == 2 || type == 5) ? gsm : basic) << type;
        EXPECT_EQ(layout.RicCount(), 64);
    }
}

// Matching is case-insensitive, and the result counts from 0. A text with no number, a zero, or a
// number too large (200 here) gives kNoRic.
TEST(RicIndexOfNode, ReadsTheNumberOfTheNode) {
    const std::pair<const char*, int> cases[] = {
        {"RIC 01= 0001234", 0},
        {"RIC 05= 0001234 (SP)", 4},
        {"RIC 100= 0000009", 99},
        {"RIC 128=  (OTA)", 127},
        {"ric 12= ", 11},
        {"General", kNoRic},
        {"P1 - Day", kNoRic},
        // Texts that name no usable number are no RIC, never RIC -1.
        {"RIC", kNoRic},
        {"RIC xx= ", kNoRic},
        {"RIC 00= ", kNoRic},
        {"RIC 200= ", kNoRic},
    };
    for (const auto& [text, expected] : cases) {
        QString t = QString::fromLatin1(text);
        EXPECT_EQ(RicIndexOfNode(t), expected) << text;
        // RicIndexOfNode takes its text by reference. For every non-empty case here the text must
        // come back unchanged.
        EXPECT_EQ(t, QString::fromLatin1(text));
    }
}

// An empty text is the exception: it is rewritten to "RIC 01=" and read as index 0.
TEST(RicIndexOfNode, EmptyTextIsTheFirstRic) {
    QString text;
    EXPECT_EQ(RicIndexOfNode(text), 0);
    EXPECT_EQ(text, "RIC 01=");
}

// Captions match without regard to case. The "Code" caption opens the code options, while RIC
// nodes open the code page. Texts starting "P<n> - ", "SP - " or "OTA - " open the profile page,
// and the root and empty texts open none.
TEST(PageForNodeText, ChoosesThePageOfEveryNode) {
    const TreeCaptions c = TreeCaptions::Defaults();
    const std::pair<const char*, std::optional<PageKind>> cases[] = {
        {"General", PageKind::General},
        {"GENERAL", PageKind::General},
        {"RIC 07= 0000100", PageKind::Code},
        {"Code", PageKind::CodeOption},
        {"Folder", PageKind::Folder},
        {"Profile", PageKind::ProfileOption},
        {"Alert", PageKind::Alert},
        {"Password / OTA", PageKind::Password},
        {"password / ota", PageKind::Password},
        {"Features", PageKind::Features},
        {"Rapid Call", PageKind::RapidCall},
        {"Canned Message", PageKind::CannedMessage},
        {"GSM", PageKind::Gsm},
        {"P1 - ", PageKind::Profile},
        {"P12 - Night", PageKind::Profile},
        {"SP - Self", PageKind::Profile},
        {"OTA - Air", PageKind::Profile},
        {"Main Configuration", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, page] : cases) EXPECT_EQ(PageForNodeText(text, c), page) << text;
}

// Load asks for each caption line. An empty answer keeps the default, as Alert shows, while a
// loaded caption replaces it, so the old "Folder" text no longer matches any page.
TEST(PageForNodeText, ComparesWithTheLoadedCaptions) {
    TreeCaptions c = TreeCaptions::Defaults();
    // vt.l line 2 is the Code caption, line 7 the Folder caption; line 3 is missing here.
    c.Load([](int line) {
        switch (line) {
            case 2:
                return QStringLiteral("Codes");
            case 7:
                return QStringLiteral("Ordner");
            default:
                return QString();
        }
    });
    EXPECT_EQ(c[kCaptionCode], "Codes");
    EXPECT_EQ(c[kCaptionFolder], "Ordner");
    EXPECT_EQ(c[kCaptionAlert], "Alert");
    EXPECT_EQ(PageForNodeText("Codes", c), PageKind::CodeOption);
    EXPECT_EQ(PageForNodeText("Ordner", c), PageKind::Folder);
    EXPECT_EQ(PageForNodeText("Folder", c), std::nullopt);
}

}  // namespace
}  // namespace q5
