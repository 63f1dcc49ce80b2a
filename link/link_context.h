#pragma once

#include "model/codeplug.h"
#include "model/identity.h"
#include "link/link_host.h"
#include "link/link_state.h"
#include "link/serial_line.h"

namespace q5 {

// Everything a link procedure works on.
struct LinkContext {
    SerialLine& line;
    LinkHost& host;
    LinkState& state;
    Codeplug& codeplug;
    // The identity shared by all open codeplugs (recorded by the first read or open).
    OpenCodeplugIdentity& openIdentity;
};

}  // namespace q5
