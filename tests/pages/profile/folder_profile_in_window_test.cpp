/*
 * Qt Test cases run on the whole program in its own windows through test::ProgramWindow; init
 * starts the program and opens the default codeplug, and cleanup stops it. Each case moves through
 * the configuration tree by caption and edits page controls by object name. It then checks the
 * visible page, the rows under Profile, the recorded message codes, or a file written by SaveAs
 * and decoded back.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "pages/folder/frame_folder.h"
#include "pages/profile/frame_profile.h"
#include "pages/profile_option/frame_profile_enable.h"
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

// The Folder, Profile and Profile option pages with the tree in the program's own windows.
class FolderProfileInWindowTest : public QObject, protected test::ProgramWindow {
    Q_OBJECT

    template <typename T>
    T* PageOf(PageKind kind) {
        // Gives null when the page for kind is not a T.
        return dynamic_cast<T*>(Window()->Page(kind));
    }
    template <typename T>
    static T* Find(QWidget* page, const QString& name) {
        T* child = page->findChild<T*>(name);
        if (!child) qWarning("missing control %s", qPrintable(name));
        return child;
    }
    // Counts the rows under the Profile node, one per enabled profile: 1 on the default, then 5 or
    // 3 after the choices below.
    int ProfileNodes() {
        const ConfigTreeModel& model = Tree()->TreeModel();
        return model.rowCount(model.FirstLevelIndex(kCaptionProfile));
    }
    WorkingSettings Decoded(const QString& path) {
        Codeplug codeplug;
        OpenCodeplugIdentity identity;
        RecordingCodeMessageSink sink;
        // A file that fails to load gives default-built settings, so the later comparisons fail.
        if (LoadCodeplugFile(codeplug, identity, path.toStdString(), sink) != 1) return {};
        return codeplug.settings;
    }
    QString SaveAs(const QString& name) {
        const QString path = QDir(dir_->path()).filePath(name);
        // The chooser answers the save dialog with this path. The path is returned even when the
        // save is refused, so callers check whether the file exists.
        chooser_.saveAnswers = {path};
        form_->SaveAs();
        return path;
    }

  private slots:
    void init() {
        QVERIFY(StartProgram());
        QVERIFY(!OpenDefault().isEmpty());
    }

    void cleanup() { StopProgram(); }

    // Leading code 2 switched on with "Q " is refused with -101. Leaving Folder for Alert fails
    // and keeps the Folder page shown, and SaveAs writes no file and shows that message only once.
    void aBadLeadingCodeKeepsTheTreeOnFolderAndStopsSaveAs() {
        QCOMPARE(ProfileNodes(), 1);
        QVERIFY(Select(kCaptionFolder));
        QCOMPARE(Window()->VisiblePage(), PageKind::Folder);
        auto* folder = PageOf<TFrameFolder>(PageKind::Folder);
        QVERIFY(folder);
        auto* box = Find<QCheckBox>(folder, QStringLiteral("ck_cpbPsd_Dynamic_Folder_Leadcode2"));
        box->click();
        Find<QLineEdit>(folder, QStringLiteral("ed_cpbPsd_Dynamic_Folder_Leadcode2"))
            ->setText(QStringLiteral("Q "));

        messages_.shown.clear();
        QVERIFY(!Select(kCaptionAlert));
        QCOMPARE(Window()->VisiblePage(), PageKind::Folder);
        QCOMPARE(messages_.shown.back().code, -101);

        messages_.shown.clear();
        const QString path = SaveAs(QStringLiteral("refused.cp"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(messages_.shown.size(), std::size_t{1});
        QCOMPARE(messages_.shown.back().code, -101);
    }

    void aProfileCountChoiceRebuildsTheTreeAndAResetReachesTheOptionPage() {
        QVERIFY(Select(kCaptionProfile));
        QCOMPARE(Window()->VisiblePage(), PageKind::ProfileOption);
        auto* option = PageOf<TFrameProfileEnable>(PageKind::ProfileOption);
        auto* count = Find<QComboBox>(option, QStringLiteral("cb_cplPsd_Profile_Enable"));
        count->setCurrentIndex(4);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is sent by hand; index 4 picks five profiles.
        emit count->activated(4);
        QCOMPARE(ProfileNodes(), 5);

        // The General page resets the count for a Basic Lite pager and rebuilds the tree.
        auto* general = Window()->Page(PageKind::General)->Widget();
        // Choosing index 1 drops the tree to one profile, and the option page's rules follow.
        auto* type = Find<QComboBox>(general, QStringLiteral("cb_cpb_Production_Type"));
        type->setCurrentIndex(1);
        emit type->activated(1);
        QCOMPARE(ProfileNodes(), 1);
        QCOMPARE(option->Rules().ProfileCount(), 1);
    }

    // Each edit maps to one expected field. Leading code 4 is bytes 6 and 7 of the array, two
    // bytes per code, and folder 6 is bit 5 of the enable word. Prompt 4 is FolderNames[3], three
    // profiles make the mask 0x7, and profile index 1 is the second profile, shown as P2. The
    // whole-block compares then show that nothing else moved.
    void saveAsChangesExactlyTheEditedFields() {
        const WorkingSettings before = Decoded(SaveAs(QStringLiteral("before.cp")));

        QVERIFY(Select(kCaptionFolder));
        auto* folder = PageOf<TFrameFolder>(PageKind::Folder);
        Find<QCheckBox>(folder, QStringLiteral("ck_cpbPsd_Dynamic_Folder_Leadcode4"))->click();
        Find<QLineEdit>(folder, QStringLiteral("ed_cpbPsd_Dynamic_Folder_Leadcode4"))
            ->setText(QStringLiteral("Zx"));
        Find<QLineEdit>(folder, QStringLiteral("ed_folderPrompt4"))
            ->setText(QStringLiteral("Alarms"));
        Find<QCheckBox>(folder, QStringLiteral("ck_cplPsd_Folder_Enable6"))->click();

        QVERIFY(Select(kCaptionProfile));
        auto* option = PageOf<TFrameProfileEnable>(PageKind::ProfileOption);
        auto* count = Find<QComboBox>(option, QStringLiteral("cb_cplPsd_Profile_Enable"));
        count->setCurrentIndex(2);
        emit count->activated(2);
        QCOMPARE(ProfileNodes(), 3);

        QVERIFY(Tree()->SelectNode(Tree()->TreeModel().ProfileIndex(1)));
        QCOMPARE(Window()->VisiblePage(), PageKind::Profile);
        auto* profile = PageOf<TFrameProfile>(PageKind::Profile);
        Find<QLineEdit>(profile, QStringLiteral("ed_profilePrompt"))
            ->setText(QStringLiteral("Evening"));
        // Leaving the profile page stores its prompt, which the tree then shows in the node's
        // text.
        QVERIFY(Select(kCaptionGeneral));
        QCOMPARE(Tree()->TreeModel().NodeText(Tree()->TreeModel().ProfileIndex(1)),
                 QStringLiteral("P2 - Evening"));

        messages_.shown.clear();
        const WorkingSettings after = Decoded(SaveAs(QStringLiteral("after.cp")));
        QVERIFY(messages_.shown.empty());

        WorkingSettings expected = before;
        expected.blockB.cpbPsd_Dynamic_Folder_Leadcode[6] = 'Z';
        expected.blockB.cpbPsd_Dynamic_Folder_Leadcode[7] = 'x';
        expected.blockB.cplPsd_Folder_Enable |= 1u << 5;
        SetSlotText(expected.texts.FolderNames[3], "Alarms");
        expected.blockB.cplPsd_Profile_Enable = 0x7;
        SetSlotText(expected.texts.ProfilePrompt[1], "Evening");
        QCOMPARE(after.blockB.cpbPsd_Dynamic_Folder_Leadcode,
                 expected.blockB.cpbPsd_Dynamic_Folder_Leadcode);
        QCOMPARE(after.blockB.cplPsd_Folder_Enable, expected.blockB.cplPsd_Folder_Enable);
        QCOMPARE(after.blockB.cplPsd_Profile_Enable, expected.blockB.cplPsd_Profile_Enable);
        QCOMPARE(after.texts.FolderNames, expected.texts.FolderNames);
        QCOMPARE(after.texts.ProfilePrompt, expected.texts.ProfilePrompt);
        QVERIFY(after.blockA == expected.blockA);
        QVERIFY(after.codes == expected.codes);
        QVERIFY(after.blockB == expected.blockB);
        QVERIFY(after.blockC == expected.blockC);
    }
};

QTEST_MAIN(FolderProfileInWindowTest)
#include "folder_profile_in_window_test.moc"
