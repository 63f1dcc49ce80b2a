#pragma once

#include <string>

namespace q5::sim {

// Writes a one-port inventory naming device as the pager's USB port (product id 1011), in the
// form the program reads from Q5QEL_PORT_INVENTORY. Returns false when it cannot be written.
bool WritePortInventory(const std::string& path, const std::string& device);

}  // namespace q5::sim
