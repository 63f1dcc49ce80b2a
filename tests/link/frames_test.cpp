// Frames, byte transfers, the state table and the small rules of the link.
#include <ctime>

#include <gtest/gtest.h>

#include "link/byte_transfer.h"
#include "link/exchange.h"
#include "link/link_frames.h"
#include "link/pager_identification.h"
#include "link/pager_password.h"
#include "model/password_scrambler.h"
#include "tests/link/recording_host.h"
#include "link/write_pager.h"

namespace q5 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the fixed-size frame into a vector so EXPECT_EQ can compare it with the expected byte
// lists and print both sides on a mismatch.
Bytes ToBytes(const RequestFrame& frame) {
    return {frame.begin(), frame.end()};
}

// Each case gives the whole ten-byte frame BuildRequest must return for one command and tag, so a
// change to any byte, including the last two, fails the matching row.
TEST(BuildRequest, GivesTheFramesThePagerExpects) {
    struct Case {
        LinkCommand command;
        LinkTag tag;
        Bytes frame;
    };
    const Case cases[] = {
        {LinkCommand::Read, LinkTag::Head, {0x42, 0x01, 0x00, 0x04, 0, 0, 0, 0, 0x08, 0x00}},
        {LinkCommand::Read, LinkTag::Body, {0x42, 0x01, 0x07, 0x0A, 0, 0, 0, 0, 0x78, 0x00}},
        {LinkCommand::Write, LinkTag::Head, {0x42, 0x02, 0x00, 0x00, 0, 0, 0, 0, 0x08, 0x00}},
        {LinkCommand::Write, LinkTag::Body, {0x5A, 0x02, 0x00, 0x0A, 0, 0, 0, 0, 0x78, 0x00}},
        {LinkCommand::Write, LinkTag::Guide, {0x42, 0x02, 0x01, 0x00, 0, 0, 0, 0, 0xC3, 0x00}},
        {LinkCommand::Query, LinkTag::Head, {0x01, 0x01, 0, 0, 0, 0, 0, 0, 0x08, 0x00}},
        {LinkCommand::Query, LinkTag::Body, {0x01, 0x01, 0, 0, 0, 0, 0, 0, 0x78, 0x00}},
        {LinkCommand::Query, LinkTag::Guide, {0x01, 0x01, 0, 0, 0, 0, 0, 0, 0xC3, 0x00}},
        {LinkCommand::Clock, LinkTag::Clock, {0x00, 0x03, 0, 0, 0, 0, 0x0D, 0x00, 0x00, 0x07}},
    };
    // The command and tag are printed as numbers so a failing row can be found in the table.
    for (const Case& c : cases)
        EXPECT_EQ(ToBytes(BuildRequest(c.command, c.tag)), c.frame)
            << std::hex << static_cast<int>(c.command) << " " << static_cast<int>(c.tag);
}

// ByteSum keeps only the low eight bits of the total: 0xFF + 0x02 + 0x80 + 0x80 is 0x201, which
// leaves 0x01.
TEST(ByteSum, WrapsAtEightBits) {
    const std::uint8_t bytes[] = {0xFF, 0x02, 0x80, 0x80};
    EXPECT_EQ(ByteSum(bytes, 4), 0x01);
    // The count limits the sum to the first bytes, so one byte gives 0xFF unchanged.
    EXPECT_EQ(ByteSum(bytes, 1), 0xFF);
}

// Answers every write and read with a fixed count, to see what the transfers make of it.
class CountingLine final : public SerialLine {
  public:
    // Opening and closing always report 1, and the port always reads as open, so transfers here
    // never end because of the port.
    int OpenPort() override { return 1; }
    int ClosePort() override { return 1; }
    bool IsOpen() const override { return true; }
    // A write of exactly five bytes reports all five written, and every other write reports
    // dataCount, so the test decides how much of each data write appears to go through.
    std::uint16_t WriteBytes(const std::uint8_t*, int count, Payload) override {
        ++writes;
        return static_cast<std::uint16_t>(count == 5 ? 5 : dataCount);
    }
    // Every read reports dataCount bytes whatever size was asked for, and leaves the buffer
    // untouched.
    std::uint16_t ReadBytes(std::uint8_t*, int) override {
        return static_cast<std::uint16_t>(dataCount);
    }
    // Waiting only adds to a counter that NowMs returns, so delays cost no real time and their
    // total can be checked.
    void DelayMs(std::int64_t ms) override { waited += ms; }
    std::int64_t NowMs() const override { return waited; }

