/*
 * Simulates the pager end of a serial link: PC bytes are split into five-byte control frames and
 * announced data, and a phase machine turns them into answers that only read polls release. An
 * exchange opens, identifies, takes one request frame, answers with a status or command answer,
 * may take a password, then grants or refuses a go-ahead before a block is served or taken chunk
 * by chunk with byte sums. Written blocks collect in incoming_ and are committed only when
 * complete, flash blocks after a programming delay. Configured faults alter answers; PC mistakes
 * become notes.
 */
#include "sim/pager_engine.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <utility>

#include "sim/request_frame.h"

namespace q5::sim {
namespace {

// Control frames: 6F, a letter, two zero bytes, a length byte.
constexpr std::uint8_t kFrameLead = 0x6F;
constexpr std::uint8_t kFrameOpen = 'p';
constexpr std::uint8_t kFrameClose = 'c';
constexpr std::uint8_t kFramePoll = 'r';
constexpr std::uint8_t kFrameAnnounce = 'w';
constexpr std::size_t kFrameSize = 5;
// Both the largest chunk of a block and the upper bound of a poll or announce length byte.
constexpr std::size_t kMaxChunk = 64;

constexpr std::uint8_t kIdentRequest = 0xAA;
constexpr std::uint8_t kGoAhead = 0xBB;
constexpr std::uint8_t kRefused = 0x00;
// A read chunk of the full 64 bytes is answered by the PC with kContinue, a shorter last chunk
// with kAck.
constexpr std::uint8_t kContinue = 0xC5;
constexpr std::uint8_t kAck = 6;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kProgrammed = 0x0A;

// Layout built by CommandAnswer: firmware in bytes 5..10, kText1 from byte 11, kText2 from byte
// 37, status in byte 63, zeros elsewhere.
constexpr std::size_t kCommandAnswerSize = 64;
constexpr std::size_t kClockSize = 7;
// The guide command is answered in short: 12 bytes with the status in the last.
constexpr std::size_t kGuideAnswerSize = 12;
constexpr const char kText1[] = "Q5 SIMULATED PAGER";
constexpr const char kText2[] = "Q5QEL-SIM";

// The sum wraps modulo 256; for example {0xFF, 0x02} adds to 0x101 and gives 0x01.
std::uint8_t Sum(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0u));
}

// For example {0x6F, 0x70} gives "6F 70"; digits holds a space, two hex digits and the terminator.
std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    char digits[4];
    for (const std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%s%02X", text.empty() ? "" : " ", b);
        text += digits;
    }
    return text;
}

// A clock stamp: minute, hour, day, month, year mod 1000, one weekday bit, second.
bool IsPlausibleClock(std::span<const std::uint8_t> s) {
    // x & (x - 1) is zero only for a single set bit, and the < 0x80 test drops bit 7, so
    // 0x01..0x40 pass; for example 0x04 passes and 0x06 fails.
    const bool oneWeekdayBit = s[5] != 0 && (s[5] & (s[5] - 1)) == 0 && s[5] < 0x80;
    return s[0] < 60 && s[1] < 24 && s[2] >= 1 && s[2] <= 31 && s[3] >= 1 && s[3] <= 12 &&
           oneWeekdayBit && s[6] < 60;
}

}  // namespace

// The status is fixed for the engine's life; an expected password is built only when the pager
// asks for one, from an empty string when none is configured.
PagerEngine::PagerEngine(PagerConfig config)
    : config_(std::move(config)), status_(EffectiveStatus(config_)) {
    if (status_ == kStatusPasswordWanted)
        expectedPassword_ = ExpectedPasswordBytes(config_.password.value_or(""));
}

// Tick runs before lastInput_ is updated, so a fragment left before a long pause is dropped before
// these bytes are framed.
void PagerEngine::Receive(std::span<const std::uint8_t> bytes, Micros now) {
    if (bytes.empty()) return;
    Tick(now);
    lastInput_ = now;
    for (const std::uint8_t b : bytes) HandleByte(b, now);
}

void PagerEngine::Tick(Micros now) {
    // The test is strict: a gap of exactly kInputIdleLimit keeps the fragment.
    if ((frame_.empty() && dataExpected_ == 0) || now - lastInput_ <= kInputIdleLimit) return;
    // With no partial frame the only pending input can be announced data.
    Note("incomplete input dropped after a pause: " + Hex(frame_.empty() ? data_ : frame_));
    frame_.clear();
    data_.clear();
    dataExpected_ = 0;
}

