// The English page and help files hold a text for every line the windows read and every help
// entry the pages name. The files are read here by a small reader of their own, so a fault in
// the program's language pack cannot hide a fault in the data.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QString>

#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace {

namespace fs = std::filesystem;

// Source folder of the language data, set by the build; page files are read from its english
// folder and help files from help/english.
const fs::path kLangDir = Q5QEL_LANG_SOURCE_DIR;
const fs::path kEnglishDir = kLangDir / "english";
const fs::path kEnglishHelpDir = kLangDir / "help" / "english";

// ---- reader ----

// Windows-1252 code points of the bytes 0x80..0x9F (0 where the code page has no character).
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A small UTF-8 decoder that begins at start. The lead byte sets how many continuation bytes
// follow, and the mask keeps its payload bits. For C3 BC, extra is 1, C3 & 1F gives 3, and (3 <<
// 6) | 3C gives U+00FC. Continuation bytes are not checked, a byte below C0 is taken as it is, and
// a sequence cut off at the end keeps the bits read so far.
std::u32string DecodeUtf8(const std::string& bytes, size_t start) {
    std::u32string out;
    for (size_t i = start; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        ++i;
        for (; extra > 0 && i < bytes.size(); --extra, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

std::u32string DecodeUtf16(const std::string& bytes, bool big_endian) {
    std::u32string out;
    // Starts after the two mark bytes; the condition i + 1 < size drops a trailing odd byte
    // instead of reading past the end.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i + (big_endian ? 1 : 0)]);
        const auto hi = static_cast<unsigned char>(bytes[i + (big_endian ? 0 : 1)]);
        out.push_back(static_cast<char32_t>(hi << 8 | lo));  // no surrogates in these files
    }
    return out;
}

std::u32string DecodeCp1252(const std::string& bytes) {
    std::u32string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Only 0x80 to 0x9F go through the table; every other byte is its own code point, as in
        // Latin-1.
        out.push_back(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b);
    }
    return out;
}

std::u32string DecodeByMark(const std::string& bytes) {
    // The marks are tried before the fallback, so a file starting with FF FE is never read as
    // Windows-1252.
    if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes, false);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes, true);
    if (bytes.starts_with("\xEF\xBB\xBF")) return DecodeUtf8(bytes, 3);
    return DecodeCp1252(bytes);
}

// Lines end at CR LF, a lone CR or a lone LF; a break at the very end opens no further line.
std::vector<std::u32string> SplitLines(const std::u32string& text) {
    std::vector<std::u32string> lines;
    std::u32string current;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r' || text[i] == U'\n') {
            lines.push_back(current);
            current.clear();
            // Skipping the LF after a CR makes CR LF a single break, while LF followed by CR stays
            // two breaks.
            if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        } else {
            current.push_back(text[i]);
        }
    }
    // A final line without a break still counts, but an empty remainder adds nothing, so "a\r\n"
    // gives one line.
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// Fails only when the file cannot be opened. The file is read whole as bytes, so the mark and the
// line breaks reach the decoder unchanged.
bool ReadLines(const fs::path& path, std::vector<std::u32string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    lines = SplitLines(DecodeByMark(bytes));
    return true;
}

// Text after the first dollar, or the whole line when there is no dollar.
std::u32string PageText(const std::u32string& line) {
    const auto dollar = line.find(U'$');
    return dollar == std::u32string::npos ? line : line.substr(dollar + 1);
}

// Empty when the line has no dollar, which KeyNumber then rejects with -1.
std::u32string KeyOf(const std::u32string& line) {
    const auto dollar = line.find(U'$');
    return dollar == std::u32string::npos ? std::u32string{} : line.substr(0, dollar);
}

struct HelpEntry {
    std::u32string title;
    std::u32string text;
};

