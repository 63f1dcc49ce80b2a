#pragma once

#include <cstdint>

#include "model/codeplug_image.h"

namespace q5 {

// What a pager is, as far as its codeplug's identity goes.
struct PagerIdentity {
    std::uint8_t productionType = 0xA;  // 0xA "Q5 Basic Type", 0xC "Q5 GSM Type", 2 Basic Lite
    int capacityIndex = 1;              // 0 = 16 codes ... 4 = 128 codes
    bool dualFrequency = false;
    int band = 0;  // 0..5
    bool wideNarrow = false;
    int countryCode = 0;  // prompt language, 0 or 5..8
};

// A valid image for a pager of that identity, with the program's version words and correct
// block checksums.
CodeplugImage MakeFactoryDefaultImage(const PagerIdentity& identity);

}  // namespace q5
