/*
 * Tests the version words and checksums of the codeplug blocks. CheckMapVersion classifies a
 * version word as acceptable, too old or too new. The block checks combine the program, save and
 * map words and may set the version text. StampVersions writes this program's own word and
 * recomputes the sums, which BlockChecksumsMatch then verifies.
 */
#include <gtest/gtest.h>

#include "model/block_versions.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

TEST(MapVersion, ClassifiesWords) {
    const struct {
        std::uint16_t word;
        int expected;
    } cases[] = {
        {0x2154, kOk},           {0x2155, kErrMapTooNew}, {0x213F, kErrMapTooOld},
        {0x5150, kErrMapTooNew}, {0x2140, kOk},           {0x0140, kOk},
        {0x4154, kOk},           {0xF100, kErrMapTooOld},  // too old wins over the stage
        {0x2200, kErrMapTooNew},
    };
    // 0x2154 is accepted and 0x2155 is already too new; 0x2140 passes and 0x213F is too old.
    // 0x0140 and 0x4154 pass alike, yet 0x5150 is too new and 0xF100 too old, so the top nibble
    // decides only for some values.
    for (const auto& c : cases)
        EXPECT_EQ(CheckMapVersion(c.word), c.expected) << std::hex << c.word;
}

TEST(BlockAVersion, TooOldProgramWordPassesWhenSaveWordIsSupported) {
    Codeplug codeplug;
    // The program word 0x2100 alone is too old, but the supported save word lets the block pass,
    // and the version text is then set.
    codeplug.image.SetWordBE(kBlockA.programWord, 0x2100);
    codeplug.image.SetWordBE(kBlockA.saveWord, 0x2154);
    codeplug.image.SetWordBE(kBlockA.mapWord, 0x3153);
    EXPECT_EQ(CheckBlockAVersion(codeplug), kOk);
    EXPECT_EQ(codeplug.versionText, "1.5.3 Manufacture B");
}

TEST(BlockAVersion, AnyTooNewWordFailsAndBothTooOldLeaveTheTextAlone) {
    Codeplug codeplug;
    codeplug.versionText = "previous";
    codeplug.image.SetWordBE(kBlockA.programWord, 0x2100);
    codeplug.image.SetWordBE(kBlockA.saveWord, 0x2100);
    // Both words too old still returns kOk but leaves versionText untouched.
    EXPECT_EQ(CheckBlockAVersion(codeplug), kOk);
    EXPECT_EQ(codeplug.versionText, "previous");

    codeplug.image.SetWordBE(kBlockA.saveWord, 0x2160);
    EXPECT_EQ(CheckBlockAVersion(codeplug), kErrMapTooNew);
}

TEST(BlockBVersion, ClassifiesTheProgramWord) {
    Codeplug codeplug;
    codeplug.image.SetWordBE(kBlockB.programWord, 0x0130);
    EXPECT_EQ(CheckBlockBVersion(codeplug), kErrMapTooOld);
    codeplug.image.SetWordBE(kBlockB.programWord, 0x2154);
    EXPECT_EQ(CheckBlockBVersion(codeplug), kOk);
}

TEST(Checksum, AllZeroBlockGivesFFFF) {
    CodeplugImage image;
    // An all-zero block sums to 0, whose complement 0xFFFF is returned and also stored at the
    // checksum offset.
    EXPECT_EQ(BlockChecksum(image, kBlockA.start, kBlockA.checksum), 0xFFFF);
    EXPECT_EQ(image.WordLE(kBlockA.checksum), 0xFFFF);
}

TEST(Checksum, SumsLittleEndianWordsDroppingTheCarry) {
    CodeplugImage image;
    image.SetWordLE(100, 0xFFFF);
    image.SetWordLE(102, 0x0003);  // 0xFFFF + 3 = 0x0002 without carry
    image.SetByte(2045, 0x10);     // the last word before the checksum counts (0x1000)
    // The sum is 0x0002 + 0x1000 = 0x1002, and the checksum is its complement.
    EXPECT_EQ(ComputeBlockChecksum(image, kBlockA.start, kBlockA.checksum),
              static_cast<std::uint16_t>(~0x1002));
}

TEST(Checksum, SumsAtLeastOneWord) {
    CodeplugImage image;
    image.SetWordLE(10, 0x1234);
    // Equal start and end still count the word at the start, giving ~0x1234.
    EXPECT_EQ(ComputeBlockChecksum(image, 10, 10), static_cast<std::uint16_t>(~0x1234));
}

TEST(StampVersions, PagerAndFileStampDifferentWordsAndFixTheChecksums) {
    for (const bool forPager : {true, false}) {
        CodeplugImage image;
        image.SetByte(3000, 0x55);
        // For the pager the program word gets kOwnVersionWord and the save word 0, and for a file
        // the reverse. The map word is stamped in both cases. The sums are recomputed, so the
        // later byte change at 3000 is detected.
        StampVersions(image, forPager);
        for (const BlockLayout& block : kAllBlocks) {
            EXPECT_EQ(image.WordBE(block.programWord), forPager ? kOwnVersionWord : 0);
            EXPECT_EQ(image.WordBE(block.saveWord), forPager ? 0 : kOwnVersionWord);
            EXPECT_EQ(image.WordBE(block.mapWord), kOwnVersionWord);
        }
        EXPECT_TRUE(BlockChecksumsMatch(image));
        image.SetByte(3000, 0x56);
        EXPECT_FALSE(BlockChecksumsMatch(image));
    }
}

}  // namespace
}  // namespace q5
