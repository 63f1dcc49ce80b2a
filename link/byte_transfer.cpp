/*
 * Moves up to 255 bytes at a time over the serial line. Each attempt first writes a five-byte
 * frame that announces or polls n, then writes or reads the data. Success yields 1 and the data's
 * byte sum, which the chunk layer compares with the pager's.
 */
#include "link/byte_transfer.h"

#include "link/link_frames.h"

namespace q5 {
namespace {

int FailureValue(int lastCount, int n) {
    // A count of one is only ambiguous when more was asked for: n 64 with 1 moved gives -1, while
    // n 64 with 30 moved gives 30.
    return (lastCount == 1 && n > 1) ? kTransferIncomplete : lastCount;
}

}  // namespace

int SendBytes(SerialLine& line, LinkHost& host, const std::uint8_t* data, int n, std::uint8_t& sum,
              Payload payload) {
    sum = 0;
    // n has to fit the single length byte of the frame.
    if (n <= 0 || n > 255) return 0;
    int moved = 0;
    for (int attempt = 0; attempt < kTransferAttempts; ++attempt) {
        host.ProcessEvents();
        moved = 0;
        const ControlFrame announce = WriteAnnounceFrame(static_cast<std::uint8_t>(n));
        if (line.WriteBytes(announce.data(), static_cast<int>(announce.size())) != announce.size())
            continue;
        moved = line.WriteBytes(data, n, payload);
        line.DelayMs(kSettleDelay);
        if (moved == n) {
            sum = ByteSum(data, n);
            return 1;
        }
    }
    return FailureValue(moved, n);
}

int ReceiveBytes(SerialLine& line, LinkHost& host, std::uint8_t* data, int n, std::uint8_t& sum) {
    sum = 0;
    if (n <= 0 || n > 255) return 0;
    int moved = 0;
    for (int attempt = 0; attempt < kTransferAttempts; ++attempt) {
        host.ProcessEvents();
        moved = 0;
        const ControlFrame poll = ReadPollFrame(static_cast<std::uint8_t>(n));
        const bool polled =
            line.WriteBytes(poll.data(), static_cast<int>(poll.size())) == poll.size();
        // The pause follows the poll even when the poll failed to go out.
        line.DelayMs(kPollDelay);
        if (!polled) continue;
        moved = line.ReadBytes(data, n);
        if (moved == n) {
            sum = ByteSum(data, n);
            return 1;
        }
    }
    return FailureValue(moved, n);
}

}  // namespace q5
