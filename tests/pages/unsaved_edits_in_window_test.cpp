/*
 * Runs the whole program through ProgramWindow with a ScriptedPagerLink, and checks the modified
 * mark: IsModified, a trailing "*" on the subwindow title and the left tab, and the questions
 * asked on close and exit. init opens a factory-default a.cp in one window, and cleanup calls
 * StopProgram, so every test starts from one unedited window. Edits are made by typing into RIC
 * 01's code field and selecting another node, which stores the page. FirstCodeOf reads a file back
 * from disk to show what was really saved.
 */
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QtTest>

#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "shell/config_tree_widget.h"
#include "shell/form_codeplug.h"
#include "shell/main_form.h"
#include "tests/pages/program_window.h"
#include "tests/pages/scripted_pager_link.h"

using namespace q5;

namespace {

// Loads the file into a fresh codeplug and returns the first pager code's text, or "(unreadable)"
// when loading does not return 1. fromLatin1 stops at the slot's first zero byte.
QString FirstCodeOf(const QString& file) {
    Codeplug codeplug;
    OpenCodeplugIdentity identity;
    RecordingCodeMessageSink sink;
    if (LoadCodeplugFile(codeplug, identity, file.toStdString(), sink) != 1)
        return QStringLiteral("(unreadable)");
    return QString::fromLatin1(codeplug.settings.codes.CodeText[0].data());
}

}  // namespace

// A codeplug window tells when it holds edits that were neither saved nor written, and nothing
// is closed with such edits unasked.
class UnsavedEditsInWindowTest : public QObject, protected test::ProgramWindow {
    Q_OBJECT

    test::ScriptedPagerLink link;
    // The file init opened. Save As targets are built in the same folder.
    QString file_;

    // Types a code into RIC 01 as the user would, then leaves the node (the page is stored).
    void TypeFirstCodeAndLeave(const char* text) {
        ConfigTreeWidget* tree = Tree();
        QVERIFY(tree && tree->SelectNode(tree->TreeModel().RicIndex(0)));
        auto* code = Control<QLineEdit>(PageKind::Code, "ed_code");
        QVERIFY(code);
        // Selecting all first makes the typed text replace the code instead of adding to it.
        code->selectAll();
        QTest::keyClicks(code, QString::fromLatin1(text));
        // Moving to RIC 02 makes the page store what was typed.
        QVERIFY(Tree()->SelectNode(Tree()->TreeModel().RicIndex(1)));
    }
    QString Title(int index = 0) { return form_->SubWindow(index)->windowTitle(); }
    QString TabText(int index = 0) { return form_->LeftPanel()->tabText(index); }
    // The codes of the messages shown, in the order they were asked.
    std::vector<int> AskedCodes() const {
        std::vector<int> codes;
        for (const auto& shown : messages_.shown) codes.push_back(shown.code);
        return codes;
    }

  private slots:
    void init() {
        link = {};
        // link_ must be set before StartProgram, which passes it into the main form's services.
        link_ = &link;
        QVERIFY(StartProgram());
        file_ = OpenDefault();
        QVERIFY(!file_.isEmpty());
        QCOMPARE(FirstCodeOf(file_), QStringLiteral("1000"));  // shown as 0001000
    }

    void cleanup() { StopProgram(); }

    void anEditMarksTheWindowUntilItIsUndoneByHand() {
        QVERIFY(!Window()->IsModified());
        QCOMPARE(Title(), file_);
        QCOMPARE(TabText(), QStringLiteral("a.cp"));

        // The mark shows as the user types, before the page is stored.
        QVERIFY(Tree()->SelectNode(Tree()->TreeModel().RicIndex(0)));
        QTest::keyClick(Control<QLineEdit>(PageKind::Code, "ed_code"), Qt::Key_Backspace);
        QVERIFY(Window()->IsModified());
        QCOMPARE(Title(), file_ + QStringLiteral("*"));
        QCOMPARE(TabText(), QStringLiteral("a.cp*"));

        TypeFirstCodeAndLeave("1234567");
        QVERIFY(Window()->IsModified());
        QCOMPARE(TabText(), QStringLiteral("a.cp*"));

        // Typing the original value back clears the mark, so the mark compares against the loaded
        // values rather than counting edits.
        TypeFirstCodeAndLeave("0001000");
        QVERIFY(!Window()->IsModified());
        QCOMPARE(Title(), file_);
        QCOMPARE(TabText(), QStringLiteral("a.cp"));
    }

