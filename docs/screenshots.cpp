// Draws the manual's pictures of the port dialog and the password window, with the program's
// own dialogs and English texts, without a display:
//   q5qel-manual-screenshots OUT_FOLDER
// Run by hand (target q5qel-manual-screenshots) when the dialogs change.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

#include "shell/port_dialog.h"
#include "shell/security_dialog.h"
#include "texts/lang_pack.h"
#include "texts/recording_message_box_presenter.h"

namespace {

bool Save(QWidget& window, const QString& path) {
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    window.hide();
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: q5qel-manual-screenshots OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    q5::qelLangPack lang;

    // A PC with a built-in serial port and a Q5 pager on USB.
    q5::TForm1::Services services{
        lang,
        [] {
            return std::optional(std::vector<q5::SerialPortEntry>{
                {"/dev/ttyS0", "/dev/ttyS0", ""},
                {"/dev/ttyACM0", "Q5 Pager (/dev/ttyACM0)", "USB\\VID_0000&PID_1011"}});
        },
        [] { return QStringLiteral("/dev/ttyACM0"); }, [](const QString& port) { return port; },
        nullptr};
    q5::TForm1 ports(services);
    ports.resize(420, 300);

    q5::RecordingMessageBoxPresenter boxes;
    q5::TFmSecurity password(lang, boxes, false);
    password.findChild<QLineEdit*>(QStringLiteral("ed_enter_pwd"))
        ->setText(QStringLiteral("ABC12"));

    const bool ok = Save(ports, out.filePath(QStringLiteral("port-dialog.png"))) &&
                    Save(password, out.filePath(QStringLiteral("password-dialog.png")));
    return ok ? 0 : 1;
}
