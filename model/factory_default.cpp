#include "factory_default.h"

#include "block_versions.h"

namespace q5 {
namespace {

struct DirectoryEntry {
    std::size_t offset;
    std::uint16_t start;
    std::uint16_t size;
};

// Section directory of block B and prompt-block directory of the character-set area.
constexpr DirectoryEntry kDefaultDirectories[] = {
    {6624, 6656, 1280},  {6628, 7936, 768},   {6632, 8704, 768},    {6636, 9472, 17664},
    {6640, 27136, 4864}, {6644, 32000, 1280}, {2540, 39424, 11008}, {2544, 50432, 14848},
    {2548, 39424, 0},    {2552, 65280, 256},
};

}  // namespace

CodeplugImage MakeFactoryDefaultImage(const PagerIdentity& identity) {
    CodeplugImage image;
    const bool family = identity.productionType == 0xA || identity.productionType == 0xC;
    image.SetByte(kFormatByteOffset, 0);
    image.SetByte(kModelCodeOffset, static_cast<std::uint8_t>((identity.productionType << 4) |
                                                              (identity.dualFrequency ? 0x08 : 0) |
                                                              (identity.capacityIndex & 0x07)));
    image.SetByte(kBandByteOffset, static_cast<std::uint8_t>((identity.wideNarrow ? 0x80 : 0) |
                                                             ((identity.band & 0x07) << 4) |
                                                             (identity.countryCode & 0x0F)));
    image.SetByte(kProductionByteOffset,
                  static_cast<std::uint8_t>(family ? identity.productionType << 4 : 0));
    for (const DirectoryEntry& entry : kDefaultDirectories) {
        image.SetWordLE(entry.offset, entry.start);
        image.SetWordLE(entry.offset + 2, entry.size);
    }
    for (const BlockLayout& block : kAllBlocks) image.SetWordBE(block.programWord, kOwnVersionWord);
    StampVersions(image, false);
    return image;
}

}  // namespace q5
