/*
 * Qt Test suite for TFrameFeature, the Features page widget, driven through its named child
 * controls and a FakePageHost. It checks that clicks and edits follow the same rules as
 * FeaturesRules and that the host receives the expected hand-ons, rebuilds and help entries. Show
 * feeds shared values first, then the settings, then SetUpOnce and the captions. Each test builds
 * its own frame on the shared host, and init clears the host's records so each test sees only its
 * own calls.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "model/working_settings.h"
#include "pages/features/frame_feature.h"
#include "pages/general/general_rules.h"
#include "tests/pages/page_round_trip.h"
#include "tests/pages/alert/page_test_support.h"
#include "tests/shell/fake_page_host.h"

using namespace q5;

class FrameFeatureTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The language pack is loaded once in initTestCase from a temporary data folder, and host_
    // hands it to every frame.
    qelLangPack pack_;
    FakePageHost host_;

    template <typename T>
    T* Find(QWidget& frame, const char* name) {
        // A missing control is logged by name and null is returned, so the log shows which object
        // name was not found.
        T* child = frame.findChild<T*>(QLatin1String(name));
        if (!child) qWarning("missing control %s", name);
        return child;
    }

    // The auto key lock time is nonzero so no normalisation applies, and the mode is "Simple" to
    // test the one-mode case.
    static WorkingSettings Settings() {
        WorkingSettings s;
        SetSlotText(s.blockA.cpbPsd_Fma_Rmm_Eot_Char, "04");
        s.blockB.cpbUif_UI_Operation_Mode = 1;  // "Simple"
        s.blockB.cpbUif_Auto_Key_Lock_Time = 10;
        return s;
    }

    void Show(TFrameFeature& frame, const WorkingSettings& s, int productionType) {
        SharedValues shared;
        shared.productionType = productionType;
        shared.profileCount = 32;
        shared.codeCount = 32;
        // The mask announces all three shared values as changed in one call.
        frame.ReceiveShared(shared, SharedValue::ProductionType | SharedValue::ProfileCount |
                                        SharedValue::CodeCount);
        frame.TakeSettings(s);
        frame.SetUpOnce();
        frame.LoadCaptions(QStringLiteral("feature.l"));
    }

  private slots:
    void initTestCase() {
        QVERIFY(test::MakeDataFolder(dir_.path()));
        pack_.SetBaseFolders({dir_.path()});
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
        host_.langPack = &pack_;
    }

    void init() {
        host_.rebuilds.clear();
        host_.handOns.clear();
        host_.helpEntries.clear();
    }

    // An EOT text of "0a" refuses the whole store with -30, so feature 17's tick is not kept
    // either. After "0b" the store succeeds, gives "0B" and flag index 16, and PublishShared
    // reports feature flag 17.
    void aRefusedEndOfMessageCharacterStoresNothing() {
        TFrameFeature frame(host_);
        Show(frame, Settings(), kTypeQ5Basic);
        auto* eot = Find<QLineEdit>(frame, "ed_cpbPsd_Fma_Rmm_Eot_Char");
        QCOMPARE(eot->text(), QStringLiteral("04"));
        eot->setText(QStringLiteral("0a"));
        // Top-level item 16 of the feature tree is Feature 17, as the help-line test shows by its
        // text.
        Find<QTreeWidget>(frame, "vst2")->topLevelItem(16)->setCheckState(0, Qt::Checked);
        const FeatureValues before = frame.Rules().Values();
        QCOMPARE(frame.StoreValues(), -30);
        QCOMPARE(frame.Rules().Values(), before);

        eot->setText(QStringLiteral("0b"));
        QCOMPARE(frame.StoreValues(), 1);
        WorkingSettings out;
        frame.GiveSettings(out);
        QCOMPARE(std::string(SlotText(out.blockA.cpbPsd_Fma_Rmm_Eot_Char)), std::string("0B"));
        QCOMPARE(int(out.blockB.FeatureFlag[16]), 1);
        SharedValues published;
        frame.PublishShared(published);
        QVERIFY(published.featureFlag17);
    }

    void errorCorrectionAndRelayFollowTheirSwitches() {
        TFrameFeature frame(host_);
        Show(frame, Settings(), kTypeQ5Basic);
        auto* lockout = Find<QSpinBox>(frame, "cs_cpbFma_Seq_Lockout_Period");
        auto* percentage = Find<QComboBox>(frame, "cb_cpbFma_Repeat_Allow_Error_CharNum");
        auto* duplicates = Find<QSpinBox>(frame, "cs_cpwFma_Repeat_Allow_Match_CharNum");
        // Duplicate detection starts off, so its dependent controls start disabled.
        QVERIFY(!lockout->isEnabled());
        QVERIFY(!percentage->isEnabled());
        Find<QCheckBox>(frame, "ck_cpfFma_Rmm_duplication")->click();
        QCOMPARE(lockout->value(), 2);
        QCOMPARE(percentage->currentText(), QStringLiteral("25"));
        QCOMPARE(duplicates->value(), 4);
        QVERIFY(lockout->isEnabled() && percentage->isEnabled() && duplicates->isEnabled());
        QVERIFY(Find<QCheckBox>(frame, "ck_cpfFma_Duplication_Recorrect")->isChecked());
        // A lockout of 0 resets the percentage to item "0" and disables it, as LockoutChanged does
        // in the rules test.
        lockout->setValue(0);
        QCOMPARE(percentage->currentText(), QStringLiteral("0"));
        QVERIFY(!percentage->isEnabled());

        auto* relay = Find<QCheckBox>(frame, "ck_cpbDlc_Relay_On_By_Capcode");
        auto* manual = Find<QComboBox>(frame, "cb_Manual");
        auto* timeout = Find<QSpinBox>(frame, "cs_cpbDlc_Relay_Auto_Off_Timeout");
        relay->click();
        QVERIFY(manual->isEnabled());
        manual->setCurrentIndex(kManualNo);
        // setCurrentIndex does not emit activated, so the test emits it itself to run the page's
        // handler for a user choice.
        emit manual->activated(kManualNo);
        QVERIFY(timeout->isEnabled());
        // 3 is below the lower bound of 5 that Store clamps to while manual is off.
        timeout->setValue(3);
        QCOMPARE(frame.StoreValues(), 1);
        QCOMPARE(frame.Rules().Values().relayTimeout, 5);
        relay->click();
        QCOMPARE(manual->currentIndex(), kManualYes);
        QVERIFY(!manual->isEnabled() && !timeout->isEnabled());
    }

    // With 32 profiles in use, checking self programming hands on the menu flag once and asks the
    // host for one rebuild with a profile count of 1 and hand-on set.
    void selfProgrammingWithAllProfilesInUseRebuildsTheTree() {
        TFrameFeature frame(host_);
        Show(frame, Settings(), kTypeQ5Basic);
        auto* sp = Find<QCheckBox>(frame, "ck_cpfUif_Self_Prgm_Option");
        QVERIFY(sp->isVisibleTo(&frame));
        QCOMPARE(Find<QComboBox>(frame, "cb_cpbUif_UI_Operation_Mode")->currentText(),
                 QStringLiteral("Simple"));
        sp->click();
        QCOMPARE(frame.Rules().Values().selfProgramming, 1);
        QCOMPARE(host_.handOns.size(), std::size_t{1});
        QCOMPARE(host_.handOns[0].second, Mask(SharedValue::SelfProgrammingMenu));
        QCOMPARE(host_.rebuilds.size(), std::size_t{1});
        QCOMPARE(host_.rebuilds[0].profileCount, 1);
        QVERIFY(host_.rebuilds[0].handOn);
    }

    void basicLiteOffersOneModeAndNoSelfProgramming() {
        TFrameFeature frame(host_);
        Show(frame, Settings(), kTypeBasicLite);
        // isVisibleTo is used because the frame itself is never shown on screen.
        QVERIFY(!Find<QCheckBox>(frame, "ck_cpfUif_Self_Prgm_Option")->isVisibleTo(&frame));
        auto* mode = Find<QComboBox>(frame, "cb_cpbUif_UI_Operation_Mode");
        QCOMPARE(mode->count(), 1);
        QCOMPARE(mode->currentIndex(), -1);  // "Simple" is kept, not turned into "Normal"
        QCOMPARE(frame.StoreValues(), 1);
        QCOMPARE(frame.Rules().Values().operationMode, 1);
    }

    // The same no-change visit check as the rules test, but through the widgets, for the factory
    // defaults and the erased-bytes image.
    void aVisitThroughTheControlsChangesNothing() {
        const WorkingSettings cases[] = {
            test::DefaultSettings(),
            test::SettingsWithErased({{kFieldDecodeErrorByte, 0},
                                      {kFieldLedRedCycle, 0},
                                      {kFieldLedGreenCycle, 0},
                                      {kFieldBacklightOpByte, 0},
                                      {kFieldDutyAndSavedWindow, 0},
                                      {kFieldRepeatErrorCharNum, 0}},
                                     {{{kFieldSeqLockoutPeriod, 0}, 2}}),
        };
        for (const WorkingSettings& in : cases) {
            TFrameFeature frame(host_);
            Show(frame, in, in.blockA.cpb_Production_Type);
            QCOMPARE(frame.StoreValues(), 1);
            WorkingSettings out = in;
            frame.GiveSettings(out);
            // What a visit may change: the menu option flags it sets, and an auto key lock
            // time of 0, which the spin edit cannot show, becomes 1.
            WorkingSettings expected = in;
            expected.blockB.menuOptionFlags.fill(1);
            if (expected.blockB.cpbUif_Auto_Key_Lock_Time == 0)
                expected.blockB.cpbUif_Auto_Key_Lock_Time = 1;
            QVERIFY(out == expected);
        }
    }

    // Selecting a node is expected to send the host a negative help entry: the negated sum of a
    // base number for the node's list and the node's index.
    void listNodesShowTheirHelpLines() {
        TFrameFeature frame(host_);
        Show(frame, Settings(), kTypeQ5Basic);
        auto* features = Find<QTreeWidget>(frame, "vst2");
        QCOMPARE(features->topLevelItem(16)->text(0), QStringLiteral("Feature 17 - Network ID"));
        features->setCurrentItem(features->topLevelItem(3));
        QCOMPARE(host_.helpEntries.back(), -(8 + 3));
        auto* prompts = Find<QTreeWidget>(frame, "vst1");
        prompts->setCurrentItem(prompts->topLevelItem(2));
        QCOMPARE(host_.helpEntries.back(), -(38 + 2));
        prompts->setCurrentItem(prompts->topLevelItem(2)->child(1));
        QCOMPARE(host_.helpEntries.back(), -(46 + 1));
    }
};

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FrameFeatureTest)
#include "frame_feature_test.moc"
