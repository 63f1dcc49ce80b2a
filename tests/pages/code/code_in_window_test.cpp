/*
 * Drives the Code, RIC option and Rapid call pages inside the running program's windows, moving
 * through the configuration tree as a user would. Before each test, init starts the program and
 * opens the default codeplug. It keeps that file's path so the saved result can be compared with
 * it, and cleanup stops the program. Selecting another tree node stores the visible page first. A
 * refused store keeps the page on screen and records a message code, which the tests read from
 * messages_. The round-trip test saves through SaveAs with a queued chooser answer, then reloads
 * both files to compare the working settings group by group.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "pages/code/frame_ric.h"
#include "pages/rapid/frame_rapid.h"
#include "pages/register_pages.h"
#include "shell/config_tree_widget.h"
#include "shell/form_codeplug.h"
#include "shell/main_form.h"
#include "tests/pages/program_window.h"
#include "tests/shell/window_test_support.h"
#include "texts/lang_pack.h"
#include "texts/recording_code_message_sink.h"
#include "texts/recording_message_box_presenter.h"

using namespace q5;

namespace {

// Loads a file as the program does, into a fresh codeplug.
bool Load(const QString& path, Codeplug& codeplug) {
    // LoadCodeplugFile reports success as 1. The identity and any recorded messages are thrown
    // away, so a failed load shows only as false.
    OpenCodeplugIdentity identity;
    RecordingCodeMessageSink sink;
    return LoadCodeplugFile(codeplug, identity, path.toStdString(), sink) == 1;
}

}  // namespace

// The Code, RIC option and Rapid call pages in the program's own windows, with the tree.
class CodeInWindowTest : public QObject, protected test::ProgramWindow {
    Q_OBJECT

    QString original_;

  private slots:
    void init() {
        QVERIFY(StartProgram());
        // An empty path means the default file did not open, and every test below depends on it.
        original_ = OpenDefault();
        QVERIFY(!original_.isEmpty());
    }

    void cleanup() { StopProgram(); }

    // Codes and functions changed on the pages reach the saved file, and nothing else changes.
    void editsRoundTripThroughSaveAs() {
        TFormCodeplug* window = form_->CodeplugWindow(0);
        ConfigTreeWidget* tree = Tree();
        QVERIFY(tree);
        const ConfigTreeModel& model = tree->TreeModel();
        const QModelIndex ric1 = model.RicIndex(0);
        const QModelIndex ric2 = model.RicIndex(1);
        // A RIC node shows its caption and then the code's seven-digit text. Code 2 starts empty
        // in the default file.
        QCOMPARE(model.NodeText(ric1), QStringLiteral("RIC 01= 0001000"));
        QCOMPARE(model.NodeText(ric2), QStringLiteral("RIC 02= "));

        QVERIFY(tree->SelectNode(ric1));
        QCOMPARE(window->VisiblePage(), PageKind::Code);
        QCOMPARE(Control<QGroupBox>(PageKind::Code, "gb_code")->title(), QStringLiteral("RIC 01"));
        Control<QLineEdit>(PageKind::Code, "ed_code")->setText(QStringLiteral("1234"));
        Control<QLineEdit>(PageKind::Code, "ed_sourcePrompt2")->setText(QStringLiteral("Duty"));
        Control<QComboBox>(PageKind::Code, "cb_function01")->setCurrentIndex(2);  // Numeric

        QVERIFY(tree->SelectNode(ric2));
        // Selecting ric2 stored code 1's page on the way, so its node now shows 1234 padded to
        // seven digits.
        QCOMPARE(model.NodeText(ric1), QStringLiteral("RIC 01= 0001234"));
        QCOMPARE(Control<QGroupBox>(PageKind::Code, "gb_code")->title(), QStringLiteral("RIC 02"));
        auto* code = Control<QLineEdit>(PageKind::Code, "ed_code");
        QCOMPARE(code->text(), QString());
        code->setText(QStringLiteral("0001234"));  // the same number, on the same frequency
        messages_.shown.clear();
        const QModelIndex rapid = model.FirstLevelIndex(kCaptionRapidCall);
        // Code 2 now holds code 1's number on the same frequency, so storing it is a duplicate.
        // The selection is refused, the Code page stays visible and the last message is -22.
        // Clearing messages just before makes that refusal the last entry.
        QVERIFY(!tree->SelectNode(rapid));
        QCOMPARE(window->VisiblePage(), PageKind::Code);
        QVERIFY(!messages_.shown.empty());
        QCOMPARE(messages_.shown.back().code, -22);
        // Emptying code 2 removes the clash, so the same selection now succeeds.
        code->clear();
        QVERIFY(tree->SelectNode(rapid));
        QCOMPARE(window->VisiblePage(), PageKind::RapidCall);

        // The rapid call page knows the new code 1.
        QTest::mouseClick(Control<QCheckBox>(PageKind::RapidCall, "ck_rcDelimterDisable"),
                          Qt::LeftButton);
        auto* start = Control<QLineEdit>(PageKind::RapidCall, "ed_rcRicDelimiter");
        start->setText(QStringLiteral("1234"));
        messages_.shown.clear();
        // Leaving for General stores the rapid call page. Because 1234 is now code 1's number, the
        // move is refused with -22; 5000 is then accepted.
        QVERIFY(!tree->SelectNode(model.FirstLevelIndex(kCaptionGeneral)));
        QVERIFY(!messages_.shown.empty());
        QCOMPARE(messages_.shown.back().code, -22);
        start->setText(QStringLiteral("5000"));
        QVERIFY(tree->SelectNode(model.FirstLevelIndex(kCaptionGeneral)));

        // SaveAs asks the chooser for a file name, and the queued answer points it at b.cp in the
        // test's temporary folder.
        const QString saved = QDir(dir_->path()).filePath(QStringLiteral("b.cp"));
        chooser_.saveAnswers.push_back(saved);
        form_->SaveAs();
        QVERIFY(QFileInfo::exists(saved));

        Codeplug before;
        Codeplug after;
        QVERIFY(Load(original_, before));
        QVERIFY(Load(saved, after));
        // The expected settings are the original file plus exactly the page edits: code 1's text,
        // function 2's type (combo position 2 stored as N), function 2's name and rapid call code
        // 1 with its attribute.
        WorkingSettings expected = before.settings;
        SetSlotText(expected.codes.CodeText[0], "1234");
        expected.codes.FunctionType[1] = 'N';
        SetSlotText(expected.texts.CodeFunctionNames[1], "Duty");
        SetSlotText(expected.codes.RapidCallCodeText[0], "5000");
        expected.codes.RapidCallCodeAttribute[0] = 0x05;  // in use, primary frequency
        // Only the edited name's text, length and the positions that follow it moved.
        expected.texts.CodeFunctionNameLength = after.settings.texts.CodeFunctionNameLength;
        expected.texts.CodeFunctionNamePosition = after.settings.texts.CodeFunctionNamePosition;
        // Comparing the whole texts and codes groups, and then the three blocks, proves that
        // nothing outside the edits changed.
        QVERIFY(expected.texts == after.settings.texts);
        QVERIFY(expected.codes == after.settings.codes);
        QVERIFY(expected.texts.CodeFunctionNames == after.settings.texts.CodeFunctionNames);
        QVERIFY(expected.blockA == after.settings.blockA);
        QVERIFY(expected.blockB == after.settings.blockB);
        QVERIFY(expected.blockC == after.settings.blockC);
    }

    // Selecting the Code caption shows the RIC option page. Its combo offers 32 counts and starts
    // at 1, the number of codes in use. setCurrentIndex alone does not emit activated in Qt, so
    // the signal is emitted by hand as a user pick would. Choosing position 2 rebuilds the tree
    // with three RIC nodes under Code, and the left panel count stays 1.
    void theRicOptionRebuildsTheCodeNodes() {
        ConfigTreeWidget* tree = Tree();
        QVERIFY(tree->SelectNode(tree->TreeModel().FirstLevelIndex(kCaptionCode)));
        QCOMPARE(form_->CodeplugWindow(0)->VisiblePage(), PageKind::CodeOption);
        auto* count = Control<QComboBox>(PageKind::CodeOption, "cb_show_capcode_count");
        QCOMPARE(count->count(), 32);
        QCOMPARE(count->currentText(), QStringLiteral("1"));
        count->setCurrentIndex(2);
        emit count->activated(2);
        const ConfigTreeModel& model = Tree()->TreeModel();
        QCOMPARE(model.rowCount(model.FirstLevelIndex(kCaptionCode)), 3);
        QCOMPARE(form_->LeftPanel()->count(), 1);
    }
};

QTEST_MAIN(CodeInWindowTest)
#include "code_in_window_test.moc"
