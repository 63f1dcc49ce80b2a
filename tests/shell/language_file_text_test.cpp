/*
 * Checks the two text helpers the language pack builds on: decoding a file's bytes by its byte
 * order mark, falling back to Windows-1252 when there is none, and splitting the text into lines.
 * It also checks how a page line yields its text and how a help line splits into title and text.
 */
#include <gtest/gtest.h>

#include "texts/language_file_text.h"
#include "texts/language_line_rules.h"

namespace q5 {
namespace {

// Builds the bytes of a UTF-16 file: the byte order mark for the chosen order, then each code
// unit, high byte first for big-endian and low byte first otherwise.
QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes;
    bytes.append(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
    for (QChar c : text) {
        const char hi = static_cast<char>(c.unicode() >> 8);
        const char lo = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return bytes;
}

// Decodes and then splits, as reading a file would.
QStringList Lines(const QByteArray& bytes) {
    return SplitLanguageFileLines(DecodeLanguageFileBytes(bytes));
}

TEST(LanguageFileEncoding, EveryByteOrderMarkAndNoMarkGiveTheSameAsciiText) {
    const QString text = QStringLiteral("M1$Read Pager\r\n\r\nm2$ Open $ \r\n");
    const QStringList expected = {QStringLiteral("M1$Read Pager"), QString(),
                                  QStringLiteral("m2$ Open $ ")};
    EXPECT_EQ(Lines(Utf16(text, false)), expected);
    EXPECT_EQ(Lines(Utf16(text, true)), expected);
    // The UTF-8 mark is prepended as raw bytes, so the decoder must recognise it and drop it.
    EXPECT_EQ(Lines("\xEF\xBB\xBF" + text.toUtf8()), expected);
    EXPECT_EQ(Lines(text.toLatin1()), expected);
}

TEST(LanguageFileEncoding, MarksSelectTheEncodingOfNonAsciiText) {
    const QString text = QStringLiteral("Grüße € “x”");
    EXPECT_EQ(DecodeLanguageFileBytes(Utf16(text, false)), text);
    EXPECT_EQ(DecodeLanguageFileBytes(Utf16(text, true)), text);
    EXPECT_EQ(DecodeLanguageFileBytes("\xEF\xBB\xBF" + text.toUtf8()), text);
    // Without a mark the bytes are Windows-1252, also where they would make valid UTF-8.
    EXPECT_EQ(DecodeLanguageFileBytes("Gr\xFC\xDF"
                                      "e \x80 \x93x\x94"),
              text);
    // These two bytes form ü in UTF-8, but without a mark they decode as two Windows-1252
    // characters.
    EXPECT_EQ(DecodeLanguageFileBytes("\xC3\xBC"), QStringLiteral("Ã¼"));
}

TEST(LanguageFileEncoding, Windows1252DiffersFromLatin1OnlyInItsHighControlRange) {
    // 0x80, 0x8A and 0x9F get their Windows-1252 characters, while 0x81 and 0x8D, which have none,
    // keep the same code point as in Latin-1.
    EXPECT_EQ(DecodeWindows1252("\x80\x8A\x9F\x81\x8D"),
              QString::fromUtf8("\u20AC\u0160\u0178\u0081\u008D"));
    EXPECT_EQ(DecodeWindows1252("\xA0\xE9\xFF"), QString::fromUtf8("\u00A0\u00E9\u00FF"));
}

TEST(LanguageFileEncoding, ShortOrOddFilesDecodeWithoutReadingPastTheEnd) {
    // A lone 0xFF is too short to be a mark and decodes as one Windows-1252 character. A mark with
    // nothing after it gives empty text, and an incomplete UTF-8 mark is read as ordinary text.
    EXPECT_EQ(DecodeLanguageFileBytes(QByteArray()), QString());
    EXPECT_EQ(DecodeLanguageFileBytes(QByteArray("\xFF", 1)), QString::fromUtf8("\u00FF"));
    EXPECT_EQ(DecodeLanguageFileBytes(QByteArray("\xFF\xFE", 2)), QString());
    EXPECT_EQ(DecodeLanguageFileBytes(QByteArray("\xEF\xBB", 2)),
              QString::fromUtf8("\u00EF\u00BB"));
    // An odd byte after UTF-16 text must not vanish into a neighbouring line.
    EXPECT_TRUE(DecodeLanguageFileBytes(QByteArray("\xFF\xFE"
                                                   "A\0B",
                                                   5))
                    .startsWith(u'A'));
}

TEST(LanguageFileLines, EveryTerminatorEndsALineAndEveryLineCounts) {
    // A break at the end opens no line, and CR LF counts as one break. LF followed by CR is two
    // breaks, so "a\n\r" gives a and an empty line.
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
        {"\r\n", {""}},
        {"\r\n\r\nx", {"", "", "x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLanguageFileLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(PageLine, TextIsEverythingAfterTheFirstDollar) {
    // Only the first dollar splits the line: later dollars stay in the text, a line without a
    // dollar is all text, and blanks are kept.
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"MENU_READ$Read Pager", "Read Pager"},
        {"Read Pager", "Read Pager"},
        {"k$a$b", "a$b"},
        {"k$", ""},
        {"", ""},
        {"k$  blanks kept  ", "  blanks kept  "},
        {"$starts with dollar", "starts with dollar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageLineText(QString::fromLatin1(c.line)), QString::fromLatin1(c.text)) << c.line;
}

TEST(HelpLine, TitleAndTextAroundDollarAndCaret) {
    // The title runs from the first dollar to the first caret, with trailing blanks and tabs
    // dropped and leading ones kept. No caret gives an empty title and the whole line as text. No
    // dollar gives the whole line for both. A caret before the dollar gives an empty title, with
    // everything after that caret as text.
    const struct {
        const char* line;
        const char* title;
        const char* text;
    } cases[] = {
        {"H4$Alert Tone   ^Choose the tone.", "Alert Tone", "Choose the tone."},
        {"H4$Alert Tone\t^ keeps  blanks ", "Alert Tone", " keeps  blanks "},
        {"H5$Title only", "", "H5$Title only"},
        {"no markers at all", "no markers at all", "no markers at all"},
        {"no dollar ^ but caret", "no dollar ^ but caret", "no dollar ^ but caret"},
        {"k$^text", "", "text"},
        {"k^early$late", "", "early$late"},
        {"k$ a $ b ^ c ^ d", " a $ b", " c ^ d"},
        {"k$title^", "title", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const HelpEntry entry = HelpLineEntry(QString::fromLatin1(c.line));
        EXPECT_EQ(entry.title, QString::fromLatin1(c.title)) << c.line;
        EXPECT_EQ(entry.text, QString::fromLatin1(c.text)) << c.line;
    }
}

}  // namespace
}  // namespace q5
