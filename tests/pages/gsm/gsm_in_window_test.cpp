/*
 * Drives the GSM and Canned message pages through the real main form and configuration tree rather
 * than a bare frame. `init` starts the program before each test and `cleanup` stops it, so no
 * window or codeplug carries over. Selecting a tree node leaves the visible page, which runs that
 * page's store. A failing store keeps the page visible and shows its code through the recorded
 * message presenter. Saving goes through `SaveAs` with a queued file-chooser answer, and the file
 * is then loaded directly to check what was written.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "pages/canned/frame_canned_msg.h"
#include "pages/gsm/frame_gsm.h"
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

// The GSM and Canned message pages inside the program's windows, on a GSM codeplug.
class GsmInWindowTest : public QObject, protected test::ProgramWindow {
    Q_OBJECT

    void Open(std::uint8_t productionType) {
        // An empty result from `OpenDefault` means no codeplug window was opened for this
        // production type.
        PagerIdentity identity;
        identity.productionType = productionType;
        QVERIFY(!OpenDefault(identity).isEmpty());
    }
    template <typename T>
    static T* Find(QWidget* page, const char* name) {
        T* child = page->findChild<T*>(QLatin1String(name));
        if (!child) qWarning("missing control %s", name);
        return child;
    }
    static void Type(QWidget* page, const char* name, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(page, name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

  private slots:
    void init() { QVERIFY(StartProgram()); }

    void cleanup() { StopProgram(); }

    // A pager of production type 0xA gets neither a GSM node nor a Canned message node in the
    // tree.
    void onlyAGsmPagerHasTheNodes() {
        Open(0xA);
        const ConfigTreeModel& model = Tree()->TreeModel();
        QVERIFY(!model.FirstLevelIndex(kCaptionGsm).isValid());
        QVERIFY(!model.FirstLevelIndex(kCaptionCannedMessage).isValid());
    }

    void editsOnBothPagesSurviveSaveAs() {
        Open(0xC);
        // The GSM pager's codeplug opens as the first codeplug window.
        TFormCodeplug* window = form_->CodeplugWindow(0);
        ConfigTreeWidget* tree = Tree();
        const ConfigTreeModel& model = tree->TreeModel();
        const QModelIndex gsmNode = model.FirstLevelIndex(kCaptionGsm);
        const QModelIndex cannedNode = model.FirstLevelIndex(kCaptionCannedMessage);
        const QModelIndex generalNode = model.FirstLevelIndex(kCaptionGeneral);
        QVERIFY(gsmNode.isValid() && cannedNode.isValid());

        QVERIFY(tree->SelectNode(gsmNode));
        QCOMPARE(window->VisiblePage(), PageKind::Gsm);
        QWidget* gsm = window->Page(PageKind::Gsm)->Widget();
        // Nothing entered yet: the page refuses to be left without a pager ID.
        Type(gsm, "ed_GSM_CAN_Message_Content_01", QStringLiteral("Yes"));
        // Clears the recorded messages so `back()` is the one raised by this failed leave.
        messages_.shown.clear();
        // `SelectNode` returns false when the page refuses to be left: the store fails with -86,
        // the GSM page stays visible and the code is shown.
        QVERIFY(!tree->SelectNode(cannedNode));
        QCOMPARE(window->VisiblePage(), PageKind::Gsm);
        QVERIFY(!messages_.shown.empty());
        QCOMPARE(messages_.shown.back().code, -86);

        // A pager ID and a four-digit PIN let the store pass, so the tree can move to the Canned
        // page. "42" is saved padded to "0000042".
        Type(gsm, "ed_cpbGsc_Msg_PagerID", QStringLiteral("42"));
        Type(gsm, "ed_cpbGsc_Pin_Code", QStringLiteral("0000"));
        Type(gsm, "ed_cpwFma_Customer_ACK_Leading_Code1", QStringLiteral("AK"));
        QVERIFY(tree->SelectNode(cannedNode));
        QCOMPARE(window->VisiblePage(), PageKind::CannedMessage);

        QWidget* canned = window->Page(PageKind::CannedMessage)->Widget();
        auto* grid = Find<QTableWidget>(canned, "TntStringGrid1");
        // The text typed into grid row 2 is read back from `CannedMessages[1]`, with the canned
        // message count then 1.
        grid->item(2, 1)->setText(QStringLiteral("Call back"));
        // Leaving the Canned page runs its store, so its grid edit is kept before saving.
        QVERIFY(tree->SelectNode(generalNode));
        // The next store hands the ACK leading codes to the Folder page.
        QCOMPARE(window->Shared().ackLeadingCodes[0], QStringLiteral("AK"));

        const QString target = QDir(dir_->path()).filePath(QStringLiteral("saved.cp"));
        // Queues the file name the chooser returns, so `SaveAs` writes to the temporary folder
        // without a dialog.
        chooser_.saveAnswers = {target};
        form_->SaveAs();
        Codeplug reloaded;
        OpenCodeplugIdentity identity;
        RecordingCodeMessageSink sink;
        QCOMPARE(LoadCodeplugFile(reloaded, identity, target.toStdString(), sink), 1);
        const BlockCSettings& c = reloaded.settings.blockC;
        QCOMPARE(QString::fromLatin1(c.cpbGsc_Msg_PagerID.data()), QStringLiteral("0000042"));
        QCOMPARE(QString::fromLatin1(c.cpbGsc_Pin_Code.data()), QStringLiteral("0000"));
        QCOMPARE(QString::fromLatin1(c.cpwFma_Customer_ACK_Leading_Code[0].data()),
                 QStringLiteral("AK"));
        QCOMPARE(QString::fromLatin1(reinterpret_cast<const char*>(c.gsmCanMessages[0].data())),
                 QStringLiteral("Yes"));
        const TextSettings& t = reloaded.settings.texts;
        QCOMPARE(t.CannedMessageCount, std::uint16_t{1});
        QCOMPARE(QString::fromLatin1(t.CannedMessages[1].data()), QStringLiteral("Call back"));
    }
};

QTEST_MAIN(GsmInWindowTest)
#include "gsm_in_window_test.moc"
