#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/pager_config.h"
#include "sim/pager_password.h"

namespace q5::sim {

// Time as the engine sees it: microseconds on a monotonic clock whose origin the caller picks.
using Micros = std::int64_t;

// The pager's flash needs this long per started kilobyte of a written block before it confirms
// the end of programming (the PC waits 150 ms per kilobyte, so a correct PC never waits).
inline constexpr Micros kProgrammingTimePerKilobyte = 120'000;
// A frame or announced data that stops arriving for this long is dropped.
inline constexpr Micros kInputIdleLimit = 200'000;
// The user guide area: the PC writes this many bytes of its guide image in one block.
inline constexpr std::size_t kGuideBlockSize = 49920;

// The pager's side of the link: it takes the bytes the PC sends, with the time they arrived,
// and queues the bytes it answers. It never sends unasked; every answer is the reply to a
// read poll. Protocol faults of the PC are kept as notes.
class PagerEngine {
  public:
    explicit PagerEngine(PagerConfig config);

    void Receive(std::span<const std::uint8_t> bytes, Micros now);
    // Lets time pass without input (drops an input fragment that went idle).
    void Tick(Micros now);

    // Bytes queued for the line since the last call.
    std::vector<std::uint8_t> TakeOutput();
    // Protocol faults of the PC seen since the last call, one line each.
    std::vector<std::string> TakeNotes();

    // The pager's memory, including every block written to it.
    const CodeplugImage& Image() const { return config_.image; }
    // True once after each complete write: clock, then head and body blocks.
    bool TakeCompletedWrite();
    const std::optional<std::array<std::uint8_t, 7>>& LastClock() const { return lastClock_; }
    int ExchangesOpened() const { return exchangesOpened_; }
    // The user guide bytes, once after each guide block that was received and programmed.
    std::optional<std::vector<std::uint8_t>> TakeReceivedGuide();

  private:
    enum class Phase {
        Closed,          // before "op" or after "oc"
        Open,            // waiting for the identification request
        Identified,      // identification queued, waiting for a request frame
        Queried,         // status queued
        Commanded,       // command answer queued
        GoAhead,         // go-ahead (or refusal) queued
        SendingBlock,    // serving a block chunk by chunk
        ReceivingBlock,  // taking a block chunk by chunk
        Programming,     // whole block received, flash being written
        Finished,        // block done; only "oc" is expected
    };
    enum class Block { None, Head, Body, Clock, Guide };
    enum class ChunkStep { AwaitData, DataSent, SumSent };

    void HandleByte(std::uint8_t byte, Micros now);
    void HandleFrame(Micros now);
    void HandleData(Micros now);
    void HandlePoll(std::size_t count, Micros now);
    void HandleRequest(const std::vector<std::uint8_t>& frame);
    void HandlePassword(const std::vector<std::uint8_t>& bytes);
    void AnswerGoAheadPoll();
    void HandleReadContinue(std::uint8_t byte);
    void HandleWrittenChunk(const std::vector<std::uint8_t>& bytes);
    void HandleWrittenSum(std::uint8_t sum);
    void CommitWrittenBlock();
    void Send(const std::vector<std::uint8_t>& bytes);
    void Note(std::string text);

    std::vector<std::uint8_t> CommandAnswer(std::uint8_t status) const;
    std::size_t BlockSize(Block block) const;
    std::size_t BlockImageStart(Block block) const;
    bool GoAheadAllowed() const;

    PagerConfig config_;
    std::uint8_t status_;
    std::optional<PasswordBytes> expectedPassword_;

    // Input framing.
    std::vector<std::uint8_t> frame_;
    std::size_t dataExpected_ = 0;
    std::vector<std::uint8_t> data_;
    Micros lastInput_ = 0;

    // Exchange state.
    Phase phase_ = Phase::Closed;
    std::vector<std::uint8_t> answer_;  // what the next read poll gets
    bool isRead_ = false;
    Block block_ = Block::None;
    bool passwordAccepted_ = false;
    bool passwordReceived_ = false;
    bool commandAnswerSent_ = false;
    std::size_t position_ = 0;
    std::size_t chunkLength_ = 0;
    ChunkStep chunkStep_ = ChunkStep::AwaitData;
    std::vector<std::uint8_t> pendingChunk_;
    std::vector<std::uint8_t> incoming_;  // a block being written, committed when complete
    Micros programmedAt_ = 0;

    // Write procedure progress.
    bool clockReceived_ = false;
    bool headWritten_ = false;
    bool completedWrite_ = false;
    std::optional<std::array<std::uint8_t, 7>> lastClock_;
    std::optional<std::vector<std::uint8_t>> receivedGuide_;
    int exchangesOpened_ = 0;

    std::vector<std::uint8_t> output_;
    std::vector<std::string> notes_;
};

}  // namespace q5::sim
