/*
 * Tests the three-byte code conversion, capcode text checks and formatting, and where function,
 * encryption, alert, self-programming and rapid-call settings sit in the image. Cases set bytes at
 * fixed offsets in a factory-default image, decode it through the fixture, then edit settings and
 * encode for a file to check the bytes written.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/code_codec.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

using test::LoadDefault;
using test::LoadImage;

// Reads up to the first NUL, so the slot must hold one.
std::string Text(const TextSlot<8>& slot) {
    return std::string(slot.data());
}

// The worked cases fit code * 8 + flags: 8 * 8 + 1 = 0x41, and 2097151 * 8 + 3 = 0xFFFFFB, the
// largest 21-bit code.
TEST(CodeTriple, DecodesAndEncodesTheWorkedExamples) {
    const struct {
        std::uint32_t triple;
        const char* text;
        std::uint8_t flags;
    } cases[] = {
        {0x000041, "8", 1},
        {0xFFFFFB, "2097151", 3},
        {0x000007, "0", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextSlot<8> text{};
        std::uint8_t flags = 0;
        DecodeCodeTriple(c.triple, text, flags);
        EXPECT_EQ(Text(text), c.text);
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(EncodeCodeTriple(text, flags), c.triple);
    }
    // Flags 0: an empty code whatever the other bits hold, written back as three zeros.
    TextSlot<8> text{};
    // Starts flags at 9 to show the decode overwrites it.
    std::uint8_t flags = 9;
    DecodeCodeTriple(0xFFFFF8, text, flags);
    EXPECT_EQ(Text(text), "");
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(EncodeCodeTriple(text, 3), 0u);
}

// Valid digits are padded to seven places; empty text passes unchanged, and values below 8, above
// 2097151, non-digits or overlong text return -13 and leave the text as given.
TEST(Capcode, ValidatesAndFormatsTheText) {
    const struct {
        const char* text;
        int result;
        const char* after;
    } cases[] = {
        {"", 0, ""},
        {"123", 0, "0000123"},
        {"0000123", 0, "0000123"},
        {"8", 0, "0000008"},
        {"2097151", 0, "2097151"},
        {"7", -13, "7"},
        {"2097152", -13, "2097152"},
        {"12a", -13, "12a"},
        {"99999999999999999999", -13, "99999999999999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(ValidateCapcode(text), c.result);
        EXPECT_EQ(text, c.after);
    }
    EXPECT_EQ(FormatCapcode(42), "0000042");
}

// Function byte 0x2B holds folder 5 in bits 3 to 5 and type 3 in the low bits; encryption uses one
// bit per slot at 617 + slot / 8, bit slot % 8, so slot 9 is 0x02 at 618 and slot 511 is 0x80 at
// 680.
TEST(CodeData, FunctionBytesEncryptionAndAlertsGoWhereTheyBelong) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    image.SetByte(46 + 9, 0x2B);            // function slot 9: Alpha, folder 5
    image.SetByte(617 + 1, 0x02);           // slot 9 encrypted
    image.SetByte(2960 + 2 * 9, 0x5D);      // alert mode 5, pattern 11
    image.SetByte(2960 + 2 * 9 + 1, 0xBF);  // all flags, bit 3 kept, backlight 5
    Codeplug codeplug = LoadImage(image);
    const CodeSettings& codes = codeplug.settings.codes;
    EXPECT_EQ(codes.FunctionType[9], 'A');
    EXPECT_EQ(codes.FunctionFolder[9], 5);
    EXPECT_EQ(codes.FunctionEncryption[9], 1);
    EXPECT_EQ(codes.FunctionEncryption[8], 0);
    EXPECT_EQ(codes.FunctionAlertMode[9], 5);
    EXPECT_EQ(codes.FunctionAlertPattern[9], 11);
    EXPECT_EQ(codes.FunctionPagingBacklight[9], 5);
    EXPECT_EQ(codes.FunctionPriority[9], 1);

    CodeSettings& edit = codeplug.settings.codes;
    edit.FunctionType[9] = 'N';
    edit.FunctionFixAlert[9] = 0;
    edit.FunctionEncryption[9] = 0;
    edit.FunctionEncryption[511] = 1;
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(46 + 9), 0x2A);
    // 0xBF to 0xBB clears only bit 0x04.
    EXPECT_EQ(codeplug.image.Byte(2960 + 2 * 9 + 1), 0xBB);  // only the fix-alert bit changed
    EXPECT_EQ(codeplug.image.Byte(617 + 1), 0x00);
    EXPECT_EQ(codeplug.image.Byte(617 + 63), 0x80);
}

// Type 6 decodes as 'X' and is written back as type 0 with folder 5 kept, turning 0x2E into 0x28.
TEST(CodeData, InactiveTypesAreWrittenAsZeroKeepingTheFolder) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    image.SetByte(46 + 3, 0x2E);  // type 6: inactive, folder 5
    Codeplug codeplug = LoadImage(image);
    EXPECT_EQ(codeplug.settings.codes.FunctionType[3], 'X');
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(46 + 3), 0x28);
}

// Codes reserved for self programming are cleared unless the self-programming option is on.
TEST(CodeData, SelfProgrammingCodesAreClearedWhenTheOptionIsOff) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    // Code 2's three bytes start at 2566 + 6; a last byte of 0x44 is 8 * 8 + 4.
    image.SetByte(2566 + 3 * 2 + 2, 0x44);  // code 2: capcode 8, flag F3
    Codeplug off = LoadImage(image);
    EXPECT_EQ(Text(off.settings.codes.CodeText[2]), "");
    EXPECT_EQ(off.settings.codes.CodeAttribute[2], 0);
    EXPECT_EQ(Text(off.settings.codes.CodeText[0]), "1000");

    // Setting bit 0x40 of byte 6282 turns the option on, so the same code 2 survives decoding.
    image.SetByte(6282, static_cast<std::uint8_t>(image.Byte(6282) | 0x40));
    Codeplug on = LoadImage(image);
    EXPECT_EQ(Text(on.settings.codes.CodeText[2]), "8");
    EXPECT_EQ(on.settings.codes.CodeAttribute[2], kCapcodeSelfProgramming);
}

// The triple 0xFFFFFB for code 2097151 with flags 3 is stored high byte first from 2953 to 2955.
TEST(CodeData, RapidCallCodesUseTheCodeLayout) {
    Codeplug codeplug = LoadDefault();
    SetSlotText(codeplug.settings.codes.RapidCallCodeText[1], "2097151");
    codeplug.settings.codes.RapidCallCodeAttribute[1] = 3;
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(2953), 0xFF);
    EXPECT_EQ(codeplug.image.Byte(2955), 0xFB);
}

}  // namespace
}  // namespace q5