std::vector<std::uint8_t> PagerEngine::TakeOutput() {
    return std::exchange(output_, {});
}
std::vector<std::string> PagerEngine::TakeNotes() {
    return std::exchange(notes_, {});
}
bool PagerEngine::TakeCompletedWrite() {
    return std::exchange(completedWrite_, false);
}
std::optional<std::vector<std::uint8_t>> PagerEngine::TakeReceivedGuide() {
    return std::exchange(receivedGuide_, std::nullopt);
}

void PagerEngine::Note(std::string text) {
    notes_.push_back(std::move(text));
}

void PagerEngine::Send(const std::vector<std::uint8_t>& bytes) {
    // Under the Silent fault the state still advances; only the bytes never reach the output.
    if (config_.fault == PagerFault::Silent) return;
    output_.insert(output_.end(), bytes.begin(), bytes.end());
}

void PagerEngine::HandleByte(std::uint8_t byte, Micros now) {
    // While announced data is due, every byte, even 0x6F, is data; framing resumes once the count
    // is reached.
    if (dataExpected_ > 0) {
        data_.push_back(byte);
        if (data_.size() == dataExpected_) {
            dataExpected_ = 0;
            HandleData(now);
        }
        return;
    }
    // Only the first byte of a frame is checked here; the rest is checked in HandleFrame once five
    // bytes are in.
    if (frame_.empty() && byte != kFrameLead) {
        Note("stray byte outside a frame: " + Hex(std::span(&byte, 1)));
        return;
    }
    frame_.push_back(byte);
    if (frame_.size() == kFrameSize) HandleFrame(now);
}

void PagerEngine::HandleFrame(Micros now) {
    // frame_ is emptied before any check, so a malformed frame never holds up the next one.
    const std::vector<std::uint8_t> frame = std::exchange(frame_, {});
    const std::uint8_t kind = frame[1];
    const std::size_t length = frame[4];
    const bool known =
        kind == kFrameOpen || kind == kFrameClose || kind == kFramePoll || kind == kFrameAnnounce;
    // Open and close frames carry length 0, poll and announce frames 1..64; a poll of length 0 or
    // 65 is malformed.
    const bool lengthRight = (kind == kFrameOpen || kind == kFrameClose)
                                 ? length == 0
                                 : length >= 1 && length <= kMaxChunk;
    if (!known || frame[2] != 0 || frame[3] != 0 || !lengthRight) {
        Note("malformed frame: " + Hex(frame));
        return;
    }
    if (kind == kFrameAnnounce) {
        // The announced bytes follow at once; they are taken even outside an exchange so that
        // framing stays in step.
        dataExpected_ = length;
        data_.clear();
        return;
    }
    // Opening resets per-exchange state but not clockReceived_ or headWritten_, which track a
    // write procedure across several exchanges.
    if (kind == kFrameOpen) {
        ++exchangesOpened_;
        phase_ = Phase::Open;
        answer_.clear();
        block_ = Block::None;
        passwordAccepted_ = passwordReceived_ = commandAnswerSent_ = false;
        pendingChunk_.clear();
        return;
    }
    if (kind == kFrameClose) {
        phase_ = Phase::Closed;
        answer_.clear();
        return;
    }
    if (phase_ == Phase::Closed) {
        Note("read poll outside an exchange");
        return;
    }
    HandlePoll(length, now);
}

void PagerEngine::HandleData(Micros) {
    const std::vector<std::uint8_t> data = std::exchange(data_, {});
    switch (phase_) {
        case Phase::Closed:
            Note("data outside an exchange: " + Hex(data));
            return;
        case Phase::SendingBlock:
            // The only data expected while serving a block is the single continue or acknowledge
            // byte after a chunk's sum.
            if (data.size() == 1) return HandleReadContinue(data[0]);
            break;
        case Phase::ReceivingBlock:
            if (chunkStep_ == ChunkStep::DataSent && data.size() == 1 && pendingChunk_.size() != 1)
                return HandleWrittenSum(data[0]);
            return HandleWrittenChunk(data);
        case Phase::Open:
        case Phase::Identified:
        case Phase::Queried:
            // Identification answers the first three image bytes and may be repeated in any of
            // these phases.
            if (data.size() == 1 && data[0] == kIdentRequest) {
                answer_ = {config_.image.Byte(0), config_.image.Byte(1), config_.image.Byte(2)};
                phase_ = Phase::Identified;
                return;
            }
            // A request frame is accepted only straight after identification, so after a query the
            // PC must identify again.
            if (data.size() == kRequestFrameSize && phase_ == Phase::Identified)
                return HandleRequest(data);
            break;
        case Phase::Commanded:
            // A password counts only once the command answer was polled and only when the pager
            // asks for one.
            if (data.size() == kPasswordLength && status_ == kStatusPasswordWanted &&
                commandAnswerSent_)
                return HandlePassword(data);
            break;
        default:
            break;
    }
    Note("unexpected data: " + Hex(data));
}

