/*
 * Checks that ApplyLanguageTemplate writes the German template only for character set 1 and the
 * English one for every other set. It must touch nothing outside bytes 2322 to 2559 and from 33280
 * to the end of the image. The two templates share everything in the first area after its 13
 * leading bytes, up to the word at 2558. They differ in the second stamp text and in the first
 * menu text.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/language_template.h"

namespace q5 {
namespace {

std::string TextAt(const CodeplugImage& image, std::size_t at, std::size_t length) {
    std::string text;
    for (std::size_t k = 0; k < length; ++k) text += static_cast<char>(image.Byte(at + k));
    return text;
}

CodeplugImage Applied(int characterSet) {
    CodeplugImage image;
    // Filling with 0xAA first makes every byte the template leaves alone recognisable afterwards.
    image.Fill(0, kImageSize, 0xAA);
    ApplyLanguageTemplate(image, characterSet);
    return image;
}

TEST(LanguageTemplate, OnlyGermanCharacterSetGetsTheGermanTemplate) {
    const std::uint8_t english[13] = {0x23, 0x24, 0x40, 0x5B, 0x5C, 0x5D, 0x5E,
                                      0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E};
    const std::uint8_t german[13] = {0x23, 0x24, 0x40, 0x7F, 0x8E, 0x92, 0x5E,
                                     0x5F, 0x60, 0x99, 0x9D, 0x9F, 0xA0};
    for (int characterSet = 0; characterSet <= 7; ++characterSet) {
        const CodeplugImage image = Applied(characterSet);
        const std::uint8_t* expected = characterSet == 1 ? german : english;
        for (int k = 0; k < 13; ++k) {
            EXPECT_EQ(image.Byte(2322 + k), expected[k]) << "set " << characterSet << " byte " << k;
        }
    }
    EXPECT_NE(Applied(0).WordLE(2558), Applied(1).WordLE(2558));
}

TEST(LanguageTemplate, DocumentFormFollowsTheWorkingCharacterSet) {
    Codeplug codeplug;
    codeplug.settings.texts.cpbDis_Character_set = 1;
    // The codeplug overload takes its character set from the working settings, so byte 2325, the
    // fourth of the 13, follows the last value set: German 0x7F for set 1, English 0x5B for set 2.
    ApplyLanguageTemplate(codeplug);
    EXPECT_EQ(codeplug.image.Byte(2325), 0x7F);
    codeplug.settings.texts.cpbDis_Character_set = 2;
    ApplyLanguageTemplate(codeplug);
    EXPECT_EQ(codeplug.image.Byte(2325), 0x5B);
}

TEST(LanguageTemplate, WritesOnlyItsTwoAreas) {
    const CodeplugImage image = Applied(1);
    for (std::size_t at = 0; at < kImageSize; ++at) {
        const bool templateArea = (at >= 2322 && at < 2560) || at >= 33280;
        if (!templateArea) {
            ASSERT_EQ(image.Byte(at), 0xAA) << at;
        }
    }
}

TEST(LanguageTemplate, SharedBytesAndPromptDirectoryAreEqualInBoth) {
    const CodeplugImage english = Applied(0), german = Applied(1);
    // The range starts right after the 13 differing bytes at 2322 and stops before the word at
    // 2558, which does differ; the prompt directory words from 2540 on lie inside it.
    for (std::size_t at = 2335; at < 2558; ++at) EXPECT_EQ(english.Byte(at), german.Byte(at)) << at;
    const std::uint16_t directory[] = {39424, 11008, 50432, 14848, 39424, 0, 65280, 256};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(german.WordLE(2540 + 2 * i), directory[i]) << i;
}

TEST(LanguageTemplate, StampsAndMenuTextsInTheTemplateLanguage) {
    const CodeplugImage english = Applied(0), german = Applied(1);
    // Text fields are read back as raw bytes, one character each; the stamps are 21 characters
    // padded with blanks.
    EXPECT_EQ(TextAt(english, 39802, 21), "Q5 QEL R1.5.4        ");
    EXPECT_EQ(TextAt(english, 39824, 21), "CODEPLUG ENGLISH     ");
    EXPECT_EQ(TextAt(german, 39824, 21), "CODEPLUG DEUTSCH     ");
    // The first menu text; the German umlaut is stored as the pager's byte for it.
    EXPECT_EQ(TextAt(english, 39428, 22), std::string("MAIN MENU            \0", 22));
    // Building the expected text with an explicit length of 22 keeps its final NUL byte in the
    // comparison.
    EXPECT_EQ(TextAt(german, 39428, 22), std::string("HAUPTMEN\x5D            \0", 22));
}

}  // namespace
}  // namespace q5
