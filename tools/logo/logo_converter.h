#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "model/code_message_sink.h"
#include "model/logo_bmp.h"

namespace q5 {

struct Codeplug;

inline constexpr int kLogoSide = 64;

// A picture converted for the pager: 64 x 64, two colours (palette index 0 black, 1 white),
// and the same picture as the 8-bit BMP file that QImage writes.
struct ConvertedLogo {
    QImage picture;
    QByteArray bmp;
};

// Loads any picture the platform can read, stretches it to 64 x 64 and reduces it to black and
// white (transparent parts count as white). False, with the reader's reason in error, when the
// picture cannot be read.
bool ConvertPicture(const QString& path, ConvertedLogo& logo, QString* error = nullptr);

// Where the converted picture is kept for a look ("tmp.bmp"): the user's cache folder, which an
// installed program can always write.
QString LogoPreviewPath();

// Writes the converted BMP to path, replacing it only when complete. False when it failed.
bool SaveLogoBmp(const ConvertedLogo& logo, const QString& path);

// Packs a BMP file into buffer: 1, or 0 after showing -79 (the file cannot be opened) or -82
// (anything but a sound 8-bit picture that fits the buffer).
int PackLogo(const QString& bmpPath, LogoBufferBytes& buffer, CodeMessageSink& messages);

// The same for BMP bytes already in memory: 1, or 0 after showing -82.
int PackLogo(const QByteArray& bmp, LogoBufferBytes& buffer, CodeMessageSink& messages);

// The program-wide pending logo: set by a successful "Converter to pager", placed into the
// codeplug by the next write's encoding.
struct PendingLogo {
    bool LogoPending = false;
    LogoBufferBytes LogoBuffer{};
};
PendingLogo& ProgramLogo();

// Before a write: a pending logo goes with the document so its encoding places it.
void HandPendingLogoTo(Codeplug& codeplug);
// Save As, and the end of every write: the pending logo is dropped, from the program and from
// the document, so only the write that follows a conversion places it.
void DropPendingLogo(Codeplug& codeplug);

}  // namespace q5
