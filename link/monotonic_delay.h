#pragma once

#include <cstdint>

namespace q5 {

// Ticks of the monotonic clock per millisecond; CalibrateDelay stores it once at start-up.
void CalibrateDelay();
std::int64_t DelayTicksPerMs();

// Returns when at least ms milliseconds have passed on the monotonic clock. It sleeps rather
// than spinning, and never returns early.
void DelayMs(std::int64_t ms);

// Milliseconds on the monotonic clock since an arbitrary start.
std::int64_t MonotonicMs();

}  // namespace q5
