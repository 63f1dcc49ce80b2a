// The main window's commands: start-up, Open, Save As, the "NONAME" names of read pagers, closing.

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "model/encode_all.h"
#include "model/field_io.h"
#include "model/rebuilt_regions.h"
#include "shell/form_codeplug.h"
#include "shell/main_form.h"
#include "shell/pager_link.h"
#include "tests/shell/window_test_support.h"
#include "texts/lang_pack.h"
#include "texts/recording_code_message_sink.h"
#include "texts/recording_message_box_presenter.h"
#include "tools/report/print_form.h"

namespace q5 {
namespace {

// Stands in for the pager: a read loads a fixture file as the pager's codeplug, or fails with a
// given code.
class FixturePagerLink final : public PagerLink {
  public:
    // The link keeps references to the identity and the message sink rather than copies, so both
    // must outlive it. In init both are members of the same test object, and the link is rebuilt
    // after they are reset.
    FixturePagerLink(OpenCodeplugIdentity& identity, CodeMessageSink& sink)
        : identity_(identity), sink_(sink) {}
    // Counts the call and runs the hook before it picks an outcome, so a test can act in the
    // middle of a transfer even when the read fails. A nonzero failWith is returned unchanged.
    // Otherwise a successful load gives 1, and any other load result becomes -15.
    int Read(ProgressWindow&, Codeplug& target) override {
        ++reads;
        if (duringProcedure) duringProcedure();
        if (failWith != 0) return failWith;
        return LoadCodeplugFile(target, identity_, file.toStdString(), sink_) == 1 ? 1 : -15;
    }
    std::optional<CodeplugIdentity> LastReadIdentity() const override { return std::nullopt; }
    // Always reports success. It keeps the first code's text and the identity it was given, so
    // tests can tell which window's codeplug went out and with which identity.
    int Write(ProgressWindow&, Codeplug& source,
              const std::optional<CodeplugIdentity>& identity) override {
        ++writes;
        if (duringProcedure) duringProcedure();
        // data() is read as a C string, so only the text up to the slot's first null byte is kept.
        writtenFirstCode = source.settings.codes.CodeText[0].data();
        writtenIdentity = identity;
        return 1;
    }

    // The file a successful read loads; init points it at a.cp.
    QString file;
    // Zero lets Read load the file; any other value is returned by Read as the result of the
    // transfer.
    int failWith = 0;
    int reads = 0;
    int writes = 0;
    std::string writtenFirstCode;  // of the document last written
    std::optional<CodeplugIdentity> writtenIdentity;
    // Runs inside both Read and Write when set; empty means nothing runs.
    std::function<void()> duringProcedure;

  private:
    OpenCodeplugIdentity& identity_;
    CodeMessageSink& sink_;
};

// The codeplug of file with its first code set to text, saved under name.
QString WriteWithFirstCode(const QString& file, const QString& name, const char* text) {
    Codeplug codeplug;
    OpenCodeplugIdentity identity;
    RecordingCodeMessageSink sink;
    if (LoadCodeplugFile(codeplug, identity, file.toStdString(), sink) != 1) return {};
    SetSlotText(codeplug.settings.codes.CodeText[0], text);
    const QString path = QFileInfo(file).dir().filePath(name);
    return SaveCodeplugFile(codeplug, path.toStdString()) == 1 ? path : QString();
}

// Gives nullopt when the file does not load, so comparisons can first check that both files were
// read.
std::optional<Codeplug> Loaded(const QString& file) {
    Codeplug codeplug;
    OpenCodeplugIdentity identity;
    RecordingCodeMessageSink sink;
    if (LoadCodeplugFile(codeplug, identity, file.toStdString(), sink) != 1) return std::nullopt;
    return codeplug;
}

}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<qelLangPack> lang_;
    RecordingCodeMessageSink messages_;
    RecordingMessageBoxPresenter boxes_;
    test::ScriptedFileChooser chooser_;
    OpenCodeplugIdentity identity_;
    PageRegistry pages_;
    std::unique_ptr<FixturePagerLink> link_;
    // The default of 1,073,741,824 bytes is far above the 199 KB row that triggers the disk-full
    // refusal, so saves normally pass the space check.
    qint64 freeBytes_ = qint64(1) << 30;
    // Returned by the form's frequency check. Saves, writes and reports go ahead with 1; the rows
    // and tests that set 0 expect kErrFrequency.
    int frequencyCheck_ = 1;
    std::unique_ptr<TMainForm> form_;
    QString fileA_, fileB_;

