/*
 * Builds a JSON array holding one port object (device path, display name and hardware id) and
 * writes its text over the file at path, returning what that write reports.
 */
#include "sim/port_inventory_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "model/codeplug_file.h"

namespace q5::sim {

bool WritePortInventory(const std::string& path, const std::string& device) {
    QJsonObject port;
    port["device"] = QString::fromStdString(device);
    port["name"] = "Q5 Pager (simulated)";
    port["hardwareId"] = R"(USB\VID_0000&PID_1011\0001)";
    const QByteArray text = QJsonDocument(QJsonArray{port}).toJson();
    return WriteFileReplacing(path, std::string_view(text.constData(), text.size()));
}

}  // namespace q5::sim