    int dataCount = 0;
    int writes = 0;
    std::int64_t waited = 0;
};

// With 4 of 10 bytes reported on every attempt, both transfers keep retrying and finally return
// the count of the last attempt.
TEST(ByteTransfers, GiveUpAfterTwentyAttemptsWithTheLastCount) {
    test::RecordingHost host;
    CountingLine line;
    std::uint8_t data[10] = {};
    std::uint8_t sum = 0xEE;
    line.dataCount = 4;
    EXPECT_EQ(SendBytes(line, host, data, 10, sum), 4);
    // SendBytes overwrites the checksum argument, so the 0xEE set beforehand must not survive.
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(line.writes, 40);  // 20 announcements, 20 data writes
    EXPECT_EQ(line.waited, 20 * kSettleDelay);

    // Cleared so that only the waits of ReceiveBytes are counted against kPollDelay.
    line.waited = 0;
    EXPECT_EQ(ReceiveBytes(line, host, data, 10, sum), 4);
    EXPECT_EQ(line.waited, 20 * kPollDelay);
    // The host is shared by both calls, so this counts the event passes of the send and the
    // receive together.
    EXPECT_EQ(host.eventPasses, 40);
}

// With one byte moved per attempt, a three-byte transfer must return kTransferIncomplete rather
// than 1, which would look like a one-byte success.
TEST(ByteTransfers, OneByteOfManyIsNotMistakenForSuccess) {
    test::RecordingHost host;
    CountingLine line;
    std::uint8_t data[3] = {};
    std::uint8_t sum = 0;
    line.dataCount = 1;
    EXPECT_EQ(SendBytes(line, host, data, 3, sum), kTransferIncomplete);
    EXPECT_EQ(ReceiveBytes(line, host, data, 3, sum), kTransferIncomplete);
    // One byte asked for and moved is success.
    EXPECT_EQ(ReceiveBytes(line, host, data, 1, sum), 1);
    // Sending nothing returns 0.
    EXPECT_EQ(SendBytes(line, host, data, 0, sum), 0);
}

// Each row feeds NextState a starting state, a status byte, the effective command, a password flag
// and one of three link states, and names the state it must move to.
TEST(NextState, FollowsTheExchangeTable) {
    LinkState plain;
    LinkState shown;
    shown.passwordDialogShown = true;
    // Copied from shown, so cancelled has both the dialog-shown and the cancelled flag set.
    LinkState cancelled = shown;
    cancelled.passwordCancelled = true;
    using C = LinkCommand;
    struct Case {
        int from;
        int status;
        C effective;
        int passwordFlag;
        const LinkState* state;
        // A negative target means NextState must report the exchange finished instead of moving
        // on.
        int to;  // -1: finished
    };
    // The same starting state can lead to different states: from 16 with Read and flag 1, a shown
    // dialog goes to 0, a cancelled one to 18 and a plain state to 0; from 6, status 'Y' goes to 7
    // and 'N' to 8.
    const Case cases[] = {
        {0, 0, C::Query, 0, &plain, 1},     {1, 0, C::Read, 0, &plain, 2},
        {2, 0, C::Query, 0, &plain, 16},    {2, 0, C::Write, 0, &plain, 6},
        {2, 0, C::Clock, 0, &plain, 6},     {2, 0, C::Read, 0, &plain, 14},
        {14, 0, C::Read, 0, &plain, 3},     {3, 0, C::Query, 0, &plain, 0},
        {3, 0, C::Read, 0, &plain, 4},      {4, 0, C::Read, 0, &plain, 6},
        {6, 'Y', C::Read, 0, &plain, 7},    {6, 'N', C::Read, 0, &plain, 8},
        {7, 0, C::Query, 1, &plain, 8},     {16, 0, C::Query, 1, &cancelled, 8},
        {16, 0, C::Read, 1, &shown, 0},     {16, 0, C::Read, 1, &cancelled, 18},
        {7, 0, C::Read, 1, &cancelled, 18}, {16, 0, C::Read, 1, &plain, 0},
        {7, 0, C::Write, 0, &cancelled, 8}, {8, 0, C::Write, 0, &plain, 10},
        {8, 0, C::Clock, 0, &plain, 17},    {8, 0, C::Read, 0, &plain, 9},
        {10, 0, C::Write, 0, &plain, 13},   {17, 0, C::Clock, 0, &plain, 13},
        {9, 0, C::Read, 0, &plain, -1},     {13, 0, C::Write, 0, &plain, -1},
    };
    // The state is passed by reference and updated in place; it is checked only when the step does
    // not finish.
    for (const Case& c : cases) {
        int state = c.from;
        const bool finished = NextState(state, c.status, c.effective, c.passwordFlag, *c.state);
        if (c.to < 0) {
            EXPECT_TRUE(finished) << "from " << c.from;
        } else {
            EXPECT_FALSE(finished) << "from " << c.from;
            EXPECT_EQ(state, c.to) << "from " << c.from;
        }
    }
}

