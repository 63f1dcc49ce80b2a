/*
 * Tests the field offset table: it starts at zero, loads for an accepted model, and keeps the
 * previous table when the model is refused. The tests also check the static layout's landmarks and
 * order, that section pointers come from the image's directories, and how CopyImageForWrite packs
 * image ranges into the write buffer.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/codeplug.h"
#include "model/field_index.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

// An entry set by hand survives the refused load of model 0x05, showing the table was not
// reloaded.
TEST(FieldTable, StartsZeroAndKeepsThePreviousTableWhenTheModelIsRefused) {
    Codeplug codeplug;
    EXPECT_EQ(codeplug.offsets[kFieldProductionByte], 0);
    ASSERT_EQ(LoadFieldOffsets(codeplug, 0x01), kOk);
    EXPECT_EQ(codeplug.offsets[kFieldProductionByte], 576);
    codeplug.offsets.Set(kFieldCodeFunctionNameSection, 1234);
    EXPECT_EQ(LoadFieldOffsets(codeplug, 0x05), kErrModelMismatch);
    EXPECT_EQ(codeplug.offsets[kFieldCodeFunctionNameSection], 1234);
}

TEST(FieldTable, StaticLayoutMatchesItsLandmarks) {
    EXPECT_EQ(kStaticFieldLayout[0], 0);
    EXPECT_EQ(kStaticFieldLayout[kFieldBlockAChecksum], 2046);
    EXPECT_EQ(kStaticFieldLayout[kFieldBlockBChecksum], 6654);
    EXPECT_EQ(kStaticFieldLayout[kFieldBlockCChecksum], 33278);
    EXPECT_EQ(kStaticFieldLayout[kFieldCodeFunctionNameSection], 9472);
    EXPECT_EQ(kStaticFieldLayout[368], 65534);
    // Entries never decrease, so each field starts at or after the one before it.
    for (int i = 1; i < kFieldCount; ++i)
        EXPECT_GE(kStaticFieldLayout[i], kStaticFieldLayout[i - 1]) << i;
}

// Directories hold little-endian start words, and the loaded offsets must equal those words, not
// the layout's defaults; sectionStarts index 3 and 5 follow the code-function-name section and
// block C.
TEST(SectionPointers, TakeTheImageDirectoriesNotTheDefaults) {
    Codeplug codeplug;
    ASSERT_EQ(LoadFieldOffsets(codeplug, 0x01), kOk);
    const struct {
        std::size_t directory;
        int field;
        std::uint16_t start;
    } pointers[] = {
        {6624, kFieldLogoSection, 6700},           {6628, kFieldFolderNameSection, 7000},
        {6632, kFieldProfilePromptSection, 8000},  {6636, kFieldCodeFunctionNameSection, 9000},
        {6640, kFieldCannedMessageSection, 27000}, {6644, kFieldBlockC, 32000},
        {2540, kFieldPromptPart1, 39000},          {2544, kFieldPromptPart2, 50000},
        {2548, kFieldPromptPart3, 39100},          {2552, kFieldPromptPart4, 65000},
    };
    for (const auto& p : pointers) codeplug.image.SetWordLE(p.directory, p.start);
    EXPECT_EQ(LoadSectionPointers(codeplug), kOk);
    for (const auto& p : pointers) EXPECT_EQ(codeplug.offsets[p.field], p.start) << p.field;
    EXPECT_EQ(codeplug.sectionStarts[3], 9000);
    EXPECT_EQ(codeplug.sectionStarts[5], 32000);
}

// Image bytes 0 to 2047 fill buffer 0 to 2047, bytes 2048 to 2559 are skipped, and image 2560 to
// 33279 follows at buffer 2048, ending at 2048 + 30720 - 1 = 32767.
TEST(CopyForWrite, SendsBlockAThenBlockBThroughBlockC) {
    CodeplugImage image;
    image.SetByte(0, 1);
    image.SetByte(2047, 2);
    image.SetByte(2048, 0xEE);  // character-set area stays home
    image.SetByte(2560, 3);
    image.SetByte(33279, 4);
    image.SetByte(33280, 0xEE);  // prompt block stays home
    std::array<std::uint8_t, kWriteBufferSize> buffer{};
    CopyImageForWrite(image, buffer);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[2047], 2);
    EXPECT_EQ(buffer[2048], 3);
    EXPECT_EQ(buffer[32767], 4);
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xEE), 0);
}

}  // namespace
}  // namespace q5
