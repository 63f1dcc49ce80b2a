#pragma once

#include <optional>
#include <string>
#include <vector>

namespace q5 {

// One serial port as the operating system's hardware inventory knows it.
struct SerialPortEntry {
    std::string device;       // what the port is opened by: "COM3", "/dev/ttyACM0"
    std::string displayName;  // for the port list, "V9" already turned into "Q5"
    std::string hardwareId;   // "USB\VID_xxxx&PID_yyyy[\serial]"; empty without USB ids
};

// Where the list of serial ports comes from.
class PortInventory {
  public:
    virtual ~PortInventory() = default;
    // Every serial port, or nothing when the inventory cannot be reached.
    virtual std::optional<std::vector<SerialPortEntry>> Ports() = 0;
};

// The name of the environment variable that names a JSON port list replacing the system's.
inline constexpr const char* kPortInventoryVariable = "Q5QEL_PORT_INVENTORY";

// The system's serial ports from QSerialPortInfo, or the JSON list named by
// Q5QEL_PORT_INVENTORY when that is set:
//   [{"device": "/dev/pts/7", "name": "Q5 Pager (simulated)", "hardwareId":
//   "USB\\VID_0000&PID_1011\\0001"}]
class SystemPortInventory final : public PortInventory {
  public:
    std::optional<std::vector<SerialPortEntry>> Ports() override;
};

// Parses a JSON port list; nothing when it is not an array of such objects.
std::optional<std::vector<SerialPortEntry>> ParsePortInventoryJson(const std::string& json);

// "V9" becomes "Q5" everywhere in a driver's display name (the driver names the port after
// another pager model).
std::string PagerDisplayName(std::string name);

// "USB\VID_xxxx&PID_yyyy", with "\serial" when there is one.
std::string UsbHardwareId(unsigned vendorId, unsigned productId, const std::string& serialNumber);

// The name a port is opened by. On Windows, device ids of five or more characters get the
// device-namespace prefix (COM12 becomes \\.\COM12); elsewhere the device path is used as is.
std::string PortNameForDevice(const std::string& device);

}  // namespace q5
