// The pager serving reads: identification, status, command answer, go-ahead and the blocks.
#include <gtest/gtest.h>

#include "sim/pager_engine.h"
#include "tests/sim/pc_script.h"
#include "tests/sim/sim_fixture.h"

namespace q5::sim::testing {
namespace {

// Bytes of the image from first up to, but not including, end.
Bytes ImageRange(const CodeplugImage& image, std::size_t first, std::size_t end) {
    return Bytes(image.bytes().begin() + first, image.bytes().begin() + end);
}

TEST(PagerRead, FirstExchangeOfAHeadReadFollowsTheByteSequence) {
    const PagerConfig config = PatternedPager();
    PagerEngine pager(config);
    PcScript pc(pager);

    pc.Open();
    // Identification answers with the first three image bytes.
    EXPECT_EQ(pc.Identify(), ImageRange(config.image, 0, 3));
    pc.Announce(kQueryHeadRequest);
    EXPECT_EQ(pc.Poll(1), Bytes{'N'});
    // The PC identifies again between the query pass and the read command.
    EXPECT_EQ(pc.Identify(), ImageRange(config.image, 0, 3));
    pc.Announce(kReadHeadRequest);
    const Bytes answer = pc.Poll(64);
    ASSERT_EQ(answer.size(), 64u);
    // Bytes 5 to 10 of the 64-byte command answer hold the text 130509.
    EXPECT_EQ(std::string(answer.begin() + 5, answer.begin() + 11), "130509");
    // The last byte of the answer repeats the status.
    EXPECT_EQ(answer[63], 'N');
    EXPECT_EQ(pc.Poll(1), Bytes{0xBB});
    bool sumsRight = false;
    // Reading 2048 bytes returns image bytes 0 to 2047, and sumsRight is set only if every chunk's
    // sum byte matched.
    EXPECT_EQ(pc.ReadChunks(2048, &sumsRight), ImageRange(config.image, 0, 2048));
    EXPECT_TRUE(sumsRight);
    pc.Close();
    EXPECT_TRUE(pager.TakeNotes().empty());
}

TEST(PagerRead, BodyBlockComesFromTheBodyArea) {
    const PagerConfig config = PatternedPager();
    PagerEngine pager(config);
    PcScript pc(pager);
    pc.Open();
    pc.Command(kReadBodyRequest);
    ASSERT_EQ(pc.Poll(1), Bytes{0xBB});
    // 30720 bytes starting at offset 2560, so the body ends at 2560 + 30720 = 33280.
    EXPECT_EQ(pc.ReadChunks(30720), ImageRange(config.image, 2560, 33280));
    pc.Close();
    EXPECT_TRUE(pager.TakeNotes().empty());
}

TEST(PagerRead, ARepeatedPollGetsTheSameBytesAgain) {
    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    pc.Open();
    pc.Command(kReadHeadRequest);
    ASSERT_EQ(pc.Poll(1), Bytes{0xBB});
    const Bytes first = pc.Poll(64);
    EXPECT_EQ(pc.Poll(64), first);  // the PC lost the chunk and asks again
    const Bytes sum = pc.Poll(1);
    // A repeated poll for the sum byte also gets the same byte again.
    EXPECT_EQ(pc.Poll(1), sum);
    pc.Announce({0xC5});
    EXPECT_NE(pc.Poll(64), first);  // continue moves on to the next chunk
}

TEST(PagerRead, BadChecksumFaultSpoilsEveryChunkSum) {
    PagerConfig config = PatternedPager();
    config.fault = PagerFault::BadChecksum;
    PagerEngine pager(config);
    PcScript pc(pager);
    pc.Open();
    pc.Command(kReadHeadRequest);
    ASSERT_EQ(pc.Poll(1), Bytes{0xBB});
    const Bytes chunk = pc.Poll(64);
    const Bytes sum = pc.Poll(1);
    ASSERT_EQ(sum.size(), 1u);
    // Under BadChecksum, the sum byte differs from the sum of the chunk it follows.
    EXPECT_NE(sum[0], SumOf(chunk));
}

TEST(PagerRead, SilentPagerAnswersNothing) {
    PagerConfig config = PatternedPager();
    config.fault = PagerFault::Silent;
    PagerEngine pager(config);
    PcScript pc(pager);
    pc.Open();
    // Twenty identification attempts in a row all get no answer.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(pc.Identify().empty());
}

}  // namespace
}  // namespace q5::sim::testing
