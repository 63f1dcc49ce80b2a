#pragma once

#include "cli/commands.h"

namespace q5::cli {

// q5qel-cli guide --port DEV --english EN.s2 --german DE.s2 IN.cp
int RunGuide(const Arguments& args);

}  // namespace q5::cli
