/*
 * Tests the block C codec on a GSM default codeplug, production type 0xC. Regions are filled with
 * 0x55 so the tests can check that text slots are written whole, with their zeros, and that no
 * stale bytes remain. Bytes returns raw image ranges as strings for exact comparison. Some tests
 * reload block C from the patched image first, so encoding starts from what the image holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/block_c_codec.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

using test::LoadDefault;
using test::LoadImage;

std::string Bytes(const CodeplugImage& image, std::size_t at, std::size_t count) {
    return std::string(reinterpret_cast<const char*>(&image.bytes()[at]), count);
}

Codeplug GsmDefault() {
    PagerIdentity gsm;
    gsm.productionType = 0xC;
    return LoadDefault(gsm);
}

TEST(BlockC, PinCodeOfEightCharactersIsFollowedByItsZero) {
    Codeplug codeplug = GsmDefault();
    // The 0x55 fill exposes any byte in the range that the encoder leaves unwritten.
    codeplug.image.Fill(32022, 32063, 0x55);
    SetSlotText(codeplug.settings.blockC.cpbGsc_Pin_Code, "12345678");
    SetSlotText(codeplug.settings.blockC.cpbGss_GPRS_APN, "internet");
    EncodeAllForFile(codeplug);
    EXPECT_EQ(Bytes(codeplug.image, 32022, 8), "12345678");
    // The eight-character PIN fills its text, so the zero after it lands at 32030, just before the
    // APN.
    EXPECT_EQ(codeplug.image.Byte(32030), 0);
    EXPECT_EQ(Bytes(codeplug.image, 32031, 9), std::string("internet\0", 9));
    EXPECT_EQ(codeplug.image.Byte(32062), 0);  // the APN slot is written whole
    EXPECT_STREQ(LoadImage(codeplug.image).settings.blockC.cpbGsc_Pin_Code.data(), "12345678");
}

// The emergency ACK text is read within 36 bytes but written as 103 bytes and a zero: the
// working slot holds all of them, so the encoder never reads past it.
TEST(BlockC, EmergencyAckContextIsWrittenWholeFromItsOwnSlot) {
    Codeplug codeplug = GsmDefault();
    codeplug.image.SetByte(33165, 0x85);
    // Reloading brings the patched 0x85 at 33165 into the settings, so the encoder must write it
    // back.
    codeplug.settings.blockC = LoadImage(codeplug.image).settings.blockC;
    const std::string longText(103, 'X');
    SetSlotText(codeplug.settings.blockC.cpbGss_Emergency_ACK_Context, longText);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(Bytes(codeplug.image, 33061, 103), longText);
    EXPECT_EQ(codeplug.image.Byte(33164), 0);
    EXPECT_EQ(codeplug.image.Byte(33165), 0x85);
    // Decoding reads at most 36 bytes of it.
    EXPECT_EQ(
        std::string(LoadImage(codeplug.image).settings.blockC.cpbGss_Emergency_ACK_Context.data()),
        std::string(36, 'X'));
}

TEST(BlockC, SmsNumberPlacementFollowsTheFormatAndLength) {
    Codeplug codeplug = GsmDefault();
    BlockCSettings& c = codeplug.settings.blockC;
    // In international format, the length byte 7 counts the digits without the plus. 32158 is
    // written 0, and the digits start at 32159 followed by a zero.
    c.cpbGsc_SMS_Format = 1;
    c.smsNumberInternational = 1;
    SetSlotText(c.cpbGss_SMS_Phone_Number, "+4930123");
    c.smsPhoneNumberLength = 7;
    codeplug.image.Fill(32158, 32178, 0x55);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(32157), 7);
    EXPECT_EQ(codeplug.image.Byte(32158), 0);
    EXPECT_EQ(Bytes(codeplug.image, 32159, 8), std::string("4930123\0", 8));
    EXPECT_STREQ(LoadImage(codeplug.image).settings.blockC.cpbGss_SMS_Phone_Number.data(),
                 "+4930123");

    // A length beyond the text writes the text only, never bytes from beyond it.
    c.smsNumberInternational = 0;
    SetSlotText(c.cpbGss_SMS_Phone_Number, "123");
    c.smsPhoneNumberLength = 20;
    EncodeAllForFile(codeplug);
    // The 18 bytes after the text are zero, not the 0x55 fill or digits from the earlier number.
    EXPECT_EQ(Bytes(codeplug.image, 32158, 21), std::string("123") + std::string(18, '\0'));
}

TEST(BlockC, SmsNumberDecodesWholeWhenItsLengthByteFellBehind) {
    Codeplug codeplug = GsmDefault();
    SetSlotText(codeplug.settings.blockC.cpbGss_SMS_Phone_Number, "0123456789");
    codeplug.settings.blockC.smsPhoneNumberLength = 10;
    EncodeAllForFile(codeplug);
    // A stale length of 4 does not cut the number short: decoding reads the text up to its zero
    // and keeps the length field as stored.
    codeplug.image.SetByte(32157, 4);
    const Codeplug loaded = LoadImage(codeplug.image);
    EXPECT_STREQ(loaded.settings.blockC.cpbGss_SMS_Phone_Number.data(), "0123456789");
    EXPECT_EQ(loaded.settings.blockC.smsPhoneNumberLength, 4);
}

TEST(BlockC, RebuiltBytesAndPromptBlockConstants) {
    Codeplug codeplug = GsmDefault();
    codeplug.image.SetByte(33215, 0xFF);
    codeplug.image.SetByte(33270, 0xE0);
    codeplug.settings.blockC = LoadImage(codeplug.image).settings.blockC;
    BlockCSettings& c = codeplug.settings.blockC;
    c.Power_Off_Ack = 0;
    c.Out_Of_GPRS_Counter = 9;
    c.GPRS_Connect_Message_Format = 1;
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(33215), 0x38);  // bits 2..0 and 7 written 0
    // Out_Of_GPRS_Counter 9 fills the low bits, turning 0xE0 into 0xE9.
    EXPECT_EQ(codeplug.image.Byte(33270), 0xE9);  // bits 7..5 kept
    // The bytes from 65368 on are fixed prompt block values that the encoder writes.
    EXPECT_EQ(codeplug.image.Byte(65368) & 0x01, 0x01);
    EXPECT_EQ(codeplug.image.Byte(65369), 248);
    EXPECT_EQ(codeplug.image.Byte(65370), 1);
    EXPECT_EQ(codeplug.image.Byte(65372), 247);
}

}  // namespace
}  // namespace q5
