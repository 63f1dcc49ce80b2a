#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/codeplug.h"

namespace q5 {

// A version word reads, from the high nibble down: stage, major, minor, patch.
inline constexpr std::uint16_t kOwnVersionWord = 0x2154;  // stage 2, version 1.5.4
inline constexpr std::uint16_t kNewestMapVersion = 0x154;
inline constexpr std::uint16_t kOldestMapVersion = 0x140;

// Each block ends in three big-endian version words (program, save, map) and a checksum.
struct BlockLayout {
    std::size_t start;
    std::size_t programWord;
    std::size_t saveWord;
    std::size_t mapWord;
    std::size_t checksum;
};
inline constexpr BlockLayout kBlockA{0, 2040, 2042, 2044, 2046};
inline constexpr BlockLayout kBlockB{2560, 6648, 6650, 6652, 6654};
inline constexpr BlockLayout kBlockC{32000, 33272, 33274, 33276, 33278};
inline constexpr BlockLayout kAllBlocks[] = {kBlockA, kBlockB, kBlockC};

// 1 supported, -72 newer than supported or of stage 5 or more, -80 older than supported.
int CheckMapVersion(std::uint16_t word);

// "1.5.4 Customer R": version and stage of a word; the stage part is left out above stage 4.
std::string FormatVersionWord(std::uint16_t word);

// Checks block A's program and save words: -72 if either is too new, else 1. Refreshes the
// codeplug's version text when either word is supported.
int CheckBlockAVersion(Codeplug& codeplug);

// Classification of block B's program word.
int CheckBlockBVersion(const Codeplug& codeplug);

// Ones' complement of the 16-bit sum of the little-endian words from start up to end.
std::uint16_t ComputeBlockChecksum(const CodeplugImage& image, std::size_t start, std::size_t end);

// Computes the checksum of start..end and stores it little-endian at end; returns it.
std::uint16_t BlockChecksum(CodeplugImage& image, std::size_t start, std::size_t end);

// True when the stored checksums of blocks A, B and C all match their contents.
bool BlockChecksumsMatch(const CodeplugImage& image);

// Stamps the system's version into the program (pager) or save (file) word and the map word of
// all three blocks, then recomputes the three block checksums.
void StampVersions(CodeplugImage& image, bool forPager);

}  // namespace q5
