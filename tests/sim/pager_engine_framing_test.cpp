// How the pager takes its input apart: frames, announced data, stray bytes and pauses.
#include <gtest/gtest.h>

#include <ostream>

#include "sim/pager_engine.h"
#include "tests/sim/pc_script.h"
#include "tests/sim/sim_fixture.h"

namespace q5::sim::testing {
namespace {

// Feeds the input one byte per Receive, each 1 µs after the previous one starting at 1000, and
// expects the same answer as whole frames would give: image bytes 0 to 2.
TEST(PagerFraming, FramesSplitAcrossReadsAreJoined) {
    const PagerConfig config = PatternedPager();
    PagerEngine pager(config);
    // Three frames back to back; the middle one carries one byte of announced data.
    const Bytes input = {0x6F, 0x70, 0, 0, 0, 0x6F, 0x77, 0, 0, 1, 0xAA, 0x6F, 0x72, 0, 0, 3};
    for (std::size_t i = 0; i < input.size(); ++i)
        pager.Receive(std::span(&input[i], 1), 1000 + static_cast<Micros>(i));
    EXPECT_EQ(pager.TakeOutput(),
              (Bytes{config.image.Byte(0), config.image.Byte(1), config.image.Byte(2)}));
    // Splitting frames across reads is normal input, so it leaves no note.
    EXPECT_TRUE(pager.TakeNotes().empty());
}

TEST(PagerFraming, NothingIsAnsweredOutsideAnExchange) {
    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    // Before Open, identification gets no answer and the pager notes the input; after Open it
    // answers three bytes, and after Close a poll gets nothing again.
    EXPECT_TRUE(pc.Identify().empty());
    EXPECT_FALSE(pager.TakeNotes().empty());
    pc.Open();
    EXPECT_EQ(pc.Identify().size(), 3u);
    pc.Close();
    EXPECT_TRUE(pc.Poll(3).empty());
}

struct BadInputCase {
    const char* name;
    Bytes input;
};
// Lets gtest print each case by its name instead of its bytes.
void PrintTo(const BadInputCase& c, std::ostream* os) {
    *os << c.name;
}

class PagerBadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(PagerBadInput, IsNotedAndTheNextExchangeStillWorks) {
    PagerEngine pager(PatternedPager());
    PcScript pc(pager);
    pc.Open();
    // Sends the bad bytes, waits 1000 µs past kInputIdleLimit and ticks the pager, so any
    // half-taken input is given up.
    pc.Raw(GetParam().input);
    pc.Wait(kInputIdleLimit + 1000);
    pager.Tick(pc.now_);
    // Each kind of bad input must leave at least one note.
    EXPECT_FALSE(pager.TakeNotes().empty());
    // A fresh Open and Identify must get the three identification bytes, showing the pager
    // recovered.
    pc.Open();
    EXPECT_EQ(pc.Identify().size(), 3u);
}

// The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PagerBadInput,
    ::testing::Values(BadInputCase{"strayByte", {0x55}},
                      BadInputCase{"unknownFrameLetter", {0x6F, 0x78, 0, 0, 0}},
                      BadInputCase{"pollOfZeroBytes", {0x6F, 0x72, 0, 0, 0}},
                      BadInputCase{"pollOfTooManyBytes", {0x6F, 0x72, 0, 0, 65}},
                      BadInputCase{"halfAFrame", {0x6F, 0x77, 0}},
                      BadInputCase{"announcedDataCutShort", {0x6F, 0x77, 0, 0, 10, 1, 2, 3}},
                      BadInputCase{"unknownRequest",
                                   {0x6F, 0x77, 0,    0, 1, 0xAA, 0x6F, 0x77, 0,    0,   10,
                                    0x42, 0x02, 0x02, 0, 0, 0,    0,    0,    0xC3, 0x00}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace q5::sim::testing
