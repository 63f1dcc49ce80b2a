/*
 * Checks, formats and stamps the version words at the end of blocks A, B and C, and computes their
 * checksums. CheckMapVersion classifies one word and the block checks build on it. StampVersions
 * writes the own version into every block before recomputing the checksums, whose ranges cover
 * those words.
 */
#include "model/block_versions.h"

#include "model/status_codes.h"

namespace q5 {

// The too-old test runs before the stage test, so 0x513F gives too old although its stage is 5;
// 0x2154 passes, 0x5154 is too new.
int CheckMapVersion(std::uint16_t word) {
    const std::uint16_t version = word & 0x0FFF;
    const int stage = word >> 12;
    if (version < kOldestMapVersion) return kErrMapTooOld;
    if (stage >= 5) return kErrMapTooNew;
    if (version > kNewestMapVersion) return kErrMapTooNew;
    return kOk;
}

std::string FormatVersionWord(std::uint16_t word) {
    struct Stage {
        const char* name;
        const char* letter;
    };
    static constexpr Stage kStages[] = {{"Develop", "D"},
                                        {"Customer", "B"},
                                        {"Customer", "R"},
                                        {"Manufacture", "B"},
                                        {"Manufacture", "R"}};
    // Three nibbles as major.minor.patch: 0x2154 gives "1.5.4", and stage 2 adds " Customer R".
    std::string text = std::to_string((word >> 8) & 0xF) + "." + std::to_string((word >> 4) & 0xF) +
                       "." + std::to_string(word & 0xF);
    const int stage = word >> 12;
    if (stage < 5) text += std::string(" ") + kStages[stage].name + " " + kStages[stage].letter;
    return text;
}

int CheckBlockAVersion(Codeplug& codeplug) {
    const CodeplugImage& image = codeplug.image;
    const int program = CheckMapVersion(image.WordBE(kBlockA.programWord));
    const int save = CheckMapVersion(image.WordBE(kBlockA.saveWord));
    // The text comes from the map word, not the checked words; a too-old word alone still returns
    // kOk without refreshing it.
    if (program == kOk || save == kOk)
        codeplug.versionText = FormatVersionWord(image.WordBE(kBlockA.mapWord));
    if (program == kErrMapTooNew || save == kErrMapTooNew) return kErrMapTooNew;
    return kOk;
}

int CheckBlockBVersion(const Codeplug& codeplug) {
    return CheckMapVersion(codeplug.image.WordBE(kBlockB.programWord));
}

std::uint16_t ComputeBlockChecksum(const CodeplugImage& image, std::size_t start, std::size_t end) {
    std::uint16_t sum = 0;
    std::size_t offset = start;
    // A do-while, so one word is summed even when start is not below end; the sum wraps modulo
    // 65536, and block A sums the 1023 words at 0..2044.
    do {
        sum = static_cast<std::uint16_t>(sum + image.WordLE(offset));
        offset += 2;
    } while (offset < end);
    return static_cast<std::uint16_t>(~sum);
}

std::uint16_t BlockChecksum(CodeplugImage& image, std::size_t start, std::size_t end) {
    const std::uint16_t checksum = ComputeBlockChecksum(image, start, end);
    image.SetWordLE(end, checksum);
    return checksum;
}

bool BlockChecksumsMatch(const CodeplugImage& image) {
    for (const BlockLayout& block : kAllBlocks) {
        if (ComputeBlockChecksum(image, block.start, block.checksum) !=
            image.WordLE(block.checksum))
            return false;
    }
    return true;
}

void StampVersions(CodeplugImage& image, bool forPager) {
    for (const BlockLayout& block : kAllBlocks) {
        image.SetWordBE(forPager ? block.programWord : block.saveWord, kOwnVersionWord);
        image.SetWordBE(block.mapWord, kOwnVersionWord);
    }
    // A second loop, so each checksum is taken after the block's own words are stamped.
    for (const BlockLayout& block : kAllBlocks) BlockChecksum(image, block.start, block.checksum);
}

}  // namespace q5
