/*
 * Wraps the steady clock for the link. DelayMs sleeps until a deadline and MonotonicMs reads
 * elapsed milliseconds. A shared atomic caches the clock ticks per millisecond; DelayTicksPerMs
 * fills it on first use if CalibrateDelay has not run.
 */
#include "link/monotonic_delay.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace q5 {
namespace {

using Clock = std::chrono::steady_clock;
// Zero means not yet calibrated; it is atomic so that any thread may read or fill it.
std::atomic<std::int64_t> ticksPerMs{0};

}  // namespace

void CalibrateDelay() {
    constexpr auto perMs =
        std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(1));
    ticksPerMs = perMs.count();
}

std::int64_t DelayTicksPerMs() {
    if (ticksPerMs == 0) CalibrateDelay();
    return ticksPerMs;
}

void DelayMs(std::int64_t ms) {
    if (ms <= 0) return;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    // A sleep may end early on a signal; sleep again for what is left.
    for (auto now = Clock::now(); now < deadline; now = Clock::now())
        std::this_thread::sleep_for(deadline - now);
}

std::int64_t MonotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

}  // namespace q5
