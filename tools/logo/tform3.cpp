/*
 * Dialog that lets the user choose a picture, shows it beside its converted black-and-white form
 * and, on "Converter to pager", packs the converted BMP into the program-wide pending logo. Open
 * asks the chooser for a path and passes it to OpenPicture, which converts the picture, fills both
 * previews, writes the preview file, keeps the result in converted_ and only then enables the
 * pager button. ConvertToPager packs converted_.bmp into ProgramLogo() and sets its pending flag
 * only when packing returns 1. Each showing clears the chosen picture and the pending flag, so a
 * pending logo comes only from a conversion done during that showing.
 */
#include "tools/logo/tform3.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace q5 {
namespace {

constexpr int kPreviewSide = 92;

// Builds one pattern per readable format, e.g. "png" gives "*.png", joined with spaces into a
// "Pictures" filter followed by an all-files entry.
QString PictureFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Pictures (%1);;All files (*)").arg(patterns.join(u' '));
}

QString DialogPictureChooser(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), PictureFilter());
}

QLabel* Preview(const char* name) {
    auto* preview = new QLabel;
    preview->setObjectName(QString::fromLatin1(name));
    preview->setFixedSize(kPreviewSide, kPreviewSide);
    preview->setFrameShape(QFrame::Box);
    preview->setScaledContents(true);  // stretch the picture to the frame
    return preview;
}

}  // namespace

TForm3::TForm3(CodeMessageSink& messages, PictureChooser choosePicture, QWidget* parent)
    : QDialog(parent),
      messages_(messages),
      choosePicture_(choosePicture ? std::move(choosePicture) : DialogPictureChooser) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Power On Logo Converter"));

    auto* group = new QGroupBox(QStringLiteral("Power On Logo Tools"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Bitmap File:")), 0, 0);
    path_ = new QLineEdit;
    path_->setObjectName(QStringLiteral("ed_archPath1"));
    path_->setMinimumWidth(280);
    grid->addWidget(path_, 0, 1);
    auto* open = new QPushButton(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("TntBitBtn2"));
    grid->addWidget(open, 0, 2);

    auto* info =
        new QLabel(QStringLiteral("[ Picture Information ]\nPixel Size : 64 x 64\n"
                                  "Color : 8 bits"));
    fileName_ = new QLabel;
    fileName_->setObjectName(QStringLiteral("TntLabel6"));
    auto* infoColumn = new QVBoxLayout;
    infoColumn->addWidget(info);
    infoColumn->addWidget(fileName_);
    infoColumn->addStretch();

    chosenPreview_ = Preview("Image1");
    convertedPreview_ = Preview("Image3");
    auto* convertedColumn = new QVBoxLayout;
    convertedColumn->addWidget(new QLabel(QStringLiteral("Logo Pre-view")));
    convertedColumn->addWidget(convertedPreview_);
    auto* pictures = new QHBoxLayout;
    pictures->addLayout(infoColumn);
    pictures->addWidget(chosenPreview_);
    pictures->addLayout(convertedColumn);
    grid->addLayout(pictures, 1, 0, 1, 3);

    toPager_ = new QPushButton(QStringLiteral("Converter to pager"));
    toPager_->setObjectName(QStringLiteral("TntBitBtn1"));
    toPager_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("BitBtn1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(toPager_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    connect(open, &QPushButton::clicked, this, &TForm3::Open);
    connect(toPager_, &QPushButton::clicked, this, &TForm3::ConvertToPager);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A typed path is taken as the chosen picture; it is not converted.
    connect(path_, &QLineEdit::editingFinished, this, [this] { chosenPicture_ = path_->text(); });
}

void TForm3::showEvent(QShowEvent* event) {
    chosenPicture_.clear();
    // Showing the dialog drops any logo left pending from an earlier showing, so leaving with
    // Cancel now writes no logo.
    ProgramLogo().LogoPending = false;
    QDialog::showEvent(event);
}

void TForm3::Open() {
    // The choice is cleared and the pager button disabled before asking, so a cancelled pick or a
    // path that no longer exists leaves the button disabled.
    chosenPicture_.clear();
    toPager_->setEnabled(false);
    const QString path = choosePicture_(this);
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    OpenPicture(path);
}

bool TForm3::OpenPicture(const QString& path) {
    chosenPicture_.clear();
    toPager_->setEnabled(false);
    ConvertedLogo converted;
    QString error;
    if (!ConvertPicture(path, converted, &error)) {
        // A picture that cannot be read shows the open-picture message with the reader's reason;
        // the button stays disabled and the previous previews stay.
        messages_.ShowCodeMessageWithReason(kErrPictureOpen, MessageStyle::Error,
                                            error.toStdString());
        return false;
    }
    // The left preview loads the chosen file itself, while the right one shows the converted
    // image; both labels stretch to the 92-pixel frame.
    chosenPreview_->setPixmap(QPixmap(path));
    // The preview file is for a look only: packing uses the picture held here.
    SaveLogoBmp(converted, LogoPreviewPath());
    convertedPreview_->setPixmap(QPixmap::fromImage(converted.picture));
    // Kept only after a successful conversion; ConvertToPager packs these bytes, not the preview
    // file.
    converted_ = std::move(converted);
    chosenPicture_ = path;
    path_->setText(path);
    fileName_->setText(QFileInfo(path).fileName());
    toPager_->setEnabled(true);
    return true;
}

void TForm3::ConvertToPager() {
    PendingLogo& logo = ProgramLogo();
    logo.LogoPending = false;
    // With nothing chosen or no converted bytes the dialog still closes as accepted, but with no
    // logo pending.
    if (chosenPicture_.isEmpty() || converted_.bmp.isEmpty()) {
        toPager_->setEnabled(false);
        accept();
        return;
    }
    // Pending only when packing returns 1; on 0 the packing message has already been shown and the
    // dialog still closes as accepted.
    logo.LogoPending = PackLogo(converted_.bmp, logo.LogoBuffer, messages_) == 1;
    accept();
}

}  // namespace q5
