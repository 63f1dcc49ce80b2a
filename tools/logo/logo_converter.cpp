/*
 * Turns any picture the platform can read into the pager's power-on logo and carries it to the
 * next write. ConvertPicture reads the file, stretches it to kLogoSide square and has TwoColours
 * reduce it to an indexed black-and-white image whose BMP bytes stay in memory; SaveLogoBmp and
 * LogoPreviewPath put a copy on disk only for viewing. PackLogo hands BMP bytes to PackLogoBmp and
 * shows a coded message when that fails. ProgramLogo is a single program-wide pending logo:
 * HandPendingLogoTo copies it into a codeplug before a write and DropPendingLogo clears it there
 * and in the program.
 */
#include "tools/logo/logo_converter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

#include "model/codeplug.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Thresholds each pixel's gray level at 128: a gray of 127 becomes index 0 (black) and 128 becomes
// index 1 (white).
QImage TwoColours(const QImage& scaled) {
    // Paint over white first, so transparent parts of the picture come out white.
    QImage flat(kLogoSide, kLogoSide, QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, scaled);
    }
    // QImage writes a palette of up to 16 colours as a 4-bit BMP; a full 256-entry palette
    // keeps it 8-bit. Even entries are black and odd ones white, as the packing reads them.
    QImage picture(kLogoSide, kLogoSide, QImage::Format_Indexed8);
    QList<QRgb> palette(256);
    for (int i = 0; i < palette.size(); ++i) palette[i] = i % 2 == 0 ? kBlack : kWhite;
    picture.setColorTable(palette);
    for (int y = 0; y < kLogoSide; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
        uchar* out = picture.scanLine(y);
        for (int x = 0; x < kLogoSide; ++x) out[x] = qGray(in[x]) < 128 ? 0 : 1;
    }
    return picture;
}

}  // namespace

bool ConvertPicture(const QString& path, ConvertedLogo& logo, QString* error) {
    QImageReader reader(path);
    // Lets the reader apply orientation metadata such as EXIF rotation, so a sideways photo is
    // turned before it is scaled.
    reader.setAutoTransform(true);
    const QImage original = reader.read();
    if (original.isNull()) {
        if (error) *error = reader.errorString();
        return false;
    }
    // Built in a local and moved into logo only on success, so a failed read or write leaves the
    // caller's logo as it was.
    ConvertedLogo converted;
    // Aspect ratio is ignored: a 128 x 64 picture is squeezed to half its width, not cropped or
    // padded.
    converted.picture = TwoColours(
        original.scaled(kLogoSide, kLogoSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QBuffer out(&converted.bmp);
    out.open(QIODevice::WriteOnly);
    if (!converted.picture.save(&out, "BMP")) {
        if (error) *error = QStringLiteral("the converted picture cannot be written as BMP");
        return false;
    }
    logo = std::move(converted);
    return true;
}

QString LogoPreviewPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Falls back to the temporary folder when the platform gives no cache location or the folder
    // cannot be created.
    if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("tmp.bmp"));
}

bool SaveLogoBmp(const ConvertedLogo& logo, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write discards the temporary file, so an existing file at path is left untouched;
    // commit() is what replaces it.
    if (file.write(logo.bmp) != logo.bmp.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int PackLogo(const QByteArray& bmp, LogoBufferBytes& buffer, CodeMessageSink& messages) {
    const int result = PackLogoBmp(reinterpret_cast<const std::uint8_t*>(bmp.constData()),
                                   static_cast<std::size_t>(bmp.size()), buffer);
    // Only kOk maps to 1; every other packing result shows the picture-depth message and yields 0.
    if (result == kOk) return 1;
    messages.ShowCodeMessage(kErrPictureDepth, MessageStyle::Error);
    return 0;
}

int PackLogo(const QString& bmpPath, LogoBufferBytes& buffer, CodeMessageSink& messages) {
    QFile file(bmpPath);
    if (!file.open(QIODevice::ReadOnly)) {
        messages.ShowCodeMessage(kErrPictureOpen, MessageStyle::Error);
        return 0;
    }
    return PackLogo(file.readAll(), buffer, messages);
}

PendingLogo& ProgramLogo() {
    // Function-local static: one instance for the whole run, created on first use, so every caller
    // sees the same pending flag and buffer.
    static PendingLogo logo;
    return logo;
}

void HandPendingLogoTo(Codeplug& codeplug) {
    TextSettings& texts = codeplug.settings.texts;
    texts.LogoPending = ProgramLogo().LogoPending;
    // The buffer is copied only when a logo is pending; otherwise the codeplug's own buffer stays
    // as it was.
    if (texts.LogoPending) texts.LogoBuffer = ProgramLogo().LogoBuffer;
}

void DropPendingLogo(Codeplug& codeplug) {
    ProgramLogo().LogoPending = false;
    codeplug.settings.texts.LogoPending = false;
}

}  // namespace q5
