#pragma once

#include <memory>
#include <string>

#include <QSerialPort>

#include "link/port_check.h"
#include "link/port_inventory.h"
#include "link/serial_line.h"

namespace q5 {

// The pager's serial port: 115200 baud, 8 data bits, no parity, one stop bit, raw bytes.
// Reads give up after 100 + n ms, or once 100 ms pass between two bytes; writes after
// 100 + 100 n ms. Works without a running event loop (a QCoreApplication must exist).
class TComm final : public SerialLine {
  public:
    // Without an inventory the system's (or the Q5QEL_PORT_INVENTORY list) is used.
    explicit TComm(PortInventory* inventory = nullptr);
    ~TComm() override;
    TComm(const TComm&) = delete;
    TComm& operator=(const TComm&) = delete;

    // The port OpenPort opens, in the form PortNameForDevice gives ("COM1" at start).
    void SetSelectedPortName(const std::string& name) { selectedPortName_ = name; }
    const std::string& SelectedPortName() const { return selectedPortName_; }

    int OpenPort() override;
    int ClosePort() override;
    bool IsOpen() const override { return open_; }
    std::uint16_t WriteBytes(const std::uint8_t* bytes, int count, Payload payload) override;
    using SerialLine::WriteBytes;
    std::uint16_t ReadBytes(std::uint8_t* buffer, int count) override;
    void DelayMs(std::int64_t ms) override;
    std::int64_t NowMs() const override;

    // Why the last OpenPort gave -69, in the operating system's terms, with what to do.
    const std::string& OpenFailureReason() const { return openFailureReason_; }

    const PortCheck& Ports() const { return portCheck_; }

    static constexpr int kReadIntervalMs = 100;
    static constexpr int kReadTotalMs = 100;   // plus 1 per byte
    static constexpr int kWriteTotalMs = 100;  // plus 100 per byte
    static constexpr int kWritePerByteMs = 100;

  private:
    void ConfigurePort();
    // A port whose device went away keeps reporting errors while it looks open: close it.
    void CloseOnDeviceError();
    std::string DescribeOpenFailure() const;

    std::unique_ptr<PortInventory> ownInventory_;
    PortCheck portCheck_;
    QSerialPort port_;
    std::string selectedPortName_ = "COM1";
    std::string openFailureReason_;
    bool open_ = false;
};

}  // namespace q5
