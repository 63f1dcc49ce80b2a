/*
 * Moves whole blocks between program and pager by splitting them into 64-byte chunks. Each chunk
 * is carried by the byte transfers of byte_transfer and guarded by an 8-bit sum. A read answers
 * every chunk with a byte of its own. A write waits for an acknowledgement of each chunk and, for
 * every command but the clock, a programming confirmation after the last one. Progress goes to the
 * host as a percentage after each chunk.
 */
#include "link/block_transfer.h"

#include <algorithm>

#include "link/byte_transfer.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

// The product is taken in 64 bits so done * 100 stays exact for any block size: 1984 of 49920
// gives 3. Both callers pass a positive size here, because their loops do not run for zero.
void ReportProgress(LinkHost& host, int done, int size) {
    host.ReportProgress(static_cast<int>(static_cast<std::int64_t>(done) * 100 / size));
}

// One chunk received and answered: 1, 0 or -11.
int ReceiveChunk(SerialLine& line, LinkHost& host, std::uint8_t* destination, int count,
                 std::uint8_t answer) {
    std::uint8_t sum = 0;
    // A failed receive of the chunk returns 0 whatever ReceiveBytes reported, so -1 or a partial
    // count never leaves this function.
    if (ReceiveBytes(line, host, destination, count, sum) != 1) return 0;
    std::uint8_t pagerSum = 0;
    std::uint8_t ignored = 0;
    if (ReceiveBytes(line, host, &pagerSum, 1, ignored) != 1 || pagerSum != sum)
        return kErrChunkTransfer;
    if (SendBytes(line, host, &answer, 1, ignored) != 1) return kErrChunkTransfer;
    return kOk;
}

// One attempt at a chunk written: 1, 0 or -11.
int SendChunk(SerialLine& line, LinkHost& host, const std::uint8_t* source, int count,
              int confirmationDelayMs) {
    std::uint8_t sum = 0;
    std::uint8_t ignored = 0;
    if (SendBytes(line, host, source, count, sum) != 1) return 0;
    if (SendBytes(line, host, &sum, 1, ignored) != 1) return kErrChunkTransfer;
    line.DelayMs(kAckDelay);
    std::uint8_t ack = 0;
    if (ReceiveBytes(line, host, &ack, 1, ignored) != 1 || ack != kChunkAck)
        return kErrChunkTransfer;
    if (confirmationDelayMs < 0) return kOk;
    line.DelayMs(confirmationDelayMs);
    std::uint8_t confirmation = 0;
    if (ReceiveBytes(line, host, &confirmation, 1, ignored) != 1 || confirmation != kProgrammed)
        return kErrChunkTransfer;
    return kOk;
}

}  // namespace

int ReadBlock(SerialLine& line, LinkHost& host, std::uint8_t* destination, int size) {
    int done = 0;
    // Full chunks get kContinue and only a shorter tail gets kChunkAck, so a 2048-byte head ends
    // with kContinue after its 32nd chunk.
    while (size - done >= kChunkSize) {
        const int result = ReceiveChunk(line, host, destination + done, kChunkSize, kContinue);
        if (result != kOk) return result;
        done += kChunkSize;
        ReportProgress(host, done, size);
    }
    if (size > done) {
        const int result = ReceiveChunk(line, host, destination + done, size - done, kChunkAck);
        if (result != kOk) return result;
        done = size;
        ReportProgress(host, done, size);
    }
    return kOk;
}

int WriteBlock(SerialLine& line, LinkHost& host, const std::uint8_t* source, int size,
               LinkCommand command) {
    // Kilobytes are rounded up: 49920 bytes give 49, so the guide waits 7350 ms before its
    // confirmation; 2048 bytes give 2, which is 300 ms.
    const int kilobytes = size / 1024 + (size % 1024 != 0 ? 1 : 0);
    int done = 0;
    while (done < size) {
        const int count = std::min(kChunkSize, size - done);
        const bool last = done + count == size;
        // The pager confirms the whole block after its last piece, except for the clock.
        const int confirmationDelay =
            (last && command != LinkCommand::Clock) ? kilobytes * kProgramDelayPerKb : -1;
        int result = 0;
        // Each attempt sends the chunk and its sum again from the start; the result of the fourth
        // failed attempt is returned.
        for (int attempt = 0; attempt < kChunkAttempts; ++attempt) {
            result = SendChunk(line, host, source + done, count, confirmationDelay);
            if (result == kOk) break;
        }
        if (result != kOk) return result;
        done += count;
        ReportProgress(host, done, size);
    }
    return kOk;
}

}  // namespace q5
