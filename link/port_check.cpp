/*
 * Keeps the result of the last port scan and checks the selected port against it. ScanSerialPorts
 * must run before CheckSelectedPort or PortList return anything. A failed scan leaves no list,
 * which CheckSelectedPort reports as 0.
 */
#include "link/port_check.h"

#include "model/status_codes.h"

namespace q5 {

bool IsPagerHardwareId(const std::string& hardwareId) {
    const std::size_t at = hardwareId.find("PID_");
    // Only the eight characters from the first "PID_" are compared; whatever follows them does not
    // matter.
    return at != std::string::npos && hardwareId.compare(at, 8, kPagerProductId) == 0;
}

void PortCheck::ScanSerialPorts() {
    ports_ = inventory_.Ports();
}

int PortCheck::CheckSelectedPort(const std::string& selectedPortName) const {
    if (!ports_) return 0;
    for (const SerialPortEntry& port : *ports_) {
        if (PortNameForDevice(port.device) != selectedPortName) continue;
        return IsPagerHardwareId(port.hardwareId) ? kOk : kErrNotPagerPort;
    }
    return kErrNotPagerPort;
}

std::optional<std::vector<std::string>> PortCheck::PortList() const {
    if (!ports_) return std::nullopt;
    std::vector<std::string> names;
    for (const SerialPortEntry& port : *ports_) names.push_back(port.displayName);
    return names;
}

}  // namespace q5
