#pragma once

#include <array>
#include <cstdint>

#include "link/link_context.h"

namespace q5 {

// Format byte, model code and band byte as the pager reports them.
using IdentificationBytes = std::array<std::uint8_t, 3>;

// 1 when the three bytes can come from a valid pager, else 0.
int CheckIdentification(std::uint8_t formatByte, std::uint8_t modelCode, std::uint8_t bandByte);

// Asks the pager who it is. 1, -4 (not the model of the codeplug in memory, or invalid), -5 (no
// answer), or the failure value of the receive.
int IdentifyPager(LinkContext& context, IdentificationBytes& ident);

// The pager's clock stamp from the PC's local time: minute, hour, day, month, year modulo 1000,
// day of week as one bit (Sunday 1 .. Saturday 64), second.
using ClockStamp = std::array<std::uint8_t, 7>;
ClockStamp MakeClockStamp();

}  // namespace q5
