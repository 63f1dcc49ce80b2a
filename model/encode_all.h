#pragma once

#include "codeplug.h"

namespace q5 {

// Encode every working setting into the image, then stamp the version words and checksums:
// the program word for a write to the pager, the save word for a file.
void EncodeAllForPager(Codeplug& codeplug);
void EncodeAllForFile(Codeplug& codeplug);

}  // namespace q5
