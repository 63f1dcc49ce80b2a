/*
 * Turns the raw bytes of a language file into numbered lines. DecodeLanguageFileBytes looks for a
 * byte-order mark, strips it and decodes the rest with a stateless Qt decoder; with no mark it
 * falls back to the table-driven Windows-1252 decoder. SplitLanguageFileLines then cuts the
 * decoded text into lines.
 */
#include "texts/language_file_text.h"

#include <QStringDecoder>

namespace q5 {

namespace {

// Bytes 0x80..0x9F of Windows-1252; all other bytes equal their Latin-1 code points.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Compares the first bytes with the mark; a buffer shorter than the mark never matches, so a
// one-byte file falls through to Windows-1252.
bool StartsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < static_cast<qsizetype>(mark.size())) return false;
    qsizetype i = 0;
    for (unsigned char b : mark)
        if (static_cast<unsigned char>(bytes[i++]) != b) return false;
    return true;
}

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    // Stateless, so each call decodes on its own and carries no partial bytes over to the next
    // file.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

}  // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    // Each input byte yields exactly one character, so the string is sized up front and every
    // position is then written in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(kWindows1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

QString DecodeLanguageFileBytes(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (StartsWith(bytes, {0xFF, 0xFE})) return Decode(QStringConverter::Utf16LE, view.sliced(2));
    if (StartsWith(bytes, {0xFE, 0xFF})) return Decode(QStringConverter::Utf16BE, view.sliced(2));
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return Decode(QStringConverter::Utf8, view.sliced(3));
    return DecodeWindows1252(bytes);
}

QStringList SplitLanguageFileLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.sliced(start, i - start));
        // A CR directly followed by LF is one terminator: "a\r\nb" gives "a","b", while "a\r\rb"
        // gives "a","","b".
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // Text after the last terminator becomes a final line; "a\n" yields just "a".
    if (start < size) lines.append(text.sliced(start));
    return lines;
}

}  // namespace q5
