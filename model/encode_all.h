#pragma once

#include "model/codeplug.h"
#include "model/pager_handshake.h"

namespace q5 {

// Encode every working setting into the image, then stamp the version words and checksums:
// the program word for a write to the pager, the save word for a file.
void EncodeAllForPager(Codeplug& codeplug, const PagerHandshake& handshake);
void EncodeAllForFile(Codeplug& codeplug);

}  // namespace q5
