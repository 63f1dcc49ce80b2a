/*
 * Drives one command on one pager block as a state machine. NextState fixes the order of steps,
 * Exchange::Act performs the current one, and RunStates loops until NextState reports the end or a
 * failure cannot be retried. When LinkState holds no pager status yet, the exchange runs as a
 * query first, then starts over from identification with the real command. LinkState carries
 * status, password and buffers between exchanges, while each Exchange keeps its own result and
 * counters.
 */
#include "link/exchange.h"

#include <algorithm>

#include "link/block_transfer.h"
#include "model/block_versions.h"
#include "link/byte_transfer.h"
#include "link/pager_identification.h"
#include "link/pager_password.h"
#include "model/status_codes.h"

namespace q5 {

// Worked path of a write once a status is known: Identify, CheckIdent, SendRequest, CommandAnswer,
// GoAhead (preceded by SendPassword on status 'Y'), WriteBlock, WriteDone, then the default case
// ends it. A read goes through the three pauses after SendRequest instead and ends after
// ReadBlock.
bool NextState(int& state, int status, LinkCommand effective, int passwordFlag,
               const LinkState& linkState) {
    switch (state) {
        case kStateIdentify:
            state = kStateCheckIdent;
            return false;
        case kStateCheckIdent:
            state = kStateSendRequest;
            return false;
        case kStateSendRequest:
            if (effective == LinkCommand::Query)
                state = kStateQueryAnswer;
            else if (effective == LinkCommand::Read)
                state = kStateReadPause0;
            else
                state = kStateCommandAnswer;
            return false;
        case kStateReadPause0:
            state = kStateReadPause1;
            return false;
        case kStateReadPause1:
            state = effective == LinkCommand::Query ? kStateIdentify : kStateReadPause2;
            return false;
        case kStateReadPause2:
            state = kStateCommandAnswer;
            return false;
        case kStateCommandAnswer:
            state = status == kStatusPassword ? kStateSendPassword : kStateGoAhead;
            return false;
        case kStateSendPassword:
        case kStateQueryAnswer:
            // A passwordFlag of 0, as left by a password sent without a dialog, leads to the
            // go-ahead. A flag of 1 comes from a query answer or a freshly entered password and
            // restarts from identification so the request is rebuilt, unless the dialog was
            // cancelled.
            if (effective == LinkCommand::Query || passwordFlag == 0)
                state = kStateGoAhead;
            else if (linkState.passwordDialogShown)
                state = linkState.passwordCancelled ? kStateCancelled : kStateIdentify;
            else
                state = kStateIdentify;
            return false;
        case kStateGoAhead:
            if (effective == LinkCommand::Write)
                state = kStateWriteBlock;
            else if (effective == LinkCommand::Clock)
                state = kStateWriteClock;
            else
                state = kStateReadBlock;
            return false;
        case kStateWriteBlock:
        case kStateWriteClock:
            state = kStateWriteDone;
            return false;
        default:
            return true;  // 9, 13: done
    }
}

namespace {

enum class ExchangeKind { Block, Guide };

// c_ and s_ refer to shared context and link state, so what an exchange learns (status, identity,
// password) outlives it. result_, attempts_ and passwordFlag_ start fresh for every exchange.
class Exchange {
  public:
    Exchange(LinkContext& context, LinkCommand command, LinkTag tag, ExchangeKind kind)
        : c_(context), s_(context.state), command_(command), tag_(tag), kind_(kind) {}

