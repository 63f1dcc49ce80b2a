#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/serial_line.h"
#include "model/codeplug_image.h"

namespace q5::test {

// How the fake pager behaves.
struct FakePagerConfig {
    CodeplugImage memory;  // the pager's codeplug
    std::uint8_t queryStatus = 'N';
    std::uint8_t commandStatus = 'N';
    std::string firmware = "130509";
    // The scrambled password the pager expects after status "Y".
    std::array<std::uint8_t, 10> password{};
    bool silent = false;        // never answers a poll
    int badChecksumChunk = -1;  // this chunk of a read block always carries a wrong sum
    bool refuseChunks = false;  // written chunks are answered with NAK instead of 6
    // This chunk of a written block is answered with NAK the given number of times, then
    // acknowledged.
    int refusedChunk = -1;
    int chunkRefusals = 0;
    // The pager leaves this many polls for one answer of the exchange unanswered, then answers.
    enum class Answer { None, Query, Command, GoAhead } missedAnswer = Answer::None;
    int missedPolls = 0;
    int openResult = 1;  // what OpenPort gives
    // The cable is pulled: after this point nothing can be written or read any more.
    enum class Unplug { Never, AfterCommandRequest, AfterPassword } unplug = Unplug::Never;
};

// One thing that happened on the line, in order.
struct LineEvent {
    enum Kind { Sent, Received, Wait } kind;
    std::vector<std::uint8_t> bytes;  // Sent, Received
    std::int64_t ms = 0;              // Wait
    Payload payload = Payload::Plain;
    friend bool operator==(const LineEvent&, const LineEvent&) = default;
};

// A serial line with the pager's side of the protocol behind it, on a virtual clock: waits and
// time-outs advance the clock instead of taking time.
class FakePagerLine final : public SerialLine {
  public:
    explicit FakePagerLine(FakePagerConfig config) : config_(std::move(config)) {}

    int OpenPort() override;
    int ClosePort() override;
    bool IsOpen() const override { return open_; }
    std::uint16_t WriteBytes(const std::uint8_t* bytes, int count, Payload payload) override;
    using SerialLine::WriteBytes;
    std::uint16_t ReadBytes(std::uint8_t* buffer, int count) override;
    void DelayMs(std::int64_t ms) override;
    std::int64_t NowMs() const override { return now_; }

    FakePagerConfig& config() { return config_; }
    const std::vector<LineEvent>& events() const { return events_; }
    // The pager's memory after what was written to it.
    const CodeplugImage& memory() const { return config_.memory; }
    const std::optional<std::array<std::uint8_t, 7>>& clockStamp() const { return clock_; }
    int opens() const { return opens_; }
    const std::vector<std::uint8_t>& guide() const { return guide_; }
    // Number of "or" frames asking for n bytes.
    int PollsFor(int n) const;
    // Control and request frames the pager ignored because a byte was wrong.
    int refusedFrames() const { return refusedFrames_; }

  private:
    enum class Phase { Idle, Identified, Commanded, ReadTransfer, WriteTransfer };
    enum class Kind { Query, Read, Write, Clock, Guide };

    void OnFrame(const std::uint8_t* frame);
    void OnData(const std::vector<std::uint8_t>& data);
    std::vector<std::uint8_t> Answer(int n);
    bool Misses(FakePagerConfig::Answer answer);
    bool TakeRequest(const std::vector<std::uint8_t>& data);
    std::uint8_t* BlockPointer();
    int BlockSize() const;

    FakePagerConfig config_;
    std::vector<LineEvent> events_;
    std::int64_t now_ = 0;
    bool open_ = false;
    int opens_ = 0;

    std::vector<std::uint8_t> frame_;  // bytes of a control frame being received
    int dataExpected_ = 0;             // data bytes announced by "ow" still to come
    std::vector<std::uint8_t> data_;
    std::vector<std::uint8_t> outgoing_;  // the answer to the last poll

    Phase phase_ = Phase::Idle;
    Kind kind_ = Kind::Query;
    bool body_ = false;
    bool answered_ = false;  // the command answer went out
    bool passwordOk_ = false;
    int chunk_ = 0;
    std::vector<std::uint8_t> written_;  // the chunk being written
    bool awaitingSum_ = false;           // the written chunk's checksum comes next
    bool sumOk_ = false;
    bool confirmPending_ = false;  // the block is complete; the next poll gets 10
    std::array<std::uint8_t, 7> clockBuffer_{};
    std::optional<std::array<std::uint8_t, 7>> clock_;
    std::vector<int> polls_;
    bool unplugged_ = false;
    int refusedFrames_ = 0;
    int missed_ = 0;    // polls left unanswered for config_.missedAnswer
    int refusals_ = 0;  // NAKs given to config_.refusedChunk
    std::vector<std::uint8_t> guide_ = std::vector<std::uint8_t>(49920, 0);
};

}  // namespace q5::test
