/*
 * Qt Test cases that drive the profile page and the profile-option page through their real
 * widgets, finding controls by object name and checking what they show and what they store. Every
 * case builds its frame against one shared FakePageHost. The host's lang pack is set once in
 * initTestCase, and its recorded rebuilds and hand-ons are cleared before each case. A frame takes
 * settings, the host's currentNodeText is set to choose the profile node, then ShowValues fills
 * the controls and StoreValues writes them back, returning 1 when it succeeds.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include "model/working_settings.h"
#include "pages/profile/frame_profile.h"
#include "pages/profile_option/frame_profile_enable.h"
#include "tests/pages/folder/decoded_settings.h"
#include "tests/shell/fake_page_host.h"
#include "texts/lang_pack.h"

using namespace q5;

class FrameProfileTest : public QObject {
    Q_OBJECT

    qelLangPack pack_;
    FakePageHost host_;

    // Warns instead of failing, so a renamed control is named in the log before the null pointer
    // is used.
    template <typename T>
    static T* Find(QWidget& frame, const char* name) {
        T* child = frame.findChild<T*>(QLatin1String(name));
        if (!child) qWarning("missing control %s", name);
        return child;
    }

    static WorkingSettings Settings() {
        // Giving each of the 64 codes a text enables it, so none of its function nodes is shown
        // disabled.
        WorkingSettings s = test::DecodedSettings(PagerIdentity{0xA, 2});  // 64 codes
        for (int c = 0; c < 64; ++c)
            SetSlotText(s.codes.CodeText[static_cast<std::size_t>(c)], "1234");
        // Index 1 is function B of code 1, shown as item 1 "1B - Pump"; prompt index 1 belongs to
        // profile P2.
        SetSlotText(s.texts.CodeFunctionNames[1], "Pump");
        SetSlotText(s.texts.ProfilePrompt[1], "Night");
        return s;
    }

    static void Click(QWidget* box) {
        // Clicks 4 pixels in and halfway down, so the press lands on the check indicator at the
        // left edge and not on the label text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }

  private slots:
    void initTestCase() {
        pack_.SetBaseFolders({QStringLiteral(Q5QEL_LANG_SOURCE_DIR) + QStringLiteral("/..")});
        host_.langPack = &pack_;
    }

    // Clearing the host's records here means each case counts only the calls it caused itself.
    void init() {
        host_.rebuilds.clear();
        host_.handOns.clear();
    }

    void aProfileNodeShowsAndStoresItsProfile() {
        TFrameProfile frame(host_);
        frame.TakeSettings(Settings());
        host_.currentNodeText = QStringLiteral("P2 - Night");
        frame.ShowValues();
        frame.show();

        QCOMPARE(Find<QLabel>(frame, "lb_profilePrompt")->text(), QStringLiteral("P2 - Night"));
        QCOMPARE(Find<QLineEdit>(frame, "ed_profilePrompt")->text(), QStringLiteral("Night"));
        QVERIFY(Find<QGroupBox>(frame, "gb_profileSchedule")->isHidden());
        auto* list32 = Find<QTreeWidget>(frame, "profileTree32");
        auto* list64 = Find<QTreeWidget>(frame, "profileTree64");
        QVERIFY(!list32->isHidden());
        QVERIFY(!list64->isHidden());
        // With 64 codes, two lists of 32 codes each are shown and the third stays hidden.
        QVERIFY(Find<QTreeWidget>(frame, "profileTree96")->isHidden());
        QCOMPARE(list32->topLevelItem(1)->text(0), QStringLiteral("1B - Pump"));

        Find<QLineEdit>(frame, "ed_profilePrompt")->setText(QStringLiteral("Day shift"));
        list64->topLevelItem(5)->setCheckState(0, Qt::Checked);  // code 34, function B
        // Storing also refreshes the caption label, so the node text follows the edited prompt.
        QCOMPARE(frame.StoreValues(), 1);
        QCOMPARE(Find<QLabel>(frame, "lb_profilePrompt")->text(), QStringLiteral("P2 - Day shift"));
        QCOMPARE(frame.Rules().Slot(1).prompt, std::string("Day shift"));
        // The first list holds 32 codes times 4 functions, which is 128 bits, so node 5 of the
        // second list is bit 133: byte 16, bit 5.
        QVERIFY((frame.Rules().Slot(1).sources[(128 + 5) / 8] >> ((128 + 5) % 8)) & 1);
        QCOMPARE(frame.ProfilePromptText(1), QStringLiteral("Day shift"));
    }

    // The select-all box sets or clears every node only after it has been checked since the last
    // show.
    void selectAllActsOnceArmed() {
        TFrameProfile frame(host_);
        frame.TakeSettings(Settings());
        host_.currentNodeText = QStringLiteral("P1 - ");
        frame.ShowValues();
        frame.show();
        auto* selectAll = Find<QCheckBox>(frame, "TntCheckBox1");
        auto* list64 = Find<QTreeWidget>(frame, "profileTree64");
        Click(selectAll);
        QCOMPARE(list64->topLevelItem(127)->checkState(0), Qt::Checked);
        Click(selectAll);
        QCOMPARE(list64->topLevelItem(127)->checkState(0), Qt::Unchecked);

        Click(selectAll);  // checked again, then the page is shown anew
        frame.ShowValues();
        QVERIFY(selectAll->isChecked());
        auto* list32 = Find<QTreeWidget>(frame, "profileTree32");
        // Showing the page again restores the stored checks, whatever the box did before.
        QCOMPARE(list32->topLevelItem(3)->checkState(0), Qt::Checked);  // stored: code 1, D
        Click(selectAll);  // unchecking first after a show changes nothing
        QCOMPARE(list32->topLevelItem(3)->checkState(0), Qt::Checked);
        // Checking arms the box again, and every node is checked.
        Click(selectAll);
        QCOMPARE(list64->topLevelItem(127)->checkState(0), Qt::Checked);
    }

    void nodesOfTheReservedOtaProfileCannotBeChanged() {
        WorkingSettings s = Settings();
        // Setting this flag reserves the last profile for OTA, so P32 is shown locked.
        s.blockA.cpfFma_Rf_Programming_Disabled = 1;
        TFrameProfile frame(host_);
        frame.TakeSettings(s);
        host_.currentNodeText = QStringLiteral("P32 - ");
        frame.ShowValues();
        auto* list32 = Find<QTreeWidget>(frame, "profileTree32");
        QVERIFY(!(list32->topLevelItem(0)->flags() & Qt::ItemIsEnabled));
        QVERIFY(!Find<QCheckBox>(frame, "TntCheckBox1")->isEnabled());
        QVERIFY(!Find<QLabel>(frame, "lb_profileTree32_select_all")->isEnabled());
    }

    void theTreeReadsAndChecksProfiles() {
        TFrameProfile frame(host_);
        frame.TakeSettings(Settings());
        // Binds the frame through its tree interface, the one the profile tree uses to read and
        // mark active profiles.
        ProfileTreeValues& tree = frame;
        QVERIFY(tree.ProfileActive(0));
        tree.CheckProfileNode(0, false);  // the last active profile stays
        QVERIFY(tree.ProfileActive(0));
        // Multi-profile is off in these settings, so marking profile 2 moves the single active
        // mark away from profile 0.
        tree.CheckProfileNode(2, true);
        QVERIFY(tree.ProfileActive(2));
        QVERIFY(!tree.ProfileActive(0));
    }

    void profileOptionListsTheCountsAndRebuildsTheTreeOnAClick() {
        TFrameProfileEnable frame(host_);
        WorkingSettings s = Settings();
        s.blockB.cpfUif_Self_Prgm_Option = 1;
        s.blockA.cpfFma_Rf_Programming_Disabled = 1;
        frame.TakeSettings(s);
        frame.ShowValues();
        frame.show();
        auto* count = Find<QComboBox>(frame, "cb_cplPsd_Profile_Enable");
        // Of the 32 possible counts, the self-programming menu and the OTA reservation each take
        // one, which leaves 30.
        QCOMPARE(count->count(), 30);
        QCOMPARE(count->currentText(), QStringLiteral("1"));
        QVERIFY(!Find<QComboBox>(frame, "cb_cpfPfc_Multi_Profile_Active")->isHidden());

        count->setCurrentIndex(4);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to act as the
        // user's choice of five profiles.
        emit count->activated(4);
        QCOMPARE(host_.rebuilds.size(), std::size_t{1});
        QCOMPARE(host_.rebuilds[0].profileCount, 5);
        QCOMPARE(host_.rebuilds[0].codeCount, 64);
        QCOMPARE(host_.handOns.size(), std::size_t{1});
        QCOMPARE(host_.handOns[0].first, PageKind::ProfileOption);

        QCOMPARE(frame.StoreValues(), 1);
        SharedValues shared;
        frame.PublishShared(shared);
        QCOMPARE(shared.profileCount, 5);
        WorkingSettings out = s;
        frame.GiveSettings(out);
        // Five ordinary profiles set bits 0 to 4, which gives 0x1F.
        QCOMPARE(out.blockB.cplPsd_Profile_Enable, std::uint32_t{0x1F});

        // A tree rebuild that reset the count hands it back to its owner.
        shared.profileCount = 1;
        // The mask limits the call to the profile count, which the rules take back from the shared
        // values.
        frame.ReceiveShared(shared, Mask(SharedValue::ProfileCount));
        QCOMPARE(frame.Rules().ProfileCount(), 1);
    }
};

QTEST_MAIN(FrameProfileTest)
#include "frame_profile_test.moc"
