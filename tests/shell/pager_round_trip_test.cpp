// A whole session against the simulated pager: Read Pager (with its backup), another codeplug
// opened beside it, an edit, Save As and Write Pager of the window that was read.

#include <QDir>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "model/field_io.h"
#include "shell/desktop_pager_link.h"
#include "shell/form_codeplug.h"
#include "shell/main_form.h"
#include "shell/save_frequency_check.h"
#include "tests/shell/window_test_support.h"
#include "texts/lang_pack.h"
#include "texts/recording_code_message_sink.h"
#include "texts/recording_message_box_presenter.h"

namespace q5 {
namespace {

// Stands for the General page in this test: it takes one flag and gives it back changed, as a
// user's edit would.
class FlagEditingPage final : public QWidget, public SettingPage {
  public:
    // Reporting General lets the registry use this page wherever the General page would be built.
    PageKind Kind() const override { return PageKind::General; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override {
        // Records the flag as it came from the codeplug, so the test can read its value after Read
        // Pager.
        taken = settings.blockB.cpfMpc_Out_Of_Range;
    }
    void ShowValues() override {}
    int StoreValues() override { return 1; }
    void GiveSettings(WorkingSettings& settings) const override {
        // Inverts the recorded flag: 0 becomes 1 and any nonzero value becomes 0, so the saved and
        // written codeplugs must hold the opposite of what was read.
        settings.blockB.cpfMpc_Out_Of_Range = taken ? 0 : 1;
    }
    void LoadCaptions(const QString&) override {}
    Flag taken = 0;
};

// q5qel-sim serving source; the port it opened, or "" when it did not start.
QString StartSimulator(QProcess& sim, const QString& source, const QString& inventory,
                       const QStringList& more) {
    // Launches the simulator with the image and inventory paths, followed by any extra arguments.
    sim.start(
        QStringLiteral(Q5QEL_BIN_DIR "/q5qel-sim"),
        QStringList{QStringLiteral("--image"), source, QStringLiteral("--inventory"), inventory} +
            more);
    // Waits up to 10 s for the simulator's first output; its first line must be the device path.
    if (!sim.waitForStarted() || !sim.waitForReadyRead(10000)) return {};
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    // Any first line outside /dev/ counts as a failed start.
    if (!device.startsWith(QStringLiteral("/dev/"))) return {};
    // Exports the inventory path for the rest of the process; each test unsets it again after
    // stopping the simulator.
    qputenv("Q5QEL_PORT_INVENTORY", inventory.toLocal8Bit());
    return device;
}

// The desktop program on the language files of folder, its link on the simulator's port.
struct DesktopProgram {
    // Members are built in declaration order, and link and form are declared last, so every member
    // they are given is already constructed; form receives the link by pointer.
    DesktopProgram(const QString& folder, const QString& device)
        : link({identity, messages, lang, boxes, QDir(folder).filePath(QStringLiteral("backups"))}),
          form({lang,
                messages,
                boxes,
                chooser,
                identity,
                pages,
                &link,
                CheckCodeplugFrequencies,
                [](const QString&) { return qint64(1) << 30; },
                {}}) {
        lang.SetBaseFolders({folder});
        link.SetSelectedPortName(device);
        // The link gets the form only after both exist, because the form is constructed after the
        // link.
        link.SetMainWindow(&form);
    }
    // The destructor body runs before any member is destroyed, so presetAnswer already holds
    // kButtonYes while form, declared last, is torn down first.
    ~DesktopProgram() { messages.presetAnswer = kButtonYes; }
    // Codes of every message shown so far, in the order they were shown.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const auto& shown : messages.shown) codes.push_back(shown.code);
        return codes;
    }

    qelLangPack lang;
    RecordingCodeMessageSink messages;
    RecordingMessageBoxPresenter boxes;
    test::ScriptedFileChooser chooser;
    OpenCodeplugIdentity identity;
    PageRegistry pages;
    DesktopPagerLink link;
    TMainForm form;
};

}  // namespace

class PagerRoundTripTest : public QObject {
    Q_OBJECT

