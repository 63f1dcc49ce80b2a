/*
 * Creates a pseudo-terminal pair, keeps both descriptors until destruction and sets the slave side
 * raw at 115200 baud. Open stops at the first failing step and returns that step's name with the
 * system's error text.
 */
#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace q5::sim {
namespace {

// Reads errno at once, so it must be called straight after the call that failed.
std::string Failure(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

}  // namespace

// Descriptors still at -1 are skipped. A descriptor opened by an Open that failed later is still
// closed here.
PseudoTerminal::~PseudoTerminal() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
}

std::string PseudoTerminal::Open() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) return Failure("posix_openpt");
    if (grantpt(master_) != 0) return Failure("grantpt");
    if (unlockpt(master_) != 0) return Failure("unlockpt");
    const char* name = ptsname(master_);
    if (!name) return Failure("ptsname");
    path_ = name;
    slave_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) return Failure("open slave");
    // Raw bytes both ways: no echo, no line editing, no translation.
    termios settings{};
    if (tcgetattr(slave_, &settings) != 0) return Failure("tcgetattr");
    cfmakeraw(&settings);
    cfsetispeed(&settings, B115200);
    cfsetospeed(&settings, B115200);
    if (tcsetattr(slave_, TCSANOW, &settings) != 0) return Failure("tcsetattr");
    return {};
}

}  // namespace q5::sim
