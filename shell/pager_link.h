#pragma once

#include <functional>
#include <optional>

#include "model/guide_file.h"
#include "model/identity.h"
#include "model/status_codes.h"

namespace q5 {

struct Codeplug;
class ProgressWindow;

// The main window's way to the pager. The desktop program runs the link library's procedures on
// the selected port; the window does not know how.
class PagerLink {
  public:
    virtual ~PagerLink() = default;
    // Read Pager into a new document: on 1 it holds the pager's decoded settings. The progress
    // window follows the transfer.
    virtual int Read(ProgressWindow& progress, Codeplug& target) = 0;
    // Identity of the pager read last (for the window that the read opens).
    virtual std::optional<CodeplugIdentity> LastReadIdentity() const = 0;
    // Write Pager of one window's document, whose settings its pages have just given back;
    // windowIdentity is where that codeplug came from. Shows its own failure messages.
    virtual int Write(ProgressWindow& progress, Codeplug& source,
                      const std::optional<CodeplugIdentity>& windowIdentity) = 0;
    // A key was typed into a codeplug's programming password (the password dialog's prompt
    // says so until a write succeeds).
    virtual void MarkPasswordEdited() {}
    // The last procedure already showed the message of this failure code.
    virtual bool FailureShown(int /*code*/) const { return false; }
    // The user guide writer's guide exchange, with its progress (0..100). Shows its own failure
    // messages. A link that cannot write guides has nothing to work on.
    virtual int WriteGuide(const GuideBytes& /*guide*/,
                           const std::function<void(int)>& /*progress*/) {
        return kErrNothingToWorkOn;
    }
};

}  // namespace q5
