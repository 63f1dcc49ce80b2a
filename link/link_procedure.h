#pragma once

#include <functional>

#include "link/link_context.h"
#include "link/write_pager.h"

namespace q5 {

// The frame around every procedure on the pager: the host shows it as running, the status and
// the password question start afresh, and the port is always closed at the end.
int RunLinkProcedure(LinkContext& context, const std::function<int(LinkContext&)>& procedure);

// Read Pager: ReadPager inside the frame.
int RunReadProcedure(LinkContext& context);

// Write Pager: WritePager inside the frame; a failure other than -74 is shown.
int RunWriteProcedure(LinkContext& context, const WriteRequest& request);

// What the Read command does around the procedure: a new codeplug is being read, so the pager
// is not compared with the one in memory; the pager's texts and firmware are forgotten first.
int ReadPagerCommand(LinkContext& context);

// What the Write command does around the procedure: the pager must be of the codeplug's model.
int WritePagerCommand(LinkContext& context, const WriteRequest& request);

}  // namespace q5