    // Every page stores on the way through; none of them may count that as an edit, whatever
    // the pager: its type, 128 codes on two frequencies, or text areas left erased (0xFF).
    void visitingEveryNodeIsNoEdit_data() {
        QTest::addColumn<int>("productionType");
        QTest::addColumn<int>("capacityIndex");
        QTest::addColumn<bool>("erasedTexts");
        // The production type and capacity index pick the pager; capacity 4 is also made
        // dual-frequency below.
        QTest::newRow("Basic") << 0xA << 1 << false;
        QTest::newRow("GSM") << 0xC << 1 << false;
        QTest::newRow("Basic Lite") << 2 << 0 << false;
        QTest::newRow("128 codes, two frequencies") << 0xA << 4 << false;
        QTest::newRow("erased texts") << 0xA << 1 << true;
        QTest::newRow("GSM, erased texts") << 0xC << 2 << true;
        QTest::newRow("Basic Lite, erased texts") << 2 << 0 << true;
    }
    void visitingEveryNodeIsNoEdit() {
        QFETCH(int, productionType);
        QFETCH(int, capacityIndex);
        QFETCH(bool, erasedTexts);
        PagerIdentity identity;
        identity.productionType = static_cast<std::uint8_t>(productionType);
        identity.capacityIndex = capacityIndex;
        identity.dualFrequency = capacityIndex == 4;
        CodeplugImage image = MakeFactoryDefaultImage(identity);
        // Folder names, profile prompts and function names, up to each section's checksum.
        if (erasedTexts)
            for (const auto& [start, size] : {std::pair{7936, 768}, {8704, 768}, {9472, 17664}})
                for (int at = start; at < start + size - 2; ++at)
                    image.SetByte(static_cast<std::size_t>(at), 0xFF);
        // The new image is written beside a.cp.
        const QString file = QFileInfo(file_).dir().filePath(QStringLiteral("visited.cp"));
        QCOMPARE(WriteCodeplugImageFile(image, file.toStdString()), 1);

        form_->SubWindow(0)->close();  // codeplugs of another type cannot open beside it
        // close only schedules deletion; sending the DeferredDelete events removes the window
        // before it is counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(form_->OpenWindowCount(), 0);
        form_->OpenFiles({file});
        QCOMPARE(form_->OpenWindowCount(), 1);

        // Collects each first-level page and its direct children. Captions with no node for this
        // pager give an invalid index and are skipped.
        const ConfigTreeModel& model = Tree()->TreeModel();
        std::vector<QModelIndex> nodes;
        for (int caption = kCaptionGeneral; caption < kTreeCaptionCount; ++caption) {
            const QModelIndex page = model.FirstLevelIndex(static_cast<TreeCaption>(caption));
            if (!page.isValid()) continue;
            nodes.push_back(page);
            for (int k = 0; k < model.rowCount(page); ++k) nodes.push_back(model.index(k, 0, page));
        }
        // More than 20 nodes keeps an empty or partial tree from passing trivially; the message
        // prints the count.
        QVERIFY2(nodes.size() > 20, qPrintable(QString::number(nodes.size())));
        for (const QModelIndex& node : nodes) {
            QVERIFY2(Tree()->SelectNode(node), qPrintable(model.NodeText(node)));
            // Checked after every selection, so a failure names the node whose store counted as an
            // edit.
            QVERIFY2(!form_->ActiveCodeplugWindow()->IsModified(),
                     qPrintable(model.NodeText(node)));
        }
        QCOMPARE(form_->LeftPanel()->tabText(0), QStringLiteral("visited.cp"));
    }

    void saveAsAndASuccessfulWriteClearTheMark() {
        TypeFirstCodeAndLeave("1234567");
        const QString saved = QFileInfo(file_).dir().filePath(QStringLiteral("b.cp"));
        chooser_.saveAnswers = {saved};
        // The chooser answers the dialog with b.cp. Saving clears the mark and renames the title
        // and tab.
        QVERIFY(form_->SaveAs());
        QVERIFY(!Window()->IsModified());
        QCOMPARE(Title(), saved);
        QCOMPARE(TabText(), QStringLiteral("b.cp"));

        TypeFirstCodeAndLeave("1234568");
        link.writeResult = -8;  // the pager did not answer
        form_->WritePager();
        // writes counts calls to the scripted link, which shows the write was tried even though it
        // failed.
        QCOMPARE(link.writes, 1);
        QVERIFY(Window()->IsModified());
        QCOMPARE(TabText(), QStringLiteral("b.cp*"));

        link.writeResult = 1;
        form_->WritePager();
        QVERIFY(!Window()->IsModified());
        QCOMPARE(TabText(), QStringLiteral("b.cp"));
    }