// CheckIdentification returns 1 to accept and 0 to reject; each rejected call changes one argument
// of an accepted call, as its trailing comment names.
TEST(CheckIdentification, AcceptsOnlyValidPagers) {
    EXPECT_EQ(CheckIdentification(0, 0x01, 0x00), 1);
    EXPECT_EQ(CheckIdentification(0, 0x20, 0x88), 1);
    EXPECT_EQ(CheckIdentification(1, 0x01, 0x00), 0);  // format byte
    EXPECT_EQ(CheckIdentification(0, 0x28, 0x00), 0);  // Basic Lite has no dual frequency
    EXPECT_EQ(CheckIdentification(0, 0x05, 0x00), 0);  // capacity index 5
    EXPECT_EQ(CheckIdentification(0, 0x01, 0x60), 0);  // band 6
    EXPECT_EQ(CheckIdentification(0, 0x01, 0x09), 0);  // country code 9
}

TEST(MakeClockStamp, CarriesTheLocalTimeInThePagersOrder) {
    // The time is read before the stamp is made, and localtime_r converts it to local calendar
    // fields to compare with.
    const std::time_t before = std::time(nullptr);
    const ClockStamp stamp = MakeClockStamp();
    std::tm local{};
    localtime_r(&before, &local);
    // The minute may have turned between the two readings; the date fields hardly.
    EXPECT_EQ(stamp[2], local.tm_mday);
    EXPECT_EQ(stamp[3], local.tm_mon + 1);
    // The year is kept modulo 1000, so a year of 2026 would give 26.
    EXPECT_EQ(stamp[4], (local.tm_year + 1900) % 1000);
    // The weekday is one set bit, counted from Sunday at bit 0: a tm_wday of 3 gives 1 << 3, which
    // is 8.
    EXPECT_EQ(stamp[5], 1 << local.tm_wday);
    EXPECT_LT(stamp[0], 60);
    EXPECT_LT(stamp[1], 24);
    EXPECT_LE(stamp[6], 60);
}

// The text is in MHz with the separator passed in; "150.0025" gives 150002500 Hz, and
// "150.00250001" gives 150002500.01 Hz, which is rounded up to 150002501. A letter O in place of a
// zero gives no value.
TEST(FrequencyTextToHz, ReadsTheUsersSeparatorAndRoundsUp) {
    EXPECT_EQ(FrequencyTextToHz("150,0025", ','), 150002500);
    EXPECT_EQ(FrequencyTextToHz("150.0025", '.'), 150002500);
    EXPECT_EQ(FrequencyTextToHz("150.00250001", '.'), 150002501);
    EXPECT_EQ(FrequencyTextToHz("15O.0", '.'), std::nullopt);
}

// StorePassword upper-cases the text, pads it with blanks to ten characters and keeps the scramble
// of that in the link state.
TEST(StorePassword, KeepsTheScrambleOfTheUpperCasePaddedText) {
    LinkState state;
    StorePassword(state, "ab12c");
    const std::string expected = ScramblePassword("AB12C     ");
    EXPECT_EQ(std::string(state.pagerPassword.begin(), state.pagerPassword.end()), expected);

    // "a-b.c!" keeps only A, B and C, then seven blanks fill it to ten.
    StorePassword(state, "a-b.c!");  // keys other than letters, digits and blank do nothing
    const std::string dropped = ScramblePassword("ABC       ");
    EXPECT_EQ(std::string(state.pagerPassword.begin(), state.pagerPassword.end()), dropped);

    // An empty text stores the scramble of ten blanks.
    StorePassword(state, "");
    const std::string blanks = ScramblePassword("          ");
    EXPECT_EQ(std::string(state.pagerPassword.begin(), state.pagerPassword.end()), blanks);

    // Text longer than ten characters is cut to its first ten and upper-cased.
    EXPECT_EQ(AcceptedPasswordText("abcdefghijklm"), "ABCDEFGHIJ");
}

}  // namespace
}  // namespace q5
