// The pager taking writes: clock, head and body blocks, acknowledgements and programming time.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/pager_engine.h"
#include "tests/sim/pc_script.h"
#include "tests/sim/sim_fixture.h"

namespace q5::sim::testing {
namespace {

// Seven bytes fit one chunk, so sending them after the clock request draws exactly one
// acknowledgement.
const Bytes kStamp = {30, 14, 13, 12, 26, 1, 5};  // 14:30:05, Sunday 13 December 2026

// Byte i is seed + 7i + i/64, kept to its low eight bits. With seed 3, byte 0 is 3 and byte 64 is
// 3 + 448 + 1 = 452, stored as 196. Different seeds give head and body different contents, so a
// block stored in the wrong place shows.
Bytes Pattern(std::size_t size, std::uint8_t seed) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 64);
    return b;
}

// One write exchange up to the go-ahead; returns the go-ahead byte (0xFF for none).
std::uint8_t StartWrite(PcScript& pc, const Bytes& request, std::uint8_t answerSize = 64) {
    pc.Open();
    // Runs the identification, announces the request and polls its answer, which is dropped. The
    // clock request takes a one-byte answer and the block requests take 64.
    pc.Command(request, answerSize);
    const Bytes goAhead = pc.Poll(1);
    return goAhead.empty() ? 0xFF : goAhead[0];
}