void PagerEngine::HandleRequest(const std::vector<std::uint8_t>& frame) {
    const RequestKind kind = ClassifyRequest(frame);
    // Each request clears the password and command-answer state, so a password given for an
    // earlier command is not reused.
    commandAnswerSent_ = false;
    passwordReceived_ = passwordAccepted_ = false;
    switch (kind) {
        case RequestKind::Query:
            phase_ = Phase::Queried;
            answer_ = {status_};
            return;
        case RequestKind::ReadHead:
        case RequestKind::ReadBody:
        case RequestKind::WriteHead:
        case RequestKind::WriteBody:
            isRead_ = kind == RequestKind::ReadHead || kind == RequestKind::ReadBody;
            block_ = (kind == RequestKind::ReadHead || kind == RequestKind::WriteHead)
                         ? Block::Head
                         : Block::Body;
            phase_ = Phase::Commanded;
            answer_ = CommandAnswer(status_);
            return;
        case RequestKind::WriteGuide: {
            isRead_ = false;
            block_ = Block::Guide;
            phase_ = Phase::Commanded;
            answer_ = CommandAnswer(status_);
            // The short guide answer keeps the first 12 command-answer bytes and puts the status
            // in byte 11, over the first byte of kText1.
            answer_.resize(kGuideAnswerSize);
            answer_.back() = status_;
            return;
        }
        case RequestKind::Clock:
            isRead_ = false;
            block_ = Block::Clock;
            phase_ = Phase::Commanded;
            answer_ = {status_};
            return;
        case RequestKind::Unknown:
            break;
    }
    // A request the pager does not serve is answered as busy and gets no go-ahead.
    Note("unknown request frame: " + Hex(frame));
    isRead_ = false;
    block_ = Block::None;
    phase_ = Phase::Commanded;
    // With block_ None, GoAheadAllowed refuses whatever the status.
    answer_ = CommandAnswer(kStatusBusy);
}

void PagerEngine::HandlePassword(const std::vector<std::uint8_t>& bytes) {
    passwordReceived_ = true;
    // std::equal reads as many expected bytes as were received; HandleData only calls this with
    // kPasswordLength bytes.
    passwordAccepted_ = config_.fault != PagerFault::WrongPassword && expectedPassword_ &&
                        std::equal(bytes.begin(), bytes.end(), expectedPassword_->begin());
}

bool PagerEngine::GoAheadAllowed() const {
    if (block_ == Block::None) return false;
    // For example 'U' refuses reads but allows writes, and any status not listed, such as 'N',
    // allows both.
    switch (status_) {
        case kStatusPasswordWanted:
            return passwordAccepted_;
        case kStatusReadRefused:
            return !isRead_;
        case kStatusBusy:
        case kStatusDisabled:
            return false;
        default:
            return true;
    }
}

