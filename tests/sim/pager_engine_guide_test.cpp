// The pager taking a user guide: its short command answer, the guide block and what it keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/pager_engine.h"
#include "sim/pager_password.h"
#include "tests/sim/pc_script.h"
#include "tests/sim/sim_fixture.h"

namespace q5::sim::testing {
namespace {

const Bytes kWriteGuideRequest = {0x42, 0x02, 0x01, 0x00, 0, 0, 0, 0, 0xC3, 0x00};
const Bytes kQueryGuideRequest = {0x01, 0x01, 0, 0, 0, 0, 0, 0, 0xC3, 0x00};
// 0xC300 is 49920 bytes: 780 chunks of 64 bytes, and 49 started kilobytes, so the PC programming
// wait comes to 7,350,000 µs, or 7.35 s.
constexpr std::size_t kGuideSize = 0xC300;
// The PC waits 150 ms per started kilobyte before it asks for the end of programming.
constexpr Micros kPcProgrammingWait = (kGuideSize + 1023) / 1024 * 150'000;

Bytes GuidePattern() {
    Bytes b(kGuideSize);
    // Each byte takes i * 13 + i / 256, truncated to 8 bits, so chunks that were lost or swapped
    // would change the content.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
    return b;
}

// Query pass and command pass of a guide exchange; returns the 12-byte command answer.
Bytes StartGuide(PcScript& pc, std::uint8_t status) {
    // Open, identify, announce the query and expect the status byte, then send the write-guide
    // command and take its 12-byte answer.
    pc.Open();
    pc.Identify();
    pc.Announce(kQueryGuideRequest);
    EXPECT_EQ(pc.Poll(1), Bytes{status});
    return pc.Command(kWriteGuideRequest, 12);
}

TEST(PagerGuide, KeepsTheGuideOnceProgrammedAndLeavesTheCodeplugAlone) {
    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    const CodeplugImage before = pager.Image();
    const Bytes guide = GuidePattern();

    const Bytes answer = StartGuide(pc, 'N');
    ASSERT_EQ(answer.size(), 12u);
    // The last byte of the command answer repeats the status.
    EXPECT_EQ(answer[11], 'N');
    ASSERT_EQ(pc.Poll(1), Bytes{0xBB});
    // WriteChunks returns one reply byte per chunk, so 780 bytes of 6 are expected.
    EXPECT_EQ(pc.WriteChunks(guide), Bytes(kGuideSize / 64, 6));

    EXPECT_TRUE(pc.Poll(1).empty());  // polled at once: the flash is still being written
    // Before programming finishes, no guide is handed over, and the early poll has been noted.
    EXPECT_FALSE(pager.TakeReceivedGuide().has_value());
    EXPECT_FALSE(pager.TakeNotes().empty());

    pc.Wait(kPcProgrammingWait);
    // Once the wait has passed, the poll gets 0x0A as the end of programming.
    EXPECT_EQ(pc.Poll(1), Bytes{0x0A});
    pc.Close();
    // TakeReceivedGuide hands the guide over once; a second call returns nothing.
    const auto kept = pager.TakeReceivedGuide();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, guide);
    EXPECT_FALSE(pager.TakeReceivedGuide().has_value());
    // Taking the guide leaves the codeplug image unchanged, completes no codeplug write and adds
    // no notes.
    EXPECT_EQ(pager.Image(), before);
    EXPECT_FALSE(pager.TakeCompletedWrite());
    EXPECT_TRUE(pager.TakeNotes().empty());
}

TEST(PagerGuide, ProtectedPagerTakesTheGuideAfterThePassword) {
    PagerConfig config = PatternedPager();
    config.password = "Q5 1234";
    PagerEngine pager(config);
    PcScript pc(pager);
    const Bytes answer = StartGuide(pc, 'Y');
    ASSERT_EQ(answer.size(), 12u);
    EXPECT_EQ(answer[11], 'Y');
    const PasswordBytes password = ExpectedPasswordBytes("Q5 1234");
    // The password goes as announced data, and the PC waits 0.8 s before asking for the go-ahead.
    pc.Announce(Bytes(password.begin(), password.end()));
    pc.Wait(800'000);
    ASSERT_EQ(pc.Poll(1), Bytes{0xBB});
    const Bytes guide = GuidePattern();
    pc.WriteChunks(guide);
    pc.Wait(kPcProgrammingWait);
    EXPECT_EQ(pc.Poll(1), Bytes{0x0A});
    const auto kept = pager.TakeReceivedGuide();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, guide);
}

TEST(PagerGuide, BusyPagerRefusesAndAnInterruptedGuideIsNotKept) {
    PagerConfig busy = PatternedPager();
    busy.status = 'B';
    PagerEngine refusing(busy);
    PcScript pcBusy(refusing);
    // A busy pager ends its command answer with B and then answers the go-ahead poll with 0x00.
    EXPECT_EQ(StartGuide(pcBusy, 'B').back(), 'B');
    EXPECT_EQ(pcBusy.Poll(1), Bytes{0x00});

    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    StartGuide(pc, 'N');
    ASSERT_EQ(pc.Poll(1), Bytes{0xBB});
    const Bytes guide = GuidePattern();
    // Sends only half the chunks and closes; even after the full programming wait, no guide is
    // kept.
    pc.WriteChunks(Bytes(guide.begin(), guide.begin() + kGuideSize / 2));
    pc.Close();
    pc.Wait(kPcProgrammingWait);
    EXPECT_FALSE(pager.TakeReceivedGuide().has_value());
}

}  // namespace
}  // namespace q5::sim::testing