// Writes a head or body block and waits the PC's 150 ms per started kilobyte for the
// end-of-programming confirmation.
Bytes WriteBlockAndConfirm(PcScript& pc, const Bytes& block) {
    Bytes acks = pc.WriteChunks(block);
    // Rounds up to whole kilobytes: 2048 bytes wait 2 x 150 ms = 300 ms, and 30720 bytes wait 30 x
    // 150 ms = 4.5 s.
    pc.Wait(static_cast<Micros>((block.size() + 1023) / 1024) * 150'000);
    const Bytes confirmation = pc.Poll(1);
    // The confirmation goes after the chunk acknowledgements, so a 2048-byte head yields 33 bytes:
    // 32 chunk acks, then the confirmation.
    acks.push_back(confirmation.empty() ? 0xFF : confirmation[0]);
    // Each block is its own session, and the next StartWrite opens a new one.
    pc.Close();
    return acks;
}

// Clock, head and body are sent in that order, each in its own session, and the write counts as
// complete only once all three are in.
TEST(PagerWrite, CompleteWriteStoresBothBlocksAndTheClock) {
    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    const Bytes head = Pattern(2048, 3);
    const Bytes body = Pattern(30720, 9);

    ASSERT_EQ(StartWrite(pc, kClockRequest, 1), 0xBB);
    EXPECT_EQ(pc.WriteChunks(kStamp), Bytes{6});
    pc.Close();
    // The clock alone does not complete a write.
    EXPECT_FALSE(pager.TakeCompletedWrite());

    ASSERT_EQ(StartWrite(pc, kWriteHeadRequest), 0xBB);
    const Bytes headAcks = WriteBlockAndConfirm(pc, head);
    // 2048 / 64 = 32 chunks, each acknowledged with 6, then 0x0A once programming is done.
    Bytes expectedHeadAcks(32, 6);
    expectedHeadAcks.push_back(0x0A);
    EXPECT_EQ(headAcks, expectedHeadAcks);
    EXPECT_FALSE(pager.TakeCompletedWrite());

    ASSERT_EQ(StartWrite(pc, kWriteBodyRequest), 0xBB);
    const Bytes bodyAcks = WriteBlockAndConfirm(pc, body);
    // 30720 / 64 = 480 chunk acknowledgements.
    EXPECT_EQ(std::count(bodyAcks.begin(), bodyAcks.end(), 6), 480);
    EXPECT_EQ(bodyAcks.back(), 0x0A);

    EXPECT_TRUE(pager.TakeCompletedWrite());
    // Taking the completed write clears it, so a second call reports nothing.
    EXPECT_FALSE(pager.TakeCompletedWrite());
    const CodeplugImage& image = pager.Image();
    EXPECT_TRUE(std::equal(head.begin(), head.end(), image.bytes().begin()));
    // The body is stored from offset 2560, not directly after the 2048-byte head.
    EXPECT_TRUE(std::equal(body.begin(), body.end(), image.bytes().begin() + 2560));
    ASSERT_TRUE(pager.LastClock().has_value());
    EXPECT_TRUE(std::equal(kStamp.begin(), kStamp.end(), pager.LastClock()->begin()));
    // A clean exchange leaves no notes. The tests below get notes from an early poll and from an
    // implausible stamp.
    EXPECT_TRUE(pager.TakeNotes().empty());
}

TEST(PagerWrite, BlocksWithoutAClockAreStoredButNoCompleteWrite) {
    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    ASSERT_EQ(StartWrite(pc, kWriteHeadRequest), 0xBB);
    WriteBlockAndConfirm(pc, Pattern(2048, 1));
    ASSERT_EQ(StartWrite(pc, kWriteBodyRequest), 0xBB);
    WriteBlockAndConfirm(pc, Pattern(30720, 2));
    EXPECT_FALSE(pager.TakeCompletedWrite());
    // Byte 2560 is where the body's first byte lands.
    EXPECT_EQ(pager.Image().Byte(2560), Pattern(30720, 2)[0]);
}

TEST(PagerWrite, ConfirmsOnlyOnceTheFlashIsWritten) {
    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    const CodeplugImage before = pager.Image();
    ASSERT_EQ(StartWrite(pc, kWriteHeadRequest), 0xBB);
    pc.WriteChunks(Pattern(2048, 5));
    EXPECT_TRUE(pc.Poll(1).empty());  // polled at once: the pager is still programming
    EXPECT_FALSE(pager.TakeNotes().empty());
    // Nothing is stored while the pager is still programming. The image changes only once the
    // confirmation is due.
    EXPECT_EQ(pager.Image(), before);
    // 300 ms covers the two started kilobytes of a 2048-byte head.
    pc.Wait(300'000);
    EXPECT_EQ(pc.Poll(1), Bytes{0x0A});
    EXPECT_NE(pager.Image(), before);
}

TEST(PagerWrite, ChunkWithAWrongSumIsRefusedAndTakenWhenSentAgain) {
    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    ASSERT_EQ(StartWrite(pc, kWriteHeadRequest), 0xBB);
    const Bytes block = Pattern(2048, 4);
    const Bytes first(block.begin(), block.begin() + 64);
    pc.Announce(first);
    // The announced sum is one too high, so the chunk is refused with 0x15.
    pc.Announce({static_cast<std::uint8_t>(SumOf(first) + 1)});
    EXPECT_EQ(pc.Poll(1), Bytes{0x15});
    EXPECT_EQ(pc.WriteChunks(block), Bytes(32, 6));  // the whole block from the same position
    pc.Wait(300'000);
    EXPECT_EQ(pc.Poll(1), Bytes{0x0A});
    // The refused first chunk left no trace, and the resent block lands from offset 0 through
    // 2047.
    EXPECT_EQ(pager.Image().Byte(0), block[0]);
    EXPECT_EQ(pager.Image().Byte(2047), block[2047]);
}

TEST(PagerWrite, RefuseChunkFaultRefusesBlocksButTakesTheClock) {
    PagerConfig config = PatternedPager();
    config.fault = PagerFault::RefuseChunk;
    PagerEngine pager(config);
    PcScript pc(pager);
    ASSERT_EQ(StartWrite(pc, kClockRequest, 1), 0xBB);
    // The clock stamp is still acknowledged under this fault.
    EXPECT_EQ(pc.WriteChunks(kStamp), Bytes{6});
    pc.Close();
    ASSERT_EQ(StartWrite(pc, kWriteHeadRequest), 0xBB);
    const Bytes chunk = Pattern(64, 1);
    // The refusal holds on each of four retries of the same chunk.
    for (int attempt = 0; attempt < 4; ++attempt) EXPECT_EQ(pc.WriteChunks(chunk), Bytes{0x15});
}

TEST(PagerWrite, ClockStampIsCheckedForPlausibility) {
    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    ASSERT_EQ(StartWrite(pc, kClockRequest, 1), 0xBB);
    pc.WriteChunks({61, 25, 0, 13, 26, 3, 70});  // minute 61, two weekday bits, ...
    // Only the note is checked here; the acknowledgement of the implausible stamp is left
    // unchecked.
    EXPECT_FALSE(pager.TakeNotes().empty());
}

}  // namespace
}  // namespace q5::sim::testing
