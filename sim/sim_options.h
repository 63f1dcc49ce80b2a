#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/pager_config.h"

namespace q5::sim {

// The command line of q5qel-sim.
struct SimOptions {
    std::string imagePath;  // empty: a factory default
    std::optional<std::string> password;
    std::string firmware = "130509";
    std::optional<std::uint8_t> status;
    PagerFault fault = PagerFault::None;
    std::string saveImagePath;
    std::string saveGuidePath;
    std::string linkPath;
    std::string inventoryPath;
    bool help = false;
};

// Parses the arguments after the program name. Returns an error text, or nothing on success.
std::optional<std::string> ParseSimOptions(const std::vector<std::string>& args,
                                           SimOptions& options);

extern const char* const kSimUsage;

}  // namespace q5::sim
