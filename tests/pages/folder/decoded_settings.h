#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/factory_default.h"
#include "tests/pages/page_round_trip.h"

namespace q5::test {

// The working settings of a factory-default image, with byte runs [first, last] set to fill
// first (0xFF stands for erased bytes).
inline WorkingSettings DecodedSettings(
    const PagerIdentity& identity = {},
    const std::vector<std::pair<std::size_t, std::size_t>>& erased = {}, std::uint8_t fill = 0xFF) {
    CodeplugImage image = MakeFactoryDefaultImage(identity);
    for (const auto& [first, last] : erased)
        for (std::size_t at = first; at <= last; ++at) image.SetByte(at, fill);
    return DecodedImage(image).settings;
}

}  // namespace q5::test
