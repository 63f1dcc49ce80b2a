#include "sim/request_frame.h"

#include <algorithm>
#include <array>

namespace q5::sim {
namespace {

using Frame = std::array<std::uint8_t, kRequestFrameSize>;

struct KnownRequest {
    RequestKind kind;
    Frame bytes;
};

//  operation, direction (1 read, 2 write, 3 clock), area selector (3), zeros (3), length (BE)
constexpr KnownRequest kKnownRequests[] = {
    {RequestKind::ReadHead, {0x42, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00}},
    {RequestKind::ReadBody, {0x42, 0x01, 0x07, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x78, 0x00}},
    {RequestKind::WriteHead, {0x42, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00}},
    {RequestKind::WriteBody, {0x5A, 0x02, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x78, 0x00}},
    {RequestKind::WriteGuide, {0x42, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC3, 0x00}},
    {RequestKind::Clock, {0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x07}},
};

// A status query names the block it is about only by its length; its area bytes mean nothing.
bool IsQuery(std::span<const std::uint8_t> f) {
    const unsigned length = (f[8] << 8) | f[9];
    return f[0] == 0x01 && f[1] == 0x01 && f[5] == 0 && f[6] == 0 && f[7] == 0 &&
           (length == 0x0800 || length == 0x7800 || length == 0xC300);
}

}  // namespace

RequestKind ClassifyRequest(std::span<const std::uint8_t> frame) {
    if (frame.size() != kRequestFrameSize) return RequestKind::Unknown;
    if (IsQuery(frame)) return RequestKind::Query;
    for (const KnownRequest& known : kKnownRequests)
        if (std::equal(frame.begin(), frame.end(), known.bytes.begin())) return known.kind;
    return RequestKind::Unknown;
}

}  // namespace q5::sim
