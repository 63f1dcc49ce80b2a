#include <gtest/gtest.h>

#include <functional>

#include "model/block_a_codec.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

using test::LoadDefault;
using test::LoadImage;

TEST(BlockA, CodingFormatThreeReadsAs2400AndIsWrittenWithItsTiming) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    image.SetByte(24, 0x30);
    Codeplug codeplug = LoadImage(image);
    EXPECT_EQ(codeplug.settings.blockA.codingFormat, 2);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(24), 0x22);
    EXPECT_EQ(codeplug.image.Byte(44), 128);
    EXPECT_EQ(codeplug.image.Byte(45), 96);
}

// The word for m minutes at r bit/s is the number of 544-bit POCSAG batches in that time.
TEST(BlockA, RcDropPatchWordsFollowTheBatchLength) {
    const std::array<std::uint16_t, 5> at1200 = {132, 265, 397, 662, 1324};
    EXPECT_EQ(kRcDropPatchWords[1], at1200);
    EXPECT_EQ(kRcDropPatchWords[0][0], 56);
    EXPECT_EQ(kRcDropPatchWords[2][4], 2647);

    CodeplugImage image = MakeFactoryDefaultImage({});  // POCSAG 1200
    image.SetWordLE(558, 265);
    EXPECT_EQ(LoadImage(image).settings.blockA.cpwPsd_Rc_Addr_Drop_PatchNum_Index, 1);
    image.SetWordLE(558, 1000);  // not in the list: "5 min"
    Codeplug codeplug = LoadImage(image);
    EXPECT_EQ(codeplug.settings.blockA.cpwPsd_Rc_Addr_Drop_PatchNum_Index, 3);
    codeplug.settings.blockA.codingFormat = 0;  // the list follows the coding format
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.WordLE(558), 282);
}

TEST(BlockA, ProductionByteKeepsOnlyFamilyTypesAndTheSelfProgrammingRule) {
    Codeplug codeplug = LoadDefault();
    BlockASettings& a = codeplug.settings.blockA;
    EXPECT_EQ(a.cpb_Production_Type, 4);  // "Q5 Basic Type"
    a.cpb_Production_Type = 2;            // "(No USE) GSM": nibble 4 is not written
    a.OtaProfileFlag = 1;
    a.SelfProgrammingProfileFlag = 1;  // cleared: the self-programming option is off
    codeplug.image.Fill(681, 880, 0x55);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(576), 0x01);
    for (std::size_t at = 681; at < 880; ++at) ASSERT_EQ(codeplug.image.Byte(at), 0) << at;

    a.cpb_Production_Type = 5;
    codeplug.settings.blockB.cpfUif_Self_Prgm_Option = 1;
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(576), 0xC3);
}

TEST(BlockA, SystemBytesAndConstants) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    image.SetByte(880, 0x7F);  // bit 7 clear: OTA programming enabled
    image.SetByte(881, 0xFF);
    image.SetByte(882, 0x4F);
    image.SetByte(29, 0xC7);  // value 7 is out of range
    Codeplug codeplug = LoadImage(image);
    const BlockASettings& a = codeplug.settings.blockA;
    EXPECT_EQ(a.cpfFma_Rf_Programming_Disabled, 1);
    EXPECT_EQ(a.cpbPsd_Addr_Dec_Err, 3);
    EXPECT_STREQ(a.cpbPsd_Fma_Rmm_Eot_Char.data(), "4F");
    EXPECT_EQ(a.radioByte29Value, 0);

    SetSlotText(codeplug.settings.blockA.cpbPsd_Fma_Rmm_Eot_Char, "aZ");
    codeplug.settings.blockA.cpbPsd_Data_Dec_Err = 1;
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(880), 0x00);
    EXPECT_EQ(codeplug.image.Byte(881), 0xFD);  // bits 7..5 kept
    EXPECT_EQ(codeplug.image.Byte(882), 0xA0);  // "Z" is not a hex digit: 0
    EXPECT_EQ(codeplug.image.Byte(29), 0x00);
    EXPECT_EQ(codeplug.image.Byte(27), 0x32);
    EXPECT_EQ(codeplug.image.WordLE(30), 576);
    EXPECT_EQ(codeplug.image.Byte(1000), 0x00);
    EXPECT_EQ(codeplug.image.Byte(2000), 0xF3);
}

TEST(BlockA, ModelCodeAndIdentityTextsComeFromTheHandshakeOnlyForThePager) {
    Codeplug codeplug = LoadDefault();
    codeplug.settings.blockA.cpbPsd_Support_FreqCnt = 1;
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.ModelCode(), 0x09);

    PagerHandshake handshake;
    handshake.valid = true;
    handshake.modelCode = 0x02;
    handshake.identityText1.fill('P');
    handshake.identityText2.fill('Q');
    EncodeAllForPager(codeplug, handshake);
    EXPECT_EQ(codeplug.image.ModelCode(), 0x0A);
    EXPECT_EQ(codeplug.image.Byte(577), 'P');
    EXPECT_EQ(codeplug.image.Byte(591), 'P');
    EXPECT_EQ(codeplug.image.Byte(615), 'Q');
}

// The list of drop words is derived, so a stored word that is not in it goes back unchanged
// until the user chooses another item or coding format.
TEST(BlockA, StoredDropWordIsKeptUntilAnotherItemIsChosen) {
    CodeplugImage image = MakeFactoryDefaultImage({});  // POCSAG 1200
    image.SetWordLE(558, 1000);
    const struct {
        const char* name;
        std::function<void(BlockASettings&)> edit;
        std::uint16_t word;
    } cases[] = {
        {"nothing chosen", [](BlockASettings&) {}, 1000},
        {"another item", [](BlockASettings& a) { a.cpwPsd_Rc_Addr_Drop_PatchNum_Index = 1; }, 265},
        {"another coding format", [](BlockASettings& a) { a.codingFormat = 2; },
         kRcDropPatchWords[2][3]},
    };
    for (const auto& c : cases) {
        Codeplug codeplug = LoadImage(image);
        c.edit(codeplug.settings.blockA);
        Codeplug reloaded = test::SaveAndReload(codeplug);
        EXPECT_EQ(codeplug.image.WordLE(558), c.word) << c.name;
        EncodeAllForFile(reloaded);  // and again after the file is opened anew
        EXPECT_EQ(reloaded.image.WordLE(558), c.word) << c.name;
    }
}

}  // namespace
}  // namespace q5
