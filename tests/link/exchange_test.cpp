// One exchange on the wire: its exact bytes and waits, and the write block's confirmation waits.
#include <gtest/gtest.h>

#include "link/byte_transfer.h"
#include "link/exchange.h"
#include "link/link_frames.h"
#include "model/status_codes.h"
#include "tests/link/pager_fixture.h"

namespace q5 {
namespace {

using test::LineEvent;
using Bytes = std::vector<std::uint8_t>;

// Builds, in order, the LineEvent list a FakePagerLine should record, so a test can compare a
// whole exchange event by event. Each builder returns *this for chaining.
class Expected {
  public:
    Expected& Send(Bytes bytes) {
        events.push_back({LineEvent::Sent, std::move(bytes), 0});
        return *this;
    }
    // A control frame is recorded as one Sent event of all its bytes, the same way
    // FakePagerLine::WriteBytes records one write call.
    Expected& Frame(const ControlFrame& frame) { return Send({frame.begin(), frame.end()}); }
    Expected& Receive(Bytes bytes) {
        events.push_back({LineEvent::Received, std::move(bytes), 0});
        return *this;
    }
    Expected& Wait(std::int64_t ms) {
        events.push_back({LineEvent::Wait, {}, ms});
        return *this;
    }
    // "ow" with its data and the settle pause.
    Expected& Announce(Bytes data) {
        // The frame's count byte carries data.size(); FakePagerLine::OnFrame accepts only counts
        // 1..64.
        Frame(WriteAnnounceFrame(static_cast<std::uint8_t>(data.size())));
        return Send(std::move(data)).Wait(kSettleDelay);
    }
    // "or", the poll pause and the pager's answer.
    Expected& Poll(Bytes answer) {
        // The poll asks for exactly answer.size() bytes, and the fake records one Received event
        // holding what it returned.
        Frame(ReadPollFrame(static_cast<std::uint8_t>(answer.size())));
        return Wait(kPollDelay).Receive(std::move(answer));
    }
    std::vector<LineEvent> events;
};

// The read runs two identify-and-command rounds. The first is a status query answered 'N'. The
// second is the head read request: a 64-byte answer, a one-byte go-ahead, then the block chunk by
// chunk.
TEST(Exchange, FirstExchangeOfAReadSendsExactlyTheProtocolsBytes) {
    test::PagerBench bench(test::BasicPager());
    bench.state.readingNewCodeplug = true;
    ASSERT_EQ(bench.line.OpenPort(), 1);
    LinkContext context = bench.Context();

    ASSERT_EQ(RunExchange(context, LinkCommand::Read, LinkTag::Head), kOk);

    const CodeplugImage& pager = bench.line.memory();
    const Bytes ident = {pager.Byte(0), pager.Byte(1), pager.Byte(2)};
    Bytes answer(64, 0);
    // Bytes 5..10 carry the firmware and byte 63 the status, where FakePagerLine::Answer puts them
    // in a 64-byte command answer.
    for (int i = 0; i < 6; ++i) answer[5 + i] = static_cast<std::uint8_t>("130509"[i]);
    answer[63] = 'N';

    Expected expected;
    expected.Wait(kSettleDelay).Frame(kOpenFrame).Wait(5);
    expected.Announce({0xAA}).Poll(ident);
    expected.Announce({0x01, 0x01, 0, 0, 0, 0, 0, 0, 0x08, 0x00}).Poll({'N'});
    expected.Announce({0xAA}).Poll(ident);
    expected.Announce({0x42, 0x01, 0x00, 0x04, 0, 0, 0, 0, 0x08, 0x00});
    expected.Poll(answer).Poll({0xBB});
    // 32 chunks of 64 bytes make the 2048-byte head block. Each chunk gets a data poll, then a
    // one-byte sum poll, then the PC announces one byte back.
    for (int chunk = 0; chunk < 32; ++chunk) {
        const std::uint8_t* data = pager.bytes().data() + chunk * 64;
        expected.Poll({data, data + 64}).Poll({ByteSum(data, 64)}).Announce({0xC5});
    }
    expected.Wait(kSettleDelay).Frame(kCloseFrame);

    // The sizes are compared first so the loop never indexes past either list. ASSERT stops at the
    // first mismatch and reports its index.
    const auto& actual = bench.line.events();
    ASSERT_EQ(actual.size(), expected.events.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        ASSERT_EQ(actual[i], expected.events[i]) << "event " << i;

    EXPECT_EQ(bench.state.lastStatus, 'N');
    EXPECT_EQ(bench.state.firmwareVersion, "130509");
    EXPECT_EQ(bench.host.passwordQuestions, 0);
    EXPECT_TRUE(bench.host.messages.empty());
    // One progress report per chunk, the last one at 100.
    EXPECT_EQ(bench.host.progress.size(), 32u);
    EXPECT_EQ(bench.host.progress.back(), 100);
    EXPECT_TRUE(std::equal(pager.bytes().begin(), pager.bytes().begin() + 2048,
                           bench.codeplug.image.bytes().begin()));
}

// Status 'U' is set in the last byte of the command answer. The write still goes through, while
// the read returns kErrReadRefused, sets readRefused and shows that error to the host once.
TEST(Exchange, StatusUStopsOnlyReadCommands) {
    test::FakePagerConfig config = test::BasicPager();
    config.commandStatus = 'U';
    test::PagerBench bench(config);
    bench.state.lastStatus = 'N';  // the query pass of the procedure is over
    ASSERT_EQ(bench.line.OpenPort(), 1);
    LinkContext context = bench.Context();
    // The write buffer is the pager's own memory with only byte 100 changed, so reading 0x5A there
    // afterwards proves the block reached the pager.
    CopyImageForWrite(bench.line.memory(), bench.state.transferBuffer);
    bench.state.transferBuffer[100] = 0x5A;

    EXPECT_EQ(RunExchange(context, LinkCommand::Write, LinkTag::Head), kOk);
    EXPECT_FALSE(bench.state.readRefused);
    EXPECT_EQ(bench.line.memory().Byte(100), 0x5A);

    EXPECT_EQ(RunExchange(context, LinkCommand::Read, LinkTag::Head), kErrReadRefused);
    EXPECT_TRUE(bench.state.readRefused);
    EXPECT_EQ(bench.host.messages, std::vector<int>{kErrReadRefused});
}

// The waits of at least 150 ms inside an exchange of a command on a block.
std::vector<std::int64_t> LongWaits(test::FakePagerLine& line) {
    // Only waits of 150 ms or more are kept, which leaves out short pauses such as the 5 ms after
    // the open frame.
    std::vector<std::int64_t> waits;
    for (const LineEvent& event : line.events())
        if (event.kind == LineEvent::Wait && event.ms >= 150) waits.push_back(event.ms);
    return waits;
}

TEST(Exchange, WrittenBlocksWaitForProgrammingButTheClockDoesNot) {
    struct Case {
        LinkCommand command;
        LinkTag tag;
        std::vector<std::int64_t> waits;
    };
    // The clock exchange has no long wait. A head write waits 300 ms and a body write 4500 ms
    // before the confirmation.
    const Case cases[] = {
        {LinkCommand::Clock, LinkTag::Clock, {}},
        {LinkCommand::Write, LinkTag::Head, {300}},
        {LinkCommand::Write, LinkTag::Body, {4500}},
    };
    for (const Case& c : cases) {
        test::PagerBench bench(test::BasicPager());
        bench.state.lastStatus = 'N';
        ASSERT_EQ(bench.line.OpenPort(), 1);
        LinkContext context = bench.Context();
        EXPECT_EQ(RunExchange(context, c.command, c.tag), kOk);
        EXPECT_EQ(LongWaits(bench.line), c.waits) << static_cast<int>(c.tag);
        // The confirmation is polled right after the wait.
        if (!c.waits.empty()) {
            // After the long wait the events follow the Poll pattern: [1] the one-byte "or" frame,
            // [2] the poll pause, [3] the answer, which the fake gives as kProgrammed once the
            // block is complete.
            const auto& events = bench.line.events();
            const auto wait = std::find_if(events.begin(), events.end(), [&](const LineEvent& e) {
                return e.kind == LineEvent::Wait && e.ms == c.waits[0];
            });
            ASSERT_NE(wait, events.end());
            const ControlFrame poll = ReadPollFrame(1);
            EXPECT_EQ(wait[1].bytes, Bytes(poll.begin(), poll.end()));
            EXPECT_EQ(wait[3].bytes, Bytes{kProgrammed});
        }
    }
}

// A missed answer (one whole receive of 20 polls without a reply) is asked for again: three
// attempts in all for the query answer, the command answer and the go-ahead byte.
TEST(Exchange, AMissedAnswerIsAskedForAgainUpToThreeAttemptsInAll) {
    using Answer = test::FakePagerConfig::Answer;
    // Two missed receives still succeed on the third attempt. Three exhaust the attempts, and the
    // exchange returns 0, which is also the one message shown.
    const struct {
        Answer answer;
        int misses;
        int result;
    } cases[] = {
        {Answer::Query, 2, kOk}, {Answer::Query, 3, 0},     {Answer::Command, 2, kOk},
        {Answer::Command, 3, 0}, {Answer::GoAhead, 2, kOk}, {Answer::GoAhead, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "answer " << static_cast<int>(c.answer) << ", misses " << c.misses);
        test::FakePagerConfig config = test::BasicPager();
        config.missedAnswer = c.answer;
        // missedPolls counts single polls, so c.misses whole receives of kTransferAttempts polls
        // each go unanswered before the fake answers.
        config.missedPolls = c.misses * kTransferAttempts;
        test::PagerBench bench(config);
        ASSERT_EQ(bench.line.OpenPort(), 1);
        LinkContext context = bench.Context();
        CopyImageForWrite(bench.line.memory(), bench.state.transferBuffer);
        bench.state.transferBuffer[100] = 0x5A;

        // LastStatus 0: a query pass runs before the write pass.
        EXPECT_EQ(RunExchange(context, LinkCommand::Write, LinkTag::Head), c.result);
        if (c.result == kOk) {
            EXPECT_TRUE(bench.host.messages.empty());
            EXPECT_EQ(bench.line.memory().Byte(100), 0x5A);
        } else {
            EXPECT_EQ(bench.host.messages, std::vector<int>{c.result});
            // On failure the write never reached the transfer, so byte 100 keeps the pager's own
            // value.
            EXPECT_NE(bench.line.memory().Byte(100), 0x5A);
        }
    }
}

// A written chunk the pager refuses is sent again from the same place, four attempts in all.
TEST(Exchange, ARefusedChunkIsSentAgainUpToFourAttemptsInAll) {
    const struct {
        int refusals;
        int result;
        int sends;
    } cases[] = {{3, kOk, 4}, {4, kErrChunkTransfer, 4}, {1, kOk, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusals);
        test::FakePagerConfig config = test::BasicPager();
        config.refusedChunk = 5;
        config.chunkRefusals = c.refusals;
        test::PagerBench bench(config);
        bench.state.lastStatus = 'N';
        ASSERT_EQ(bench.line.OpenPort(), 1);
        LinkContext context = bench.Context();
        CopyImageForWrite(bench.line.memory(), bench.state.transferBuffer);
        // Chunk 5 gets its own content so its Sent events can be counted by exact comparison.
        Bytes chunk5(64);
        for (int i = 0; i < 64; ++i) chunk5[i] = static_cast<std::uint8_t>(0x80 + i);
        std::copy(chunk5.begin(), chunk5.end(), bench.state.transferBuffer.begin() + 5 * 64);

        EXPECT_EQ(RunExchange(context, LinkCommand::Write, LinkTag::Head), c.result);
        const auto& events = bench.line.events();
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [&](const LineEvent& e) {
                                    return e.kind == LineEvent::Sent && e.bytes == chunk5;
                                }),
                  c.sends);
        // The fake copies a chunk into memory only when it acknowledges it, so chunk 5 is there
        // exactly when the write succeeded.
        const bool written =
            std::equal(chunk5.begin(), chunk5.end(), bench.line.memory().bytes().begin() + 5 * 64);
        EXPECT_EQ(written, c.result == kOk);
        const std::vector<int> shown =
            c.result == kOk ? std::vector<int>{} : std::vector<int>{c.result};
        EXPECT_EQ(bench.host.messages, shown);
    }
}

// The fake pager answers only the request frames a pager knows, every byte of them, and only
// well-formed control frames, so a wrong byte from the PC cannot go unseen.
TEST(FakePager, IgnoresFramesWithAWrongByte) {
    struct Request {
        Bytes bytes;
        int answerSize;  // the poll a known request is answered on
    };
    const Request requests[] = {
        {{0x42, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00}, 64},
        {{0x42, 0x01, 0x07, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x78, 0x00}, 64},
        {{0x42, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00}, 64},
        {{0x5A, 0x02, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x78, 0x00}, 64},
        {{0x42, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC3, 0x00}, 12},
        {{0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x07}, 1},
        {{0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x78, 0x00}, 1},
    };
    auto send = [](test::FakePagerLine& line, Bytes bytes) {
        line.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
    };
    // Identifies, sends the request and polls once for its answer; the answer's size.
    auto answerTo = [&](const Bytes& request, int answerSize, ControlFrame poll) {
        test::FakePagerLine line(test::BasicPager());
        EXPECT_EQ(line.OpenPort(), 1);
        send(line, {0x6F, 0x77, 0, 0, 1, kIdentifyRequest});
        send(line, {0x6F, 0x77, 0, 0, 10});
        send(line, request);
        // Byte 4 of the poll is its count, set to the size the request is answered with.
        poll[4] = static_cast<std::uint8_t>(answerSize);
        send(line, Bytes(poll.begin(), poll.end()));
        Bytes answer(64);
        return static_cast<int>(line.ReadBytes(answer.data(), answerSize));
    };
    const ControlFrame poll = ReadPollFrame(1);
    for (const Request& request : requests) {
        SCOPED_TRACE(::testing::Message() << "request " << int(request.bytes[0]) << " "
                                          << int(request.bytes[1]) << " " << int(request.bytes[8]));
        EXPECT_EQ(answerTo(request.bytes, request.answerSize, poll), request.answerSize);
        // In the fake, a query is matched by bytes 0, 1 and 5..9 only. Flipping byte 2, 3 or 4 of
        // the last request still gets an answer, and any other flip gets none.
        const bool query = request.bytes[0] == 0x01;
        for (int i = 0; i < 10; ++i) {
            Bytes wrong = request.bytes;
            wrong[i] ^= 0x01;
            // A query's area bytes 2..4 carry nothing.
            const int expected = query && i >= 2 && i <= 4 ? request.answerSize : 0;
            EXPECT_EQ(answerTo(wrong, request.answerSize, poll), expected) << "byte " << i;
        }
    }
    // The poll itself with a wrong byte 2 or 3, or a count outside 1..64.
    for (int i : {0, 1, 2, 3}) {
        // A flip in byte 0 or 1 makes the frame unknown, and one in byte 2 or 3 makes it non-zero,
        // so the fake refuses it and leaves the poll unanswered.
        ControlFrame wrongPoll = poll;
        wrongPoll[i] ^= 0x01;
        EXPECT_EQ(answerTo(requests[0].bytes, 64, wrongPoll), 0) << "poll byte " << i;
    }
    test::FakePagerLine line(test::BasicPager());
    ASSERT_EQ(line.OpenPort(), 1);
    send(line, {0x6F, 0x77, 0, 1, 1, kIdentifyRequest});  // "ow" with byte 3 set
    // Only the first five bytes form a frame by now. The identify byte after them waits in frame_
    // as the start of the next frame.
    EXPECT_EQ(line.refusedFrames(), 1);
    send(line, {0x6F, 0x72, 0, 0, 3});
    Bytes ident(3);
    EXPECT_EQ(line.ReadBytes(ident.data(), 3), 0);  // the identification request never came
}

TEST(GuideExchange, WritesTheWholeGuideAfterATwelveByteAnswer) {
    test::PagerBench bench(test::BasicPager());
    bench.state.lastStatus = 'N';
    // The guide is 1000 bytes of 0x47 in a 49920-byte guide area. The rest goes out as zeros,
    // which index 1000 checks.
    bench.state.guideBuffer.assign(1000, 0x47);  // shorter than the guide: sent padded
    ASSERT_EQ(bench.line.OpenPort(), 1);
    LinkContext context = bench.Context();
    EXPECT_EQ(RunGuideExchange(context, LinkCommand::Write, LinkTag::Guide), kOk);
    // A guide command is answered on a 12-byte poll, and this exchange asks for it once.
    EXPECT_EQ(bench.line.PollsFor(12), 1);
    EXPECT_EQ(bench.line.guide()[999], 0x47);
    EXPECT_EQ(bench.line.guide()[1000], 0);
    EXPECT_EQ(LongWaits(bench.line), std::vector<std::int64_t>{49 * 150});
    // The image still equals a default CodeplugImage, so nothing was read into it.
    EXPECT_EQ(bench.codeplug.image, CodeplugImage{});  // a guide exchange reads nothing
}

TEST(Exchange, PasswordBytesAreMarkedSecretForTraces) {
    test::FakePagerConfig config = test::BasicPager();
    // With status 'Y' the fake gives the go-ahead only after a 10-byte packet equal to
    // config.password, so the clock write can only finish if the password was sent.
    config.commandStatus = 'Y';
    test::PagerBench bench(config);
    bench.state.lastStatus = 'Y';
    bench.state.pagerPassword = config.password;
    ASSERT_EQ(bench.line.OpenPort(), 1);

    struct Recorder final : LineTrace {
        void OnBytes(LineDirection, const std::uint8_t* bytes, int count, std::int64_t,
                     Payload payload) override {
            // Each write tagged Secret is kept whole. Plain traffic is only counted, to show the
            // trace saw more than the password.
            if (payload == Payload::Secret)
                secret.emplace_back(bytes, bytes + count);
            else
                plainBytes += count;
        }
        std::vector<Bytes> secret;
        int plainBytes = 0;
    } recorder;
    bench.line.SetTrace(&recorder);
    LinkContext context = bench.Context();
    EXPECT_EQ(RunExchange(context, LinkCommand::Clock, LinkTag::Clock), kOk);
    ASSERT_EQ(recorder.secret.size(), 1u);
    EXPECT_EQ(recorder.secret[0], Bytes(config.password.begin(), config.password.end()));
    EXPECT_GT(recorder.plainBytes, 0);
    // The fake sets the clock stamp only when the clock block is fully written, so this proves the
    // exchange got past the password.
    ASSERT_TRUE(bench.line.clockStamp().has_value());
}

}  // namespace
}  // namespace q5
