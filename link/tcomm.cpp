/*
 * Drives the pager's serial port through QSerialPort. OpenPort rescans the ports, refuses any port
 * that PortCheck does not accept, and opens and configures the chosen one. WriteBytes and
 * ReadBytes then move bytes against deadlines on the monotonic clock and trace only what actually
 * moved. A read, write or resource error closes the port, so later calls return 0 until it is
 * opened again; a time-out only clears the error.
 */
#include "link/tcomm.h"

#include <algorithm>

#include "link/monotonic_delay.h"
#include "model/status_codes.h"

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace q5 {
namespace {

// Uses the caller's inventory when one is given, and the caller keeps ownership. Otherwise it
// creates a system inventory that the TComm owns through own.
PortInventory& InventoryOrOwn(PortInventory* inventory, std::unique_ptr<PortInventory>& own) {
    if (inventory != nullptr) return *inventory;
    own = std::make_unique<SystemPortInventory>();
    return *own;
}

}  // namespace

TComm::TComm(PortInventory* inventory) : portCheck_(InventoryOrOwn(inventory, ownInventory_)) {}

TComm::~TComm() {
    ClosePort();
}

int TComm::OpenPort() {
    // Opening an already open port closes it and fails; the caller must call again to open it.
    if (open_) {
        ClosePort();
        return kErrPortAlreadyOpen;
    }
    openFailureReason_.clear();
    portCheck_.ScanSerialPorts();
    const int check = portCheck_.CheckSelectedPort(selectedPortName_);
    if (check != kOk) return check;

    port_.setPortName(QString::fromStdString(selectedPortName_));
    // Unix: O_NOCTTY, TIOCEXCL and a lock file, so no other program shares the port.
    if (!port_.open(QIODevice::ReadWrite)) {
        openFailureReason_ = DescribeOpenFailure();
        // The error is cleared so that later calls do not see it; the reason was saved just
        // before.
        port_.clearError();
        return kErrPortOpen;
    }
    // Discards whatever was buffered in either direction before an exchange starts.
    port_.clear(QSerialPort::AllDirections);
    ConfigurePort();
    open_ = true;
    return kOk;
}

void TComm::ConfigurePort() {
    // A failed setting leaves what the driver accepted; nothing is reported.
    port_.setBaudRate(115200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    // Keep DTR raised where the line has one; a pseudo-terminal refuses the call, harmlessly.
    port_.setDataTerminalReady(true);
    port_.clearError();
}

int TComm::ClosePort() {
    if (port_.isOpen()) port_.close();
    port_.clearError();
    open_ = false;
    return kOk;
}

void TComm::CloseOnDeviceError() {
    switch (port_.error()) {
        case QSerialPort::ReadError:
        case QSerialPort::WriteError:
        case QSerialPort::ResourceError:
        case QSerialPort::NotOpenError:
            ClosePort();
            break;
        default:
            port_.clearError();
            break;
    }
}

std::uint16_t TComm::WriteBytes(const std::uint8_t* bytes, int count, Payload payload) {
    if (!open_ || count <= 0) return 0;
    // The deadline grows with the count: kWriteTotalMs plus kWritePerByteMs for each byte.
    const std::int64_t deadline = NowMs() + kWriteTotalMs + std::int64_t{kWritePerByteMs} * count;
    const qint64 queued = port_.write(reinterpret_cast<const char*>(bytes), count);
    if (queued < 0) {
        CloseOnDeviceError();
        return 0;
    }
    while (port_.bytesToWrite() > 0) {
        const std::int64_t left = deadline - NowMs();
        if (left <= 0) break;
        if (!port_.waitForBytesWritten(static_cast<int>(left))) {
            if (port_.error() != QSerialPort::TimeoutError &&
                port_.error() != QSerialPort::NoError) {
                CloseOnDeviceError();
                break;
            }
            port_.clearError();
        }
    }
    // When a device error has closed the port, nothing counts as written.
    const int written = static_cast<int>(queued - (open_ ? port_.bytesToWrite() : queued));
    // What did not go out in time is dropped, so it cannot arrive later as a stray frame.
    if (open_ && port_.bytesToWrite() > 0) port_.clear(QSerialPort::Output);
    Trace(LineDirection::Sent, bytes, written, payload);
    return static_cast<std::uint16_t>(written);
}

std::uint16_t TComm::ReadBytes(std::uint8_t* buffer, int count) {
    if (!open_ || count <= 0) return 0;
    const std::int64_t start = NowMs();
    // The read total allows one extra millisecond per byte asked for: asking for 4 bytes adds 4 ms
    // to kReadTotalMs.
    const std::int64_t deadline = start + kReadTotalMs + count;
    std::int64_t lastByteAt = -1;
    int got = 0;
    while (got < count) {
        const qint64 n = port_.read(reinterpret_cast<char*>(buffer) + got, count - got);
        if (n < 0) {
            CloseOnDeviceError();
            break;
        }
        if (n > 0) {
            got += static_cast<int>(n);
            lastByteAt = NowMs();
            // After bytes arrive it reads again at once, since more may already be buffered.
            continue;
        }
        std::int64_t left = deadline - NowMs();
        // The interval limit starts with the first byte received.
        if (lastByteAt >= 0) left = std::min(left, lastByteAt + kReadIntervalMs - NowMs());
        if (left <= 0) break;
        if (!port_.waitForReadyRead(static_cast<int>(left))) {
            if (port_.error() != QSerialPort::TimeoutError &&
                port_.error() != QSerialPort::NoError) {
                CloseOnDeviceError();
                break;
            }
            port_.clearError();
        }
    }
    Trace(LineDirection::Received, buffer, got, Payload::Plain);
    // A count below the one asked for means a time-out or a closed port; callers compare the two.
    return static_cast<std::uint16_t>(got);
}

void TComm::DelayMs(std::int64_t ms) {
    q5::DelayMs(ms);
}

std::int64_t TComm::NowMs() const {
    return MonotonicMs();
}

std::string TComm::DescribeOpenFailure() const {
    std::string reason = port_.errorString().toStdString();
#ifndef _WIN32
    if (port_.error() == QSerialPort::PermissionError) {
        // A bare port name is looked up under /dev.
        const std::string path = port_.portName().startsWith('/')
                                     ? port_.portName().toStdString()
                                     : "/dev/" + port_.portName().toStdString();
        struct stat info {};
        // If the user lacks read or write access to the device, the message names the group that
        // owns it. Otherwise the denial is taken to mean that another program holds the port.
        if (::access(path.c_str(), R_OK | W_OK) != 0 && ::stat(path.c_str(), &info) == 0) {
            const struct group* owner = ::getgrgid(info.st_gid);
            const std::string group =
                owner != nullptr ? owner->gr_name : std::to_string(info.st_gid);
            reason = "permission denied on " + path +
                     ": the user must be a member of the group \"" + group +
                     "\" that owns the device (then log in again)";
        } else {
            reason = "the port " + path + " is in use by another program (" + reason + ")";
        }
    }
#endif
    return reason;
}

}  // namespace q5
