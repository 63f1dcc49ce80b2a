/*
 * Prepares a loaded image for decoding and writing. LoadFieldOffsets fills the live field table
 * from the static layout once the model code is accepted, and LoadSectionPointers then sets the
 * section and prompt-part fields from starts read in the image.
 */
#include "model/codeplug.h"

#include <algorithm>

#include "model/field_index.h"
#include "model/status_codes.h"

namespace q5 {

int LoadFieldOffsets(Codeplug& codeplug, std::uint8_t modelCode) {
    const std::uint8_t effective = EffectiveModelCode(modelCode, codeplug.image.ProductionByte());
    if (!IsAcceptedModelCode(effective)) return kErrModelMismatch;
    codeplug.offsets.LoadStaticLayout();
    return kOk;
}

int LoadSectionPointers(Codeplug& codeplug) {
    struct Pointer {
        std::size_t directoryOffset;
        int field;
    };
    // The first six entries are the block B directory in sectionStarts order; the four prompt-part
    // starts come last and go only to the table.
    static constexpr Pointer kPointers[] = {
        {6624, kFieldLogoSection},          {6628, kFieldFolderNameSection},
        {6632, kFieldProfilePromptSection}, {6636, kFieldCodeFunctionNameSection},
        {6640, kFieldCannedMessageSection}, {6644, kFieldBlockC},
        {2540, kFieldPromptPart1},          {2544, kFieldPromptPart2},
        {2548, kFieldPromptPart3},          {2552, kFieldPromptPart4},
    };
    for (std::size_t i = 0; i < std::size(kPointers); ++i) {
        const std::uint16_t start = codeplug.image.WordLE(kPointers[i].directoryOffset);
        codeplug.offsets.Set(kPointers[i].field, start);
        if (i < kSectionCount) codeplug.sectionStarts[i] = start;
    }
    return kOk;
}

void CopyImageForWrite(const CodeplugImage& image,
                       std::array<std::uint8_t, kWriteBufferSize>& buffer) {
    const auto& bytes = image.bytes();
    // Block A's 2048 bytes, then bytes 2560..33280 right after them, skipping the character-set
    // area: 32768 bytes.
    auto out = std::copy(bytes.begin() + kBlockAStart, bytes.begin() + kBlockAEnd, buffer.begin());
    std::copy(bytes.begin() + kBlockBStart, bytes.begin() + kBlockCEnd, out);
}

}  // namespace q5
