#pragma once

#include <optional>
#include <string>

#include "model/code_message_sink.h"

namespace q5 {

// What a link procedure needs from the program that runs it. The desktop program, the command
// line and the tests each provide their own host.
class LinkHost {
  public:
    virtual ~LinkHost() = default;

    // Lets pending window events run; called once per protocol step and per transfer attempt.
    virtual void ProcessEvents() = 0;

    // The running block transfer reached percent (0..100) of its block.
    virtual void ReportProgress(int percent) = 0;

    // The pager wants its programming password. passwordEdited selects the prompt that says the
    // codeplug's own password was changed in this run. Returns the text entered (at most ten
    // letters, digits or blanks; others are dropped) or nothing when the user cancelled.
    virtual std::optional<std::string> AskPagerPassword(bool passwordEdited) = 0;

    // Where status codes are shown to the user.
    virtual CodeMessageSink& Messages() = 0;

    // The decimal separator of the user's locale, for the frequency texts of a write.
    virtual char DecimalSeparator() const { return '.'; }

    // A procedure starts (the main window is disabled) or has ended (enabled again).
    virtual void SetProcedureRunning(bool /*running*/) {}
};

}  // namespace q5
