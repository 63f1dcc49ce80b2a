// The codeplug window's page life cycle, shared values, store-back and help panel, with small
// recording pages in place of the real ones.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "model/codeplug.h"
#include "shell/config_tree_widget.h"
#include "shell/form_codeplug.h"
#include "shell/main_form.h"
#include "tests/shell/window_test_support.h"
#include "texts/lang_pack.h"
#include "texts/recording_code_message_sink.h"
#include "texts/recording_message_box_presenter.h"

namespace q5 {
namespace {

// Shared by every RecordingPage of every window and cleared in init, so tests read the combined
// call order across pages. Entries read "<kind number>:<step>"; the expected lists assume General,
// Code and Alert give 0, 1 and 2.
std::vector<QString> journal;  // every page call, in order

// A page that records its calls, keeps one value ("NC" for the General page) and refuses to
// store while told to.
class RecordingPage final : public QWidget, public SettingPage {
  public:
    // The Tag properties 2, 3 and 4 feed the help panel. The help test shows a Tag of n bringing
    // up help title n-1, so the tagged label shows title 2 and the radio group shows title 3. The
    // untagged label has no Tag, so clicking it must leave the panel unchanged.
    RecordingPage(PageKind kind, CodeplugPageHost& host) : kind_(kind), host_(host) {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("ed_value"));
        edit->setProperty("Tag", 2);
        layout->addWidget(edit);
        tagged = new QLabel(QStringLiteral("tagged"));
        tagged->setObjectName(QStringLiteral("lb_tagged"));
        tagged->setProperty("Tag", 3);
        layout->addWidget(tagged);
        untagged = new QLabel(QStringLiteral("untagged"));
        untagged->setObjectName(QStringLiteral("lb_untagged"));
        layout->addWidget(untagged);
        radioGroup = new QGroupBox;
        radioGroup->setObjectName(QStringLiteral("rg_choice"));
        radioGroup->setProperty("Tag", 4);
        // The radio button sits inside the tagged group and has no Tag of its own, so its help
        // comes from the group.
        radio = new QRadioButton(QStringLiteral("one"), radioGroup);
        radio->setObjectName(QStringLiteral("rb_one"));
        layout->addWidget(radioGroup);
    }

    PageKind Kind() const override { return kind_; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings&) override { Log("take"); }
    // Copies the stored value into the edit and records the host's node text at that moment, so a
    // test can tell which node was current when the page was shown.
    void ShowValues() override {
        Log("show");
        edit->setText(QString::number(value));
        shownNode = host_.CurrentNodeText();
    }
    // While refuseWith is nonzero it is returned as the error and value is left alone, so the edit
    // and the stored value can differ. Otherwise the edit text is parsed with toInt (text that is
    // not a number gives 0) and 1 reports success.
    int StoreValues() override {
        Log("store");
        if (refuseWith != 0) return refuseWith;
        value = edit->text().toInt();
        return 1;
    }
    // This method is const, so it cannot call the non-const Log and builds its journal entry
    // directly.
    void GiveSettings(WorkingSettings&) const override { journal.push_back(Name() + ":give"); }
    void LoadCaptions(const QString& file) override {
        Log("captions");
        captionFile = file;
    }
    // Only the General page publishes, so codeCount always carries General's value. Example:
    // General stores 64, and the Code page then receives 64.
    void PublishShared(SharedValues& shared) const override {
        if (kind_ == PageKind::General) shared.codeCount = value;
    }
    // Copies only the fields flagged in handed. receivedCodeCount stays at -1 until a code count
    // has been handed over.
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override {
        if (Has(handed, SharedValue::CodeCount)) receivedCodeCount = shared.codeCount;
        if (Has(handed, SharedValue::FileNames)) receivedFileName = shared.fileNamePart;
    }

    QString Name() const { return QString::number(static_cast<int>(kind_)); }
    void Log(const char* what) { journal.push_back(Name() + QLatin1Char(':') + what); }

