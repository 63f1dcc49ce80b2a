#pragma once

#include <optional>

#include "model/identity.h"

namespace q5 {

class ProgressWindow;

// The main window's way to the pager. The desktop program runs the link library's procedures on
// the selected port; the window does not know how.
class PagerLink {
  public:
    virtual ~PagerLink() = default;
    // Read Pager: on 1 the program's codeplug holds the pager's decoded settings. The progress
    // window follows the transfer.
    virtual int Read(ProgressWindow& progress) = 0;
    // Identity of the pager read last (for the window that the read opens).
    virtual std::optional<CodeplugIdentity> LastReadIdentity() const = 0;
    // Write Pager of the program's codeplug, whose settings the pages have just given back;
    // windowIdentity is where the written window's codeplug came from. Shows its own failure
    // messages except -74.
    virtual int Write(ProgressWindow& progress,
                      const std::optional<CodeplugIdentity>& windowIdentity) = 0;
};

}  // namespace q5
