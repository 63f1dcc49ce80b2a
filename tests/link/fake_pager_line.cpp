/*
 * Plays the pager's side of the link behind a SerialLine. Written bytes are split into five-byte
 * control frames or, after an "ow" announcement, into data packets, and these drive a phase
 * machine: Idle, Identified, Commanded, then ReadTransfer or WriteTransfer. Each "or" poll puts
 * the answer for the current phase into outgoing_, and the next ReadBytes hands it back. No real
 * time passes: DelayMs and the time-outs of failed writes and short reads only add to now_. Each
 * write, non-empty read and wait is appended to events_, and FakePagerConfig injects missed
 * answers, refused or corrupt chunks and a pulled cable.
 */
#include "tests/link/fake_pager_line.h"

#include <algorithm>

#include "link/link_frames.h"

namespace q5::test {

// Opening an open port closes it and returns -70 instead. A configured openResult other than 1 is
// returned without opening, so opens_ counts only successful opens.
int FakePagerLine::OpenPort() {
    if (open_) {
        open_ = false;
        return -70;
    }
    if (config_.openResult != 1) return config_.openResult;
    open_ = true;
    ++opens_;
    return 1;
}

int FakePagerLine::ClosePort() {
    open_ = false;
    return 1;
}

void FakePagerLine::DelayMs(std::int64_t ms) {
    now_ += ms;
    events_.push_back({LineEvent::Wait, {}, ms});
}

int FakePagerLine::PollsFor(int n) const {
    return static_cast<int>(std::count(polls_.begin(), polls_.end(), n));
}

// Bytes are routed one by one. While dataExpected_ > 0 they fill data_, and the last one hands the
// packet to OnData. Otherwise five collected bytes make a frame. One write may hold a frame and
// its data, e.g. "ow" with count 1 followed by the identify byte.
std::uint16_t FakePagerLine::WriteBytes(const std::uint8_t* bytes, int count, Payload payload) {
    if (!open_) return 0;
    if (unplugged_) {
        // A pulled cable records nothing and costs the virtual clock 100 ms plus 100 per byte,
        // e.g. 1100 ms for 10 bytes.
        now_ += 100 + 100 * count;  // the write time-out
        return 0;
    }
    events_.push_back({LineEvent::Sent, {bytes, bytes + count}, 0, payload});
    Trace(LineDirection::Sent, bytes, count, payload);
    for (int i = 0; i < count; ++i) {
        if (dataExpected_ > 0) {
            data_.push_back(bytes[i]);
            if (--dataExpected_ == 0) OnData(data_);
            continue;
        }
        frame_.push_back(bytes[i]);
        if (frame_.size() == 5) {
            OnFrame(frame_.data());
            frame_.clear();
        }
    }
    return static_cast<std::uint16_t>(count);
}

std::uint16_t FakePagerLine::ReadBytes(std::uint8_t* buffer, int count) {
    if (!open_) return 0;
    if (unplugged_) outgoing_.clear();
    const int n = std::min<int>(count, static_cast<int>(outgoing_.size()));
    std::copy_n(outgoing_.begin(), n, buffer);
    // The pending answer is dropped after any read, so a second read without a new poll gets
    // nothing.
    outgoing_.clear();
    // A short answer costs the whole read time-out.
    if (n < count) now_ += 100 + count;
    if (n > 0) events_.push_back({LineEvent::Received, {buffer, buffer + n}});
    // The trace sees every read, even one of zero bytes, while events_ records only non-empty
    // ones.
    Trace(LineDirection::Received, buffer, n, Payload::Plain);
    return static_cast<std::uint16_t>(n);
}

void FakePagerLine::OnFrame(const std::uint8_t* frame) {
    // Any frame, refused or not, discards an answer that was never read.
    outgoing_.clear();
    // "op" and "oc" are 6F xx 00 00 00; "or" and "ow" 6F xx 00 00 n with n 1..64. The pager
    // ignores any other five bytes.
    const bool counted = frame[1] == 0x72 || frame[1] == 0x77;
    const bool known = frame[0] == 0x6F && (counted || frame[1] == 0x70 || frame[1] == 0x63);
    const bool countRight = counted ? (frame[4] >= 1 && frame[4] <= 64) : frame[4] == 0;
    if (!known || frame[2] != 0 || frame[3] != 0 || !countRight) {
        ++refusedFrames_;
        return;
    }
    switch (frame[1]) {
        case 0x70:  // "op"
        case 0x63:  // "oc"
            // Open and close return to Idle, so every exchange must identify again.
            phase_ = Phase::Idle;
            break;
        case 0x77:  // "ow"
            // The next frame[4] bytes are taken as one data packet, not as frames.
            dataExpected_ = frame[4];
            data_.clear();
            break;
        case 0x72:  // "or"
            polls_.push_back(frame[4]);
            // With silent set, outgoing_ stays empty and every poll goes unanswered.
            if (!config_.silent) outgoing_ = Answer(frame[4]);
            break;
        default:
            break;
    }
}

// Head 2048 bytes, body 30720, clock 7, guide the size of guide_.
int FakePagerLine::BlockSize() const {
    if (kind_ == Kind::Clock) return 7;
    if (kind_ == Kind::Guide) return static_cast<int>(guide_.size());
    return body_ ? 30720 : 2048;
}

std::uint8_t* FakePagerLine::BlockPointer() {
    if (kind_ == Kind::Clock) return clockBuffer_.data();
    if (kind_ == Kind::Guide) return guide_.data();
    // The body starts 2560 bytes into the memory image, the head at its start.
    return config_.memory.bytes().data() + (body_ ? 2560 : 0);
}

void FakePagerLine::OnData(const std::vector<std::uint8_t>& data) {
    // A written chunk and its one-byte sum arrive as two packets in turn. sumOk_ keeps the result
    // for the next one-byte poll.
    if (phase_ == Phase::WriteTransfer) {
        if (!awaitingSum_) {
            written_ = data;
            awaitingSum_ = true;
            sumOk_ = false;
        } else {
            sumOk_ = data.size() == 1 &&
                     data[0] == ByteSum(written_.data(), static_cast<int>(written_.size()));
            awaitingSum_ = false;
        }
        return;
    }
    if (phase_ == Phase::ReadTransfer) {
        // Only a one-byte kContinue or kChunkAck moves to the next chunk. Anything else leaves
        // chunk_, so the same chunk is served again.
        if (data.size() == 1 && (data[0] == kContinue || data[0] == kChunkAck)) ++chunk_;
        return;
    }
    // Transfer phases returned above, so identifying works from Idle, Identified or Commanded.
    if (data.size() == 1 && data[0] == kIdentifyRequest) {
        phase_ = Phase::Identified;
        return;
    }
    if (phase_ == Phase::Identified && data.size() == 10) {
        // An unknown request counts as refused and leaves the phase Identified.
        if (!TakeRequest(data)) {
            ++refusedFrames_;
            return;
        }
        phase_ = Phase::Commanded;
        answered_ = false;
        passwordOk_ = false;
        // Only non-query requests pull the cable here, so the status query pass still completes.
        if (kind_ != Kind::Query && config_.unplug == FakePagerConfig::Unplug::AfterCommandRequest)
            unplugged_ = true;
        return;
    }
    if (phase_ == Phase::Commanded && answered_ && data.size() == 10) {
        // A mismatch leaves passwordOk_ false, and under status 'Y' the go-ahead poll then gets
        // 0x00.
        passwordOk_ = std::equal(data.begin(), data.end(), config_.password.begin());
        if (config_.unplug == FakePagerConfig::Unplug::AfterPassword) unplugged_ = true;
    }
}

// The request frames the pager knows, every byte of them. A status query names its block only
// by its length; its area bytes 2..4 carry nothing, so they are not looked at.
bool FakePagerLine::TakeRequest(const std::vector<std::uint8_t>& data) {
    struct Known {
        Kind kind;
        bool body;
        std::array<std::uint8_t, 10> bytes;
    };
    static constexpr Known kKnown[] = {
        {Kind::Read, false, {0x42, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00}},
        {Kind::Read, true, {0x42, 0x01, 0x07, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x78, 0x00}},
        {Kind::Write, false, {0x42, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00}},
        {Kind::Write, true, {0x5A, 0x02, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x78, 0x00}},
        {Kind::Guide, false, {0x42, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC3, 0x00}},
        {Kind::Clock, false, {0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x07}},
    };
    // The first exact match sets kind_ and body_, which select BlockSize and BlockPointer.
    for (const Known& known : kKnown) {
        if (std::equal(data.begin(), data.end(), known.bytes.begin())) {
            kind_ = known.kind;
            body_ = known.body;
            return true;
        }
    }
    // A query must have byte 9 zero and byte 8 one of the three values the known requests use;
    // 0x78 marks the body.
    const bool lengthKnown =
        data[9] == 0 && (data[8] == 0x08 || data[8] == 0x78 || data[8] == 0xC3);
    if (data[0] == 0x01 && data[1] == 0x01 && data[5] == 0 && data[6] == 0 && data[7] == 0 &&
        lengthKnown) {
        kind_ = Kind::Query;
        body_ = data[8] == 0x78;
        return true;
    }
    return false;
}

// True while the pager is still to leave a poll for this answer unanswered.
bool FakePagerLine::Misses(FakePagerConfig::Answer answer) {
    // missed_ counts across the whole run for the one configured answer, e.g. missedPolls 40
    // leaves the first 40 such polls empty and answers every later one.
    if (config_.missedAnswer != answer || missed_ >= config_.missedPolls) return false;
    ++missed_;
    return true;
}

std::vector<std::uint8_t> FakePagerLine::Answer(int n) {
    switch (phase_) {
        case Phase::Identified:
            if (n == 3)
                return {config_.memory.Byte(0), config_.memory.Byte(1), config_.memory.Byte(2)};
            return {};
        case Phase::Commanded: {
            if (kind_ == Kind::Query) {
                if (n != 1 || Misses(FakePagerConfig::Answer::Query)) return {};
                return {config_.queryStatus};
            }
            const int answerSize = kind_ == Kind::Clock ? 1 : kind_ == Kind::Guide ? 12 : 64;
            // Only the first poll of the right size gets the command answer, and later ones get
            // nothing.
            if (!answered_ && n == answerSize) {
                if (Misses(FakePagerConfig::Answer::Command)) return {};
                answered_ = true;
                std::vector<std::uint8_t> answer(answerSize, 0);
                if (answerSize == 64)  // the firmware version
                    std::copy(config_.firmware.begin(),
                              config_.firmware.begin() +
                                  std::min<std::size_t>(6, config_.firmware.size()),
                              answer.begin() + 5);
                answer.back() = config_.commandStatus;
                return answer;
            }
            if (answered_ && n == 1) {
                if (Misses(FakePagerConfig::Answer::GoAhead)) return {};
                // The go-ahead is withheld only under status 'Y' without a matching password; the
                // reply is then 0x00 and the phase stays Commanded.
                const bool go = config_.commandStatus != 'Y' || passwordOk_;
                if (go) {
                    // Write, Clock and Guide all move to WriteTransfer.
                    phase_ = kind_ == Kind::Read ? Phase::ReadTransfer : Phase::WriteTransfer;
                    chunk_ = 0;
                    awaitingSum_ = false;
                    sumOk_ = false;
                    confirmPending_ = false;
                }
                return {static_cast<std::uint8_t>(go ? kGoAhead : 0x00)};
            }
            return {};
        }
        case Phase::ReadTransfer: {
            const int offset = chunk_ * 64;
            const std::uint8_t* block = BlockPointer();
            // The last chunk may be short, e.g. the clock's 7 bytes give count = min(64, 7 - 0) =
            // 7.
            const int count = std::min(64, BlockSize() - offset);
            if (n == count) return {block + offset, block + offset + count};
            if (n == 1) {
                auto sum = ByteSum(block + offset, count);
                // The wrong sum comes every time that chunk is served, so a retry never gets a
                // right one.
                if (chunk_ == config_.badChecksumChunk) sum = static_cast<std::uint8_t>(sum + 1);
                return {sum};
            }
            return {};
        }
        case Phase::WriteTransfer: {
            if (n != 1) return {};
            // Once the block is complete, every one-byte poll gets kProgrammed.
            if (confirmPending_) return {kProgrammed};
            if (!sumOk_ || config_.refuseChunks) return {0x15};
            // refusals_ is never reset, so after chunkRefusals NAKs this chunk is accepted from
            // then on.
            if (chunk_ == config_.refusedChunk && refusals_ < config_.chunkRefusals) {
                ++refusals_;
                return {0x15};
            }
            std::copy(written_.begin(), written_.end(), BlockPointer() + chunk_ * 64);
            ++chunk_;
            sumOk_ = false;
            // E.g. for the head, chunk_ reaching 32 gives 2048, which completes the block.
            if (chunk_ * 64 >= BlockSize()) {
                confirmPending_ = true;
                if (kind_ == Kind::Clock) clock_ = clockBuffer_;
            }
            return {kChunkAck};
        }
        case Phase::Idle:
            return {};
    }
    return {};
}

}  // namespace q5::test
