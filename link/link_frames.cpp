/*
 * Builds the fixed-size frames of the pager protocol from a command and a memory tag, and the
 * 8-bit checksum that guards chunks.
 */
#include "link/link_frames.h"

namespace q5 {

ControlFrame ReadPollFrame(std::uint8_t n) {
    return {0x6F, 0x72, 0, 0, n};
}

ControlFrame WriteAnnounceFrame(std::uint8_t n) {
    return {0x6F, 0x77, 0, 0, n};
}

namespace {

// Transfer length of a tag, as the big-endian bytes 8..9 of a request.
int TagLength(LinkTag tag) {
    switch (tag) {
        case LinkTag::Head:
            return kHeadSize;
        case LinkTag::Body:
            return kBodySize;
        case LinkTag::Guide:
            return kGuideSize;
        case LinkTag::Clock:
            return kClockStampSize;
    }
    // Reached only for a value outside the four tags, which gives a length of zero.
    return 0;
}

}  // namespace

RequestFrame BuildRequest(LinkCommand command, LinkTag tag) {
    RequestFrame frame{};
    if (command == LinkCommand::Clock)
        return {0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x07};

    const int length = TagLength(tag);
    // The length is stored big-endian: a 30720-byte body gives 0x78 0x00, and the 49920-byte guide
    // gives 0xC3 0x00.
    frame[8] = static_cast<std::uint8_t>(length >> 8);
    frame[9] = static_cast<std::uint8_t>(length & 0xFF);
    if (command == LinkCommand::Query) {
        frame[0] = 0x01;
        frame[1] = 0x01;
        return frame;
    }
    if (command == LinkCommand::Read) {
        frame[0] = 0x42;
        frame[1] = 0x01;
        if (tag == LinkTag::Head) frame[3] = 0x04;
        // The comma operator performs both assignments under the one condition.
        if (tag == LinkTag::Body) frame[2] = 0x07, frame[3] = 0x0A;
        return frame;
    }
    // Write.
    frame[0] = tag == LinkTag::Body ? 0x5A : 0x42;
    frame[1] = 0x02;
    if (tag == LinkTag::Body) frame[3] = 0x0A;
    if (tag == LinkTag::Guide) frame[2] = 0x01;
    return frame;
}

std::uint8_t ByteSum(const std::uint8_t* bytes, int count) {
    std::uint8_t sum = 0;
    // The sum wraps modulo 256: 200 and 100 give 44.
    for (int i = 0; i < count; ++i) sum = static_cast<std::uint8_t>(sum + bytes[i]);
    return sum;
}

}  // namespace q5
