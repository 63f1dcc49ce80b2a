#pragma once

#include <optional>
#include <string>
#include <vector>

#include "link/port_inventory.h"

namespace q5 {

// The pager's USB device carries this product id; no other port is ever opened.
inline constexpr const char* kPagerProductId = "PID_1011";

// The last scan of the serial ports and the check that the selected port is the pager's.
class PortCheck {
  public:
    explicit PortCheck(PortInventory& inventory) : inventory_(inventory) {}

    // Rebuilds the port list; without an inventory there is no list.
    void ScanSerialPorts();

    // 1 when the port named selectedPortName (exactly) carries the pager's product id; -68 when
    // it does not or is not in the list; 0 when no scan has produced a list.
    int CheckSelectedPort(const std::string& selectedPortName) const;

    // Display names of the last scan, or nothing before a scan that reached the inventory.
    std::optional<std::vector<std::string>> PortList() const;
    const std::optional<std::vector<SerialPortEntry>>& Ports() const { return ports_; }

  private:
    PortInventory& inventory_;
    std::optional<std::vector<SerialPortEntry>> ports_;
};

// True when the first "PID_" of a hardware id starts "PID_1011".
bool IsPagerHardwareId(const std::string& hardwareId);

}  // namespace q5
