// The port inventory and the check that the selected port is the pager's.
#include <QTemporaryFile>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "link/port_check.h"
#include "link/port_inventory.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

// Returns whatever list the test assigns; leaving it empty makes the inventory report that it
// could not be read.
class ListInventory final : public PortInventory {
  public:
    std::optional<std::vector<SerialPortEntry>> Ports() override { return ports; }
    std::optional<std::vector<SerialPortEntry>> ports;
};

// Each entry gives the device, its display name and its USB hardware id, which decides whether the
// port belongs to the pager.
TEST(PortCheck, AcceptsOnlyTheSelectedPortOfThePagersUsbDevice) {
    ListInventory inventory;
    inventory.ports = std::vector<SerialPortEntry>{
        {"/dev/ttyUSB0", "USB serial (/dev/ttyUSB0)", "USB\\VID_1011&PID_2303"},
        {"/dev/ttyACM0", "Q5 Pager (/dev/ttyACM0)", "USB\\VID_1A86&PID_1011\\0001"},
        {"/dev/ttyS0", "Serial port", ""},
        {"/dev/ttyACM1", "Almost", "USB\\VID_1A86&PID_10110"},
        {"/dev/ttyACM2", "Lower case", "USB\\VID_1A86&pid_1011"},
    };
    PortCheck check(inventory);
    // Before any scan the check has no list and returns 0, not kOk, even for the pager's port.
    EXPECT_EQ(check.CheckSelectedPort("/dev/ttyACM0"), 0);  // no scan yet
    check.ScanSerialPorts();

    struct Case {
        const char* port;
        int result;
    };
    // The port name must match a scanned device exactly, case included, and its hardware id must
    // carry the pager's product id after "PID_"; the same digits in the vendor position do not
    // count.
    const Case cases[] = {
        {"/dev/ttyACM0", kOk},
        {"/dev/ttyUSB0", kErrNotPagerPort},  // 1011 as the vendor id does not count
        {"/dev/ttyS0", kErrNotPagerPort},
        {"/dev/ttyACM1", kOk},               // the eight characters from "PID_" decide
        {"/dev/ttyACM2", kErrNotPagerPort},  // exact comparison
        {"/dev/ttyacm0", kErrNotPagerPort},
        {"/dev/ttyACM9", kErrNotPagerPort},  // not in the list
    };
    for (const Case& c : cases) EXPECT_EQ(check.CheckSelectedPort(c.port), c.result) << c.port;

    // A failed rescan drops the earlier list, so the port that passed before returns 0 again.
    inventory.ports.reset();  // the inventory cannot be reached
    check.ScanSerialPorts();
    EXPECT_EQ(check.CheckSelectedPort("/dev/ttyACM0"), 0);
}

// The JSON must be an array of objects with a device; the name goes through the display-name rule,
// which turns "V9" into "Q5".
TEST(PortInventoryJson, ReadsTheDocumentedFormat) {
    const auto ports = ParsePortInventoryJson(
        R"json([{"device": "/dev/pts/7", "name": "V9 Pager (simulated)", "hardwareId": "USB\\VID_0000&PID_1011\\0001"}])json");
    ASSERT_TRUE(ports.has_value());
    ASSERT_EQ(ports->size(), 1u);
    EXPECT_EQ((*ports)[0].device, "/dev/pts/7");
    EXPECT_EQ((*ports)[0].displayName, "Q5 Pager (simulated)");
    EXPECT_EQ((*ports)[0].hardwareId, "USB\\VID_0000&PID_1011\\0001");

    // An object at the top, an entry without a device and text that is not JSON all give no list,
    // while an empty array gives an empty one.
    EXPECT_FALSE(ParsePortInventoryJson("{}").has_value());
    EXPECT_FALSE(ParsePortInventoryJson("[{\"name\": \"no device\"}]").has_value());
    EXPECT_FALSE(ParsePortInventoryJson("not json").has_value());
    EXPECT_TRUE(ParsePortInventoryJson("[]").value().empty());
}

// Naming a file in kPortInventoryVariable makes SystemPortInventory read that file instead of the
// system's ports.
TEST(PortInventoryJson, ReplacesTheSystemInventoryWhenNamed) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(
        R"json([{"device": "/dev/pts/3", "name": "sim", "hardwareId": "USB\\VID_0000&PID_1011"}])json");
    file.flush();
    qputenv(kPortInventoryVariable, file.fileName().toLocal8Bit());
    SystemPortInventory inventory;
    const auto ports = inventory.Ports();
    // Unset before the assertions, since a failing ASSERT returns at once and would leave the
    // variable set for the tests after it.
    qunsetenv(kPortInventoryVariable);
    ASSERT_TRUE(ports.has_value());
    ASSERT_EQ(ports->size(), 1u);
    EXPECT_EQ((*ports)[0].device, "/dev/pts/3");

    // A named file that cannot be read gives no list at all.
    qputenv(kPortInventoryVariable, "/nonexistent/inventory.json");
    EXPECT_FALSE(inventory.Ports().has_value());
    qunsetenv(kPortInventoryVariable);
}

// PagerDisplayName replaces every "V9"; UsbHardwareId writes four upper-case hex digits for each
// id and appends the serial after a backslash only when it is not empty.
TEST(PortInventory, NamesAndIdsFollowTheProgramsRules) {
    EXPECT_EQ(PagerDisplayName("V9 USB Port V9 (COM3)"), "Q5 USB Port Q5 (COM3)");
    EXPECT_EQ(UsbHardwareId(0x1a86, 0x1011, ""), "USB\\VID_1A86&PID_1011");
    EXPECT_EQ(UsbHardwareId(0x0403, 0x6001, "A1B2"), "USB\\VID_0403&PID_6001\\A1B2");
#ifdef Q_OS_WIN
    EXPECT_EQ(PortNameForDevice("COM3"), "COM3");
    EXPECT_EQ(PortNameForDevice("COM12"), "\\\\.\\COM12");
#else
    EXPECT_EQ(PortNameForDevice("/dev/ttyACM0"), "/dev/ttyACM0");
#endif
}

}  // namespace
}  // namespace q5
