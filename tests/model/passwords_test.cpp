/*
 * Tests the password scrambler, which maps text over a 37-character alphabet of blank, digits and
 * capitals to position-dependent substitutes in that same alphabet and back. It also tests the
 * packing of direction keys, two bits each, into a word. The scramble alphabet can be set and
 * stays in effect for later calls, so the test that changes it puts the default back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/password_keys.h"
#include "model/password_scrambler.h"

namespace q5 {
namespace {

const std::string kPermitted = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(PasswordScrambler, UnscrambleRestoresEveryPermittedCharacterAtEveryPosition) {
    // Position 0 takes kPermitted[shift] and each later position steps 3 further, so across the 37
    // shifts every permitted character lands once at every position.
    for (std::size_t shift = 0; shift < kPermitted.size(); ++shift) {
        std::string text;
        for (std::size_t i = 0; i < kPasswordLength; ++i)
            text.push_back(kPermitted[(shift + 3 * i) % kPermitted.size()]);
        const std::string scrambled = ScramblePassword(text);
        ASSERT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(UnscramblePassword(scrambled), text);
        // The scrambled form must also stay within the permitted characters.
        for (char c : scrambled) EXPECT_NE(kPermitted.find(c), std::string::npos);
    }
}

TEST(PasswordScrambler, SameLetterScramblesDifferentlyByPosition) {
    const std::string scrambled = ScramblePassword("AA");
    EXPECT_NE(scrambled[0], scrambled[1]);
    EXPECT_NE(scrambled, "AA");
}

TEST(PasswordScrambler, PadsWithBlanksAndSurvivesForeignBytes) {
    EXPECT_EQ(PadPassword("AB12"), "AB12      ");
    EXPECT_EQ(PadPassword(""), std::string(10, ' '));
    // Bytes from a damaged image, far into a long text, still map inside the alphabet.
    const std::string foreign(40, '\x01');
    const std::string clear = UnscramblePassword(foreign);
    for (char c : clear) EXPECT_NE(kPermitted.find(c), std::string::npos);
}

TEST(PasswordScrambler, AcceptsOnlyPermutationsAsItsAlphabet) {
    EXPECT_EQ(ScrambleAlphabet(), kDefaultScrambleAlphabet);
    const std::string reversed(kDefaultScrambleAlphabet.rbegin(), kDefaultScrambleAlphabet.rend());
    std::string duplicate(kDefaultScrambleAlphabet);
    duplicate[1] = duplicate[0];
    std::string lowerCase(kDefaultScrambleAlphabet);
    lowerCase[0] = 'q';
    // The rejected alphabets are one too short, one with a repeated character, one with a
    // lowercase letter and one with an extra character; each refused alphabet leaves the current
    // one unchanged.
    for (const std::string& bad :
         {std::string("ABC"), duplicate, lowerCase, std::string(kDefaultScrambleAlphabet) + "A"}) {
        EXPECT_FALSE(SetScrambleAlphabet(bad)) << bad;
        EXPECT_EQ(ScrambleAlphabet(), kDefaultScrambleAlphabet);
    }

    const std::string withDefault = ScramblePassword("PAGER 42");
    ASSERT_TRUE(SetScrambleAlphabet(reversed));
    const std::string withReversed = ScramblePassword("PAGER 42");
    EXPECT_NE(withReversed, withDefault);
    EXPECT_EQ(UnscramblePassword(withReversed), "PAGER 42");
    // Putting the default back keeps later scrambling on it, and the next check shows the output
    // again matches the first result.
    ASSERT_TRUE(SetScrambleAlphabet(kDefaultScrambleAlphabet));
    EXPECT_EQ(ScramblePassword("PAGER 42"), withDefault);
}

TEST(PasswordKeys, PackAndUnpackWithTheFirstKeyHighest) {
    // Each key takes two bits, L 00, R 01, U 10 and D 11, with the first key highest, so LRUD
    // packs to 0b00011011.
    EXPECT_EQ(PackPasswordKeys("LRUD"), 0b00011011u);
    EXPECT_EQ(UnpackPasswordKeys(0b00011011u, 4), "LRUD");
    // Nine owner keys need 18 bits; the stored word has 16, so the first key reads as "L".
    EXPECT_EQ(UnpackPasswordKeys(0xFFFF, 9), "LDDDDDDDD");
    // Twelve keys fill exactly 24 bits, so 0x00FFFFFF unpacks as twelve D keys.
    EXPECT_EQ(UnpackPasswordKeys(0x00FFFFFF, 12), "DDDDDDDDDDDD");
    EXPECT_EQ(PackPasswordKeys(UnpackPasswordKeys(0x00A5C3E1, 12)), 0x00A5C3E1u);
}

}  // namespace
}  // namespace q5
