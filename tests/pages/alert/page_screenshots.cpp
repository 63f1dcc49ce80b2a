// Writes a picture of the Alert, Password / OTA and Features pages in the program's main window
// for the documentation: q5_page_screenshots OUTPUT_FOLDER. Not a test.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include "model/codeplug.h"
#include "pages/register_pages.h"
#include "shell/config_tree_widget.h"
#include "shell/form_codeplug.h"
#include "shell/main_form.h"
#include "tests/shell/window_test_support.h"
#include "texts/lang_pack.h"
#include "texts/recording_code_message_sink.h"
#include "texts/recording_message_box_presenter.h"

using namespace q5;

// Returns 2 when the output folder argument is missing, 1 when any step fails, and 0 once all
// three pictures are written.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    // Language files are copied into a temporary folder so the program runs on its own copy.
    if (!test::CopyLanguageFiles(dir.path())) return 1;
    qelLangPack lang;
    lang.SetBaseFolders({dir.path()});
    RecordingCodeMessageSink messages;
    RecordingMessageBoxPresenter boxes;
    test::ScriptedFileChooser chooser;
    OpenCodeplugIdentity identity;
    PageRegistry pages;
    RegisterSettingPages(pages);
    // The services are gathered in one struct and handed to the main form.
    TMainForm::Services services{lang,  messages, boxes, chooser, identity,
                                 pages, nullptr,  {},    {},      {}};
    TMainForm form(services);
    // The lambda captures the local form by reference, so the registration must not outlast form.
    RegisterConfigTree([&form] { return form.Captions(); });
    if (!form.Start()) return 1;
    form.resize(1280, 860);
    form.show();
    // A default codeplug is written into the temporary folder and opened, so the pages have values
    // to show.
    form.OpenFiles({test::WriteDefaultCodeplug(dir.path(), QStringLiteral("Q5 Basic.cp"))});
    const std::pair<TreeCaption, const char*> shots[] = {
        {kCaptionAlert, "alert-page.png"},
        {kCaptionPasswordOta, "password-ota-page.png"},
        {kCaptionFeatures, "features-page.png"},
    };
    for (const auto& [caption, file] : shots) {
        // The tree is fetched again on each turn from the left panel's current widget, and a
        // missing tree ends the program with 1.
        auto* tree = qobject_cast<ConfigTreeWidget*>(
            form.LeftPanel()->widget(form.LeftPanel()->currentIndex()));
        if (!tree) return 1;
        if (!tree->SelectNode(tree->TreeModel().FirstLevelIndex(caption))) return 1;
        // Processing events lets the selected page appear before it is changed or grabbed.
        app.processEvents();
        // The factory default's out-of-range duration does not cover its interval: the page
        // would keep the tree on Alert.
        if (caption == kCaptionAlert) {
            QWidget* alert = form.CodeplugWindow(0)->Page(PageKind::Alert)->Widget();
            // Index 4 is picked so that the duration covers the interval and the next selection
            // may leave the Alert page.
            alert->findChild<QComboBox*>(QStringLiteral("cb_cpbUif_Out_Of_Range_Timeout"))
                ->setCurrentIndex(4);
        }
        // grab renders the whole main window into a pixmap, which is saved under the given file
        // name in the output folder.
        if (!form.grab().save(out.filePath(QString::fromLatin1(file)))) return 1;
    }
    // Clears the default tree registry before the form and the other locals are destroyed.
    TreeRegistry::Default() = nullptr;
    return 0;
}
