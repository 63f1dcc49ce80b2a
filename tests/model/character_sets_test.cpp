/*
 * Tests conversion between pager bytes and page characters for each Prompt Character Set position.
 * A small pair table per set swaps certain bytes below 0x80 for national letters in both
 * directions. Every other byte shows as the character of the same code. Page text outside both
 * becomes Windows-1252 bytes or a question mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/character_sets.h"

namespace q5 {
namespace {

TEST(CharacterSets, PairTablesByPromptCharacterSetPosition) {
    const struct {
        int characterSet;
        std::uint8_t pager;
        char16_t page;
    } cases[] = {
        {0, 0x5B, u'['}, {0, 0x7E, u'~'}, {1, 0x40, u'§'}, {1, 0x5B, u'Ä'}, {1, 0x7E, u'ß'},
        {1, 0x23, u'#'}, {2, 0x40, u'ù'}, {2, 0x5D, u'é'}, {2, 0x7E, u'ì'}, {3, 0x23, u'ê'},
        {3, 0x5C, u'Ç'}, {3, 0x5F, u'ô'}, {3, 0x7E, u'û'}, {4, 0x5D, u']'}, {4, 0x7B, u'{'},
        {5, 0x5B, u'['}, {6, 0x7D, u'}'}, {7, 0x40, u'@'}, {9, 0x5B, u'['},
    };
    // Each row is checked both ways, so every listed pair must round-trip; sets 4 and above leave
    // brackets and braces as themselves.
    for (const auto& c : cases) {
        EXPECT_EQ(PagerCharToPage(c.pager, c.characterSet), c.page)
            << "set " << c.characterSet << " byte " << int(c.pager);
        EXPECT_EQ(PageCharToPager(c.page, c.characterSet), c.pager)
            << "set " << c.characterSet << " char " << int(c.page);
    }
}

// Every pair of every table, written out: each listed pager byte shows its national character
// and that character goes back to the byte; every other byte shows itself.
TEST(CharacterSets, EveryNationalPairOfEveryTable) {
    struct Pair {
        char16_t page;
        std::uint8_t pager;
    };
    const std::vector<Pair> german = {
        {u'§', 0x40}, {u'Ä', 0x5B}, {u'Ö', 0x5C}, {u'Ü', 0x5D},
        {u'ä', 0x7B}, {u'ö', 0x7C}, {u'ü', 0x7D}, {u'ß', 0x7E},
    };
    const std::vector<Pair> italian = {
        {u'ù', 0x40}, {u'°', 0x5B}, {u'é', 0x5D}, {u'à', 0x7B},
        {u'ò', 0x7C}, {u'è', 0x7D}, {u'ì', 0x7E},
    };
    const std::vector<Pair> french = {
        {u'ê', 0x23}, {u'à', 0x40}, {u'°', 0x5B}, {u'Ç', 0x5C}, {u'î', 0x5D},
        {u'ô', 0x5F}, {u'é', 0x7B}, {u'ù', 0x7C}, {u'è', 0x7D}, {u'û', 0x7E},
    };
    const std::vector<Pair> none;
    // "Prompt Character Set" positions: 1 German, 2 Italian, 3 French; the others convert nothing.
    const std::vector<Pair>* tables[8] = {&none, &german, &italian, &french,
                                          &none, &none,   &none,    &none};
    for (int characterSet = 0; characterSet < 8; ++characterSet) {
        const std::vector<Pair>& pairs = *tables[characterSet];
        for (const Pair& pair : pairs)
            EXPECT_EQ(PageCharToPager(pair.page, characterSet), pair.pager)
                << "set " << characterSet << " char " << int(pair.page);
        for (int byte = 0; byte < 256; ++byte) {
            // Starts from the identity and swaps in the national character when the byte is
            // listed.
            char16_t expected = static_cast<char16_t>(byte);
            for (const Pair& pair : pairs)
                if (pair.pager == byte) expected = pair.page;
            EXPECT_EQ(PagerCharToPage(static_cast<std::uint8_t>(byte), characterSet), expected)
                << "set " << characterSet << " byte " << byte;
        }
    }
}

TEST(CharacterSets, GermanTextConvertsOnlyItsNationalCharacters) {
    EXPECT_EQ(PageTextToPager(u"Äpfel", 1),
              "\x5B"
              "pfel");
    // Under set 1, 0x5B becomes Ä and 0x7E becomes ß, while set 0 shows 0x5B as a plain bracket.
    EXPECT_EQ(PagerTextToPage("\x5B"
                              "pfel Stra\x7E"
                              "e",
                              1),
              u"Äpfel Straße");
    EXPECT_EQ(PagerTextToPage("\x5B"
                              "pfel",
                              0),
              u"[pfel");
}

TEST(CharacterSets, EveryPagerByteSurvivesTheWayThroughAPage) {
    // A byte shown on a page and stored back is the byte read, except the Latin-1 codes of the
    // national characters, which the pair table sends to the pager's own bytes.
    for (int characterSet = 0; characterSet <= 7; ++characterSet) {
        std::u16string nationals;
        // The scan stops at 0x80 because every pair in the tables uses a byte below it.
        for (int byte = 0; byte < 0x80; ++byte) {
            const char16_t page = PagerCharToPage(static_cast<std::uint8_t>(byte), characterSet);
            if (page != byte) nationals += page;
        }
        for (int byte = 0; byte < 256; ++byte) {
            if (nationals.find(static_cast<char16_t>(byte)) != std::u16string::npos) continue;
            const char16_t page = PagerCharToPage(static_cast<std::uint8_t>(byte), characterSet);
            EXPECT_EQ(PageCharToPager(page, characterSet), byte)
                << "set " << characterSet << " byte " << byte;
        }
    }
}

TEST(CharacterSets, OtherCharactersUseWindows1252OrBecomeAQuestionMark) {
    // € and … have the Windows-1252 codes 0x80 and 0x85, and é keeps its Latin-1 code 0xE9.
    EXPECT_EQ(PageTextToPager(u"€…é", 0), "\x80\x85\xE9");
    // Ω has no single-byte code here, so it becomes a question mark.
    EXPECT_EQ(PageTextToPager(u"Ωx", 0), "?x");
    EXPECT_EQ(PageTextToPager(u"a\U0001F600b", 1), "a?b");  // one character, one '?'
    // A lone high surrogate also becomes a single question mark, and the following character is
    // kept.
    EXPECT_EQ(PageTextToPager(std::u16string(1, char16_t(0xD800)) + u"z", 0), "?z");
}

}  // namespace
}  // namespace q5
