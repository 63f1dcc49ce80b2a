/*
 * Tests the block B codec by patching raw bytes into a factory-default image, decoding through
 * LoadImage and re-encoding with EncodeAllForFile. Coded bytes decode to list positions, and a
 * value not in the list falls back to a default position. Passwords are re-formatted or scrambled
 * on the way. The flag arrays must each move exactly one bit of the image.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/block_b_codec.h"
#include "model/password_keys.h"
#include "model/password_scrambler.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

using test::LoadDefault;
using test::LoadImage;

// Each row gives a raw byte, the list position it must decode to, and the byte the encoder writes
// for that position. For example, 50 at 3989 decodes to position 4 and is written back as 30,
// while 113 is in the list at position 8 and survives unchanged.
TEST(BlockB, CodedBytesFallBackToTheirDefaultPosition) {
    const struct {
        std::size_t offset;
        std::uint8_t stored;
        int position;
        std::uint8_t written;
    } cases[] = {
        {3989, 50, 4, 30},                       // cpbPsd_Out_Of_Range_Time
        {3989, 113, 8, 113}, {4050, 40, 3, 99},  // cpbFma_Max_Msgs_In_Folder
        {4050, 25, 0, 25},   {6291, 9, 1, 8},    // cpbMpc_Alert_Duration
        {6375, 7, 0, 3},                         // cpbMpc_Gac_Alert_Duration
        {6379, 30, 9, 30},                       // cpbMpc_Low_Batt_Alert_Duration
        {4058, 12, 4, 4},                        // cpbDis_Optimal_Contrast
        {4058, 7, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        CodeplugImage image = MakeFactoryDefaultImage({});
        image.SetByte(c.offset, c.stored);
        Codeplug codeplug = LoadImage(image);
        const BlockBSettings& b = codeplug.settings.blockB;
        // Picks the decoded field that matches the row's offset; 4058 falls through to the
        // contrast field.
        const int decoded = c.offset == 3989   ? b.cpbPsd_Out_Of_Range_Time
                            : c.offset == 4050 ? b.cpbFma_Max_Msgs_In_Folder
                            : c.offset == 6291 ? b.cpbMpc_Alert_Duration
                            : c.offset == 6375 ? b.cpbMpc_Gac_Alert_Duration
                            : c.offset == 6379 ? b.cpbMpc_Low_Batt_Alert_Duration
                                               : b.cpbDis_Optimal_Contrast;
        EXPECT_EQ(decoded, c.position);
        EncodeAllForFile(codeplug);
        EXPECT_EQ(codeplug.image.Byte(c.offset), c.written);
    }
}

TEST(BlockB, OutOfRangePositionsAreWrittenAsTheStatedDefault) {
    Codeplug codeplug = LoadDefault();
    // Position 9 lies beyond this field's list, so the encoder writes 23 rather than indexing past
    // it.
    codeplug.settings.blockB.cpbPsd_Out_Of_Range_Time = 9;
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(3989), 23);
}

TEST(BlockB, BasicLiteHasNoSelfProgrammingOrTodayOption) {
    PagerIdentity lite;
    // Production type 2 with capacity index 0 is the Basic Lite. Its self-programming and today
    // option bits read as 0 and are written as 0, even though the image sets them.
    lite.productionType = 0x2;
    lite.capacityIndex = 0;
    CodeplugImage image = MakeFactoryDefaultImage(lite);
    image.SetByte(6280, 0x02);
    image.SetByte(6282, 0x40);
    Codeplug codeplug = LoadImage(image);
    EXPECT_EQ(codeplug.settings.blockB.cpfUif_Self_Prgm_Option, 0);
    EXPECT_EQ(codeplug.settings.blockB.cpfUif_Today_Option, 0);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(6282) & 0x40, 0);
    EXPECT_EQ(codeplug.image.Byte(6280) & 0x02, 0);
}

TEST(BlockB, OwnerPasswordOfNineKeys) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    // Rewriting the count as 3 changes only the low nibble, 0xEF to 0xE9, so the upper bits
    // survive the encode.
    image.SetByte(4033, 0xEF);  // key count bits 7 -> 9 keys; other bits kept
    image.SetWordLE(4040, 0x1B1B);
    Codeplug codeplug = LoadImage(image);
    const BlockBSettings& b = codeplug.settings.blockB;
    EXPECT_EQ(b.ownerPasswordKeyCount, 9);
    EXPECT_EQ(UnpackPasswordKeys(b.cpwPfc_Rd_Msg_Ower_Pswd, b.ownerPasswordKeyCount), "LLRUDLRUD");

    codeplug.settings.blockB.ownerPasswordKeyCount = 3;
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(4033), 0xE9);
}

TEST(BlockB, SuperPasswordIsWrittenWithoutItsTopNibble) {
    Codeplug codeplug = LoadDefault();
    // Only 4042 and 4044 are checked: the lowest byte 0xE1 and the third byte 0xA5.
    codeplug.settings.blockB.cpbPfc_Rd_Msg_Super_Pswd = 0xF0A5C3E1;
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(4042), 0xE1);
    EXPECT_EQ(codeplug.image.Byte(4044), 0xA5);
}

TEST(BlockB, PasswordsAreStoredInTheirForms) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    // Decoding drops the space and zero padding, keeps the digits and left-pads them with zeros to
    // ten characters, so 12 34 becomes 0000001234; encoding stores that padded form.
    const char ota[] = "12 34\0\0\0\0\0";
    for (std::size_t i = 0; i < 10; ++i) image.SetByte(4001 + i, static_cast<std::uint8_t>(ota[i]));
    Codeplug codeplug = LoadImage(image);
    EXPECT_STREQ(codeplug.settings.blockB.otaPassword.data(), "0000001234");

    // The DLC password is padded with spaces to ten characters and stored scrambled, and it
    // decodes back to the padded text.
    SetSlotText(codeplug.settings.blockB.cpbDlc_Password, "AB12");
    EncodeAllForFile(codeplug);
    const std::string stored(reinterpret_cast<const char*>(&codeplug.image.bytes()[4023]), 10);
    EXPECT_EQ(stored, ScramblePassword("AB12      "));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&codeplug.image.bytes()[4001]), 10),
              "0000001234");
    EXPECT_STREQ(LoadImage(codeplug.image).settings.blockB.cpbDlc_Password.data(), "AB12      ");
}

// Each feature flag and message prompt flag moves exactly its own bit.
TEST(BlockB, FlagMapsSetExactlyTheirBits) {
    const Codeplug base = [] {
        Codeplug c = LoadDefault();
        EncodeAllForFile(c);
        return c;
    }();
    // Lists every byte below kBlockCEnd that differs from the base. It skips 2040..2047 and
    // 6648..6655, which are not held to the one-bit rule.
    const auto changedBits = [&](const Codeplug& changed) {
        std::vector<std::pair<std::size_t, std::uint8_t>> diffs;
        for (std::size_t at = 0; at < kBlockCEnd; ++at) {
            if (at >= 2040 && at < 2048) continue;  // checksum
            if (at >= 6648 && at < 6656) continue;
            const std::uint8_t x = changed.image.Byte(at) ^ base.image.Byte(at);
            if (x) diffs.emplace_back(at, x);
        }
        return diffs;
    };
    // featureOffsets[i] and featureBits[i] give the byte and bit that FeatureFlag[i] must flip;
    // entries 11 and 12 sit in byte 23.
    const std::size_t featureOffsets[17] = {4045, 4045, 4045, 4052, 4052, 4055, 4055, 4045, 4055,
                                            4059, 4059, 23,   23,   4052, 4056, 4056, 4036};
    const int featureBits[17] = {0, 1, 5, 1, 2, 1, 2, 3, 3, 6, 7, 2, 3, 4, 4, 3, 7};
    for (std::size_t i = 0; i < 17; ++i) {
        SCOPED_TRACE(i + 1);
        Codeplug c = base;
        c.settings.blockB.FeatureFlag[i] ^= 1;
        EncodeAllForFile(c);
        const auto diffs = changedBits(c);
        ASSERT_EQ(diffs.size(), 1u);
        EXPECT_EQ(diffs[0].first, featureOffsets[i]);
        EXPECT_EQ(diffs[0].second, 1u << featureBits[i]);
    }
    // Groups 0 to 3 share byte 4053 and groups 4 to 7 share byte 4054, with two bits per group;
    // for example, group 2 option 0 is bit 1 of 4053.
    const int promptBits[8][2] = {{5, 4}, {7, 6}, {1, 0}, {3, 2}, {1, 0}, {3, 2}, {5, 4}, {7, 6}};
    for (std::size_t g = 0; g < 8; ++g)
        for (std::size_t o = 0; o < 2; ++o) {
            SCOPED_TRACE(g * 2 + o);
            Codeplug c = base;
            c.settings.blockB.MessagePromptFlag[g][o] ^= 1;
            EncodeAllForFile(c);
            const auto diffs = changedBits(c);
            ASSERT_EQ(diffs.size(), 1u);
            EXPECT_EQ(diffs[0].first, g < 4 ? 4053u : 4054u);
            EXPECT_EQ(diffs[0].second, 1u << promptBits[g][o]);
        }
}

TEST(BlockB, ClampsAndProfilesDecodeAsStated) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    // 0x21 holds mode 1 in bits 2..0 and value 4 in the bits above. Decoding raises the value to
    // 19, and encoding writes (19 << 3) | 1.
    image.SetByte(3984, 0x21);  // reminder value 4 -> at least 19
    image.SetByte(3993, 3);
    image.SetByte(4037, 0);
    image.SetByte(4056, 0x03);
    image.SetByte(4060, 0x30);
    image.SetByte(6116, 0x05);
    Codeplug codeplug = LoadImage(image);
    const BlockBSettings& b = codeplug.settings.blockB;
    EXPECT_EQ(b.reminderAlertValue, 19);
    EXPECT_EQ(b.cpbPsd_Reminder_Alert_alert_mode, 1);
    EXPECT_EQ(b.byte3993, 19);
    EXPECT_EQ(b.cpbUif_Out_Of_Range_Timeout, 3);
    EXPECT_EQ(b.cpfDis_Display_Format, 0);
    EXPECT_EQ(b.cpbBlc_Normal_Backlight_Duty, -1);
    EXPECT_EQ(b.cpbUif_Saved_Window_Timeout, 2);
    EXPECT_EQ(b.ProfileActive[0], 2);
    EXPECT_EQ(b.ProfileActive[1], 0);
    EXPECT_EQ(b.ProfileActive[2], 2);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(3984), (19 << 3) | 1);
    // Re-encoding leaves 4060 and 6116 exactly as they were stored.
    EXPECT_EQ(codeplug.image.Byte(4060), 0x30);
    EXPECT_EQ(codeplug.image.Byte(6116), 0x05);
}

}  // namespace
}  // namespace q5
