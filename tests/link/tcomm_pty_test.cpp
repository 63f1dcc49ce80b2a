// TComm on a real pseudo-terminal: opening, the port check, and the time-outs of reads and
// writes. Elapsed times are only checked as "not earlier than".
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "link/monotonic_delay.h"
#include "model/status_codes.h"
#include "link/tcomm.h"

namespace q5 {
namespace {

// Inventory that returns the test's list as it stands, so each test decides which ports exist and
// which hardware id they report.
class ListInventory final : public PortInventory {
  public:
    std::optional<std::vector<SerialPortEntry>> Ports() override { return ports; }
    std::vector<SerialPortEntry> ports;
};

// The far end of a pseudo-terminal: what the pager would be.
class Pty {
  public:
    // device_ stays empty unless the master opens and both grant and unlock succeed; SetUp asserts
    // on that before any test runs.
    Pty() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            device_ = ptsname(master_);
    }
    ~Pty() { Close(); }
    // Closing the master is what makes the TComm side see its device vanish; resetting to -1 keeps
    // the destructor from closing it twice.
    void Close() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }
    const std::string& device() const { return device_; }
    void Write(const std::string& bytes) {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Collects up to count bytes, never asking for more than are still missing. It stops early
    // when a poll waits timeoutMs with no data or a read fails, so a short result means the bytes
    // never came.
    std::string Read(std::size_t count, int timeoutMs = 1000) {
        std::string out;
        while (out.size() < count) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) break;
            char buffer[256];
            const ssize_t n = ::read(master_, buffer, std::min(sizeof buffer, count - out.size()));
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

  private:
    int master_ = -1;
    std::string device_;
};

class TCommOnPty : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(pty.device().empty());
        // With this hardware id the port check passes, since the open in the first test succeeds;
        // OpensOnlyThePagersPort alters it to see the refusal.
        inventory.ports = {{pty.device(), "Q5 Pager", "USB\\VID_0000&PID_1011\\0001"}};
        comm.SetSelectedPortName(pty.device());
    }
    Pty pty;
    ListInventory inventory;
    TComm comm{&inventory};
};

TEST_F(TCommOnPty, OpensClosesAndRefusesASecondOpen) {
    ASSERT_EQ(comm.OpenPort(), kOk);
    EXPECT_TRUE(comm.IsOpen());
    // A second open reports kErrPortAlreadyOpen and leaves the port closed, which is why the next
    // open succeeds again.
    EXPECT_EQ(comm.OpenPort(), kErrPortAlreadyOpen);
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_EQ(comm.OpenPort(), kOk);
    EXPECT_EQ(comm.ClosePort(), kOk);
    // Closing a port that is already closed still returns kOk.
    EXPECT_EQ(comm.ClosePort(), kOk);
    EXPECT_FALSE(comm.IsOpen());
}

TEST_F(TCommOnPty, OpensOnlyThePagersPort) {
    inventory.ports[0].hardwareId = "USB\\VID_0000&PID_2303";
    EXPECT_EQ(comm.OpenPort(), kErrNotPagerPort);
    EXPECT_FALSE(comm.IsOpen());
}

TEST_F(TCommOnPty, ReportsWhyADeviceCannotBeOpened) {
    const std::string missing = "/dev/pts/q5-missing";
    // The missing device carries the same vendor and product ids, so its failure is kErrPortOpen
    // from the open itself rather than kErrNotPagerPort.
    inventory.ports.push_back({missing, "gone", "USB\\VID_0000&PID_1011"});
    comm.SetSelectedPortName(missing);
    EXPECT_EQ(comm.OpenPort(), kErrPortOpen);
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_FALSE(comm.OpenFailureReason().empty());

    // A port in use by another TComm is refused the same way.
    TComm other(&inventory);
    other.SetSelectedPortName(pty.device());
    ASSERT_EQ(other.OpenPort(), kOk);
    comm.SetSelectedPortName(pty.device());
    EXPECT_EQ(comm.OpenPort(), kErrPortOpen);
    EXPECT_NE(comm.OpenFailureReason().find("in use"), std::string::npos)
        << comm.OpenFailureReason();
}

TEST_F(TCommOnPty, MovesBytesBothWays) {
    ASSERT_EQ(comm.OpenPort(), kOk);
    const std::uint8_t frame[5] = {0x6F, 0x72, 0x00, 0x00, 0x03};
    EXPECT_EQ(comm.WriteBytes(frame, 5), 5);
    EXPECT_EQ(pty.Read(5), std::string("\x6F\x72\x00\x00\x03", 5));

    pty.Write(std::string("\x00\xA1\x0D", 3));
    std::uint8_t answer[3] = {};
    EXPECT_EQ(comm.ReadBytes(answer, 3), 3);
    EXPECT_EQ(answer[1], 0xA1);
    EXPECT_EQ(answer[2], 0x0D);
}

TEST_F(TCommOnPty, ReadGivesUpAfterItsTimeOut) {
    ASSERT_EQ(comm.OpenPort(), kOk);
    std::uint8_t buffer[64];
    std::int64_t start = MonotonicMs();
    // With no byte at all the read returns 0 only after its full time-out, at least 164 ms.
    EXPECT_EQ(comm.ReadBytes(buffer, 64), 0);
    EXPECT_GE(MonotonicMs() - start, 164);

    // Two bytes, then silence: the read ends once 100 ms pass without a byte.
    pty.Write("ab");
    start = MonotonicMs();
    EXPECT_EQ(comm.ReadBytes(buffer, 64), 2);
    EXPECT_GE(MonotonicMs() - start, 100);
    // A time-out alone leaves the port open, unlike the vanished device below.
    EXPECT_TRUE(comm.IsOpen());
}

TEST_F(TCommOnPty, FarEndClosingEndsReadsWithoutHanging) {
    ASSERT_EQ(comm.OpenPort(), kOk);
    pty.Close();
    std::uint8_t buffer[8];
    EXPECT_EQ(comm.ReadBytes(buffer, 8), 0);
    EXPECT_FALSE(comm.IsOpen()) << "a port whose device went away is closed";
    // Once the port has closed itself, reads and writes return 0 instead of blocking.
    EXPECT_EQ(comm.ReadBytes(buffer, 8), 0);
    EXPECT_EQ(comm.WriteBytes(buffer, 8), 0);
}

TEST(DelayMs, NeverReturnsEarly) {
    // Zero is included so even an empty delay is checked; after CalibrateDelay the tick rate must
    // be positive.
    for (const std::int64_t ms : {0, 1, 7, 30}) {
        const auto start = std::chrono::steady_clock::now();
        DelayMs(ms);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(ms));
    }
    CalibrateDelay();
    EXPECT_GT(DelayTicksPerMs(), 0);
}

}  // namespace
}  // namespace q5
