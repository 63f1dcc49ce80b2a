/*
 * Drives the Alert page widget through a fake page host and a language pack built in a temporary
 * folder, checking what the page shows, what StoreValues accepts or refuses, and what GiveSettings
 * writes back. Each test makes a fresh frame, feeds it settings with TakeSettings, fills the
 * controls with ShowValues or LoadCaptions, edits controls found by object name, then stores and
 * reads the settings back. A successful StoreValues returns 1. initTestCase must run first: it
 * builds the data folder, points the pack at it and installs a tone player whose played file names
 * collect in played_ for the preview checks.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "model/working_settings.h"
#include "pages/alert/frame_alert.h"
#include "shell/caption_lines.h"
#include "tests/pages/page_round_trip.h"
#include "tests/pages/alert/page_test_support.h"
#include "tests/shell/fake_page_host.h"

using namespace q5;

class FrameAlertTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Language pack shared by every frame; it reads from dir_ and plays tones through the
    // recording player, so dir_ must outlive it.
    qelLangPack pack_;
    // Stands in for the program around the page; its langPack is set in initTestCase and its
    // helpEntries record the help requests the page makes.
    FakePageHost host_;
    QStringList played_;

    template <typename T>
    T* Find(QWidget& frame, const char* name) {
        // Controls are looked up by object name, so renaming a control in the page breaks these
        // tests here.
        T* child = frame.findChild<T*>(QLatin1String(name));
        // The warning names the control that was not found, which tells a missing name apart from
        // a failed value check.
        if (!child) qWarning("missing control %s", name);
        return child;
    }

    // Baseline settings: the interval shows "10 min" at index 7, and the duration value 10 also
    // shows "10 min", so the pair starts out valid.
    static WorkingSettings Settings() {
        WorkingSettings s;
        s.blockB.cpbPsd_Out_Of_Range_Time = 7;  // "10 min"
        s.blockB.cpbUif_Out_Of_Range_Timeout = 10;
        // The captions test expects this value to show as "STD Tone 22" in the reminder tone
        // combo.
        s.blockB.reminderAlertValue = 21;
        s.blockB.AlertListFlag = {0, 0, 0, 0, 0, 1};  // F: node 1
        return s;
    }

  private slots:
    // The pack must pass CheckLanguageFiles before any frame loads captions.
    void initTestCase() {
        QVERIFY(test::MakeDataFolder(dir_.path()));
        pack_.SetBaseFolders({dir_.path()});
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
        pack_.SetTonePlayer(std::make_unique<test::RecordingTonePlayer>(played_));
        host_.langPack = &pack_;
    }

    // The duration combo's index is one less than the stored minutes: index 8 means 9 minutes,
    // shorter than the 10-minute interval, so the store is refused, while index 9 gives 10 minutes
    // and is accepted.
    void aTooShortDurationFailsThenACoveringOneStores() {
        TFrameAlert frame(host_);
        frame.TakeSettings(Settings());
        frame.ShowValues();
        frame.show();
        // The window must be exposed and active, or the focus check below could never pass.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.activateWindow();
        auto* duration = Find<QComboBox>(frame, "cb_cpbUif_Out_Of_Range_Timeout");
        auto* interval = Find<QComboBox>(frame, "cb_cpbPsd_Out_Of_Range_Time");
        QCOMPARE(interval->currentText(), QStringLiteral("10 min"));
        QCOMPARE(duration->currentText(), QStringLiteral("10 min"));

        duration->setCurrentIndex(8);  // "9 min"
        const AlertValues before = frame.Rules().Values();
        // -88 is the code StoreValues returns when the duration does not cover the interval.
        QCOMPARE(frame.StoreValues(), -88);
        // A refused store leaves the rule values exactly as they were before it.
        QCOMPARE(frame.Rules().Values(), before);
        QCOMPARE(duration->currentIndex(), 8);  // the controls stay as the user left them
        // After a refusal the page moves focus to the interval combo; QTRY_VERIFY waits because
        // the focus change can arrive through the event loop.
        QTRY_VERIFY(interval->hasFocus());

        duration->setCurrentIndex(9);
        auto* tree = Find<QTreeWidget>(frame, "alert_vst");
        // Tree row 3 maps to AlertListFlag[2], so the stored flags gain a 1 in the third position
        // beside the existing one in the last.
        tree->topLevelItem(3)->setCheckState(0, Qt::Checked);  // flag C
        QCOMPARE(frame.StoreValues(), 1);
        WorkingSettings out;
        frame.GiveSettings(out);
        QCOMPARE(out.blockB.cpbPsd_Out_Of_Range_Time, ListIndex{7});
        QCOMPARE(int(out.blockB.cpbUif_Out_Of_Range_Timeout), 10);
        QCOMPARE(out.blockB.AlertListFlag, (std::array<Flag, 6>{0, 0, 1, 0, 0, 1}));
    }

    // A stored value that no combo item or radio button stands for shows as no selection, and
    // storing writes the original value back unchanged.
    void aValueOfNoItemShowsNoSelectionAndStaysAsStored() {
        WorkingSettings s = Settings();
        s.blockB.cpbPfc_Reminder_Timeout_Period = 255;
        s.blockB.cpfMpc_Alert_mode = 3;
        TFrameAlert frame(host_);
        frame.TakeSettings(s);
        frame.ShowValues();
        // Index -1 means the combo has no current item.
        QCOMPARE(Find<QComboBox>(frame, "cb_cpbPfc_Reminder_Timeout_Period")->currentIndex(), -1);
        for (QRadioButton* button :
             Find<QWidget>(frame, "rg_cpfMpc_Alert_mode")->findChildren<QRadioButton*>())
            QVERIFY(!button->isChecked());
        QCOMPARE(frame.StoreValues(), 1);
        // out starts as a copy of s, so any field the page does not write still matches.
        WorkingSettings out = s;
        frame.GiveSettings(out);
        QCOMPARE(int(out.blockB.cpbPfc_Reminder_Timeout_Period), 255);
        QCOMPARE(int(out.blockB.cpfMpc_Alert_mode), 3);
    }

    // Round trip over the default settings and a set with several fields erased: showing and
    // storing without edits must give back settings equal to the input.
    void aVisitThroughTheControlsChangesNothing() {
        const WorkingSettings cases[] = {
            test::DefaultSettings(),
            test::SettingsWithErased({{kFieldReminderAlert, 0},
                                      {kFieldReminderAlert, 1},
                                      {kFieldReminderTimeout, 0},
                                      {kFieldAlertModeByte, 0},
                                      {kFieldChirpByte, 0},
                                      {kFieldPriorityAlertPattern, 0}}),
        };
        for (const WorkingSettings& in : cases) {
            TFrameAlert frame(host_);
            frame.TakeSettings(in);
            frame.ShowValues();
            QCOMPARE(frame.StoreValues(), 1);
            // Starting from the input makes the comparison depend only on what GiveSettings
            // writes.
            WorkingSettings out = in;
            frame.GiveSettings(out);
            QVERIFY(out == in);
        }
    }

    // Checks captions and tree text from alert.l, the tone combo text, hidden groups, tone preview
    // and the help entries sent to the host.
    void captionsTonesAndHelp() {
        TFrameAlert frame(host_);
        frame.TakeSettings(Settings());
        // SetUpOnce comes before LoadCaptions.
        frame.SetUpOnce();
        frame.LoadCaptions(QStringLiteral("alert.l"));  // shows the values again
        auto* tree = Find<QTreeWidget>(frame, "alert_vst");
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Alert Option 1"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Alert Option 2"));
        QCOMPARE(tree->topLevelItem(1)->checkState(0), Qt::Checked);
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Alert Options"));
        auto* reminderTone = Find<QComboBox>(frame, "cb_cpbPsd_Reminder_Alert_pattern_index");
        QCOMPARE(reminderTone->currentText(), QStringLiteral("STD Tone 22"));
        // isVisibleTo tests visibility relative to the frame, so it works while the frame is not
        // shown yet.
        QVERIFY(!Find<QWidget>(frame, "gb_alarm_tones")->isVisibleTo(&frame));
        QVERIFY(!Find<QWidget>(frame, "rg_cpfMpc_chirp")->isVisibleTo(&frame));

        // Cleared so the next comparison sees only the preview click.
        played_.clear();
        QTest::mouseClick(Find<QPushButton>(frame, "bt_reminder_preview"), Qt::LeftButton);
        QCOMPARE(played_, QStringList{QStringLiteral("STD Tone 22.mid")});
        // Index 4 in the priority combo previews "STD Tone 5.mid".
        Find<QComboBox>(frame, "cb_cpwMpc_Priority_Alert_pattern_index")->setCurrentIndex(4);
        QTest::mouseClick(Find<QPushButton>(frame, "bt_priority_preview"), Qt::LeftButton);
        QCOMPARE(played_.last(), QStringLiteral("STD Tone 5.mid"));

        host_.helpEntries.clear();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Clicking the interval combo opens its popup and gives it focus; Escape then closes the
        // popup through the focused widget.
        QTest::mouseClick(Find<QComboBox>(frame, "cb_cpbPsd_Out_Of_Range_Time"), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        tree->setCurrentItem(tree->topLevelItem(2));
        // The interval combo's help comes first and the tree node's help last, so at least two
        // entries are expected.
        QVERIFY(host_.helpEntries.size() >= 2);
        QCOMPARE(host_.helpEntries.front(), kAlertHelpOutOfRangeInterval);
        QCOMPARE(host_.helpEntries.back(), -(11 + 2));  // help line 11 + node
    }
};

// QTEST_MAIN creates the application object the widgets need and runs the private slots in
// declaration order.
QTEST_MAIN(FrameAlertTest)
#include "frame_alert_test.moc"