    PageKind kind_;
    CodeplugPageHost& host_;
    // The starting value 32 is what the creation test expects the Code page to receive from
    // General.
    int value = 32;
    // Zero means stores succeed; any other value is returned as the store error.
    int refuseWith = 0;
    int receivedCodeCount = -1;
    QString receivedFileName;
    QString captionFile;
    QString shownNode;
    QLineEdit* edit;
    QLabel* tagged;
    QLabel* untagged;
    QGroupBox* radioGroup;
    QRadioButton* radio;
};

}  // namespace

// init builds a fresh main form for each test slot and cleanup destroys it, so no window or page
// state carries from one test to the next.
class CodeplugWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<qelLangPack> lang_;
    RecordingCodeMessageSink messages_;
    RecordingMessageBoxPresenter boxes_;
    test::ScriptedFileChooser chooser_;
    OpenCodeplugIdentity identity_;
    PageRegistry pages_;
    std::unique_ptr<TMainForm> form_;
    std::map<std::pair<TFormCodeplug*, PageKind>, RecordingPage*> built_;
    QString fileA_, fileB_;

    // Windows are counted in the order OpenFiles was given: with {fileA_, fileB_}, window 1 is
    // fileB_.
    TFormCodeplug* Window(int index) { return form_->CodeplugWindow(index); }
    // Gives nullptr for a kind with no built page, because Page then returns nullptr.
    RecordingPage* PageOf(TFormCodeplug* window, PageKind kind) {
        return dynamic_cast<RecordingPage*>(window->Page(kind));
    }
    QLineEdit* HelpTitle(TFormCodeplug* window) {
        return window->findChild<QLineEdit*>(QStringLiteral("HelpTitle"));
    }

  private slots:
    // Only General, Code and Alert get a page factory, so every other kind stays unbuilt. The
    // language files are copied into a fresh temporary folder each time, and both codeplug files
    // are written there after the form has started.
    void init() {
        journal.clear();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(test::CopyLanguageFiles(dir_->path()));
        lang_ = std::make_unique<qelLangPack>();
        lang_->SetBaseFolders({dir_->path()});
        messages_ = {};
        identity_.Clear();
        pages_.Clear();
        for (PageKind kind : {PageKind::General, PageKind::Code, PageKind::Alert}) {
            pages_.Register(kind, [kind](CodeplugPageHost& host, QWidget*) {
                return std::make_unique<RecordingPage>(kind, host);
            });
        }
        TMainForm::Services services{*lang_, messages_, boxes_, chooser_, identity_,
                                     pages_, nullptr,   {},     {},       {}};
        form_ = std::make_unique<TMainForm>(services);
        QVERIFY(form_->Start());
        form_->show();
        fileA_ = test::WriteDefaultCodeplug(dir_->path(), QStringLiteral("a.cp"));
        fileB_ = test::WriteDefaultCodeplug(dir_->path(), QStringLiteral("b.cp"));
    }

    // The sink is set to answer Yes before the form is destroyed, so any question it is asked
    // while the windows close gets that answer.
    void cleanup() {
        messages_.presetAnswer = kButtonYes;
        form_.reset();
    }

    // Opening one file should run take, show and captions once per page. Each step runs across all
    // three pages before the next step begins.
    void creationRunsEveryStepOnceInOrder() {
        form_->OpenFiles({fileA_});
        TFormCodeplug* window = Window(0);
        // Take (General, Code, Alert in their creation order), then show and captions.
        const std::vector<QString> expected{"0:take",     "1:take",     "2:take",
                                            "0:show",     "1:show",     "2:show",
                                            "0:captions", "1:captions", "2:captions"};
        // Reading back what the pages hold (to tell later edits) is no step of creation.
        std::vector<QString> steps;
        // Give entries are filtered out rather than counted, so the check does not depend on how
        // often pages are read back.
        for (const QString& entry : journal)
            if (!entry.endsWith(QLatin1String(":give"))) steps.push_back(entry);
        QCOMPARE(steps, expected);
        QCOMPARE(PageOf(window, PageKind::General)->captionFile, QStringLiteral("general.l"));
        QCOMPARE(PageOf(window, PageKind::Code)->receivedCodeCount, 32);
        // The General page receives the file name part of the opened file, "a.cp".
        QCOMPARE(PageOf(window, PageKind::General)->receivedFileName, QStringLiteral("a.cp"));
        QCOMPARE(window->VisiblePage(), PageKind::General);
        QVERIFY(window->Page(PageKind::Folder) == nullptr);  // not built: an empty page
    }

    // StoreCurrentPage stores the visible page, General by default. It then publishes the shared
    // values to the other pages, so Code sees 64 and the window's own Shared() holds it too.
    void storeHandsTheGeneralPageValuesToTheirReceivers() {
        form_->OpenFiles({fileA_});
        TFormCodeplug* window = Window(0);
        PageOf(window, PageKind::General)->edit->setText(QStringLiteral("64"));
        QCOMPARE(window->StoreCurrentPage(), 1);
        QCOMPARE(PageOf(window, PageKind::Code)->receivedCodeCount, 64);
        QCOMPARE(window->Shared().codeCount, 64);
    }

    // A refused store returns the page's error code. The page keeps its old stored value (32) and
    // the unstored edit text (99).
    void aFailingStoreKeepsThePageAndItsValues() {
        form_->OpenFiles({fileA_, fileB_});
        TFormCodeplug* window = Window(1);
        window->ShowPageFromNode(PageKind::Alert, QStringLiteral("Alert"));
        RecordingPage* alert = PageOf(window, PageKind::Alert);
        alert->edit->setText(QStringLiteral("99"));
        alert->refuseWith = kErrPageValue;
        QCOMPARE(window->StoreCurrentPage(), kErrPageValue);
        QCOMPARE(alert->value, 32);
        QCOMPARE(alert->edit->text(), QStringLiteral("99"));

        // The left tabs refuse to change while the page cannot be stored.
        form_->LeftPanel()->setCurrentIndex(0);
        // Switching to window 0 through the left tabs tries to store window 1's page first; the
        // refusal puts the tab back at index 1.
        QCOMPARE(form_->LeftPanel()->currentIndex(), 1);
        QCOMPARE(form_->ActiveCodeplugWindow(), window);
        QCOMPARE(messages_.shown.back().code, kErrPageValue);

        // Once the refusal is lifted, the same switch stores the pending 99 and activates window
        // 0.
        alert->refuseWith = 0;
        form_->LeftPanel()->setCurrentIndex(0);
        QCOMPARE(form_->ActiveCodeplugWindow(), Window(0));
        QCOMPARE(alert->value, 99);
    }

    // Runs with a real configuration tree in the left panel, so node selection goes through the
    // tree widget rather than direct calls.
    void aFailingStoreKeepsTheTreeOnItsNode() {
        RegisterConfigTree([] { return TreeCaptions::Defaults(); });
        form_->OpenFiles({fileA_});
        // The tree factory is cleared right after the window opens, so only this test's window
        // gets a tree.
        TreeRegistry::Default() = nullptr;
        auto* tree = qobject_cast<ConfigTreeWidget*>(form_->LeftPanel()->widget(0));
        QVERIFY(tree != nullptr);
        TFormCodeplug* window = Window(0);
        const QModelIndex alert = tree->TreeModel().FirstLevelIndex(kCaptionAlert);
        const QModelIndex general = tree->TreeModel().FirstLevelIndex(kCaptionGeneral);
        QVERIFY(tree->SelectNode(alert));
        QCOMPARE(window->VisiblePage(), PageKind::Alert);
        QCOMPARE(window->CurrentNodeText(), QStringLiteral("Alert"));

        PageOf(window, PageKind::Alert)->refuseWith = kErrPageValue;
        messages_.shown.clear();
        // SelectNode returns false when the visible page refuses to store. The tree stays on the
        // Alert node, the Alert page stays visible, and the error reaches the message sink.
        QVERIFY(!tree->SelectNode(general));
        QCOMPARE(tree->currentIndex(), alert);
        QCOMPARE(window->VisiblePage(), PageKind::Alert);
        QVERIFY(!messages_.shown.empty());
        QCOMPARE(messages_.shown.back().code, kErrPageValue);

        PageOf(window, PageKind::Alert)->refuseWith = 0;
        QVERIFY(tree->SelectNode(general));
        QCOMPARE(window->VisiblePage(), PageKind::General);
    }

    // Each window keeps its own node text and page values, and switching windows stores the page
    // of the window being left.
    void eachWindowKeepsItsOwnNodeAndValues() {
        form_->OpenFiles({fileA_, fileB_});
        Window(1)->ShowPageFromNode(PageKind::Alert, QStringLiteral("Alert"));
        PageOf(Window(1), PageKind::Alert)->edit->setText(QStringLiteral("7"));
        form_->LeftPanel()->setCurrentIndex(0);
        // Window 0 never had a node selected and reports "GENERAL". Window 1 reports the "Alert"
        // node it was shown from.
        QCOMPARE(form_->CurrentNodeText(), QStringLiteral("GENERAL"));
        QCOMPARE(PageOf(Window(1), PageKind::Alert)->value, 7);  // stored on deactivation
        QCOMPARE(PageOf(Window(0), PageKind::Alert)->value, 32);
        form_->LeftPanel()->setCurrentIndex(1);
        QCOMPARE(form_->CurrentNodeText(), QStringLiteral("Alert"));
        QCOMPARE(form_->CurrentCodeplugName(), fileB_);
    }

    // PrepareForOutput asks each built page for its settings in creation order; journal is cleared
    // first so the give calls made while opening are not counted.
    void outputGivesEveryPageBackInOrder() {
        form_->OpenFiles({fileA_});
        journal.clear();
        Window(0)->PrepareForOutput();
        QCOMPARE(journal, (std::vector<QString>{"0:give", "1:give", "2:give"}));
    }

    void helpFollowsTheControlUnderTheMouse() {
        form_->OpenFiles({fileA_});
        TFormCodeplug* window = Window(0);
        RecordingPage* general = PageOf(window, PageKind::General);
        // The help texts are loaded here, so entry3 holds a real, non-empty title to compare
        // against.
        lang_->LoadHelp(QStringLiteral("general_hlp.l"), kLanguageEnglish);
        const QString entry3 = lang_->HelpTitle(2);
        QVERIFY(!entry3.isEmpty());

        QTest::mouseClick(general->tagged, Qt::LeftButton);
        QCOMPARE(HelpTitle(window)->text(), entry3);
        QTest::mouseClick(general->untagged, Qt::LeftButton);
        QCOMPARE(HelpTitle(window)->text(), entry3);  // no Tag: the panel stays as it was

        // ClearHelpPanel empties the title, so the following radio click is seen to have no
        // effect.
        window->ClearHelpPanel();
        QVERIFY(HelpTitle(window)->text().isEmpty());
        // A radio group answers only after a tree selection.
        QTest::mouseClick(general->radio, Qt::LeftButton);
        QVERIFY(HelpTitle(window)->text().isEmpty());
        // ShowPageFromNode counts as the tree selection that lets the radio group answer.
        window->ShowPageFromNode(PageKind::General, QStringLiteral("General"));
        QTest::mouseClick(general->radio, Qt::LeftButton);
        QCOMPARE(HelpTitle(window)->text(), lang_->HelpTitle(3));
    }
};

// QTest::qExec runs every private slot of the test object, calling init before each one and
// cleanup after it, and returns the number of failures.
int RunCodeplugWindowTests(int argc, char** argv) {
    CodeplugWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace q5

#include "codeplug_window_test.moc"
