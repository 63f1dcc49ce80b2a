#pragma once

#include <string_view>

#include "link/link_host.h"
#include "link/link_state.h"
#include "link/serial_line.h"

namespace q5 {

// The text the password entry accepts: letters (turned to upper case), digits and blanks, at
// most ten of them; anything else is dropped.
std::string AcceptedPasswordText(std::string_view typed);

// Pads the accepted text to ten characters and keeps its scrambled form as the password to send.
void StorePassword(LinkState& state, std::string_view typed);

// Asks the host for the pager password. On OK the password is stored and, as the pager expects,
// a second passes before the exchange goes on; returns 1. On Cancel returns -74 and marks the
// question cancelled.
int AskPagerPassword(LinkState& state, LinkHost& host, SerialLine& line);

}  // namespace q5