void PagerEngine::HandlePoll(std::size_t count, Micros now) {
    switch (phase_) {
        case Phase::Commanded:
            // The first poll after a command releases the command answer through the common path
            // below; after that a one-byte poll asks for the go-ahead and a longer one repeats the
            // command answer.
            if (!commandAnswerSent_) {
                commandAnswerSent_ = true;
                break;
            }
            if (count == 1) return AnswerGoAheadPoll();
            break;  // the command answer asked for again
        case Phase::SendingBlock: {
            const std::size_t size = BlockSize(block_);
            // Until the first data poll, answer_ still holds the go-ahead byte.
            if (chunkStep_ == ChunkStep::AwaitData && position_ == 0 && count == 1) {
                Send(answer_);  // the go-ahead asked for again
                return;
            }
            // A data poll is the first poll of a chunk, or a repeat of the same length while the
            // chunk is out; a one-byte poll in DataSent is instead the sum poll. A repeat reads
            // the same position again, since position_ only moves on the continue byte.
            if (chunkStep_ == ChunkStep::AwaitData ||
                (chunkStep_ == ChunkStep::DataSent && count == chunkLength_ && count != 1)) {
                const std::size_t expected = std::min(kMaxChunk, size - position_);
                if (count != expected)
                    Note("data poll for " + std::to_string(count) + " bytes, " +
                         std::to_string(expected) + " expected");
                const std::size_t start = BlockImageStart(block_) + position_;
                // The length is clamped to what is left; for example a 100-byte block at position
                // 64 yields at most 36 bytes even for a 64-byte poll.
                const std::size_t length = std::min(count, size - position_);
                answer_.assign(config_.image.bytes().begin() + start,
                               config_.image.bytes().begin() + start + length);
                chunkLength_ = length;
                chunkStep_ = ChunkStep::DataSent;
                Send(answer_);
                return;
            }
            // A sum poll after the sum was sent resends the same sum.
            if (count != 1) Note("checksum poll for " + std::to_string(count) + " bytes");
            if (chunkStep_ == ChunkStep::DataSent) {
                std::uint8_t sum = Sum(answer_);
                if (config_.fault == PagerFault::BadChecksum) ++sum;
                answer_ = {sum};
                chunkStep_ = ChunkStep::SumSent;
            }
            Send(answer_);
            return;
        }
        case Phase::ReceivingBlock:
            // Each poll resends the last acknowledge or refusal, or the go-ahead byte before any
            // chunk was summed.
            Send(answer_);
            // Only an acknowledged chunk that reaches the block end finishes it: the clock is
            // committed at once, flash blocks first wait out programming.
            if (position_ == BlockSize(block_) && !answer_.empty() && answer_[0] == kAck) {
                if (block_ == Block::Clock) {
                    CommitWrittenBlock();
                    phase_ = Phase::Finished;
                } else {
                    phase_ = Phase::Programming;
                    programmedAt_ = now;
                }
            }
            return;
        case Phase::Programming: {
            // Started kilobytes round up; for example the 49920-byte guide is 49 kilobytes, so
            // 5,880,000 microseconds.
            const std::size_t kilobytes = (BlockSize(block_) + 1023) / 1024;
            const Micros ready =
                programmedAt_ + static_cast<Micros>(kilobytes) * kProgrammingTimePerKilobyte;
            // An early poll gets no answer at all and the block stays uncommitted.
            if (now < ready) {
                Note("end of programming polled " + std::to_string((ready - now) / 1000) +
                     " ms before the flash was written");
                return;
            }
            CommitWrittenBlock();
            answer_ = {kProgrammed};
            phase_ = Phase::Finished;
            Send(answer_);
            return;
        }
        default:
            break;
    }
    // Reached by the phases without their own handling and by the first poll after a command.
    if (answer_.empty()) {
        Note("read poll with nothing to answer");
        return;
    }
    if (count != answer_.size())
        Note("read poll for " + std::to_string(count) + " bytes, answer has " +
             std::to_string(answer_.size()));
    // A shorter poll gets a prefix; a 12-byte poll of a 64-byte command answer gets its first 12
    // bytes.
    Send(std::vector<std::uint8_t>(answer_.begin(),
                                   answer_.begin() + std::min(count, answer_.size())));
}

void PagerEngine::AnswerGoAheadPoll() {
    const bool go = GoAheadAllowed();
    if (status_ == kStatusPasswordWanted && !passwordReceived_)
        Note("go-ahead polled before the password was sent");
    answer_ = {go ? kGoAhead : kRefused};
    Send(answer_);
    // After a refusal the phase waits, and later polls only repeat the refusal byte.
    if (!go) {
        phase_ = Phase::GoAhead;
        return;
    }
    phase_ = isRead_ ? Phase::SendingBlock : Phase::ReceivingBlock;
    position_ = 0;
    chunkStep_ = ChunkStep::AwaitData;
    pendingChunk_.clear();
    // incoming_ is zero-filled to the full block size so each chunk can be copied in at position_.
    if (!isRead_) incoming_.assign(BlockSize(block_), 0);
}

void PagerEngine::HandleReadContinue(std::uint8_t byte) {
    if (chunkStep_ != ChunkStep::SumSent) {
        Note("continue byte before the chunk's checksum was polled");
        return;
    }
    // For example a 100-byte block is read as 64 bytes then answered kContinue, and 36 bytes then
    // answered kAck.
    const std::uint8_t expected = chunkLength_ == kMaxChunk ? kContinue : kAck;
    if (byte != expected) Note("chunk answered with " + Hex(std::span(&byte, 1)));
    // The position moves on even after a wrong answer byte, which is only noted.
    position_ += chunkLength_;
    chunkStep_ = ChunkStep::AwaitData;
    if (position_ >= BlockSize(block_)) phase_ = Phase::Finished;
}

