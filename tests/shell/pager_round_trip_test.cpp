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
    PageKind Kind() const override { return PageKind::General; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override {
        taken = settings.blockB.cpfMpc_Out_Of_Range;
    }
    void ShowValues() override {}
    int StoreValues() override { return 1; }
    void GiveSettings(WorkingSettings& settings) const override {
        settings.blockB.cpfMpc_Out_Of_Range = taken ? 0 : 1;
    }
    void LoadCaptions(const QString&) override {}
    Flag taken = 0;
};

}  // namespace

class PagerRoundTripTest : public QObject {
    Q_OBJECT

  private slots:
    void readEditSaveAsAndWriteThroughTheSimulatedPager() {
        QTemporaryDir dir;
        QVERIFY(test::CopyLanguageFiles(dir.path()));
        const QString source = test::WritePagerImage(dir.path(), QStringLiteral("pager.cp"));
        const QString written = dir.filePath(QStringLiteral("written.cp"));
        const QString inventory = dir.filePath(QStringLiteral("ports.json"));

        QProcess sim;
        sim.start(QStringLiteral(Q5QEL_BIN_DIR "/q5qel-sim"),
                  {QStringLiteral("--image"), source, QStringLiteral("--inventory"), inventory,
                   QStringLiteral("--save-image"), written});
        QVERIFY(sim.waitForStarted());
        QVERIFY(sim.waitForReadyRead(10000));
        const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY(device.startsWith(QStringLiteral("/dev/")));
        qputenv("Q5QEL_PORT_INVENTORY", inventory.toLocal8Bit());

        qelLangPack lang;
        lang.SetBaseFolders({dir.path()});
        RecordingCodeMessageSink messages;
        RecordingMessageBoxPresenter boxes;
        test::ScriptedFileChooser chooser;
        OpenCodeplugIdentity identity;
        PageRegistry pages;
        FlagEditingPage* general = nullptr;
        pages.Register(PageKind::General, [&general](CodeplugPageHost&, QWidget*) {
            auto page = std::make_unique<FlagEditingPage>();
            general = page.get();
            return page;
        });
        const QString backups = dir.filePath(QStringLiteral("backups"));
        DesktopPagerLink link({identity, messages, lang, boxes, backups});
        link.SetSelectedPortName(device);
        TMainForm form({lang,
                        messages,
                        boxes,
                        chooser,
                        identity,
                        pages,
                        &link,
                        CheckCodeplugFrequencies,
                        [](const QString&) { return qint64(1) << 30; },
                        {}});
        link.SetMainWindow(&form);
        QVERIFY(form.Start());
        form.show();

        form.ReadPager();
        QCOMPARE(form.OpenWindowNames(), QStringList{QStringLiteral("NONAME1")});
        QVERIFY(general != nullptr);
        const Flag before = general->taken;

        // Exactly one backup, loadable, holding the pager's blocks as they were.
        Codeplug inSource;
        OpenCodeplugIdentity sourceIdentity;
        QCOMPARE(LoadCodeplugFile(inSource, sourceIdentity, source.toStdString(), messages), 1);
        const QStringList kept = QDir(backups).entryList({QStringLiteral("*.cp")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        Codeplug backup;
        OpenCodeplugIdentity backupIdentity;
        QCOMPARE(LoadCodeplugFile(backup, backupIdentity,
                                  QDir(backups).filePath(kept[0]).toStdString(), messages),
                 1);
        for (std::size_t i = 0; i < kImageSize; ++i) {
            const bool linked =
                i < kCharsetAreaStart || (i >= kBlockBStart && i < kPromptBlockStart);
            if (linked && backup.image.Byte(i) != inSource.image.Byte(i))
                QFAIL(qPrintable(QStringLiteral("backup byte %1 differs").arg(i)));
        }

        // Another codeplug of the same identity, loaded last, must not leak into the write.
        Codeplug other = inSource;
        SetSlotText(other.settings.codes.CodeText[0], "1234567");
        const QString otherFile = dir.filePath(QStringLiteral("other.cp"));
        QCOMPARE(SaveCodeplugFile(other, otherFile.toStdString()), 1);
        form.OpenFiles({otherFile});
        QCOMPARE(form.OpenWindowCount(), 2);
        form.LeftPanel()->setCurrentIndex(0);
        QCOMPARE(form.CurrentCodeplugName(), QStringLiteral("NONAME1"));

        const QString saved = dir.filePath(QStringLiteral("edited.cp"));
        chooser.saveAnswers = {saved};
        form.SaveAs();
        QCOMPARE(form.CurrentCodeplugName(), saved);
        Codeplug reloaded;
        OpenCodeplugIdentity reloadIdentity;
        QCOMPARE(LoadCodeplugFile(reloaded, reloadIdentity, saved.toStdString(), messages), 1);
        QCOMPARE(reloaded.settings.blockB.cpfMpc_Out_Of_Range, Flag(before ? 0 : 1));

        form.WritePager();
        std::vector<int> codes;
        for (const auto& shown : messages.shown) codes.push_back(shown.code);
        QCOMPARE(codes, std::vector<int>{kInfoWritten});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(written), 10000);
        Codeplug inPager;
        OpenCodeplugIdentity pagerIdentity;
        QCOMPARE(LoadCodeplugFile(inPager, pagerIdentity, written.toStdString(), messages), 1);
        QCOMPARE(inPager.settings.blockB.cpfMpc_Out_Of_Range, Flag(before ? 0 : 1));
        QCOMPARE(std::string(inPager.settings.codes.CodeText[0].data()),
                 std::string(inSource.settings.codes.CodeText[0].data()));

        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        qunsetenv("Q5QEL_PORT_INVENTORY");
        messages.presetAnswer = kButtonYes;
    }

    // A busy pager: the exchange reports its code and the procedure around it fails with the
    // same code; the user sees one box, on a read and on a write.
    void aFailedTransferShowsItsMessageOnce() {
        QTemporaryDir dir;
        QVERIFY(test::CopyLanguageFiles(dir.path()));
        const QString source = test::WritePagerImage(dir.path(), QStringLiteral("pager.cp"));
        const QString inventory = dir.filePath(QStringLiteral("ports.json"));
        QProcess sim;
        sim.start(QStringLiteral(Q5QEL_BIN_DIR "/q5qel-sim"),
                  {QStringLiteral("--image"), source, QStringLiteral("--inventory"), inventory,
                   QStringLiteral("--status"), QStringLiteral("B")});
        QVERIFY(sim.waitForStarted());
        QVERIFY(sim.waitForReadyRead(10000));
        const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
        qputenv("Q5QEL_PORT_INVENTORY", inventory.toLocal8Bit());

        qelLangPack lang;
        lang.SetBaseFolders({dir.path()});
        RecordingCodeMessageSink messages;
        RecordingMessageBoxPresenter boxes;
        test::ScriptedFileChooser chooser;
        OpenCodeplugIdentity identity;
        PageRegistry pages;
        DesktopPagerLink link({identity, messages, lang, boxes, dir.filePath("backups")});
        link.SetSelectedPortName(device);
        TMainForm form({lang,
                        messages,
                        boxes,
                        chooser,
                        identity,
                        pages,
                        &link,
                        CheckCodeplugFrequencies,
                        [](const QString&) { return qint64(1) << 30; },
                        {}});
        link.SetMainWindow(&form);
        QVERIFY(form.Start());
        form.show();
        const auto codes = [&messages] {
            std::vector<int> shown;
            for (const auto& message : messages.shown) shown.push_back(message.code);
            return shown;
        };

        form.ReadPager();
        QCOMPARE(form.OpenWindowCount(), 0);
        QCOMPARE(codes(), std::vector<int>{kErrPagerBusy});

        messages.shown.clear();
        form.OpenFiles({source});
        form.WritePager();
        QCOMPARE(codes(), std::vector<int>{kErrPagerBusy});

        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        qunsetenv("Q5QEL_PORT_INVENTORY");
        messages.presetAnswer = kButtonYes;
    }
};

int RunPagerRoundTripTests(int argc, char** argv) {
    PagerRoundTripTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace q5

#include "pager_round_trip_test.moc"