    // The identity is cleared first so a failed exchange leaves none from an earlier pager. With
    // the line closed no step runs and result_ keeps 0, which is then shown as an error.
    int Run() {
        s_.pagerIdent = kUnknownPagerIdent;
        if (c_.line.IsOpen()) {
            c_.line.DelayMs(kSettleDelay);
            c_.line.WriteBytes(kOpenFrame.data(), static_cast<int>(kOpenFrame.size()));
            c_.line.DelayMs(kOpenDelay);
            RunStates();
        }
        const bool report = result_ != kOk && result_ != kCancelled;
        // A guide failure is shown while the link is still open; a block failure is shown only
        // after the close frame.
        if (report && kind_ == ExchangeKind::Guide)
            c_.host.Messages().ShowCodeMessage(result_, MessageStyle::Error);
        if (c_.line.IsOpen()) {
            c_.line.DelayMs(kSettleDelay);
            c_.line.WriteBytes(kCloseFrame.data(), static_cast<int>(kCloseFrame.size()));
        }
        if (report && kind_ == ExchangeKind::Block)
            c_.host.Messages().ShowCodeMessage(result_, MessageStyle::Error);
        return result_;
    }

  private:
    // The three attempts a failed answer gets: its request or password is sent again.
    static constexpr int kAttempts = 3;

    void RunStates() {
        int state = kStateIdentify;
        int retryState = 0;
        attempts_ = 0;
        for (;;) {
            c_.host.ProcessEvents();
            Act(state, retryState);
            if (result_ == kOk) {
                retryState = 0;
                // As long as no status has been stored, steps follow the query path.
                const LinkCommand effective = s_.lastStatus == 0 ? LinkCommand::Query : command_;
                if (NextState(state, answerStatus_, effective, passwordFlag_, s_)) break;
                continue;
            }
            // A request or password that cannot be sent again uses up the same attempts as the
            // answer it was sent for, so the exchange always ends.
            const bool retryFailed =
                state == retryState && (state == kStateSendRequest || state == kStateSendPassword);
            if (retryFailed) ++attempts_;
            // Only a failed answer sets retryState, naming the step to repeat: the request after a
            // command answer, the password state after a go-ahead, the query answer itself. Worked
            // case: three command answers fail, attempts_ reaches 3, and the last failure is
            // returned. Any other failure, or a complete but unwelcome answer, ends the exchange
            // at once, because retryState is reset to 0 after every success.
            const bool canRetry = retryState == kStateSendRequest ||
                                  retryState == kStateSendPassword ||
                                  retryState == kStateQueryAnswer;
            if (canRetry && attempts_ < kAttempts) {
                state = retryState;
                continue;
            }
            attempts_ = 0;
            break;
        }
    }

    void Act(int state, int& retryState) {
        std::uint8_t sum = 0;
        switch (state) {
            case kStateIdentify:
                result_ = IdentifyPager(c_, ident_);
                break;
            case kStateCheckIdent:
                // The request is built here rather than once per exchange, because after a query
                // pass the loop returns to this state to build the real command.
                if (CheckIdentification(ident_[0], ident_[1], ident_[2]) == 1) {
                    s_.pagerIdent.modelCode = ident_[1];
                    request_ =
                        BuildRequest(s_.lastStatus != 0 ? command_ : LinkCommand::Query, tag_);
                    result_ = kOk;
                } else {
                    result_ = kErrNoGoAhead;
                }
                break;
            case kStateSendRequest:
                result_ = SendBytes(c_.line, c_.host, request_.data(),
                                    static_cast<int>(request_.size()), sum);
                break;
            case kStateCommandAnswer:
                ReceiveCommandAnswer(retryState);
                break;
            case kStateSendPassword:
                SendPassword();
                break;
            case kStateGoAhead:
                ReceiveGoAhead(retryState);
                break;
            case kStateReadBlock:
                if (kind_ == ExchangeKind::Block) ReadBlockState();
                break;
            case kStateWriteBlock:
                WriteBlockState();
                break;
            case kStateWriteDone:
                if (result_ == 0) result_ = kErrChunkRefused;
                break;
            case kStateQueryAnswer:
                ReceiveQueryAnswer(retryState);
                break;
            case kStateWriteClock: {
                const ClockStamp stamp = MakeClockStamp();
                result_ = WriteBlock(c_.line, c_.host, stamp.data(), static_cast<int>(stamp.size()),
                                     command_);
                break;
            }
            case kStateCancelled:
                // kCancelled is not kOk, so the loop stops through its failure branch, and Run
                // shows no message for it.
                result_ = kCancelled;
                break;
            default:
                break;  // pauses of the read command: no action
        }
    }

