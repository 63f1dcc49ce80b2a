#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace q5::sim {

inline constexpr std::size_t kRequestFrameSize = 10;

// The requests a pager serves, told apart by their ten bytes.
enum class RequestKind {
    Query,
    ReadHead,
    ReadBody,
    WriteHead,
    WriteBody,
    WriteGuide,
    Clock,
    Unknown
};

// Frames are matched exactly: a pager answers only requests it knows, byte for byte.
RequestKind ClassifyRequest(std::span<const std::uint8_t> frame);

}  // namespace q5::sim