// No dollar gives the whole line as both title and text. No caret gives an empty title with the
// whole line as text. A caret before the dollar gives an empty title. Trailing characters up to
// the blank, tabs included, are trimmed from the title.
HelpEntry ParseHelpLine(const std::u32string& line) {
    const auto dollar = line.find(U'$');
    if (dollar == std::u32string::npos) return {line, line};
    const auto caret = line.find(U'^');
    if (caret == std::u32string::npos) return {U"", line};
    std::u32string title = caret > dollar ? line.substr(dollar + 1, caret - dollar - 1) : U"";
    while (!title.empty() && title.back() <= U' ') title.pop_back();
    return {title, line.substr(caret + 1)};
}

// Turns non-ASCII into '?' so that lines can appear in failure messages and be compared with the
// ASCII texts expected below.
std::string Narrow(const std::u32string& s) {
    std::string out;
    for (const char32_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// A key starts with its number in three digits: the line index in a page file, the entry
// number in a help file. A line put in or left out shifts every later key and shows here.
int KeyNumber(const std::u32string& key) {
    // Needs three digits and then an underscore: "042_MENU" gives 42, while "42_X" and any key
    // shorter than four characters give -1.
    if (key.size() < 4 || key[3] != U'_') return -1;
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        if (key[i] < U'0' || key[i] > U'9') return -1;
        n = n * 10 + static_cast<int>(key[i] - U'0');
    }
    return n;
}

// ---- the reader itself ----

TEST(LanguageFileReader, MarksAndLineBreaksGiveTheSameLines) {
    // The lone CR after "x$y" ends a line, and the final LF opens no fifth line.
    const std::string plain = "000_A$Read Pager\r\n\r\n002_C$x$y\rlast\n";
    const std::string utf8 = "\xEF\xBB\xBF" + plain;
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    // Widening each ASCII byte with a zero gives the same text in UTF-16, in either byte order.
    for (const char c : plain) {
        utf16le += {c, '\0'};
        utf16be += {'\0', c};
    }
    const std::vector<std::u32string> expected = {U"000_A$Read Pager", U"", U"002_C$x$y", U"last"};
    for (const std::string& bytes : {plain, utf8, utf16le, utf16be})
        EXPECT_EQ(SplitLines(DecodeByMark(bytes)), expected);
    EXPECT_EQ(PageText(expected[0]), U"Read Pager");
    EXPECT_EQ(PageText(U"Read Pager"), U"Read Pager");
    EXPECT_EQ(PageText(expected[2]), U"x$y");
    // With no mark, 0x80 goes through the table and 0xE9 stays as it is.
    EXPECT_EQ(DecodeByMark("\x80\xE9"), U"\u20AC\u00E9");
}

TEST(LanguageFileReader, HelpLinesSplitIntoTitleAndText) {
    const HelpEntry full = ParseHelpLine(U"k$Title   ^A sentence.");
    EXPECT_EQ(full.title, U"Title");
    EXPECT_EQ(full.text, U"A sentence.");
    const HelpEntry no_caret = ParseHelpLine(U"k$Title");
    EXPECT_EQ(no_caret.title, U"");
    EXPECT_EQ(no_caret.text, U"k$Title");
    const HelpEntry no_dollar = ParseHelpLine(U"plain");
    EXPECT_EQ(no_dollar.title, U"plain");
    EXPECT_EQ(no_dollar.text, U"plain");
}

// ---- the English files ----

TEST(EnglishLanguageFiles, NoPageFileIsMissing) {
    // Each page file named in the table must exist, including those of which no window reads a
    // line.
    for (const q5::PageFileLines& page : q5::kPageFiles)
        EXPECT_TRUE(fs::is_regular_file(kEnglishDir / page.file)) << page.file;
}

TEST(EnglishLanguageFiles, EveryLineAWindowReadsHasItsText) {
    // Files whose windows read no lines are skipped. Each run covers lines first to first + count
    // - 1, and each of those lines must exist and have text after its dollar; a file that is too
    // short stops this test at the first missing line.
    for (const q5::PageFileLines& page : q5::kPageFiles) {
        if (page.lines.empty()) continue;
        std::vector<std::u32string> lines;
        ASSERT_TRUE(ReadLines(kEnglishDir / page.file, lines)) << page.file;
        for (const q5::LineRun& run : page.lines) {
            for (int n = run.first; n < run.first + run.count; ++n) {
                ASSERT_LT(n, static_cast<int>(lines.size())) << page.file << " has no line " << n;
                EXPECT_FALSE(PageText(lines[n]).empty()) << page.file << " line " << n;
            }
        }
    }
}

TEST(EnglishLanguageFiles, EveryKeyCarriesItsLineNumber) {
    for (const q5::PageFileLines& page : q5::kPageFiles) {
        if (page.lines.empty()) continue;
        std::vector<std::u32string> lines;
        ASSERT_TRUE(ReadLines(kEnglishDir / page.file, lines)) << page.file;
        // Every line is checked, not only the lines that are read, so an empty line, whose key
        // gives -1, fails here too.
        for (size_t n = 0; n < lines.size(); ++n)
            EXPECT_EQ(KeyNumber(KeyOf(lines[n])), static_cast<int>(n))
                << page.file << " line " << n << ": " << Narrow(lines[n]);
    }
}

// The program's own language pack finds all files and reads them exactly as the reader above.
TEST(EnglishLanguageFiles, TheLanguagePackReadsTheSameTexts) {
    q5::qelLangPack pack;
    // The pack appends lang/english/ itself, so the base folder is the parent of the lang folder.
    pack.SetBaseFolders({QString::fromStdString(kLangDir.parent_path().string())});
    ASSERT_TRUE(pack.CheckLanguageFiles(q5::kLanguageEnglish));
    pack.SetLanguage(q5::kLanguageEnglish);

    for (const q5::PageFileLines& page : q5::kPageFiles) {
        std::vector<std::u32string> lines;
        ASSERT_TRUE(ReadLines(kEnglishDir / page.file, lines)) << page.file;
        ASSERT_TRUE(pack.LoadPage(QString::fromUtf8(page.file.data(), page.file.size())));
        // The line counts must agree as well, so both readers split each file at the same breaks.
        EXPECT_EQ(pack.PageLineCount(), static_cast<int>(lines.size())) << page.file;
        for (size_t n = 0; n < lines.size(); ++n)
            EXPECT_EQ(pack.Text(static_cast<int>(n)).toStdU32String(), PageText(lines[n]))
                << page.file << " line " << n;
    }
    for (const q5::HelpFileEntries& help : q5::kHelpFiles) {
        std::vector<std::u32string> lines;
        ASSERT_TRUE(ReadLines(kEnglishHelpDir / help.file, lines)) << help.file;
        ASSERT_TRUE(pack.LoadHelp(QString::fromUtf8(help.file.data(), help.file.size()),
                                  q5::kLanguageEnglish));
        // Help line n is compared with entry index n, the numbering the pack uses for HelpTitle
        // and HelpText.
        for (size_t n = 0; n < lines.size(); ++n) {
            const HelpEntry expected = ParseHelpLine(lines[n]);
            EXPECT_EQ(pack.HelpTitle(static_cast<int>(n)).toStdU32String(), expected.title)
                << help.file << " line " << n;
            EXPECT_EQ(pack.HelpText(static_cast<int>(n)).toStdU32String(), expected.text)
                << help.file << " line " << n;
        }
    }
}

// Texts that other code compares or builds on: the tree chooses pages by comparing node texts
// with these captions, and tone list items are this name followed by the tone number.
TEST(EnglishLanguageFiles, TextsThatCodeDependsOn) {
    // Indexed like kTreeCaptionLines: caption i must read as the i-th string here, once taken from
    // its line in vt.l.
    const std::array<std::string_view, 13> tree_designer_texts = {"Main Configuration",
                                                                  "General",
                                                                  "Code",
                                                                  "Folder",
                                                                  "Profile",
                                                                  "Alert",
                                                                  "Password / OTA",
                                                                  "Features",
                                                                  "Rapid Call",
                                                                  "Canned Message",
                                                                  "",
                                                                  "PROFILE",
                                                                  "GSM"};
    std::vector<std::u32string> vt;
    ASSERT_TRUE(ReadLines(kEnglishDir / "vt.l", vt));
    for (size_t i = 0; i < tree_designer_texts.size(); ++i) {
        const int line = q5::kTreeCaptionLines[i];
        // Captions whose line is negative are not read from vt.l, so they are skipped.
        if (line < 0) continue;
        ASSERT_LT(line, static_cast<int>(vt.size()));
        EXPECT_EQ(Narrow(PageText(vt[line])), tree_designer_texts[i]) << "caption " << i;
    }

    struct Expected {
        std::string_view file;
        int line;
        std::string_view text;
    };
    // Each named line index must exist in its file and hold exactly this text.
    const Expected expected[] = {
        {"code.l", q5::kCodeLineToneName, "STD Tone"},
        {"alert.l", q5::kAlertLineToneName, "STD Tone"},
        {"folder.l", q5::kFolderLineToneName, "STD Tone"},
        {"gsm.l", q5::kGsmLineToneName, "STD Tone"},
        {"menu.l", q5::kMenuLineProgress, "Progress"},
        {"menu.l", q5::kMenuLineWindowTitle, "Q5 QEL"},
    };
    for (const Expected& e : expected) {
        std::vector<std::u32string> lines;
        ASSERT_TRUE(ReadLines(kEnglishDir / e.file, lines)) << e.file;
        ASSERT_LT(e.line, static_cast<int>(lines.size())) << e.file;
        EXPECT_EQ(Narrow(PageText(lines[e.line])), e.text) << e.file << " line " << e.line;
    }
}

// Each help file named in the table must exist as a regular file.
TEST(EnglishHelpFiles, NoHelpFileIsMissing) {
    for (const q5::HelpFileEntries& help : q5::kHelpFiles)
        EXPECT_TRUE(fs::is_regular_file(kEnglishHelpDir / help.file)) << help.file;
}

TEST(EnglishHelpFiles, EveryEntryAPageNamesHasTitleAndText) {
    for (const q5::HelpFileEntries& help : q5::kHelpFiles) {
        std::vector<std::u32string> lines;
        ASSERT_TRUE(ReadLines(kEnglishHelpDir / help.file, lines)) << help.file;
        for (const q5::LineRun& run : help.entries) {
            // Entries count from 1, so entry e sits on line e - 1; ASSERT_LE admits an entry equal
            // to the line count, which is the last line.
            for (int entry = run.first; entry < run.first + run.count; ++entry) {
                ASSERT_LE(entry, static_cast<int>(lines.size()))
                    << help.file << " has no entry " << entry;
                const HelpEntry parsed = ParseHelpLine(lines[entry - 1]);
                EXPECT_FALSE(parsed.title.empty()) << help.file << " entry " << entry;
                EXPECT_FALSE(parsed.text.empty()) << help.file << " entry " << entry;
            }
        }
    }
}

TEST(EnglishHelpFiles, EveryKeyCarriesItsEntryNumber) {
    for (const q5::HelpFileEntries& help : q5::kHelpFiles) {
        std::vector<std::u32string> lines;
        ASSERT_TRUE(ReadLines(kEnglishHelpDir / help.file, lines)) << help.file;
        // Help keys are one above their line index, while page keys equal it.
        for (size_t n = 0; n < lines.size(); ++n)
            EXPECT_EQ(KeyNumber(KeyOf(lines[n])), static_cast<int>(n) + 1)
                << help.file << " line " << n << ": " << Narrow(lines[n]);
    }
}

}  // namespace