    void closingAWindowAsksOnlyWhenItHoldsEdits_data() {
        QTest::addColumn<bool>("edited");
        // Answer 0 queues nothing, for the row where no question may appear. With Yes, an empty
        // saveAs makes the file dialog cancel.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs");  // what the file dialog answers; "" cancels it
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("firstCodeOnDisk");  // of the file the window was saved to

        QTest::newRow("no edits: no question") << false << 0 << "" << true << "1000";
        QTest::newRow("cancel keeps it open") << true << kButtonCancel << "" << false << "1000";
        QTest::newRow("discard closes it") << true << kButtonNo << "" << true << "1000";
        QTest::newRow("save runs Save As") << true << kButtonYes << "c.cp" << true << "1234567";
        QTest::newRow("save, dialog cancelled: stays open")
            << true << kButtonYes << "" << false << "1000";
    }
    void closingAWindowAsksOnlyWhenItHoldsEdits() {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closes);
        QFETCH(QString, firstCodeOnDisk);

        if (edited) TypeFirstCodeAndLeave("1234567");
        // The file checked on disk is a.cp, unless Save As went to c.cp.
        const QString target = saveAs.isEmpty() ? file_ : QFileInfo(file_).dir().filePath(saveAs);
        if (!saveAs.isEmpty()) chooser_.saveAnswers = {target};
        messages_.shown.clear();
        messages_.reasons.clear();
        if (answer != 0) messages_.queuedAnswers = {answer};

        form_->SubWindow(0)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (edited) {
            QCOMPARE(AskedCodes(), std::vector<int>{kAskSaveEdits});
            QCOMPARE(messages_.shown[0].style, MessageStyle::SaveQuestion);
            QCOMPARE(messages_.reasons[0], file_.toStdString());  // which codeplug it is about
        } else {
            QVERIFY(messages_.shown.empty());
        }
        QCOMPARE(form_->OpenWindowCount(), closes ? 0 : 1);
        if (!closes) {
            QVERIFY(Window()->IsModified());
            QCOMPARE(TabText(), QStringLiteral("a.cp*"));
        }
        // Discard and both cancels leave a.cp at 1000 since nothing was saved. Save As writes
        // 1234567 to c.cp.
        QCOMPARE(FirstCodeOf(target), firstCodeOnDisk);
    }

    void exitAsksForEachModifiedWindowBeforeTheQuitQuestion() {
        TypeFirstCodeAndLeave("1234567");
        QVERIFY(!OpenDefault({}, QStringLiteral("b.cp")).isEmpty());  // opened, not edited
        QCOMPARE(form_->OpenWindowCount(), 2);

        // Discard, then No to -60: the program keeps running and nothing was dropped.
        messages_.shown.clear();
        // The first No discards a.cp's edits at the save question, and the second refuses the quit
        // question. The unedited b.cp asks nothing.
        messages_.queuedAnswers = {kButtonNo, kButtonNo};
        // close returns false because the exit was refused.
        QVERIFY(!form_->close());
        QCOMPARE(AskedCodes(), (std::vector<int>{kAskSaveEdits, kAskQuit}));
        QCOMPARE(form_->OpenWindowCount(), 2);
        QVERIFY(Window(0)->IsModified());

        // Cancel at the window's question ends the exit there.
        messages_.shown.clear();
        // Cancel at the save question ends the exit, so no quit question follows.
        messages_.queuedAnswers = {kButtonCancel};
        QVERIFY(!form_->close());
        QCOMPARE(AskedCodes(), std::vector<int>{kAskSaveEdits});
        QCOMPARE(form_->OpenWindowCount(), 2);
        QVERIFY(Window(0)->IsModified());
        QVERIFY(form_->isVisible());
    }
};

QTEST_MAIN(UnsavedEditsInWindowTest)
#include "unsaved_edits_in_window_test.moc"
