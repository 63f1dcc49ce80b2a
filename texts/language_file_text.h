#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace q5 {

// Turns the bytes of a language or help file into text. A byte-order mark selects the encoding
// (FF FE UTF-16 little-endian, FE FF UTF-16 big-endian, EF BB BF UTF-8); a file without one is
// Windows-1252, the code page the files have always been written in, on every platform.
QString DecodeLanguageFileBytes(const QByteArray& bytes);

// Windows-1252 to Unicode. The five bytes that code page leaves undefined map to the C1 control
// characters of the same value, as Windows itself does.
QString DecodeWindows1252(const QByteArray& bytes);

// Splits text into lines at CR LF, a lone CR or a lone LF. Texts are addressed by line number, so
// every line counts, empty ones included; a terminator at the very end starts no further line.
QStringList SplitLanguageFileLines(const QString& text);

}  // namespace q5