    void ReceiveCommandAnswer(int& retryState) {
        ++attempts_;
        // The status is the last byte of every answer size, which is answer[size - 1].
        const int size = command_ == LinkCommand::Clock ? 1
                         : kind_ == ExchangeKind::Guide ? 12
                                                        : 64;
        std::array<std::uint8_t, 64> answer{};
        std::uint8_t sum = 0;
        const int received = ReceiveBytes(c_.line, c_.host, answer.data(), size, sum);
        if (received != kOk) {
            // The status of the last complete answer stays in force.
            result_ = received;
            retryState = kStateSendRequest;
            return;
        }
        attempts_ = 0;
        // lastStatus is updated before the status is judged, so even a busy or denied answer
        // steers later exchanges between query and command and decides password handling.
        answerStatus_ = answer[size - 1];
        s_.lastStatus = answerStatus_;
        // In a 64-byte answer, the firmware version starts at byte 5 and is cut at its first NUL.
        // Bytes 11..36 and 37..62 become the two pager texts, and byte 63 is the status.
        if (size == 64) {
            const auto* bytes = answer.data();
            s_.firmwareVersion.assign(reinterpret_cast<const char*>(bytes + 5),
                                      kFirmwareVersionLength);
            s_.firmwareVersion.resize(s_.firmwareVersion.find('\0') == std::string::npos
                                          ? s_.firmwareVersion.size()
                                          : s_.firmwareVersion.find('\0'));
            std::copy(bytes + 11, bytes + 37, s_.pagerText1.begin());
            std::copy(bytes + 37, bytes + 63, s_.pagerText2.begin());
        }
        result_ = kOk;
        switch (answerStatus_) {
            case kStatusBusy:
                result_ = kErrPagerBusy;
                break;
            case kStatusDenied:
                result_ = kErrPagerStatusD;
                s_.pagerIdent.modelCode = 255;
                break;
            case kStatusNoPassword:
            case kStatusOpen:
            case kStatusPassword:
                s_.readRefused = false;
                break;
            case kStatusUnreadable:
                // An unreadable pager blocks only a read; other commands continue with kOk.
                if (command_ == LinkCommand::Read) {
                    result_ = kErrReadRefused;
                    s_.readRefused = true;
                }
                break;
            default:
                break;
        }
    }

    void SendPassword() {
        std::uint8_t sum = 0;
        // The stored password is sent without a dialog for every command but a read, and for a
        // read once it was entered in this procedure. passwordFlag 0 then leads to the go-ahead.
        if (command_ != LinkCommand::Read || s_.passwordEntered) {
            result_ = SendBytes(c_.line, c_.host, s_.pagerPassword.data(), kPagerPasswordLength,
                                sum, Payload::Secret);
            if (result_ == kOk) passwordFlag_ = 0;
            c_.line.DelayMs(kPasswordDelay);
            return;
        }
        AskPagerPassword(s_, c_.host, c_.line);
        // When no dialog was shown, result_ keeps the kOk of the command answer, and passwordFlag_
        // keeps whatever value it had.
        if (!s_.passwordDialogShown) return;
        s_.passwordEntered = true;
        if (s_.passwordCancelled) {
            // The user declined: no password goes to the pager; the exchange ends with -74.
            passwordFlag_ = 1;
            result_ = kOk;
            return;
        }
        result_ = SendBytes(c_.line, c_.host, s_.pagerPassword.data(), kPagerPasswordLength, sum,
                            Payload::Secret);
        // An entered password restarts the exchange from identification; on that pass it is sent
        // directly by the branch above.
        if (result_ == kOk) passwordFlag_ = 1;
    }

