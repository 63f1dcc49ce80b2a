#include "tests/link/fake_pager_line.h"

#include <algorithm>

#include "link/link_frames.h"

namespace q5::test {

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

std::uint16_t FakePagerLine::WriteBytes(const std::uint8_t* bytes, int count, Payload payload) {
    if (!open_) return 0;
    if (unplugged_) {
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
    outgoing_.clear();
    // A short answer costs the whole read time-out.
    if (n < count) now_ += 100 + count;
    if (n > 0) events_.push_back({LineEvent::Received, {buffer, buffer + n}});
    Trace(LineDirection::Received, buffer, n, Payload::Plain);
    return static_cast<std::uint16_t>(n);
}

void FakePagerLine::OnFrame(const std::uint8_t* frame) {
    outgoing_.clear();
    if (frame[0] != 0x6F) return;
    switch (frame[1]) {
        case 0x70:  // "op"
        case 0x63:  // "oc"
            phase_ = Phase::Idle;
            break;
        case 0x77:  // "ow"
            dataExpected_ = frame[4];
            data_.clear();
            break;
        case 0x72:  // "or"
            polls_.push_back(frame[4]);
            if (!config_.silent) outgoing_ = Answer(frame[4]);
            break;
        default:
            break;
    }
}

int FakePagerLine::BlockSize() const {
    if (kind_ == Kind::Clock) return 7;
    if (kind_ == Kind::Guide) return static_cast<int>(guide_.size());
    return body_ ? 30720 : 2048;
}

std::uint8_t* FakePagerLine::BlockPointer() {
    if (kind_ == Kind::Clock) return clockBuffer_.data();
    if (kind_ == Kind::Guide) return guide_.data();
    return config_.memory.bytes().data() + (body_ ? 2560 : 0);
}

void FakePagerLine::OnData(const std::vector<std::uint8_t>& data) {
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
        if (data.size() == 1 && (data[0] == kContinue || data[0] == kChunkAck)) ++chunk_;
        return;
    }
    if (data.size() == 1 && data[0] == kIdentifyRequest) {
        phase_ = Phase::Identified;
        return;
    }
    if (phase_ == Phase::Identified && data.size() == 10) {
        phase_ = Phase::Commanded;
        answered_ = false;
        passwordOk_ = false;
        if (data[0] == 0x01 && data[1] == 0x01)
            kind_ = Kind::Query;
        else if (data[1] == 0x01)
            kind_ = Kind::Read;
        else if (data[1] == 0x02)
            kind_ = data[2] == 0x01 ? Kind::Guide : Kind::Write;
        else
            kind_ = Kind::Clock;
        body_ = data[8] == 0x78;
        if (kind_ != Kind::Query && config_.unplug == FakePagerConfig::Unplug::AfterCommandRequest)
            unplugged_ = true;
        return;
    }
    if (phase_ == Phase::Commanded && answered_ && data.size() == 10) {
        passwordOk_ = std::equal(data.begin(), data.end(), config_.password.begin());
        if (config_.unplug == FakePagerConfig::Unplug::AfterPassword) unplugged_ = true;
    }
}

std::vector<std::uint8_t> FakePagerLine::Answer(int n) {
    switch (phase_) {
        case Phase::Identified:
            if (n == 3)
                return {config_.memory.Byte(0), config_.memory.Byte(1), config_.memory.Byte(2)};
            return {};
        case Phase::Commanded: {
            if (kind_ == Kind::Query)
                return n == 1 ? std::vector<std::uint8_t>{config_.queryStatus}
                              : std::vector<std::uint8_t>{};
            const int answerSize = kind_ == Kind::Clock ? 1 : kind_ == Kind::Guide ? 12 : 64;
            if (!answered_ && n == answerSize) {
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
                const bool go = config_.commandStatus != 'Y' || passwordOk_;
                if (go) {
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
            const int count = std::min(64, BlockSize() - offset);
            if (n == count) return {block + offset, block + offset + count};
            if (n == 1) {
                auto sum = ByteSum(block + offset, count);
                if (chunk_ == config_.badChecksumChunk) sum = static_cast<std::uint8_t>(sum + 1);
                return {sum};
            }
            return {};
        }
        case Phase::WriteTransfer: {
            if (n != 1) return {};
            if (confirmPending_) return {kProgrammed};
            if (!sumOk_ || config_.refuseChunks) return {0x15};
            std::copy(written_.begin(), written_.end(), BlockPointer() + chunk_ * 64);
            ++chunk_;
            sumOk_ = false;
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
