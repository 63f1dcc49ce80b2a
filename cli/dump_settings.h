#pragma once

#include <string>
#include <vector>

#include "cli/json_writer.h"

namespace q5 {
struct WorkingSettings;
}

namespace q5::cli {

// The JSON object `dump` prints; with entries, also every setting and list entry in dump order
// (what `diff` compares).
std::string DumpWorkingSettings(const WorkingSettings& settings,
                                std::vector<SettingEntry>* entries = nullptr);

}  // namespace q5::cli