    void ReceiveGoAhead(int& retryState) {
        ++attempts_;
        std::uint8_t goAhead = 0;
        std::uint8_t sum = 0;
        const int received = ReceiveBytes(c_.line, c_.host, &goAhead, 1, sum);
        if (received != kOk) {
            result_ = received;
            retryState = kStateSendPassword;
            return;
        }
        attempts_ = 0;
        // A wrong byte is a complete answer, so it is not retried.
        if (goAhead == kGoAhead)
            result_ = kOk;
        else
            result_ = s_.lastStatus == kStatusPassword ? kErrWrongPassword : kErrNoGoAhead;
    }

    void ReceiveQueryAnswer(int& retryState) {
        ++attempts_;
        std::uint8_t status = 0;
        std::uint8_t sum = 0;
        const int received = ReceiveBytes(c_.line, c_.host, &status, 1, sum);
        if (received != kOk) {
            result_ = received;
            retryState = kStateQueryAnswer;
            return;
        }
        attempts_ = 0;
        s_.lastStatus = status;
        // The dialog opens only for the first password status of a procedure. passwordFlag_ 1 then
        // sends NextState back to identification with the real command.
        if (status == kStatusPassword && !s_.passwordEntered) {
            AskPagerPassword(s_, c_.host, c_.line);
            s_.passwordEntered = true;
        }
        passwordFlag_ = 1;
        result_ = kOk;
    }

    void ReadBlockState() {
        if (s_.verifyMode && tag_ == LinkTag::Head) {
            VerifyHeadBlock();
            return;
        }
        CodeplugImage& image = c_.codeplug.image;
        auto& transfer = s_.transferBuffer;
        int read = 0;
        if (tag_ == LinkTag::Head) {
            read = ReadBlock(c_.line, c_.host, transfer.data(), kHeadSize);
            // Head and body sit at the same offsets of transferBuffer that WriteBlockState sends
            // from. The copy into the image happens even when the read failed.
            std::copy_n(transfer.begin(), kHeadSize, image.bytes().begin() + kBlockAStart);
        } else {
            read = ReadBlock(c_.line, c_.host, transfer.data() + kHeadSize, kBodySize);
            std::copy_n(transfer.begin() + kHeadSize, kBodySize,
                        image.bytes().begin() + kBlockBStart);
        }
        s_.pagerIdent = {image.Byte(kFormatByteOffset),
                         EffectiveModelCode(image.ModelCode(), image.ProductionByte()),
                         image.Byte(kBandByteOffset)};
        // The shared identity is recorded only by the first read; later reads refresh only
        // s_.pagerIdent.
        if (!c_.openIdentity.IsRecorded())
            c_.openIdentity.Record({static_cast<std::uint8_t>(s_.pagerIdent.formatByte),
                                    static_cast<std::uint8_t>(s_.pagerIdent.modelCode),
                                    static_cast<std::uint8_t>(s_.pagerIdent.bandByte)});
        // A completed read still fails when the map version word of block A is rejected; a failed
        // read returns its own result.
        result_ = read == kOk ? CheckMapVersion(image.WordBE(kBlockA.programWord)) : read;
    }

