/*
 * Runs the whole program window through the ProgramWindow test base, selecting pages in the
 * configuration tree and editing their controls by object name. init starts the program with a
 * scripted pager link and opens the default codeplug before each test, and cleanup stops the
 * program afterwards. One test follows the Alert page's refusal to let the tree move on, then
 * saves through Save As and reads the file back with LoadCodeplugFile to compare the stored
 * fields. Another checks that typing reaches the pager link, and a third that turning on OTA
 * programming rebuilds the tree.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "model/password_keys.h"
#include "pages/register_pages.h"
#include "shell/config_tree_widget.h"
#include "shell/form_codeplug.h"
#include "shell/main_form.h"
#include "tests/pages/program_window.h"
#include "tests/pages/scripted_pager_link.h"
#include "tests/shell/window_test_support.h"
#include "texts/lang_pack.h"
#include "texts/recording_code_message_sink.h"
#include "texts/recording_message_box_presenter.h"

using namespace q5;

// The Alert, Password / OTA and Features pages in the program's own windows: edits made on
// the pages reach a saved file and come back when it is opened again.
class PagesInWindowTest : public QObject, protected test::ProgramWindow {
    Q_OBJECT

    test::ScriptedPagerLink link;

  private slots:
    // The link is reset and handed to the base before StartProgram, so every run starts with
    // passwordEdited false.
    void init() {
        link = {};
        link_ = &link;
        QVERIFY(StartProgram());
        // Any question the program asks while opening the default is answered Yes.
        messages_.presetAnswer = kButtonYes;
        QVERIFY(!OpenDefault().isEmpty());
    }

    void cleanup() { StopProgram(); }

    // The pager password dialog says "the codeplug's password was edited" once a key was typed
    // into it; showing the page (which fills the edit) is no typing.
    void typingTheProgrammingPasswordReachesThePagerLink() {
        // Selecting the page fills the password edit without setting passwordEdited.
        QVERIFY(Select(kCaptionPasswordOta));
        QVERIFY(!link.passwordEdited);
        auto* password = Control<QLineEdit>(PageKind::Password, "ed_cpbDlc_Password");
        // selectAll makes the typed key replace the text instead of adding to it.
        password->selectAll();
        QTest::keyClicks(password, "A");
        QVERIFY(link.passwordEdited);
    }

    void editsOfTheThreePagesSurviveSaveAs() {
        QVERIFY(Select(kCaptionAlert));
        QCOMPARE(form_->CodeplugWindow(0)->VisiblePage(), PageKind::Alert);
        // Index 7 is the "10 min" interval; duration index 5 stands for 6 minutes, which is too
        // short.
        Control<QComboBox>(PageKind::Alert, "cb_cpbPsd_Out_Of_Range_Time")->setCurrentIndex(7);
        Control<QComboBox>(PageKind::Alert, "cb_cpbUif_Out_Of_Range_Timeout")->setCurrentIndex(5);
        // "10 min" needs 10 minutes: the tree stays on Alert and says why.
        messages_.shown.clear();
        // Select returns false when the page refuses to be left, and the refusal code -88 reaches
        // the message sink.
        QVERIFY(!Select(kCaptionPasswordOta));
        QCOMPARE(form_->CodeplugWindow(0)->VisiblePage(), PageKind::Alert);
        QVERIFY(!messages_.shown.empty());
        QCOMPARE(messages_.shown.back().code, -88);
        // Index 11 stores 12 minutes, which covers the interval, so the next selection succeeds.
        Control<QComboBox>(PageKind::Alert, "cb_cpbUif_Out_Of_Range_Timeout")->setCurrentIndex(11);
        Control<QComboBox>(PageKind::Alert, "cb_cpbPsd_Reminder_Alert_pattern_index")
            ->setCurrentIndex(3);
        // Tree row 1 of the alert list is AlertListFlag[5], checked further down.
        Control<QTreeWidget>(PageKind::Alert, "alert_vst")
            ->topLevelItem(1)
            ->setCheckState(0, Qt::Checked);

        QVERIFY(Select(kCaptionPasswordOta));
        Control<QLineEdit>(PageKind::Password, "ed_cpbPfc_Rd_Msg_Super_Pswd")
            ->setText(QStringLiteral("UUUUDDDDLLRR"));
        Control<QLineEdit>(PageKind::Password, "ed_cpwPfc_Rd_Msg_Ower_Pswd")
            ->setText(QStringLiteral("RRUUD"));
        // The validity is typed in hours and stored in seconds: 1 hour becomes 3600.
        Control<QLineEdit>(PageKind::Password, "ed_cpwPfc_Rd_Msg_Valid_Duration_h")
            ->setText(QStringLiteral("1"));
        Control<QLineEdit>(PageKind::Password, "ed_otaPassword")->setText(QStringLiteral("AB12"));
        Control<QLineEdit>(PageKind::Password, "ed_cpbDlc_Password")
            ->setText(QStringLiteral("PAGER1"));

        QVERIFY(Select(kCaptionFeatures));
        Control<QLineEdit>(PageKind::Features, "ed_cpbPsd_Fma_Rmm_Eot_Char")
            ->setText(QStringLiteral("0B"));
        Control<QTreeWidget>(PageKind::Features, "vst2")
            ->topLevelItem(16)
            ->setCheckState(0, Qt::Checked);
        Control<QComboBox>(PageKind::Features, "cb_cpfBlc_Normal_Backlight")->setCurrentIndex(4);
        Control<QCheckBox>(PageKind::Features, "ck_cpfUif_Show_Standby_Prompt1")->setChecked(true);
        Control<QLineEdit>(PageKind::Features, "ed_cpbUif_Standby_Prompt_Line_1")
            ->setText(QStringLiteral("HELLO"));

        const QString saved = QDir(dir_->path()).filePath(QStringLiteral("b.cp"));
        // The queued answer is what the scripted chooser returns when Save As asks for a file
        // name.
        chooser_.saveAnswers.push_back(saved);
        form_->SaveAs();
        QVERIFY2(QFileInfo::exists(saved), "Save As wrote nothing");

        Codeplug reread;
        OpenCodeplugIdentity identity;
        RecordingCodeMessageSink sink;
        // The file is read into a separate codeplug, so the checks see only what was written to
        // disk.
        QCOMPARE(LoadCodeplugFile(reread, identity, saved.toStdString(), sink), 1);
        const BlockBSettings& b = reread.settings.blockB;
        QCOMPARE(int(b.cpbPsd_Out_Of_Range_Time), 7);
        QCOMPARE(int(b.cpbUif_Out_Of_Range_Timeout), 12);
        QCOMPARE(int(b.reminderAlertValue), 22);
        QCOMPARE(int(b.AlertListFlag[5]), 1);
        QCOMPARE(UnpackPasswordKeys(b.cpbPfc_Rd_Msg_Super_Pswd, 12), std::string("UUUUDDDDLLRR"));
        QCOMPARE(UnpackPasswordKeys(b.cpwPfc_Rd_Msg_Ower_Pswd, b.ownerPasswordKeyCount),
                 std::string("RRUUD"));
        QCOMPARE(int(b.cpwPfc_Rd_Msg_Valid_Duration), 3600);
        // The OTA password is stored padded with leading zeros to ten characters: "AB12" becomes
        // "000000AB12".
        QCOMPARE(std::string(SlotText(b.otaPassword)), std::string("000000AB12"));
        // Only the first six characters are compared, as the slot holds more than the typed text.
        QCOMPARE(std::string(SlotText(b.cpbDlc_Password)).substr(0, 6), std::string("PAGER1"));
        // The end character typed on the Features page is stored in block A, not block B.
        QCOMPARE(std::string(SlotText(reread.settings.blockA.cpbPsd_Fma_Rmm_Eot_Char)),
                 std::string("0B"));
        QCOMPARE(int(b.FeatureFlag[16]), 1);
        QCOMPARE(int(b.cpfBlc_Normal_Backlight), 4);
        QCOMPARE(int(b.cpfUif_Show_Standby_Prompt1), 1);
        QCOMPARE(std::string(SlotText(b.cpbUif_Standby_Prompt_Line_1)), std::string("HELLO"));
    }

    void enablingOtaRebuildsTheTreeWithTheOtaProfile() {
        QVERIFY(Select(kCaptionPasswordOta));
        auto* enable = Control<QRadioButton>(PageKind::Password, "rb_cpfFma_Rf_Programming_Enable");
        QVERIFY(!enable->isChecked());  // the factory default has OTA programming off
        // Reads the tree afresh on each call, since enabling OTA replaces the tree.
        auto profileNodes = [this] {
            const ConfigTreeModel& model = Tree()->TreeModel();
            return model.rowCount(model.FirstLevelIndex(kCaptionProfile));
        };
        QVERIFY(Tree());
        const int before = profileNodes();
        enable->click();
        QVERIFY(Tree());
        // The rebuilt tree adds the OTA profile's node.
        QCOMPARE(profileNodes(), before + 1);
        // The rebuild replaces the tree in the left panel rather than adding a second one.
        QCOMPARE(form_->LeftPanel()->count(), 1);
    }
};

QTEST_MAIN(PagesInWindowTest)
#include "pages_in_window_test.moc"