  private slots:
    // Reads the pager into a window, checks the backup, opens a second codeplug, edits and saves
    // the read window under a new name, then writes it back and inspects what the simulator saved.
    void readEditSaveAsAndWriteThroughTheSimulatedPager() {
        QTemporaryDir dir;
        // The program loads its texts from the temporary folder, so the language tree is copied
        // there first.
        QVERIFY(test::CopyLanguageFiles(dir.path()));
        const QString source = test::WritePagerImage(dir.path(), QStringLiteral("pager.cp"));
        const QString written = dir.filePath(QStringLiteral("written.cp"));
        const QString inventory = dir.filePath(QStringLiteral("ports.json"));

        QProcess sim;
        // With --save-image, the simulator saves the image it receives to written, which the end
        // of this test loads.
        const QString device =
            StartSimulator(sim, source, inventory, {QStringLiteral("--save-image"), written});
        QVERIFY(!device.isEmpty());
        DesktopProgram program(dir.path(), device);
        TMainForm& form = program.form;
        RecordingCodeMessageSink& messages = program.messages;
        test::ScriptedFileChooser& chooser = program.chooser;
        FlagEditingPage* general = nullptr;
        // The factory keeps a raw pointer to the page it builds; ownership passes with the
        // unique_ptr, and general stays null until a window is opened.
        program.pages.Register(PageKind::General, [&general](CodeplugPageHost&, QWidget*) {
            auto page = std::make_unique<FlagEditingPage>();
            general = page.get();
            return page;
        });
        const QString backups = dir.filePath(QStringLiteral("backups"));
        QVERIFY(form.Start());
        form.show();

        form.ReadPager();
        QCOMPARE(form.OpenWindowNames(), QStringList{QStringLiteral("NONAME1")});
        QVERIFY(general != nullptr);
        // The flag as read from the pager, before the page inverts it.
        const Flag before = general->taken;

        // Exactly one backup, loadable, holding the pager's blocks as they were.
        Codeplug inSource;
        OpenCodeplugIdentity sourceIdentity;
        // LoadCodeplugFile reports success as 1; the source image is the reference for the backup
        // check.
        QCOMPARE(LoadCodeplugFile(inSource, sourceIdentity, source.toStdString(), messages), 1);
        const QStringList kept = QDir(backups).entryList({QStringLiteral("*.cp")}, QDir::Files);
        // One Read Pager must leave exactly one .cp file in the backups folder.
        QCOMPARE(kept.size(), 1);
        Codeplug backup;
        OpenCodeplugIdentity backupIdentity;
        QCOMPARE(LoadCodeplugFile(backup, backupIdentity,
                                  QDir(backups).filePath(kept[0]).toStdString(), messages),
                 1);
        // Only offsets below kCharsetAreaStart, and those from kBlockBStart up to
        // kPromptBlockStart, are compared; every other byte may differ.
        for (std::size_t i = 0; i < kImageSize; ++i) {
            const bool linked =
                i < kCharsetAreaStart || (i >= kBlockBStart && i < kPromptBlockStart);
            if (linked && backup.image.Byte(i) != inSource.image.Byte(i))
                QFAIL(qPrintable(QStringLiteral("backup byte %1 differs").arg(i)));
        }

        // Another codeplug of the same identity, loaded last, must not leak into the write.
        Codeplug other = inSource;
        // Gives the second codeplug a code text the source does not hold, so a write that took
        // data from it would show at the end.
        SetSlotText(other.settings.codes.CodeText[0], "1234567");
        const QString otherFile = dir.filePath(QStringLiteral("other.cp"));
        QCOMPARE(SaveCodeplugFile(other, otherFile.toStdString()), 1);
        // The opened file becomes the second window; selecting index 0 returns to the read window,
        // so Save As and Write Pager act on it.
        form.OpenFiles({otherFile});
        QCOMPARE(form.OpenWindowCount(), 2);
        form.LeftPanel()->setCurrentIndex(0);
        QCOMPARE(form.CurrentCodeplugName(), QStringLiteral("NONAME1"));

        const QString saved = dir.filePath(QStringLiteral("edited.cp"));
        // The scripted chooser answers the single save question with this path.
        chooser.saveAnswers = {saved};
        form.SaveAs();
        // After Save As, the window is named by the full path it was saved to.
        QCOMPARE(form.CurrentCodeplugName(), saved);
        Codeplug reloaded;
        OpenCodeplugIdentity reloadIdentity;
        QCOMPARE(LoadCodeplugFile(reloaded, reloadIdentity, saved.toStdString(), messages), 1);
        // The saved file already carries the inverted flag.
        QCOMPARE(reloaded.settings.blockB.cpfMpc_Out_Of_Range, Flag(before ? 0 : 1));

        form.WritePager();
        std::vector<int> codes;
        for (const auto& shown : messages.shown) codes.push_back(shown.code);
        // The write must show exactly one message, and it must be kInfoWritten.
        QCOMPARE(codes, std::vector<int>{kInfoWritten});
        // The simulator saves its image some time after the exchange, so this polls for up to 10
        // s.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(written), 10000);
        Codeplug inPager;
        OpenCodeplugIdentity pagerIdentity;
        QCOMPARE(LoadCodeplugFile(inPager, pagerIdentity, written.toStdString(), messages), 1);
        QCOMPARE(inPager.settings.blockB.cpfMpc_Out_Of_Range, Flag(before ? 0 : 1));
        // The written code text must equal the source's, not the one set in the other codeplug.
        QCOMPARE(std::string(inPager.settings.codes.CodeText[0].data()),
                 std::string(inSource.settings.codes.CodeText[0].data()));

        // Stops the simulator and clears the exported inventory variable, so the next test starts
        // from a clean environment.
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        qunsetenv("Q5QEL_PORT_INVENTORY");
    }

    // A busy pager: the exchange reports its code and the procedure around it fails with the
    // same code; the user sees one box, on a read and on a write.
    void aFailedTransferShowsItsMessageOnce() {
        QTemporaryDir dir;
        QVERIFY(test::CopyLanguageFiles(dir.path()));
        const QString source = test::WritePagerImage(dir.path(), QStringLiteral("pager.cp"));
        QProcess sim;
        // Status B makes the simulated pager report itself busy.
        const QString device = StartSimulator(sim, source, dir.filePath("ports.json"),
                                              {QStringLiteral("--status"), QStringLiteral("B")});
        QVERIFY(!device.isEmpty());
        DesktopProgram program(dir.path(), device);
        QVERIFY(program.form.Start());
        program.form.show();

        program.form.ReadPager();
        // The failed read opens no window and shows exactly one message, kErrPagerBusy.
        QCOMPARE(program.form.OpenWindowCount(), 0);
        QCOMPARE(program.Codes(), std::vector<int>{kErrPagerBusy});

        // Cleared so that only the write's messages are compared.
        program.messages.shown.clear();
        // Opening the source file gives Write Pager a window to send.
        program.form.OpenFiles({source});
        program.form.WritePager();
        QCOMPARE(program.Codes(), std::vector<int>{kErrPagerBusy});

        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        qunsetenv("Q5QEL_PORT_INVENTORY");
    }
};

// Returns the number of failed test functions, which the shared main adds up across all window
// test classes.
int RunPagerRoundTripTests(int argc, char** argv) {
    PagerRoundTripTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace q5

#include "pager_round_trip_test.moc"
