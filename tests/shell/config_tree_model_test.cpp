/*
 * Checks ConfigTreeModel against a fake source that holds the page values it reads: RIC capcodes,
 * profile prompts and active flags. The model is built from a 16-code layout with two profiles
 * plus SP and OTA, and the tests cover the tree's rows and parents, text refresh with its change
 * signals, and check marks and flags on profile nodes. A check set through setData must go through
 * the source's SetProfileActive, and the model must read every mark back from the source rather
 * than keep its own.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <array>

#include "shell/config_tree_model.h"
#include "tests/shell/qstring_print.h"

namespace q5 {
namespace {

// The pages' values as the tree would read them, with a recorded activation call.
class FakeSource : public ConfigTreeSource {
  public:
    // Arrays are indexed straight from code and slot, so callers must stay within kMaxCodes and
    // kProfileSlots.
    RicNodeFacts RicFacts(int code) const override { return codes[static_cast<std::size_t>(code)]; }
    QString ProfilePromptText(int slot) const override {
        return prompts[static_cast<std::size_t>(slot)];
    }
    bool ProfileActive(int slot) const override { return active[static_cast<std::size_t>(slot)]; }
    // Clearing every flag before setting one slot means a check on one profile unchecks the
    // others, which the radio test relies on.
    void SetProfileActive(int slot, bool value) override {
        // Radio behaviour of the Profile page with multi-profile off.
        active.fill(false);
        active[static_cast<std::size_t>(slot)] = value;
        lastSlot = slot;
    }

    std::array<RicNodeFacts, kMaxCodes> codes{};
    std::array<QString, kProfileSlots> prompts{};
    std::array<bool, kProfileSlots> active{};
    int lastSlot = -1;
};

// Production type 4 gives the eight basic first-level nodes. Two profiles plus SP and OTA give
// four profile nodes.
ConfigTreeLayout SixteenCodesLayout(bool multiProfile) {
    TreeBuildInput input;
    input.codeCount = 16;
    input.productionType = 4;
    input.profiles.profileCount = 2;
    input.profiles.spReserved = input.profiles.spPresent = true;
    input.profiles.otaReserved = input.profiles.otaPresent = true;
    input.profiles.multiProfile = multiProfile;
    return ConfigTreeLayout::Build(input);
}

class ConfigTreeModelTest : public ::testing::Test {
  protected:
    // Slot 2 gets a non-empty prompt so the SP node shows "SP - Self" instead of falling back to
    // "P3 - ". Slots 1 and 30 start active.
    void SetUp() override {
        source.codes[4].capcodeText = "1234";
        source.prompts[0] = "Day";
        source.prompts[1] = "Night";
        source.prompts[2] = "x";
        source.prompts[30] = "Self";
        source.active[1] = true;
        source.active[30] = true;
    }
    FakeSource source;
};

// The model has one root above the eight first-level nodes. Codes and profiles hang one level
// further down, and General has no children.
TEST_F(ConfigTreeModelTest, ShapeOfTheTree) {
    ConfigTreeModel model(SixteenCodesLayout(true), TreeCaptions::Defaults(), &source);
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex root = model.index(0, 0);
    EXPECT_EQ(model.data(root).toString(), "Main Configuration");
    ASSERT_EQ(model.rowCount(root), 8);
    const QModelIndex code = model.index(1, 0, root);
    const QModelIndex profile = model.index(3, 0, root);
    EXPECT_EQ(model.data(code).toString(), "Code");
    EXPECT_EQ(model.data(profile).toString(), "Profile");
    EXPECT_EQ(model.rowCount(code), 16);
    EXPECT_EQ(model.rowCount(profile), 4);
    EXPECT_EQ(model.rowCount(model.index(0, 0, root)), 0);
    const QModelIndex ric5 = model.index(4, 0, code);
    EXPECT_EQ(model.data(ric5).toString(), "RIC 05= 0001234");
    EXPECT_EQ(model.parent(ric5), code);
    EXPECT_EQ(model.parent(code), root);
    EXPECT_FALSE(model.parent(root).isValid());
}

// Texts change only when RefreshTexts runs. The two dataChanged signals match the two nodes whose
// text changed.
TEST_F(ConfigTreeModelTest, TextsFollowTheValuesWhenAsked) {
    ConfigTreeModel model(SixteenCodesLayout(true), TreeCaptions::Defaults(), &source);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    source.codes[4].capcodeText = "99";
    source.prompts[1] = "Late";
    model.RefreshTexts();
    EXPECT_EQ(model.NodeText(model.RicIndex(4)), "RIC 05= 0000099");
    EXPECT_EQ(model.NodeText(model.ProfileIndex(1)), "P2 - Late");
    EXPECT_EQ(changed.count(), 2);
}

// ProfileIndex takes 0-based rows, so ProfileIndex(2) is the SP node at position 3. It reads
// active[30], and the OTA node reads active[31].
TEST_F(ConfigTreeModelTest, CheckMarksAndSpecialNodes) {
    ConfigTreeModel model(SixteenCodesLayout(true), TreeCaptions::Defaults(), &source);
    EXPECT_EQ(model.data(model.ProfileIndex(0), Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(model.data(model.ProfileIndex(1), Qt::CheckStateRole), Qt::Checked);
    // The SP node (position 3) shows slot 31's mark, the OTA node slot 32's.
    EXPECT_EQ(model.data(model.ProfileIndex(2), Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(model.data(model.ProfileIndex(3), Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(model.NodeText(model.ProfileIndex(2)), "SP - Self");
    // Greyed and not selectable; other nodes carry no mark at all.
    EXPECT_FALSE(model.flags(model.ProfileIndex(2)) & Qt::ItemIsEnabled);
    EXPECT_FALSE(model.flags(model.ProfileIndex(3)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(model.flags(model.ProfileIndex(0)) & Qt::ItemIsEnabled);
    EXPECT_FALSE(model.data(model.RicIndex(0), Qt::CheckStateRole).isValid());
    EXPECT_FALSE(model.data(model.RootIndex(), Qt::CheckStateRole).isValid());
}

// With multi-profile off the nodes are radio items. Checking row 0 calls SetProfileActive(0,
// true), which clears slot 1, and row 1 then reads Unchecked from the source.
TEST_F(ConfigTreeModelTest, CheckingAProfileGoesThroughItsOwnerAndReadsAllMarksBack) {
    ConfigTreeModel model(SixteenCodesLayout(false), TreeCaptions::Defaults(), &source);
    EXPECT_TRUE(model.data(model.ProfileIndex(0), ConfigTreeModel::kRadioRole).toBool());
    QSignalSpy checked(&model, &ConfigTreeModel::ProfileCheckChanged);
    ASSERT_TRUE(model.setData(model.ProfileIndex(0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(source.lastSlot, 0);
    EXPECT_EQ(checked.count(), 1);
    EXPECT_EQ(model.data(model.ProfileIndex(0), Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(model.data(model.ProfileIndex(1), Qt::CheckStateRole), Qt::Unchecked);
    // A node that is not a profile takes no mark.
    EXPECT_FALSE(model.setData(model.RicIndex(0), Qt::Checked, Qt::CheckStateRole));
}

// With multi-profile on, kRadioRole is false, so the nodes draw as check boxes.
TEST_F(ConfigTreeModelTest, MultiProfileOnShowsCheckBoxes) {
    ConfigTreeModel model(SixteenCodesLayout(true), TreeCaptions::Defaults(), &source);
    EXPECT_FALSE(model.data(model.ProfileIndex(0), ConfigTreeModel::kRadioRole).toBool());
}

}  // namespace
}  // namespace q5
