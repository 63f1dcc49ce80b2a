#pragma once

#include <optional>
#include <string>

#include "link/link_host.h"

namespace q5::cli {

// Collects the status codes a link procedure shows, so that the command can print one line for
// the code it ends with.
class RecordingMessageSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int code, MessageStyle style) override;
    int LastCode() const { return lastCode_; }

  private:
    int lastCode_ = 0;
};

// The command line's host for the link procedures: a progress bar on stderr when that is a
// terminal, the pager password from the command line or asked on the terminal without echo.
class TerminalLinkHost final : public LinkHost {
  public:
    TerminalLinkHost(std::string action, std::optional<std::string> password);
    ~TerminalLinkHost() override;

    void ProcessEvents() override;
    void ReportProgress(int percent) override;
    std::optional<std::string> AskPagerPassword(bool passwordEdited) override;
    CodeMessageSink& Messages() override { return messages_; }
    void SetProcedureRunning(bool running) override;

  private:
    void EndProgressLine();

    std::string action_;
    std::optional<std::string> password_;
    RecordingMessageSink messages_;
    bool progressShown_ = false;
    bool terminal_ = false;
};

// Reads a line from the controlling terminal with echo off; nothing when there is no terminal
// or the input ended.
std::optional<std::string> ReadSecretFromTerminal(const char* prompt);

}  // namespace q5::cli
