/*
 * Implements the command line's side of a link procedure. The message sink answers dialogs without
 * input, the host draws a progress bar on stderr and supplies the pager password, and
 * ReadSecretFromTerminal reads that password from the terminal. progressShown_ is set by each bar
 * drawn and cleared by EndProgressLine. That runs before a password prompt, when the procedure
 * stops and in the destructor, so later output starts on a fresh line.
 */
#include "cli/terminal_link_host.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

namespace q5::cli {

// Questions and retries are answered No, so a procedure never waits for a reply. Only Error codes
// are kept, each replacing the last; every other style gets OK.
int RecordingMessageSink::ShowCodeMessage(int code, MessageStyle style) {
    if (style == MessageStyle::Question || style == MessageStyle::Retry) return kButtonNo;
    if (style == MessageStyle::Error) lastCode_ = code;
    return kButtonOk;
}

TerminalLinkHost::TerminalLinkHost(std::string action, std::optional<std::string> password)
    : action_(std::move(action)),
      password_(std::move(password)),
      terminal_(isatty(STDERR_FILENO)) {}

TerminalLinkHost::~TerminalLinkHost() {
    EndProgressLine();
}

void TerminalLinkHost::ProcessEvents() {
    QCoreApplication::processEvents();
}

void TerminalLinkHost::ReportProgress(int percent) {
    // No bar is drawn when stderr is not a terminal, so redirected logs are not filled with
    // \r-rewritten lines.
    if (!terminal_) return;
    constexpr int kWidth = 40;
    const int clamped = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    // The bar is redrawn on the same line through \r. For 55 %, filled = 55 * 40 / 100 = 22, so 22
    // characters come from the 40-character run and 18 blanks follow.
    const int filled = clamped * kWidth / 100;
    std::fprintf(stderr, "\r%s [%.*s%*s] %3d %%", action_.c_str(), filled,
                 "########################################", kWidth - filled, "", clamped);
    std::fflush(stderr);
    progressShown_ = true;
}

void TerminalLinkHost::EndProgressLine() {
    if (!progressShown_) return;
    std::fputc('\n', stderr);
    progressShown_ = false;
}

void TerminalLinkHost::SetProcedureRunning(bool running) {
    if (!running) EndProgressLine();
}

std::optional<std::string> TerminalLinkHost::AskPagerPassword(bool passwordEdited) {
    // A password given on the command line is returned on every request, without prompting.
    if (password_) return password_;
    EndProgressLine();
    return ReadSecretFromTerminal(passwordEdited
                                      ? "The codeplug's password was changed; pager password: "
                                      : "The pager is password protected; password: ");
}

std::optional<std::string> ReadSecretFromTerminal(const char* prompt) {
    // The controlling terminal is opened rather than stdin, so the prompt still works when stdin
    // is redirected.
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    termios saved{};
    const bool isTerminal = tcgetattr(fd, &saved) == 0;
    if (isTerminal) {
        termios quiet = saved;
        // Echo is turned off while ECHONL keeps the newline after Enter, so following output
        // starts on a new line.
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        quiet.c_lflag |= ECHONL;
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    (void)!write(fd, prompt, std::char_traits<char>::length(prompt));
    std::string text;
    bool ended = false;
    char c = 0;
    for (;;) {
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) {
            // At end of input or on a read error, nothing is returned only when no character was
            // read. A partial line is kept, and a bare Enter gives an empty string.
            ended = text.empty();
            break;
        }
        if (c == '\n' || c == '\r') break;
        text.push_back(c);
    }
    // The saved terminal modes are restored on every path before the descriptor is closed.
    if (isTerminal) tcsetattr(fd, TCSAFLUSH, &saved);
    close(fd);
    if (ended) return std::nullopt;
    return text;
}

}  // namespace q5::cli
