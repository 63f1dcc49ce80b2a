#pragma once

// A scripted PC for driving the pager engine by hand, frame by frame, on a virtual clock.
#include <cstdint>
#include <numeric>
#include <vector>

#include "sim/pager_engine.h"

namespace q5::sim::testing {

using Bytes = std::vector<std::uint8_t>;

inline const Bytes kReadHeadRequest = {0x42, 0x01, 0x00, 0x04, 0, 0, 0, 0, 0x08, 0x00};
inline const Bytes kReadBodyRequest = {0x42, 0x01, 0x07, 0x0A, 0, 0, 0, 0, 0x78, 0x00};
inline const Bytes kWriteHeadRequest = {0x42, 0x02, 0x00, 0x00, 0, 0, 0, 0, 0x08, 0x00};
inline const Bytes kWriteBodyRequest = {0x5A, 0x02, 0x00, 0x0A, 0, 0, 0, 0, 0x78, 0x00};
inline const Bytes kClockRequest = {0x00, 0x03, 0x00, 0x00, 0, 0, 0x0D, 0x00, 0x00, 0x07};
inline const Bytes kQueryHeadRequest = {0x01, 0x01, 0, 0, 0, 0, 0, 0, 0x08, 0x00};

inline std::uint8_t SumOf(const Bytes& b) {
    return static_cast<std::uint8_t>(std::accumulate(b.begin(), b.end(), 0u));
}

class PcScript {
  public:
    explicit PcScript(PagerEngine& pager) : pager_(pager) {}

    void Raw(const Bytes& bytes) {
        pager_.Receive(bytes, now_);
        now_ += 1000;
    }
    void Open() { Raw({0x6F, 0x70, 0, 0, 0}); }
    void Close() { Raw({0x6F, 0x63, 0, 0, 0}); }
    void Announce(const Bytes& data) {
        Bytes frame = {0x6F, 0x77, 0, 0, static_cast<std::uint8_t>(data.size())};
        frame.insert(frame.end(), data.begin(), data.end());
        Raw(frame);
        now_ += 20'000;
    }
    Bytes Poll(std::uint8_t count) {
        Raw({0x6F, 0x72, 0, 0, count});
        now_ += 15'000;
        return pager_.TakeOutput();
    }
    void Wait(Micros micros) { now_ += micros; }

    // Identification request and its answer.
    Bytes Identify() {
        Announce({0xAA});
        return Poll(3);
    }
    // Identification, request frame and the command answer (64 bytes, 1 for the clock).
    Bytes Command(const Bytes& request, std::uint8_t answerSize = 64) {
        Identify();
        Announce(request);
        return Poll(answerSize);
    }
    // Reads a whole block after the go-ahead, chunk by chunk, checking each sum.
    Bytes ReadChunks(std::size_t size, bool* sumsRight = nullptr) {
        Bytes block;
        bool right = true;
        while (block.size() < size) {
            const Bytes chunk = Poll(64);
            const Bytes sum = Poll(1);
            right = right && sum.size() == 1 && sum[0] == SumOf(chunk);
            block.insert(block.end(), chunk.begin(), chunk.end());
            Announce({0xC5});
            if (chunk.empty()) break;
        }
        if (sumsRight) *sumsRight = right;
        return block;
    }
    // Writes a block after the go-ahead; returns the acknowledgement of each chunk.
    Bytes WriteChunks(const Bytes& block) {
        Bytes acks;
        for (std::size_t pos = 0; pos < block.size(); pos += 64) {
            const Bytes chunk(block.begin() + pos,
                              block.begin() + std::min(block.size(), pos + 64));
            Announce(chunk);
            Announce({SumOf(chunk)});
            Wait(3000);
            const Bytes ack = Poll(1);
            acks.push_back(ack.empty() ? 0xFF : ack[0]);
        }
        return acks;
    }

    Micros now_ = 1'000'000;

  private:
    PagerEngine& pager_;
};

}  // namespace q5::sim::testing