    // The two lambdas capture this and read freeBytes_ and frequencyCheck_ each time they are
    // called, so a test can change those values after the form is built. A second call replaces
    // the earlier form.
    TMainForm& MakeForm() {
        TMainForm::Services services{*lang_,
                                     messages_,
                                     boxes_,
                                     chooser_,
                                     identity_,
                                     pages_,
                                     link_.get(),
                                     [this](Codeplug&) { return frequencyCheck_; },
                                     [this](const QString&) { return freeBytes_; },
                                     {}};
        form_ = std::make_unique<TMainForm>(services);
        return *form_;
    }

    TMainForm& StartedForm() {
        TMainForm& form = MakeForm();
        // QVERIFY returns void on failure, so it sits in a lambda. A failed Start is recorded, but
        // the form is still shown and returned.
        [&] { QVERIFY(form.Start()); }();
        form.show();
        return form;
    }

    // Looks the action up by its object name among the form's children.
    QAction* Action(const char* name) {
        return form_->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Lists the codes of the shown messages in the order they appeared, so a test can compare the
    // whole sequence at once.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const auto& shown : messages_.shown) codes.push_back(shown.code);
        return codes;
    }

  private slots:
    // Runs before every test. It makes a fresh folder with the language files, resets every
    // recorder and the identity, writes two default codeplugs, and aims the link's reads at a.cp.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(test::CopyLanguageFiles(dir_->path()));
        lang_ = std::make_unique<qelLangPack>();
        lang_->SetBaseFolders({dir_->path()});
        messages_ = {};
        boxes_ = {};
        chooser_ = {};
        // The link and the form share this identity, and tests check IsRecorded, so no state may
        // carry over from an earlier test.
        identity_.Clear();
        // Rebuilt after messages_ is reset, with a zero failure code, zero counters and no hook.
        link_ = std::make_unique<FixturePagerLink>(identity_, messages_);
        freeBytes_ = qint64(1) << 30;
        frequencyCheck_ = 1;
        fileA_ = test::WriteDefaultCodeplug(dir_->path(), QStringLiteral("a.cp"));
        fileB_ = test::WriteDefaultCodeplug(dir_->path(), QStringLiteral("b.cp"));
        QVERIFY(!fileA_.isEmpty() && !fileB_.isEmpty());
        link_->file = fileA_;
    }

    // Presets Yes so that any question asked while the form is destroyed is answered, and
    // destruction does not wait on it.
    void cleanup() {
        if (form_) {
            messages_.presetAnswer = kButtonYes;
            form_.reset();
        }
    }

    void startupWithMissingLanguageFileEndsWithoutExitQuestion() {
        // Without menu.l, Start fails. The error goes through the plain message box presenter, and
        // no coded message is shown while the form closes.
        QVERIFY(QFile::remove(QDir(dir_->path()).filePath(QStringLiteral("lang/english/menu.l"))));
        TMainForm& form = MakeForm();
        QVERIFY(!form.Start());
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        QCOMPARE(boxes_.shown[0].text, QStringLiteral("Error: Language file not found."));
        QVERIFY(messages_.shown.empty());  // closing did not ask -60
        QVERIFY(!form.isVisible());
    }

    void startupLoadsCaptionsAndCommandStates() {
        TMainForm& form = StartedForm();
        QVERIFY(form.windowTitle().endsWith(QStringLiteral(" Version R1.5.4 - 2014/10/15")));
        QVERIFY(Action("tbOpen")->isEnabled());
        QVERIFY(Action("mnuOpen")->isEnabled());
        QVERIFY(!Action("mnuSaveAs")->isEnabled());
        QVERIFY(!Action("tbSaveAs")->isEnabled());
        QVERIFY(!Action("mnuWritePager")->isEnabled());
        QVERIFY(!Action("mnuPowerOnLogo")->isVisible());
        QVERIFY(!Action("mnuUserGuideTools")->isEnabled());
        QCOMPARE(Action("mnuReadPager")->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(Action("mnuExit")->shortcut(), QKeySequence(Qt::Key_F10));
    }

    // close() returns false and the form stays visible when the quit question is answered No. Only
    // the Yes answer queued next lets it close.
    void exitAsksAndNoKeepsTheProgramRunning() {
        TMainForm& form = StartedForm();
        messages_.queuedAnswers = {kButtonNo};
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(Codes(), std::vector<int>{kAskQuit});
        messages_.queuedAnswers = {kButtonYes};
        QVERIFY(form.close());
    }

    void openTwoFilesAndTheSameFileAgain() {
        TMainForm& form = StartedForm();
        // One Open dialog returns three paths. The repeated a.cp gives no third window, and the
        // last new file, b.cp, becomes current. Tabs show only the file name.
        chooser_.openAnswers = {{fileA_, fileB_, fileA_}};
        form.Open();
        QCOMPARE(form.OpenWindowNames(), (QStringList{fileA_, fileB_}));
        QCOMPARE(form.LeftPanel()->count(), 2);
        QCOMPARE(form.LeftPanel()->tabText(1), QStringLiteral("b.cp"));
        QCOMPARE(form.CurrentCodeplugName(), fileB_);

        // Opening a file that is already open neither adds a window nor shows a message.
        form.OpenFiles({fileA_});
        QCOMPARE(form.OpenWindowCount(), 2);
        QVERIFY(messages_.shown.empty());
        // Toolbar Open and Read Pager are off after Open; the menu's stay usable.
        QVERIFY(!Action("tbOpen")->isEnabled());
        QVERIFY(!Action("tbReadPager")->isEnabled());
        QVERIFY(Action("mnuOpen")->isEnabled());
        QVERIFY(Action("mnuReadPager")->isEnabled());
        QVERIFY(Action("mnuSaveAs")->isEnabled());
        QVERIFY(form.SubWindow(1)->isMaximized());
    }

    void saveAsOntoAFileOpenInAnotherWindowIsRefused() {
        TMainForm& form = StartedForm();
        form.OpenFiles({fileA_, fileB_});
        QCOMPARE(form.CurrentCodeplugName(), fileB_);
        // Takes a copy of a.cp first; it is empty if the file cannot be read. Saving b.cp's window
        // over a.cp must be refused with kErrFileOpenElsewhere, leave a.cp the same byte for byte,
        // and keep b.cp current.
        const QByteArray before = [&] {
            QFile f(fileA_);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        chooser_.saveAnswers = {fileA_};
        form.SaveAs();
        QCOMPARE(Codes(), std::vector<int>{kErrFileOpenElsewhere});
        QFile after(fileA_);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        QCOMPARE(form.CurrentCodeplugName(), fileB_);
    }

    void saveAsOntoItsOwnFileAsksFirst() {
        TMainForm& form = StartedForm();
        form.OpenFiles({fileA_, fileB_});
        // Cuts the file to 10 bytes. The No answer must leave that size, while the Yes answer
        // rewrites a full codeplug that loads again with result 1.
        QVERIFY(QFile::resize(fileB_, 10));  // so that a save is visible
        chooser_.saveAnswers = {fileB_};
        messages_.queuedAnswers = {kButtonNo};
        form.SaveAs();
        QCOMPARE(Codes(), std::vector<int>{kAskReplaceFile});
        QCOMPARE(QFileInfo(fileB_).size(), qint64(10));

        chooser_.saveAnswers = {fileB_};
        messages_.queuedAnswers = {kButtonYes};
        form.SaveAs();
        QVERIFY(QFileInfo(fileB_).size() > 10);
        Codeplug reloaded;
        OpenCodeplugIdentity identity;
        RecordingCodeMessageSink sink;
        QCOMPARE(LoadCodeplugFile(reloaded, identity, fileB_.toStdString(), sink), 1);
    }

    void saveAsUnderANewNameRenamesTheWindow() {
        TMainForm& form = StartedForm();
        form.OpenFiles({fileA_});
        // The chosen name has no extension and the save adds ".cp". The window's name, its tab and
        // its title all follow the new file. The dialog was offered the window's old path.
        const QString target = QDir(dir_->path()).filePath(QStringLiteral("copy"));
        chooser_.saveAnswers = {target};
        form.SaveAs();
        const QString saved = target + QStringLiteral(".cp");
        QVERIFY(QFileInfo::exists(saved));
        QCOMPARE(form.CurrentCodeplugName(), saved);
        QCOMPARE(form.OpenWindowNames(), QStringList{saved});
        QCOMPARE(form.LeftPanel()->tabText(0), QStringLiteral("copy.cp"));
        QCOMPARE(form.SubWindow(0)->windowTitle(), saved);
        QCOMPARE(chooser_.lastSuggestion, fileA_);
    }

    // 199 × 1024 = 203,776 bytes fails the space check after the dialog has been shown once. With
    // the check at 0, kErrFrequency comes before any dialog even though only 1 byte is free, so
    // the frequency is checked before the free space.
    void saveAsStopsBeforeWritingOnEveryRefusal_data() {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<int>("frequencyCheck");
        QTest::addColumn<int>("expectedCode");
        QTest::addColumn<int>("dialogsShown");
        QTest::newRow("less than 200 KB free") << qint64(199 * 1024) << 1 << kErrDiskFull << 1;
        QTest::newRow("frequency cannot be synthesised") << qint64(1) << 0 << kErrFrequency << 0;
    }
    void saveAsStopsBeforeWritingOnEveryRefusal() {
        QFETCH(qint64, freeBytes);
        QFETCH(int, frequencyCheck);
        QFETCH(int, expectedCode);
        QFETCH(int, dialogsShown);
        TMainForm& form = StartedForm();
        form.OpenFiles({fileA_});
        // Set after the file is opened; the service lambdas read them when SaveAs runs. Every
        // refusal must leave the target unwritten and the window's name unchanged.
        freeBytes_ = freeBytes;
        frequencyCheck_ = frequencyCheck;
        const QString target = QDir(dir_->path()).filePath(QStringLiteral("new.cp"));
        chooser_.saveAnswers = {target};
        form.SaveAs();
        QCOMPARE(Codes(), std::vector<int>{expectedCode});
        QCOMPARE(chooser_.saveAsked, dialogsShown);
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(form.CurrentCodeplugName(), fileA_);
    }

    // A save that the system refuses says so with the system's reason, not "disk full".
    void saveAsThatCannotWriteShowsTheSystemsReason() {
        TMainForm& form = StartedForm();
        form.OpenFiles({fileA_});
        // The folder does not exist, so the save fails. The text kept in reasons is the system's,
        // and the window keeps its old name.
        const QString target = QDir(dir_->path()).filePath(QStringLiteral("no-such-folder/new.cp"));
        chooser_.saveAnswers = {target};
        form.SaveAs();
        QCOMPARE(Codes(), std::vector<int>{kErrFileNotSaved});
        QCOMPARE(messages_.reasons.back(), std::string("No such file or directory"));
        QCOMPARE(form.CurrentCodeplugName(), fileA_);
    }

    void readPagerNamesAreUniqueAndReuseTheLowestFreeNumber() {
        TMainForm& form = StartedForm();
        // Each read opens a window named NONAME with the lowest unused number. When NONAME2
        // closes, the next read takes 2 again and its window is added at the end of the list.
        form.ReadPager();
        form.ReadPager();
        form.ReadPager();
        QCOMPARE(form.OpenWindowNames(), (QStringList{"NONAME1", "NONAME2", "NONAME3"}));
        form.SubWindow(1)->close();
        QCOMPARE(form.OpenWindowNames(), (QStringList{"NONAME1", "NONAME3"}));
        QCOMPARE(form.LeftPanel()->count(), 2);
        form.ReadPager();
        QCOMPARE(form.OpenWindowNames(), (QStringList{"NONAME1", "NONAME3", "NONAME2"}));

        while (form.OpenWindowCount() > 0) form.SubWindow(0)->close();
        QVERIFY(!identity_.IsRecorded());
        QVERIFY(!Action("mnuSaveAs")->isEnabled());
        QVERIFY(Action("tbOpen")->isEnabled());
        form.ReadPager();
        QCOMPARE(form.OpenWindowNames(), QStringList{"NONAME1"});
        QVERIFY(messages_.shown.empty());
    }

    void readPagerFailuresShowTheirCodeExceptCancel_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not the pager's port") << kErrNotPagerPort << true;
        QTest::newRow("cancelled at the password") << kCancelled << false;
    }
    void readPagerFailuresShowTheirCodeExceptCancel() {
        QFETCH(int, code);
        QFETCH(bool, shown);
        TMainForm& form = StartedForm();
        // Read returns the code without loading, so no window opens. The cancel code shows
        // nothing, and the form must be enabled again afterwards.
        link_->failWith = code;
        form.ReadPager();
        QCOMPARE(form.OpenWindowCount(), 0);
        QCOMPARE(Codes(), shown ? std::vector<int>{code} : std::vector<int>{});
        QVERIFY(form.isEnabled());
    }

    void writePagerWithNothingOpenShowsNothingToWorkOn() {
        TMainForm& form = StartedForm();
        // With no window the link is never called. Once a file is open, one write goes out and
        // kInfoWritten is shown.
        form.WritePager();
        QCOMPARE(Codes(), std::vector<int>{kErrNothingToWorkOn});
        QCOMPARE(link_->writes, 0);
        form.OpenFiles({fileA_});
        messages_.shown.clear();
        form.WritePager();
        QCOMPARE(link_->writes, 1);
        QCOMPARE(Codes(), std::vector<int>{kInfoWritten});
    }

    // Bytes no page gives back come from the window's own codeplug, never from the one loaded
    // last: here no page is registered, so every setting is such a byte.
    void eachWindowSavesAndWritesItsOwnCodeplug() {
        // c.cp is a copy of a.cp that differs in its first code, so which codeplug was used can be
        // told from that text.
        const QString fileC = WriteWithFirstCode(fileA_, QStringLiteral("c.cp"), "1234567");
        QVERIFY(!fileC.isEmpty());
        TMainForm& form = StartedForm();
        form.OpenFiles({fileA_, fileC});
        QCOMPARE(form.CurrentCodeplugName(), fileC);
        form.LeftPanel()->setCurrentIndex(0);
        QCOMPARE(form.CurrentCodeplugName(), fileA_);

        const QString saved = QDir(dir_->path()).filePath(QStringLiteral("a-again.cp"));
        chooser_.saveAnswers = {saved};
        form.SaveAs();
        QVERIFY(messages_.shown.empty());
        const std::optional<Codeplug> original = Loaded(fileA_);
        const std::optional<Codeplug> copy = Loaded(saved);
        QVERIFY(original && copy);
        for (std::size_t offset = 0; offset < kImageSize; ++offset) {
            // Only bits outside RebuiltBits must match. If RebuiltBits gave 0x01 for an offset,
            // kept would be 0xFE, and just the lowest bit of that byte could differ between a.cp
            // and its saved copy.
            const std::uint8_t kept = static_cast<std::uint8_t>(~RebuiltBits(offset, false));
            if ((original->image.Byte(offset) & kept) != (copy->image.Byte(offset) & kept))
                QFAIL(qPrintable(QStringLiteral("byte %1 differs").arg(offset)));
        }
        const std::string firstCodeOfA = original->settings.codes.CodeText[0].data();
        // a.cp's first code differs from c.cp's, so a copy that carries a.cp's text shows the
        // active window's codeplug was saved, not the one loaded last.
        QVERIFY(firstCodeOfA != "1234567");
        QCOMPARE(std::string(copy->settings.codes.CodeText[0].data()), firstCodeOfA);

        // Writes follow the active tab: a.cp's window first, then c.cp's after switching to it.
        form.WritePager();
        QCOMPARE(link_->writes, 1);
        QCOMPARE(link_->writtenFirstCode, firstCodeOfA);
        form.LeftPanel()->setCurrentIndex(1);
        form.WritePager();
        QCOMPARE(link_->writtenFirstCode, std::string("1234567"));
    }

    // Printer: group B, the checks before the window, and the report of the active window's own
    // codeplug.
    void printerReportsTheActiveWindowsOwnCodeplug() {
        const QString fileC = WriteWithFirstCode(fileA_, QStringLiteral("c.cp"), "1234567");
        QVERIFY(!fileC.isEmpty());
        TMainForm& form = StartedForm();
        // Printing is off while nothing is open and turns on once files are open.
        QVERIFY(!Action("mnuPrinter")->isEnabled());
        form.OpenFiles({fileA_, fileC});
        QVERIFY(Action("mnuPrinter")->isEnabled());

        QStringList firstCodes;
        QStringList headers;
        // Replaces showing the report window. It collects the header label and the third-column
        // text of the row whose second column reads "RIC 01".
        SetReportWindowRunner([&](TPrintForm& report) {
            const QTableWidget* grid = report.Grid();
            headers << report.findChild<QLabel*>(QStringLiteral("lb_print_header"))->text();
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 1) && grid->item(r, 1)->text() == QStringLiteral("RIC 01"))
                    firstCodes << grid->item(r, 2)->text();
        });
        // The first report comes from c.cp, active after the open, and the second from a.cp after
        // the tab switch; the headers show the file names.
        Action("mnuPrinter")->trigger();
        form.LeftPanel()->setCurrentIndex(0);
        Action("mnuPrinter")->trigger();
        QCOMPARE(firstCodes, (QStringList{QStringLiteral("1234567"), QStringLiteral("0001000")}));
        QCOMPARE(headers, (QStringList{QStringLiteral("c.cp"), QStringLiteral("a.cp")}));
        QVERIFY(messages_.shown.empty());

        // With the check at 0 only kErrFrequency is shown and no report runs, so the collected
        // list stays at two.
        frequencyCheck_ = 0;
        Action("mnuPrinter")->trigger();
        QCOMPARE(Codes(), std::vector<int>{kErrFrequency});
        QCOMPARE(firstCodes.size(), 2);
        // Cleared because the runner captures this test's locals, which go out of scope when it
        // returns.
        SetReportWindowRunner({});
    }

    // A save may rewrite identity bits (the dual-frequency bit of the model code); the pager the
    // window came from must still accept its write.
    void saveAsKeepsTheIdentityTheWindowWasOpenedWith() {
        TMainForm& form = StartedForm();
        form.OpenFiles({fileA_});
        // This first write captures the identity the window was opened with. Setting the frequency
        // count to 1 and saving changes the image's model code, yet the next write must still pass
        // the identity it was opened with.
        form.WritePager();
        const std::optional<CodeplugIdentity> opened = link_->writtenIdentity;
        QVERIFY(opened.has_value());
        form.ActiveCodeplugWindow()->Document().settings.blockA.cpbPsd_Support_FreqCnt = 1;
        chooser_.saveAnswers = {QDir(dir_->path()).filePath(QStringLiteral("dual.cp"))};
        messages_.shown.clear();
        form.SaveAs();
        QCOMPARE(Codes(), std::vector<int>{});
        const CodeplugImage& image = form.ActiveCodeplugWindow()->Document().image;
        QVERIFY(image.ModelCode() != opened->modelCode);
        form.WritePager();
        QVERIFY(link_->writtenIdentity == opened);
    }

    // A second start hands its files over while a read runs: they open when it has ended.
    void filesHandedOverDuringATransferOpenAfterIt() {
        TMainForm& form = StartedForm();
        int openDuringRead = -1;
        // Files handed over during a read do not open at once (the count is still 0). They open
        // after the transfer ends, behind NONAME1. Writes behave the same way.
        link_->duringProcedure = [&] {
            form.RequestOpenFiles({fileB_});
            openDuringRead = form.OpenWindowCount();
        };
        form.ReadPager();
        QCOMPARE(openDuringRead, 0);
        QCOMPARE(form.OpenWindowNames(), (QStringList{QStringLiteral("NONAME1"), fileB_}));

        link_->duringProcedure = [&] { form.RequestOpenFiles({fileA_}); };
        form.WritePager();
        QCOMPARE(form.OpenWindowNames(), (QStringList{QStringLiteral("NONAME1"), fileB_, fileA_}));
        link_->duringProcedure = nullptr;
        // Outside a transfer the request runs at once, and a.cp is already open, so the count
        // stays at 3.
        form.RequestOpenFiles({fileA_});
        QCOMPARE(form.OpenWindowCount(), 3);
    }

    void closingAWindowRemovesItsOwnTab() {
        TMainForm& form = StartedForm();
        // Closing the inactive first window removes its own tab, not the active one. Save As stays
        // on and the identity stays recorded while a window remains.
        form.OpenFiles({fileA_, fileB_});
        // The second window is active; the first one closes.
        form.SubWindow(0)->close();
        QCOMPARE(form.OpenWindowNames(), QStringList{fileB_});
        QCOMPARE(form.LeftPanel()->count(), 1);
        QCOMPARE(form.LeftPanel()->tabText(0), QStringLiteral("b.cp"));
        QVERIFY(Action("mnuSaveAs")->isEnabled());
        QVERIFY(identity_.IsRecorded());
    }
};

// Runs every test slot of MainFormTest through QTest::qExec and returns its result, which is 0
// when all tests pass.
int RunMainFormTests(int argc, char** argv) {
    MainFormTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace q5

#include "main_form_test.moc"
