// The desktop program: one instance per user, one main window, the pager on the chosen port.

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QStorageInfo>

#include "link/read_backup.h"
#include "link/scramble_alphabet_setting.h"
#include "shell/config_tree_widget.h"
#include "shell/desktop_pager_link.h"
#include "shell/file_chooser.h"
#include "shell/main_form.h"
#include "shell/port_dialog.h"
#include "shell/port_setting.h"
#include "shell/save_frequency_check.h"
#include "shell/single_instance.h"
#include "shell/widget_message_box_presenter.h"
#include "texts/app_identity.h"
#include "texts/code_message_service.h"
#include "texts/lang_pack.h"

#ifdef Q5QEL_WITH_PAGES
#include "pages/register_pages.h"
#endif

// Each service is built before anything that holds a reference to it, and all of them live on
// main's stack until app.exec() returns, so the lambdas below can capture them by reference.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No application display name: on X11 Qt would append it to every window title.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/q5qel.png")));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Q5 pager programming"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Codeplug files to open"),
                                 QStringLiteral("[FILE.cp...]"));
    parser.process(app);
    // Paths are made absolute before they can be handed on, because the first instance may run in
    // another working folder.
    QStringList files;
    for (const QString& file : parser.positionalArguments())
        files << QFileInfo(file).absoluteFilePath();

    // A second start hands its files to the first and ends.
    q5::SingleInstance instance(QString::fromLatin1(q5::kInstanceKey));
    if (!instance.Claim(files)) return 0;

    q5::qelLangPack langPack;
    q5::WidgetMessageBoxPresenter boxes;
    q5::CodeMessageService messages(langPack, boxes);
    // The language pack and the message service depend on each other, so the pack gets its outputs
    // only after both exist.
    langPack.SetMessageOutputs(&boxes, &messages);

    q5::OpenCodeplugIdentity openIdentity;
    q5::DialogFileChooser chooser;
    q5::DesktopPagerLink link({openIdentity, messages, langPack, boxes});
    // The link starts on the port stored in the settings, before any window exists.
    link.SetSelectedPortName(q5::ReadCommPort());
    {
        // The settings object lives only inside this block and is destroyed once the setting is
        // applied.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromLatin1(q5::kSettingsOrganisation),
                           QString::fromLatin1(q5::kSettingsApplication));
        q5::ApplyScrambleAlphabetSetting(settings, true);
    }

    // The trailing empty member is filled in just below with the backup folder and the port
    // dialog; the last lambda reports the free bytes on the volume that holds a folder.
    q5::TMainForm::Services services{
        langPack,
        messages,
        boxes,
        chooser,
        openIdentity,
        q5::PageRegistry::Default(),
        &link,
        q5::CheckCodeplugFrequencies,
        [](const QString& folder) { return QStorageInfo(folder).bytesAvailable(); },
        {}};
    services.backupFolder = q5::ReadBackupFolder();
    // A new dialog is built and run modally on every call; choosing a port points the link at it
    // and closes whatever port the link holds open.
    services.showPortDialog = [&langPack, &link](QWidget* parent) {
        q5::TForm1::Services portServices{
            langPack, [&link] { return link.Inventory(); }, [] { return q5::ReadCommPort(); },
            [](const QString& port) { return q5::WriteCommPort(port); },
            [&link](const QString& port) {
                link.SetSelectedPortName(port);
                link.ClosePort();
            }};
        q5::TForm1 dialog(portServices, parent);
        dialog.exec();
    };
#ifdef Q5QEL_WITH_PAGES
    q5::RegisterSettingPages(q5::PageRegistry::Default());
#endif
    q5::TMainForm mainForm(services);
    // The link can only learn its main window once the form exists, so this comes after
    // construction.
    link.SetMainWindow(&mainForm);
    q5::RegisterConfigTree([&mainForm] { return mainForm.Captions(); });
    // If start-up fails, the program ends with 1 before any window is shown.
    if (!mainForm.Start()) return 1;
    mainForm.showMaximized();

    // The request arrives when a later start hands over its files. Only the minimized bit is
    // cleared, so a maximized window stays maximized; those files go through RequestOpenFiles,
    // unlike the start-up files, which use OpenFiles.
    QObject::connect(&instance, &q5::SingleInstance::activationRequested, &mainForm,
                     [&mainForm](const QStringList& requested) {
                         mainForm.setWindowState((mainForm.windowState() & ~Qt::WindowMinimized) |
                                                 Qt::WindowActive);
                         mainForm.show();
                         mainForm.raise();
                         mainForm.activateWindow();
                         if (!requested.isEmpty()) mainForm.RequestOpenFiles(requested);
                     });
    if (!files.isEmpty()) mainForm.OpenFiles(files);
    return app.exec();
}
