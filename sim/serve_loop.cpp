/*
 * Runs the simulator's serve loop. Each pass waits up to 100 ms for bytes from the PC and feeds
 * them, with the current time, to the engine. It then lets the engine tick, writes any answer
 * after the delay the line would need, and drains the engine's notes, completed write and received
 * guide to stderr and files. The stop flag is tested once per pass, and a poll error other than
 * EINTR ends the loop with 1.
 */
#include "sim/serve_loop.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include "model/codeplug_file.h"

namespace q5::sim {
namespace {

// Ten bits per byte (start, 8 data, stop) at 115200 baud.
constexpr Micros kByteTimeNanosTimes10 = 868'056;  // 86.8056 us in units of 0.1 ns

Micros NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Rounds down to whole microseconds: 10 bytes give 10 × 868056 / 10000 = 868 µs, and one byte
// gives 86 µs.
Micros LineTime(std::size_t bytes) {
    return static_cast<Micros>(bytes) * kByteTimeNanosTimes10 / 10'000;
}

// Retries a write cut short by a signal and continues after partial writes. A zero-byte write
// counts as failure, and errno is left from the last call for the caller's message.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Written beside the target and renamed over it, so a reader never sees half a guide.
bool SaveBytes(const std::vector<std::uint8_t>& bytes, const std::string& path) {
    // The temporary file sits next to the target, so the rename stays within one folder.
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) std::filesystem::remove(partial, ec);
    return !ec;
}

}  // namespace

int ServePager(int masterFd, PagerEngine& engine, const std::string& saveImagePath,
               const std::string& saveGuidePath, const volatile std::sig_atomic_t& stop) {
    std::vector<std::uint8_t> buffer(4096);
    Micros lineFreeAt = 0;
    while (!stop) {
        pollfd p{masterFd, POLLIN, 0};
        // The 100 ms timeout lets the engine tick and the stop flag be seen even when the PC sends
        // nothing. EINTR from a stop signal falls through to the loop test.
        const int ready = poll(&p, 1, 100);
        if (ready < 0 && errno != EINTR) {
            std::fprintf(stderr, "q5qel-sim: poll: %s\n", std::strerror(errno));
            return 1;
        }
        Micros now = NowMicros();
        if (ready > 0 && (p.revents & POLLIN)) {
            const ssize_t n = read(masterFd, buffer.data(), buffer.size());
            // A failed or empty read is ignored, and the next pass polls again.
            if (n > 0) engine.Receive(std::span(buffer.data(), static_cast<std::size_t>(n)), now);
        }
        engine.Tick(now);
        const std::vector<std::uint8_t> out = engine.TakeOutput();
        if (!out.empty()) {
            // The answer is on the PC's side only once the line has carried its last byte.
            lineFreeAt = std::max(now, lineFreeAt) + LineTime(out.size());
            // With now = 1000 µs, a free line and a 10-byte answer, lineFreeAt becomes 1868 and
            // the loop sleeps 868 µs. An answer produced before 1868 queues behind the previous
            // one.
            std::this_thread::sleep_for(std::chrono::microseconds(lineFreeAt - now));
            if (!WriteAll(masterFd, out))
                std::fprintf(stderr, "q5qel-sim: write: %s\n", std::strerror(errno));
        }
        for (const std::string& note : engine.TakeNotes())
            std::fprintf(stderr, "q5qel-sim: protocol: %s\n", note.c_str());
        if (engine.TakeCompletedWrite()) {
            if (saveImagePath.empty()) {
                std::fprintf(stderr, "q5qel-sim: write complete\n");
            } else if (WriteCodeplugImageFile(engine.Image(), saveImagePath) == 1) {
                std::fprintf(stderr, "q5qel-sim: write complete, image saved to %s\n",
                             saveImagePath.c_str());
            } else {
                std::fprintf(stderr, "q5qel-sim: cannot save the image to %s\n",
                             saveImagePath.c_str());
            }
        }
        if (const auto guide = engine.TakeReceivedGuide()) {
            if (saveGuidePath.empty()) {
                std::fprintf(stderr, "q5qel-sim: user guide received\n");
            } else if (SaveBytes(*guide, saveGuidePath)) {
                std::fprintf(stderr, "q5qel-sim: user guide received, saved to %s\n",
                             saveGuidePath.c_str());
            } else {
                std::fprintf(stderr, "q5qel-sim: cannot save the user guide to %s\n",
                             saveGuidePath.c_str());
            }
        }
    }
    return 0;
}

}  // namespace q5::sim
