#pragma once

#include <string>

#include "model/code_message_sink.h"

namespace q5::cli {

// The text of a status code from the English message file beside the program.
std::string MessageText(int code);

// Prints "error <code>: <message>" on stderr for the first failure reported and remembers it.
class StderrMessageSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int code, MessageStyle style) override;
    int FirstCode() const { return firstCode_; }
    bool Reported() const { return reported_; }

  private:
    bool reported_ = false;
    int firstCode_ = 0;
};

// Prints the failure line for a code that no sink reported yet.
void ReportError(int code, const std::string& detail = {});

// The failure text of a link verb on port device. Where the desktop's text speaks of the Com
// Port dialog, it names the device and what the system says about it instead; openFailureReason
// is the link's account of a port that would not open.
std::string LinkFailureText(int code, const std::string& device,
                            const std::string& openFailureReason);

// "error -103: cannot save PATH: REASON".
void ReportSaveFailure(const std::string& path, const std::string& reason);

}  // namespace q5::cli
