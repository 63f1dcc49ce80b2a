// The guide write against the link tests' fake pager line.
#include <gtest/gtest.h>

#include "model/status_codes.h"
#include "tests/link/pager_fixture.h"
#include "tools/guide/guide_procedure.h"

namespace q5 {
namespace {

GuideBytes PatternGuide() {
    GuideBytes guide;
    // Byte i is 7i in eight bits, so any shift in the bytes sent breaks the comparison.
    for (std::size_t i = 0; i < guide.size(); ++i) guide[i] = static_cast<std::uint8_t>(i * 7);
    return guide;
}

TEST(WriteGuide, SendsTheFirst49920BytesAndClosesThePort) {
    test::PagerBench bench(test::BasicPager());
    LinkContext context = bench.Context();
    const GuideBytes guide = PatternGuide();
    EXPECT_EQ(WriteGuide(context, guide), kOk);
    // Only the first 49920 of the guide's 65536 bytes reach the line.
    ASSERT_EQ(bench.line.guide().size(), 49920u);
    EXPECT_TRUE(std::equal(bench.line.guide().begin(), bench.line.guide().end(), guide.begin()));
    EXPECT_FALSE(bench.line.IsOpen());
    EXPECT_TRUE(bench.host.messages.empty());
    // The running state is switched on once and off once.
    EXPECT_EQ(bench.host.runningChanges, (std::vector<bool>{true, false}));
    EXPECT_FALSE(bench.host.progress.empty());
    EXPECT_EQ(bench.host.progress.back(), 100);
}

TEST(WriteGuide, FailuresAreShownAndThePortIsClosed) {
    struct Case {
        const char* name;
        void (*configure)(test::FakePagerConfig&);
    };
    const Case cases[] = {
        {"silent pager", [](test::FakePagerConfig& c) { c.silent = true; }},
        {"refused chunks", [](test::FakePagerConfig& c) { c.refuseChunks = true; }},
        {"port will not open", [](test::FakePagerConfig& c) { c.openResult = kErrPortOpen; }},
    };
    // Each case gets its own bench, so one failure leaves nothing open for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakePagerConfig config = test::BasicPager();
        c.configure(config);
        test::PagerBench bench(config);
        LinkContext context = bench.Context();
        const int r = WriteGuide(context, PatternGuide());
        EXPECT_NE(r, kOk);
        // Failures come back as negative codes, and exactly that code is shown, once.
        EXPECT_LT(r, 0);
        EXPECT_EQ(bench.host.messages, std::vector<int>{r});
        // The port is found closed after every failure here, including the one where it never
        // opened.
        EXPECT_FALSE(bench.line.IsOpen());
    }
}

}  // namespace
}  // namespace q5
