// The password and port dialogs, the stored port setting and the single-instance handshake.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QUuid>
#include <QtTest>
#include <functional>
#include <memory>

#include "texts/lang_pack.h"
#include "shell/port_dialog.h"
#include "shell/port_setting.h"
#include "texts/recording_message_box_presenter.h"
#include "shell/security_dialog.h"
#include "shell/single_instance.h"
#include "tests/shell/window_test_support.h"

namespace q5 {

class DialogsTest : public QObject {
    Q_OBJECT

  private:
    // Replaced in init(), so each test copies the language files into a new empty folder, and a
    // file deleted by one test is back for the next.
    std::unique_ptr<QTemporaryDir> dir_;
    // Its only base folder is dir_, set in init(), so every dialog reads the copied language
    // files.
    std::unique_ptr<qelLangPack> lang_;
    // Collects every message box the dialogs show; init() resets it so that each test counts only
    // its own boxes.
    RecordingMessageBoxPresenter boxes_;

    // Runs steps against the dialog once its modal loop is running.
    static void WhenShown(QDialog& dialog, std::function<void()> steps) {
        // The zero-delay timer fires only once Ask() has entered the dialog's modal loop, and
        // since the dialog is the timer's context, the timer is dropped if the dialog is destroyed
        // first. QTRY_VERIFY keeps polling until the dialog is visible; if it fails it returns
        // from this lambda without running the steps.
        QTimer::singleShot(0, &dialog, [&dialog, steps] {
            QTRY_VERIFY(dialog.isVisible());
            steps();
        });
    }

  private slots:
    // QtTest runs init() before each test function.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(test::CopyLanguageFiles(dir_->path()));
        lang_ = std::make_unique<qelLangPack>();
        lang_->SetBaseFolders({dir_->path()});
        boxes_ = {};
    }

