#pragma once

#include <cstdint>

#include "link/link_host.h"
#include "link/serial_line.h"

namespace q5 {

// A failed transfer of two or more bytes whose last attempt moved exactly one byte: its count
// would read as success, so it is reported as this value instead. Shown like 0 ("no answer").
inline constexpr int kTransferIncomplete = -1;

inline constexpr int kTransferAttempts = 20;

// Announces and sends n (1..255) bytes with up to 20 attempts. Returns 1 when all went out,
// else the count of the last attempt (0 when n is 0), or kTransferIncomplete when that count is
// 1. sum is the byte sum of the data when they all went out, else 0.
int SendBytes(SerialLine& line, LinkHost& host, const std::uint8_t* data, int n, std::uint8_t& sum,
              Payload payload = Payload::Plain);

// Polls the pager for n (1..255) bytes with up to 20 attempts; results as SendBytes.
int ReceiveBytes(SerialLine& line, LinkHost& host, std::uint8_t* data, int n, std::uint8_t& sum);

}  // namespace q5