    // The pager's own head block, checked against the codeplug about to be written.
    void VerifyHeadBlock() {
        const CodeplugImage& image = c_.codeplug.image;
        auto& pager = s_.verifyBuffer;
        const int read = ReadBlock(c_.line, c_.host, s_.transferBuffer.data(), kHeadSize);
        std::copy_n(s_.transferBuffer.begin(), kHeadSize, pager.begin());
        result_ = read;

        constexpr std::size_t kSynthesizerTypeByte = 884;
        constexpr std::uint8_t kSynthesizerTypeBit = 0x40;
        // XOR keeps only the differing bits, so this triggers when bit 0x40 of byte 884 differs.
        // The result survives only if the production and GSM checks below pass, since each of them
        // overwrites result_.
        if ((pager[kSynthesizerTypeByte] ^ image.Byte(kSynthesizerTypeByte)) & kSynthesizerTypeBit)
            result_ = kErrModelMismatch;

        s_.pagerIdent.formatByte = pager[kFormatByteOffset];
        // A Q5 Basic pager stores production type 0 in its model code, a Q5 GSM pager 4.
        const int imageNibble = image.ProductionByte() >> 4;
        const int pagerNibble = pager[kModelCodeOffset] >> 4;
        const bool combinationOk = (imageNibble == kProductionBasic && pagerNibble == 0x0) ||
                                   (imageNibble == kProductionGsm && pagerNibble == 0x4);
        if (!combinationOk) {
            // Shown, unlike a cancelled password: otherwise the write would end without a word.
            result_ = kErrProductionMismatch;
            return;
        }
        s_.pagerIdent = {pager[kFormatByteOffset], pager[kModelCodeOffset], pager[kBandByteOffset]};

        PagerHandshake& handshake = s_.handshake;
        // The handshake is filled even after a failed read; valid records whether the read
        // succeeded.
        handshake.valid = read == kOk;
        handshake.modelCode = pager[kModelCodeOffset];
        std::copy_n(pager.begin() + 577, handshake.identityText1.size(),
                    handshake.identityText1.begin());
        std::copy_n(pager.begin() + 593, handshake.identityText2.size(),
                    handshake.identityText2.begin());
        constexpr std::size_t kChannelSpaceByte = 883;
        handshake.channelSpaceBits = pager[kChannelSpaceByte] & 0x0C;

        // GSM message receive and GSM factory flags of ProductionByte.
        constexpr std::uint8_t kGsmFlags = 0x0C;
        if ((pager[kProductionByteOffset] ^ image.ProductionByte()) & kGsmFlags) {
            result_ = kErrChunkRefused;
            return;
        }
        if (result_ == kOk) {
            // Big-endian map word from the end of the head: 0x01 at 2040 and 0x23 at 2041 give
            // 0x0123.
            const auto mapWord = static_cast<std::uint16_t>((pager[2040] << 8) | pager[2041]);
            result_ = CheckMapVersion(mapWord);
        }
    }

    void WriteBlockState() {
        // The guide always goes out as one block of kGuideSize from guideBuffer. Blocks come from
        // transferBuffer, with the head at its start and the body after it.
        if (kind_ == ExchangeKind::Guide) {
            // The request announces the full guide; a shorter buffer is sent padded with zeros.
            s_.guideBuffer.resize(kGuideSize, 0);
            result_ = WriteBlock(c_.line, c_.host, s_.guideBuffer.data(), kGuideSize, command_);
            return;
        }
        if (tag_ == LinkTag::Head)
            result_ = WriteBlock(c_.line, c_.host, s_.transferBuffer.data(), kHeadSize, command_);
        else
            result_ = WriteBlock(c_.line, c_.host, s_.transferBuffer.data() + kHeadSize, kBodySize,
                                 command_);
    }

    LinkContext& c_;
    LinkState& s_;
    const LinkCommand command_;
    const LinkTag tag_;
    const ExchangeKind kind_;

    int result_ = 0;
    // Counts failed answers in a row; it is reset by a complete answer and when the loop stops.
    int attempts_ = 0;
    // Set by the password and query-answer steps and read by NextState to choose between the
    // go-ahead and a restart.
    int passwordFlag_ = 0;
    int answerStatus_ = 0;  // status byte of the last command answer of this exchange
    IdentificationBytes ident_{};
    RequestFrame request_{};
};

}  // namespace

// Each call builds a fresh Exchange, so its counters start from zero while LinkState and the
// codeplug keep what it learned.
int RunExchange(LinkContext& context, LinkCommand command, LinkTag tag) {
    return Exchange(context, command, tag, ExchangeKind::Block).Run();
}

int RunGuideExchange(LinkContext& context, LinkCommand command, LinkTag tag) {
    return Exchange(context, command, tag, ExchangeKind::Guide).Run();
}

}  // namespace q5
