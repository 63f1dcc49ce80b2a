#pragma once

#include "link/link_context.h"

namespace q5 {

// Reads the pager's head and body blocks into the codeplug, checks its identity against the
// open codeplugs and its prompt language, loads the field layout, checks the block checksums
// and decodes every setting. Opens the port first and always closes it. 1 or an error code.
int ReadPager(LinkContext& context);

}  // namespace q5