    void passwordKeepsOnlyLettersDigitsAndBlanksInUpperCase() {
        TFmSecurity dialog(*lang_, boxes_, false);
        WhenShown(dialog, [&dialog] {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("ed_enter_pwd"));
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            // Typing "ab1;c d.9xyzw" drops the semicolon and the full stop, upper-cases the
            // letters, keeps the blank and stops at ten characters, so the trailing "w" is lost.
            QTest::keyClicks(edit, QStringLiteral("ab1;c d.9xyzw"));
            QCOMPARE(edit->text(), QStringLiteral("AB1C D9XYZ"));  // ten at most
            QTest::keyClick(edit, Qt::Key_Return);
        });
        // Return, pressed inside WhenShown, accepts the dialog, and Ask() gives the edited text;
        // this path shows no message box.
        QCOMPARE(dialog.Ask(), std::optional<QString>(QStringLiteral("AB1C D9XYZ")));
        QVERIFY(boxes_.shown.empty());
    }

    void passwordCloseBoxDoesNothingAndCancelGivesNothing() {
        TFmSecurity dialog(*lang_, boxes_, true);
        WhenShown(dialog, [&dialog] {
            // close() returning false means the close request was refused, and the dialog stays
            // open.
            QVERIFY(!dialog.close());
            QVERIFY(dialog.isVisible());
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ed_enter_pwd")),
                             QStringLiteral("abc"));
            // BitBtn1 cancels: the typed "abc" is thrown away and Ask() gives an empty optional.
            dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        QCOMPARE(dialog.Ask(), std::optional<QString>());
        // The title is compared with the page file's text rather than a fixed string; LoadPage
        // comes first because Text reads from the page currently loaded.
        lang_->LoadPage(QStringLiteral("security.l"));
        QCOMPARE(dialog.windowTitle(), lang_->Text(2));  // the "password was edited" prompt
    }

    void passwordWithAMissingLanguageFileEnds() {
        // With the page file removed before the dialog is built, Ask() returns at once without a
        // modal loop, so no WhenShown is needed, and exactly one message box reports the missing
        // file.
        QVERIFY(
            QFile::remove(QDir(dir_->path()).filePath(QStringLiteral("lang/english/security.l"))));
        TFmSecurity dialog(*lang_, boxes_, false);
        QCOMPARE(dialog.Ask(), std::optional<QString>());
        QVERIFY(!dialog.LanguageFilesFound());
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
    }

    void portDialogListsTheInventoryAndStoresTheChoice() {
        QString stored = QStringLiteral("/dev/ttyACM1");
        QString chosen;
        // The services are, in order: the language pack, the port inventory, a reader and a writer
        // of the stored port, and a callback for the final choice. The writer here stores the port
        // and returns what it stored.
        TForm1::Services services{
            *lang_,
            [] {
                return std::optional<std::vector<SerialPortEntry>>{
                    {{"/dev/ttyS0", "Serial port (/dev/ttyS0)", ""},
                     {"/dev/ttyACM1", "V9 Pager USB (/dev/ttyACM1)", "USB\\VID_1234&PID_1011"}}};
            },
            [&stored] { return stored; },
            [&stored](const QString& port) {
                stored = port;
                return stored;
            },
            [&chosen](const QString& port) { chosen = port; }};
        TForm1 dialog(services);
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("TntListBox1"));
        auto* shown = dialog.findChild<QLineEdit*>(QStringLiteral("TntEdit2"));
        // Row 1 is preselected because its port matches the stored one. Its listed text differs
        // from the inventory description in the leading name, so the dialog rewrites that part
        // before listing it.
        QCOMPARE(list->item(1)->text(), QStringLiteral("Q5 Pager USB (/dev/ttyACM1)"));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(shown->text(), QStringLiteral("Q5 Pager USB (/dev/ttyACM1)"));

        // Choosing a row puts the entry's description, not its bare port, into the edit.
        list->setCurrentRow(0);
        QCOMPARE(shown->text(), QStringLiteral("Serial port (/dev/ttyS0)"));
        // A pseudo-terminal is not in any inventory: it can be typed.
        shown->clear();
        QTest::keyClicks(shown, QStringLiteral("/dev/pts/7"));
        // TntButton2 accepts: the edit's text goes through the writer and then reaches the choice
        // callback.
        dialog.findChild<QPushButton*>(QStringLiteral("TntButton2"))->click();
        QCOMPARE(stored, QStringLiteral("/dev/pts/7"));
        QCOMPARE(chosen, QStringLiteral("/dev/pts/7"));
    }

    void portDialogCancelStoresNothing() {
        QString stored = QStringLiteral("/dev/ttyACM0");
        // The inventory and choice callbacks are left empty; the dialog is still built and shows
        // the stored port in the edit.
        TForm1::Services services{*lang_,
                                  {},
                                  [&stored] { return stored; },
                                  [&stored](const QString& port) { return stored = port; },
                                  {}};
        TForm1 dialog(services);
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("TntEdit2"))->text(), stored);
        // TntButton1 cancels without calling the writer.
        dialog.findChild<QPushButton*>(QStringLiteral("TntButton1"))->click();
        QCOMPARE(stored, QStringLiteral("/dev/ttyACM0"));
    }

    void commPortIsCreatedOnFirstRunAndKeptAfterwards() {
        // A new ini file in the temporary folder, so the first read finds no CommPort key.
        QSettings settings(dir_->filePath(QStringLiteral("q5.ini")), QSettings::IniFormat);
        // Reading a missing key gives the default and also writes it, as the next line checks.
        QCOMPARE(ReadCommPort(settings), DefaultCommPort());
        QCOMPARE(settings.value(QStringLiteral("CommPort")).toString(), DefaultCommPort());
        QCOMPARE(WriteCommPort(settings, QStringLiteral("/dev/ttyUSB3")),
                 QStringLiteral("/dev/ttyUSB3"));
        // A second QSettings object on the same file reads back the port that was written.
        QSettings reopened(dir_->filePath(QStringLiteral("q5.ini")), QSettings::IniFormat);
        QCOMPARE(ReadCommPort(reopened), QStringLiteral("/dev/ttyUSB3"));
    }

    void aSecondStartHandsItsFilesToTheFirst() {
        // A random suffix keeps the key from clashing with another test run or with a running
        // program.
        const QString key = QStringLiteral("q5-test-") + QUuid::createUuid().toString(QUuid::Id128);
        SingleInstance first(key);
        // The first claim, with no files, succeeds and makes this object the owner.
        QVERIFY(first.Claim({}));
        QSignalSpy spy(&first, &SingleInstance::activationRequested);
        SingleInstance second(key);
        // The second claim fails and forwards its file list to the owner, which emits
        // activationRequested with that list; delivery is asynchronous, hence QTRY_COMPARE.
        QVERIFY(!second.Claim({QStringLiteral("/tmp/x.cp")}));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("/tmp/x.cp")});
    }
};

// Runs every test slot of DialogsTest and returns the result of qExec, which is zero when all
// tests pass.
int RunDialogsTests(int argc, char** argv) {
    DialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace q5

#include "dialogs_test.moc"
