// The pager's status byte and password: what it reports and when it gives the go-ahead.
#include <gtest/gtest.h>

#include <ostream>

#include <optional>

#include "sim/pager_engine.h"
#include "sim/pager_password.h"
#include "tests/sim/pc_script.h"
#include "tests/sim/sim_fixture.h"

namespace q5::sim::testing {
namespace {

// The status byte the pager holds, the command the PC sends, and whether 0xBB must come back as
// the go-ahead.
struct StatusCase {
    char status;
    const Bytes* request;
    bool goAhead;
};

class PagerStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(PagerStatus, ReportsItsStatusAndGivesTheGoAheadOnlyWhenItMay) {
    const StatusCase c = GetParam();
    PagerConfig config = PatternedPager();
    config.status = static_cast<std::uint8_t>(c.status);
    PagerEngine pager(config);
    PcScript pc(pager);
    pc.Open();
    pc.Identify();
    pc.Announce(kQueryHeadRequest);
    // The query pass answers with the status byte alone.
    EXPECT_EQ(pc.Poll(1), Bytes{static_cast<std::uint8_t>(c.status)});
    const Bytes answer = pc.Command(*c.request);
    ASSERT_EQ(answer.size(), 64u);
    EXPECT_EQ(answer[63], c.status);
    const Bytes goAhead = pc.Poll(1);
    ASSERT_EQ(goAhead.size(), 1u);
    // 0xBB when the go-ahead is expected, and any other single byte when it is refused.
    EXPECT_EQ(goAhead[0] == 0xBB, c.goAhead);
}

// N and O allow a head read; U refuses a head read but allows a head write; B refuses reads; D
// refuses a body write.
INSTANTIATE_TEST_SUITE_P(Statuses, PagerStatus,
                         ::testing::Values(StatusCase{'N', &kReadHeadRequest, true},
                                           StatusCase{'O', &kReadHeadRequest, true},
                                           StatusCase{'U', &kReadHeadRequest, false},
                                           StatusCase{'U', &kWriteHeadRequest, true},
                                           StatusCase{'B', &kReadHeadRequest, false},
                                           StatusCase{'D', &kWriteBodyRequest, false}));

// name labels the case; pagerPassword is unset when the pager holds none; typed is what the PC
// sends.
struct PasswordCase {
    const char* name;
    std::optional<std::string> pagerPassword;
    PagerFault fault;
    std::string typed;
    bool accepted;
};
void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << c.name;
}

class PagerPassword : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PagerPassword, GivesTheGoAheadOnlyForTheRightPassword) {
    const PasswordCase c = GetParam();
    PagerConfig config = PatternedPager();
    config.password = c.pagerPassword;
    config.fault = c.fault;
    PagerEngine pager(config);
    PcScript pc(pager);
    pc.Open();
    pc.Identify();
    pc.Announce(kQueryHeadRequest);
    // Every case answers Y, including faultAlone, where only the WrongPassword fault is set and no
    // password is held.
    EXPECT_EQ(pc.Poll(1), Bytes{'Y'});
    const Bytes answer = pc.Command(kReadHeadRequest);
    ASSERT_EQ(answer.size(), 64u);
    EXPECT_EQ(answer[63], 'Y');
    const PasswordBytes sent = ExpectedPasswordBytes(c.typed);
    pc.Announce(Bytes(sent.begin(), sent.end()));
    // Waits 0.8 s after the password before polling for the go-ahead.
    pc.Wait(800'000);
    const Bytes goAhead = pc.Poll(1);
    ASSERT_EQ(goAhead.size(), 1u);
    EXPECT_EQ(goAhead[0] == 0xBB, c.accepted);
}

// The lower-case case is accepted because ExpectedPasswordBytes upper-cases what is typed, as the
// test below shows.
INSTANTIATE_TEST_SUITE_P(
    Passwords, PagerPassword,
    ::testing::Values(
        PasswordCase{"right", "SECRET1", PagerFault::None, "SECRET1", true},
        PasswordCase{"lowerCaseTyped", "SECRET1", PagerFault::None, "secret1", true},
        PasswordCase{"wrong", "SECRET1", PagerFault::None, "SECRET2", false},
        PasswordCase{"faultRefusesRight", "SECRET1", PagerFault::WrongPassword, "SECRET1", false},
        PasswordCase{"faultAlone", std::nullopt, PagerFault::WrongPassword, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PagerPasswordBytes, PadsToTenBlanksInUpperCase) {
    // Text is upper-cased and padded with blanks to ten characters: ab1 matches AB1 followed by
    // seven blanks, and the empty string matches ten blanks.
    EXPECT_EQ(ExpectedPasswordBytes("ab1"), ExpectedPasswordBytes("AB1       "));
    EXPECT_EQ(ExpectedPasswordBytes(""), ExpectedPasswordBytes("          "));
    EXPECT_NE(ExpectedPasswordBytes("AB1"), ExpectedPasswordBytes("AB2"));
}

TEST(PagerPasswordBytes, AcceptsOnlyWhatAPagerCanHold) {
    // Letters of either case, digits, spaces and the empty string pass; eleven characters, or a
    // hyphen, are refused.
    EXPECT_TRUE(IsValidPagerPassword("AZ09 az"));
    EXPECT_TRUE(IsValidPagerPassword(""));
    EXPECT_FALSE(IsValidPagerPassword("ELEVENCHARS"));
    EXPECT_FALSE(IsValidPagerPassword("PASS-1"));
}

TEST(PagerPasswordFlow, GoAheadBeforeAnyPasswordIsRefusedAndNoted) {
    PagerConfig config = PatternedPager();
    config.password = "SECRET1";
    PagerEngine pager(config);
    PcScript pc(pager);
    pc.Open();
    pc.Command(kReadHeadRequest);
    // Asking for the go-ahead before any password is sent gets 0x00, and the pager notes it.
    EXPECT_EQ(pc.Poll(1), Bytes{0x00});
    EXPECT_FALSE(pager.TakeNotes().empty());
}

}  // namespace
}  // namespace q5::sim::testing
