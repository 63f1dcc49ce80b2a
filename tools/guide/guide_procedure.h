#pragma once

#include "link/link_context.h"
#include "model/guide_file.h"

namespace q5 {

// The guide write: opens the port, runs the guide exchange with the first 49920 bytes of the
// guide, closes the port, all inside the link procedure's frame. A failure is shown
// once through the host. 1 or the failure's code.
int WriteGuide(LinkContext& context, const GuideBytes& guide);

}  // namespace q5