void PagerEngine::HandleWrittenChunk(const std::vector<std::uint8_t>& bytes) {
    // A chunk of the wrong size is dropped and answer_ is left as it was, so the next poll repeats
    // the previous answer.
    const std::size_t expected = std::min(kMaxChunk, BlockSize(block_) - position_);
    if (bytes.size() != expected) {
        Note("written chunk of " + std::to_string(bytes.size()) + " bytes, " +
             std::to_string(expected) + " expected");
        pendingChunk_.clear();
        chunkStep_ = ChunkStep::AwaitData;
        return;
    }
    pendingChunk_ = bytes;
    chunkStep_ = ChunkStep::DataSent;
}

void PagerEngine::HandleWrittenSum(std::uint8_t sum) {
    // RefuseChunk spares the clock block, so a write procedure can still start under this fault.
    const bool refuse = config_.fault == PagerFault::RefuseChunk && block_ != Block::Clock;
    const bool good = Sum(pendingChunk_) == sum;
    if (!good) Note("written chunk with a wrong checksum");
    // On a refusal position_ stays, so the PC must send the same chunk again.
    if (good && !refuse) {
        std::copy(pendingChunk_.begin(), pendingChunk_.end(), incoming_.begin() + position_);
        position_ += pendingChunk_.size();
        answer_ = {kAck};
    } else {
        answer_ = {kNak};
    }
    pendingChunk_.clear();
    chunkStep_ = ChunkStep::AwaitData;
}

void PagerEngine::CommitWrittenBlock() {
    switch (block_) {
        case Block::Clock: {
            std::array<std::uint8_t, kClockSize> stamp{};
            std::copy(incoming_.begin(), incoming_.end(), stamp.begin());
            if (!IsPlausibleClock(stamp)) Note("implausible clock stamp: " + Hex(stamp));
            lastClock_ = stamp;
            clockReceived_ = true;
            // A new clock starts the write procedure afresh: a head must follow it.
            headWritten_ = false;
            return;
        }
        case Block::Head:
        case Block::Body:
            std::copy(incoming_.begin(), incoming_.end(),
                      config_.image.bytes().begin() + BlockImageStart(block_));
            if (block_ == Block::Head) {
                // A head counts only when a clock came before it.
                headWritten_ = clockReceived_;
            } else if (clockReceived_ && headWritten_) {
                // The flags are reset at once, so completedWrite_ is set once per clock, head and
                // body sequence.
                completedWrite_ = true;
                clockReceived_ = headWritten_ = false;
            }
            return;
        case Block::Guide:
            // The guide has its own memory area; the codeplug image is not touched.
            receivedGuide_ = incoming_;
            return;
        case Block::None:
            return;
    }
}

std::vector<std::uint8_t> PagerEngine::CommandAnswer(std::uint8_t status) const {
    std::vector<std::uint8_t> answer(kCommandAnswerSize, 0);
    // Up to six firmware characters are copied; a shorter string leaves zeros in the remaining
    // slots.
    for (std::size_t i = 0; i < 6 && i < config_.firmware.size(); ++i)
        answer[5 + i] = static_cast<std::uint8_t>(config_.firmware[i]);
    // end - 1 leaves out the string's terminating zero.
    std::copy(std::begin(kText1), std::end(kText1) - 1, answer.begin() + 11);
    std::copy(std::begin(kText2), std::end(kText2) - 1, answer.begin() + 37);
    answer[63] = status;
    return answer;
}

std::size_t PagerEngine::BlockSize(Block block) const {
    switch (block) {
        case Block::Head:
            return kHeadBlockSize;
        case Block::Body:
            return kBodyBlockSize;
        case Block::Clock:
            return kClockSize;
        case Block::Guide:
            return kGuideBlockSize;
        case Block::None:
            break;
    }
    return 0;
}

std::size_t PagerEngine::BlockImageStart(Block block) const {
    // Every block other than Body maps to kBlockAStart; CommitWrittenBlock copies only head and
    // body into the image.
    return block == Block::Body ? kBlockBStart : kBlockAStart;
}

}  // namespace q5::sim
