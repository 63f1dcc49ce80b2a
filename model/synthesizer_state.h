#pragma once

#include <cstdint>

namespace q5 {

// The frequencies that have their own counter words in the image.
enum class FrequencySlot { Primary, Secondary, SelfProgramming };

// Counter words of one frequency. The words decoded from the image are written back unchanged
// until a successful synthesis replaces them: the old synthesizer's decoding of R cannot be
// inverted exactly, so re-deriving the words from decoded values would corrupt them.
struct FrequencyCounters {
    std::uint32_t nWord = 0;  // as decoded
    std::uint32_t rWord = 0;  // as decoded
    bool synthesized = false;
    std::uint32_t n = 0;  // loop counter of the last synthesis
    std::uint32_t r = 0;  // reference divider of the last synthesis
};

// The working synthesizer values: loaded from the image by DecodeAll and replaced by each
// successful SynthesizeFrequency. The rounding flags are shared by all frequencies and hold
// those of the last frequency synthesized.
struct SynthesizerState {
    double referenceHz = 20950000.0;
    double intermediateHz = 21400000.0;
    int multiplier = 1;  // M
    bool highSide = true;
    std::uint8_t roundingFlags = 2;  // 2 exact, 1 above, 0 below
    std::uint32_t decodedN = 0;      // primary N and Rx as ReadFrequencyHz derived them
    double decodedRx = 0.0;
    FrequencyCounters primary;
    FrequencyCounters secondary;
};

}  // namespace q5
