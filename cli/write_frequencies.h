#pragma once

#include "model/codeplug.h"
#include "link/write_pager.h"

namespace q5::cli {

// Fills the frequency texts and the synthesis step of a write from a decoded codeplug, as the
// General page would hand them over.
void FillWriteFrequencies(Codeplug& codeplug, WriteRequest& request);

}  // namespace q5::cli
