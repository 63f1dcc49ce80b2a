#include "model/character_sets.h"

#include <span>

namespace q5 {
namespace {

struct CharPair {
    char16_t page;
    std::uint8_t pager;
};

// The pager's national variants of ASCII: these pager bytes show national characters.
constexpr CharPair kGermanPairs[] = {
    {u'§', 0x40}, {u'Ä', 0x5B}, {u'Ö', 0x5C}, {u'Ü', 0x5D},
    {u'ä', 0x7B}, {u'ö', 0x7C}, {u'ü', 0x7D}, {u'ß', 0x7E},
};
constexpr CharPair kItalianPairs[] = {
    {u'ù', 0x40}, {u'°', 0x5B}, {u'é', 0x5D}, {u'à', 0x7B},
    {u'ò', 0x7C}, {u'è', 0x7D}, {u'ì', 0x7E},
};
constexpr CharPair kFrenchPairs[] = {
    {u'ê', 0x23}, {u'à', 0x40}, {u'°', 0x5B}, {u'Ç', 0x5C}, {u'î', 0x5D},
    {u'ô', 0x5F}, {u'é', 0x7B}, {u'ù', 0x7C}, {u'è', 0x7D}, {u'û', 0x7E},
};

// The pair table of each "Prompt Character Set" position, chosen by the list's own labels:
// 1 "German", 2 "Italian" and 3 "French" use their national pairs; 0 "US", 4 "Spanish" (which has
// no pairs) and 5..7 convert nothing. Only "German" has a pager template of its own.
std::span<const CharPair> PairsFor(int characterSet) {
    switch (characterSet) {
        case 1:
            return kGermanPairs;
        case 2:
            return kItalianPairs;
        case 3:
            return kFrenchPairs;
        default:
            return {};
    }
}

// Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::uint8_t ToWindows1252(char16_t c) {
    // U+0080..U+009F come from pager bytes 0x80..0x9F read without conversion; they go back to
    // the same bytes so that a text read from the pager is written back unchanged.
    if (c < 0x100) return static_cast<std::uint8_t>(c);
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252High[i] == c) return static_cast<std::uint8_t>(0x80 + i);
    }
    return '?';
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

char16_t PagerCharToPage(std::uint8_t pagerByte, int characterSet) {
    for (const CharPair& pair : PairsFor(characterSet)) {
        if (pair.pager == pagerByte) return pair.page;
    }
    return pagerByte;
}

std::uint8_t PageCharToPager(char16_t pageChar, int characterSet) {
    for (const CharPair& pair : PairsFor(characterSet)) {
        if (pair.page == pageChar) return pair.pager;
    }
    return ToWindows1252(pageChar);
}

std::u16string PagerTextToPage(std::string_view pagerText, int characterSet) {
    std::u16string page;
    page.reserve(pagerText.size());
    for (char c : pagerText) page += PagerCharToPage(static_cast<std::uint8_t>(c), characterSet);
    return page;
}

std::string PageTextToPager(std::u16string_view pageText, int characterSet) {
    std::string pager;
    pager.reserve(pageText.size());
    for (std::size_t i = 0; i < pageText.size(); ++i) {
        // A character outside the 16-bit plane is one character: one '?'.
        if (IsHighSurrogate(pageText[i]) && i + 1 < pageText.size() &&
            IsLowSurrogate(pageText[i + 1])) {
            pager += '?';
            ++i;
            continue;
        }
        pager += static_cast<char>(PageCharToPager(pageText[i], characterSet));
    }
    return pager;
}

}  // namespace q5
