#pragma once

#include <cstdint>

#include "link/link_frames.h"
#include "link/link_host.h"
#include "link/serial_line.h"

namespace q5 {

inline constexpr int kChunkAttempts = 4;

// Receives a block in 64-byte chunks, each checked against the pager's byte sum and answered
// with "continue" (6 after a short last chunk). 1; 0 when a chunk did not arrive; -11 when a
// checksum differs or could not be received, or the answer could not be sent.
int ReadBlock(SerialLine& line, LinkHost& host, std::uint8_t* destination, int size);

// Sends a block in 64-byte chunks, each followed by its byte sum and acknowledged by the pager;
// after the last piece (except for the clock) the pager confirms programming once 150 ms per
// started kilobyte have passed. A failing chunk is sent again, four attempts in all. 1; 0 when a
// chunk could not be sent; -11 when its checksum, acknowledgement or confirmation failed.
int WriteBlock(SerialLine& line, LinkHost& host, const std::uint8_t* source, int size,
               LinkCommand command);

}  // namespace q5
