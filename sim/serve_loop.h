#pragma once

#include <csignal>
#include <string>

#include "sim/pager_engine.h"

namespace q5::sim {

// Serves the pager on a pseudo-terminal's master side until stop is set. Answers leave at the
// pace of a 115200 baud line. Protocol notes go to stderr; after every complete write the
// image is saved to saveImagePath when one is given, and after every received user guide its
// bytes are saved to saveGuidePath when one is given.
int ServePager(int masterFd, PagerEngine& engine, const std::string& saveImagePath,
               const std::string& saveGuidePath, const volatile std::sig_atomic_t& stop);

}  // namespace q5::sim
