#pragma once

#include <array>
#include <cstdint>

namespace q5 {

// What the pager reported about itself in the verify pass of the last write. The encoder writes
// these values back so that a write never changes the pager's own identity. When no handshake
// took place (a file save, or tests) the image's own values are kept.
struct PagerHandshake {
    bool valid = false;
    std::uint8_t modelCode = 0;                    // the pager's byte 1
    std::array<std::uint8_t, 15> identityText1{};  // pager bytes 577..591
    std::array<std::uint8_t, 23> identityText2{};  // pager bytes 593..615
    std::uint8_t channelSpaceBits = 0;             // bits 2 and 3 of the pager's byte 883
};

}  // namespace q5
