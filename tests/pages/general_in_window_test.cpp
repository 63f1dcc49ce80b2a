/*
 * Runs the General page inside the program's real windows. init starts the program and opens the
 * default codeplug, and cleanup stops it. Each test reaches the page, the configuration tree and
 * the recorded messages through ProgramWindow.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "model/codeplug.h"
#include "pages/general/frame_general.h"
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

// The General page and the tree in the program's own windows.
class GeneralInWindowTest : public QObject, protected test::ProgramWindow {
    Q_OBJECT

    TFrameGeneral* General(TFormCodeplug* window) {
        // Yields null when the General page is not a TFrameGeneral, which the first test checks.
        return dynamic_cast<TFrameGeneral*>(window->Page(PageKind::General));
    }

  private slots:
    void init() {
        QVERIFY(StartProgram());
        QVERIFY(!OpenDefault().isEmpty());
    }

    void cleanup() { StopProgram(); }

    // A primary frequency 2 MHz above the band's manufacturing high value makes selecting the
    // Alert node fail. The tree and the visible page stay on General, and message -19 is shown.
    // The band's middle value is then accepted, and PrepareForOutput writes it to the document in
    // hertz.
    void anOutOfBandFrequencyKeepsTheTreeOnGeneral() {
        TFormCodeplug* window = form_->CodeplugWindow(0);
        TFrameGeneral* general = General(window);
        QVERIFY(general);
        ConfigTreeWidget* tree = Tree();
        QVERIFY(tree);
        const QModelIndex generalNode = tree->TreeModel().FirstLevelIndex(kCaptionGeneral);
        const QModelIndex alertNode = tree->TreeModel().FirstLevelIndex(kCaptionAlert);
        QVERIFY(tree->SelectNode(generalNode));
        QCOMPARE(window->VisiblePage(), PageKind::General);

        const int band = general->Rules().Values().band;
        const BandFrequencies& mfg = ManufacturingFrequencies(band);
        auto* primary = general->findChild<QLineEdit*>(QStringLiteral("ed_frequency"));
        primary->setText(QString::fromStdString(FormatFrequency(mfg.high + 2000000)));
        // Cleared so the check below sees only messages caused by the refused selection.
        messages_.shown.clear();
        QVERIFY(!tree->SelectNode(alertNode));
        QCOMPARE(tree->currentIndex(), generalNode);
        QCOMPARE(window->VisiblePage(), PageKind::General);
        QVERIFY(!messages_.shown.empty());
        QCOMPARE(messages_.shown.back().code, -19);

        primary->setText(QString::fromStdString(FormatFrequency(mfg.middle)));
        QVERIFY(tree->SelectNode(alertNode));
        window->PrepareForOutput();
        QCOMPARE(window->Document().settings.blockA.frequency, mfg.middle);
    }

    // Choosing pager type position 3 and emitting activated, as a user choice would, rebuilds the
    // tree with 128 rows under the code node. The left panel still holds one entry.
    void aNewPagerTypeRebuildsTheTree() {
        TFormCodeplug* window = form_->CodeplugWindow(0);
        auto* pagerType =
            General(window)->findChild<QComboBox*>(QStringLiteral("cb_cpbQel_Capcode_Num_Index"));
        QVERIFY(pagerType);
        pagerType->setCurrentIndex(3);
        emit pagerType->activated(3);
        ConfigTreeWidget* tree = Tree();
        QVERIFY(tree);
        const ConfigTreeModel& model = tree->TreeModel();
        QCOMPARE(model.rowCount(model.FirstLevelIndex(kCaptionCode)), 128);
        QCOMPARE(form_->LeftPanel()->count(), 1);
    }
};

QTEST_MAIN(GeneralInWindowTest)
#include "general_in_window_test.moc"
