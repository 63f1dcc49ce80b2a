// Writes pictures of the logo converter (after a conversion) and the user guide writer for the
// documentation: q5_tool_screenshots OUTPUT_FOLDER. Not a test.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include "texts/recording_message_box_presenter.h"
#include "tools/guide/guide_loader.h"
#include "tools/guide/tform2.h"
#include "tools/logo/tform3.h"

using namespace q5;

namespace {

// Answers OK to every code without showing a box, so no dialog blocks the pictures.
class SilentSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int, MessageStyle) override { return kButtonOk; }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Exactly one argument, the output folder, is accepted. A wrong count returns 2, and any
    // failed save or open below returns 1.
    if (argc != 2) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    SilentSink messages;

    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(250, 240, 120));
    {
        QPainter painter(&picture);
        painter.setBrush(QColor(20, 40, 120));
        painter.drawEllipse(QRect(50, 10, 100, 80));
        painter.fillRect(90, 30, 20, 40, Qt::white);
    }
    const QString picturePath = dir.filePath(QStringLiteral("logo.png"));
    if (!picture.save(picturePath)) return 1;
    // The chooser is never used here; OpenPicture converts the painted file directly.
    TForm3 logo(messages, [](QWidget*) { return QString(); });
    logo.show();
    if (!logo.OpenPicture(picturePath)) return 1;
    // Pending events are processed so the window is laid out and painted before grab().
    app.processEvents();
    if (!logo.grab().save(out.filePath(QStringLiteral("logo-converter.png")))) return 1;

    RecordingMessageBoxPresenter boxes;
    ProgramGuide().EnglishGuidePath = QStringLiteral("/home/dealer/guides/Q5 guide EN.s2");
    ProgramGuide().GermanGuidePath = QStringLiteral("/home/dealer/guides/Q5 guide DE.s2");
    // Only the presenter, sink and a character set of 1 are given; the other services are left
    // default-constructed.
    TForm2 guide({boxes, messages, [] { return 1; }});
    guide.show();
    app.processEvents();
    if (!guide.grab().save(out.filePath(QStringLiteral("user-guide-writer.png")))) return 1;
    return 0;
}
