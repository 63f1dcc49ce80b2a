#pragma once

#include "model/codeplug_image.h"
#include "model/factory_default.h"

namespace q5 {

// The identity a factory default needs, taken from a codeplug's identity bytes.
PagerIdentity PagerIdentityOfImage(const CodeplugImage& image);

// A read pager's codeplug as a file keeps it: the blocks the link moved exactly as read, and the
// character-set area and the prompt block (which the link never moves) from the factory default
// of the pager's identity.
CodeplugImage ImageAsRead(const CodeplugImage& linkedBlocks);

}  // namespace q5
