/*
 * Builds the list of serial ports that the port check works from. It reads them from
 * QSerialPortInfo or, when the environment variable is set, from the JSON file it names. Each
 * entry carries the device to open, a display name passed through PagerDisplayName, and a
 * USB\VID_&PID_ hardware id that IsPagerHardwareId inspects.
 */
#include "link/port_inventory.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>
#include <QtGlobal>

namespace q5 {
namespace {

std::vector<SerialPortEntry> SystemPorts() {
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry entry;
#ifdef Q_OS_WIN
        entry.device = info.portName().toStdString();
#else
        entry.device = info.systemLocation().toStdString();
#endif
        // Like the Windows inventory's names, the display name carries the device it names.
        const std::string description = info.description().toStdString();
        entry.displayName = PagerDisplayName(
            description.empty() ? entry.device : description + " (" + entry.device + ")");
        // A port without both USB ids keeps an empty hardware id, so it never passes the pager
        // check.
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            entry.hardwareId = UsbHardwareId(info.vendorIdentifier(), info.productIdentifier(),
                                             info.serialNumber().toStdString());
        ports.push_back(std::move(entry));
    }
    return ports;
}

}  // namespace

std::optional<std::vector<SerialPortEntry>> ParsePortInventoryJson(const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
    std::vector<SerialPortEntry> ports;
    for (const QJsonValue& value : document.array()) {
        // One malformed element rejects the whole list rather than being skipped. A missing name
        // or hardwareId becomes an empty string.
        if (!value.isObject()) return std::nullopt;
        const QJsonObject object = value.toObject();
        if (!object.value("device").isString()) return std::nullopt;
        SerialPortEntry entry;
        entry.device = object.value("device").toString().toStdString();
        entry.displayName = PagerDisplayName(object.value("name").toString().toStdString());
        entry.hardwareId = object.value("hardwareId").toString().toStdString();
        ports.push_back(std::move(entry));
    }
    return ports;
}

std::optional<std::vector<SerialPortEntry>> SystemPortInventory::Ports() {
    const QByteArray path = qgetenv(kPortInventoryVariable);
    // An unset or empty variable falls back to the system's ports. A named file that cannot be
    // opened gives no list at all.
    if (path.isEmpty()) return SystemPorts();
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ParsePortInventoryJson(file.readAll().toStdString());
}

std::string PagerDisplayName(std::string name) {
    // The search resumes two characters past each replacement, after the inserted Q5, so "V9V9"
    // becomes "Q5Q5".
    for (std::size_t at = name.find("V9"); at != std::string::npos; at = name.find("V9", at + 2))
        name.replace(at, 2, "Q5");
    return name;
}

std::string UsbHardwareId(unsigned vendorId, unsigned productId, const std::string& serialNumber) {
    // Ids are masked to 16 bits and printed as four upper-case hex digits: vendor 0x1a86 gives
    // VID_1A86. The serial number is appended afterwards and keeps its case.
    std::string id = QStringLiteral("USB\\VID_%1&PID_%2")
                         .arg(vendorId & 0xFFFF, 4, 16, QLatin1Char('0'))
                         .arg(productId & 0xFFFF, 4, 16, QLatin1Char('0'))
                         .toUpper()
                         .toStdString();
    if (!serialNumber.empty()) id += "\\" + serialNumber;
    return id;
}

std::string PortNameForDevice(const std::string& device) {
#ifdef Q_OS_WIN
    if (device.size() >= 5 && device.rfind("\\\\.\\", 0) != 0) return "\\\\.\\" + device;
#endif
    return device;
}

}  // namespace q5
