#pragma once

// What the configuration tree shows: its captions, which nodes exist and what they read, and
// which page a node's text selects. Plain values and functions, so every rule can be tested
// without a window.

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "shell/setting_page.h"

namespace q5 {

// TreeCaptions indices.
enum TreeCaption : int {
    kCaptionRoot = 0,
    kCaptionGeneral = 1,
    kCaptionCode = 2,
    kCaptionFolder = 3,
    kCaptionProfile = 4,
    kCaptionAlert = 5,
    kCaptionPasswordOta = 6,
    kCaptionFeatures = 7,
    kCaptionRapidCall = 8,
    kCaptionCannedMessage = 9,
    kCaptionSelfProgrammingProfile = 10,
    kCaptionProfileUpper = 11,
    kCaptionGsm = 12,
};
inline constexpr int kTreeCaptionCount = 13;

// The page captions the tree shows and compares node texts with. The English defaults stay
// for every line a language file does not provide.
struct TreeCaptions {
    std::array<QString, kTreeCaptionCount> text;

    static TreeCaptions Defaults();
    // lineText(n) gives line n of "vt.l" (empty when there is none).
    void Load(const std::function<QString(int line)>& lineText);
    const QString& operator[](int index) const { return text[static_cast<std::size_t>(index)]; }
};

// "No RIC": what RicIndexOfNode gives for a text that names none.
inline constexpr int kNoRic = 9999;
inline constexpr int kMaxCodes = 128;
inline constexpr int kProfileSlots = 32;
inline constexpr int kSpProfileSlot = 30;           // index of slot 31
inline constexpr int kOtaProfileSlot = 31;          // index of slot 32
inline constexpr int kOtaProfileSlotBasicLite = 2;  // index of slot 3
inline constexpr int kProductionTypeBasicLite = 1;

// The states of the special profiles (SP = self-programming, OTA = over-the-air programming)
// that decide the profile branch.
struct ProfileBranchState {
    int profileCount = 1;  // ordinary profiles
    bool spReserved = false;
    bool spPresent = false;
    bool otaReserved = false;
    bool otaPresent = false;
    bool basicLite = false;
    bool multiProfile = false;
};

// 1-based positions of the special nodes among the profile nodes (0: no such node).
struct SpecialProfilePositions {
    int sp = 0;
    int ota = 0;
    int nodeCount = 0;
};

SpecialProfilePositions ComputeSpecialProfilePositions(const ProfileBranchState& state);

// Profile slot index behind the profile node at 1-based position.
int ProfileSlotOfPosition(int position, const SpecialProfilePositions& positions, bool basicLite);

// What one RIC node needs to know to write its text.
struct RicNodeFacts {
    QString capcodeText;           // the Code page's capcode text, possibly empty
    bool selfProgramming = false;  // cpbPsd_Capcode_F3 of the code
};

// "RIC 05= 0001234" plus " (SP)" or " (OTA)" when the code serves a special profile.
QString RicNodeText(int index, int codeCount, const RicNodeFacts& facts,
                    const ProfileBranchState& state);

// Text of the profile node at 0-based index. prompt(slot) gives the display text of a slot's
// prompt.
QString ProfileNodeText(int index, const SpecialProfilePositions& positions,
                        const ProfileBranchState& state,
                        const std::function<QString(int slot)>& prompt);

// 0-based RIC index named by a node text, or kNoRic. An empty text counts as "RIC 01=" and is
// replaced by it, as the caller's current node text then is.
int RicIndexOfNode(QString& nodeText);

// The page a node text selects, or none (the root, or an unknown text).
std::optional<PageKind> PageForNodeText(const QString& nodeText, const TreeCaptions& captions);

// Whether the GSM and Canned Message nodes exist for a "Pager Model" list position.
bool HasGsmNodes(int productionType);

// The nodes of one tree, in display order below the root.
enum class NodeKind { Root, Page, Ric, Profile };

struct TreeBuildInput {
    int codeCount = 32;      // NC
    int productionType = 4;  // "Pager Model" list position
    ProfileBranchState profiles;
};

struct ConfigTreeLayout {
    TreeBuildInput input;
    SpecialProfilePositions positions;
    std::vector<TreeCaption> firstLevel;  // captions of the first-level nodes, in order

    static ConfigTreeLayout Build(const TreeBuildInput& input);
    int RicCount() const { return input.codeCount; }
    int ProfileNodeCount() const { return positions.nodeCount; }
    bool IsSpecialProfileNode(int index) const;
    int SlotOfProfileNode(int index) const;
};

}  // namespace q5
