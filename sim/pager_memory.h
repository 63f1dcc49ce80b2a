#pragma once

#include "model/codeplug_image.h"

namespace q5::sim {

// A codeplug as a pager holds it in memory: the production type is carried by ProductionByte,
// and ModelCode keeps 0 (basic) or 4 (GSM) in its high nibble, which is what the write's verify
// pass expects of a pager. Other images are returned unchanged. Block A's checksum is renewed.
CodeplugImage AsPagerHoldsIt(CodeplugImage image);

}  // namespace q5::sim
