#pragma once

#include "model/factory_default.h"
#include "sim/pager_config.h"

namespace q5::sim::testing {

// A factory-default pager whose memory past the identity bytes carries a position-dependent
// pattern, so a block served from or stored at the wrong offset shows.
inline PagerConfig PatternedPager() {
    PagerConfig config;
    config.image = MakeFactoryDefaultImage(PagerIdentity{});
    for (std::size_t i = 16; i < kImageSize; ++i)
        config.image.SetByte(i, static_cast<std::uint8_t>(i * 31 + i / 251));
    return config;
}

}  // namespace q5::sim::testing
