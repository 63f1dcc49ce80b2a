#pragma once

#include <string>

#include "model/status_codes.h"

namespace q5 {

// Where the model reports a status code to the user. The desktop program shows a message box,
// the command line prints a line, tests record the call.
class CodeMessageSink {
  public:
    virtual ~CodeMessageSink() = default;
    // Returns the button pressed (kButtonOk, kButtonYes, ...).
    virtual int ShowCodeMessage(int code, MessageStyle style) = 0;
    // The code's message followed by the system's reason (a file that could not be written).
    virtual int ShowCodeMessageWithReason(int code, MessageStyle style, const std::string& reason) {
        (void)reason;
        return ShowCodeMessage(code, style);
    }
};

// Swallows every message; for callers that report the returned code themselves.
class SilentMessageSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int, MessageStyle) override { return kButtonOk; }
};

}  // namespace q5
