/*
 * Turns status codes into English text and prints failures on stderr for the command-line program.
 * MessageText looks first in the English message file through qelLangPack and falls back to a
 * built-in table, then to "Operation failed." for a code in neither. StderrMessageSink answers
 * questions and retries with No, prints only the first Error it is given and keeps that code for
 * the caller. ReportError, LinkFailureText and ReportSaveFailure all build their lines on
 * MessageText or on a detail text that replaces it.
 */
#include "cli/cli_messages.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include "model/status_codes.h"
#include "texts/code_message_decision.h"
#include "texts/lang_pack.h"

namespace q5::cli {

namespace {

// Used only where the message file beside the program is missing or has no text for the code.
std::string BuiltInMessageText(int code) {
    // Keyed by status code; 0 and -1 share one text, and a code missing here gets "Operation
    // failed." from the lookup below.
    static const std::map<int, const char*> kTexts = {
        {-4, "The pager's model does not match this codeplug."},
        {-15,
         "The file is not a valid codeplug, or its pager type differs from the codeplugs "
         "already open."},
        {0, "The pager did not answer."},
        {-1, "The pager did not answer."},
        {-2, "The pager refused the password."},
        {-5, "The pager did not answer or did not give the go-ahead."},
        {-7, "The pager is busy."},
        {-8, "The pager refuses to be read."},
        {-9, "The pager refuses to be programmed."},
        {-11, "A block could not be transferred: a checksum or acknowledgement was wrong."},
        {-18, "The pager refused the codeplug's data or its production flags differ."},
        {-19, "A frequency cannot be synthesized."},
        {-48, "The codeplug's country code is not supported."},
        {-56, "The codeplug read from the pager has a wrong checksum."},
        {-68, "The selected port is not the pager's USB port."},
        {-69, "The port cannot be opened."},
        {-70, "The port was already open."},
        {-74, "Cancelled."},
        {-78, "The pager's identification differs from the codeplug."},
        {-72, "The codeplug was made by a newer program version than this one supports."},
        {-76, "The codeplug's prompt language (country code) is not supported."},
        {-80,
         "The codeplug was made by a program version older than this one supports, or the "
         "pager's firmware is not supported."},
    };
    const auto it = kTexts.find(code);
    return it != kTexts.end() ? it->second : "Operation failed.";
}

}  // namespace

std::string MessageText(int code) {
    // A new pack is made and msg.l read again on every call; a line that is empty after trimming
    // counts as no text and falls through to the built-in table.
    qelLangPack pack;
    pack.SetLanguage(kLanguageEnglish);
    if (pack.LoadPage(QStringLiteral("msg.l"))) {
        const QString text = pack.Text(MessageLineIndex(code)).trimmed();
        if (!text.isEmpty()) return text.toStdString();
    }
    return BuiltInMessageText(code);
}

int StderrMessageSink::ShowCodeMessage(int code, MessageStyle style) {
    // Questions and retries are answered No and never printed, since no user is there to choose.
    if (style == MessageStyle::Question || style == MessageStyle::Retry) return kButtonNo;
    // Only the first Error is printed and recorded in firstCode_; later errors and every other
    // style just get Ok, so FirstCode keeps the earliest failure.
    if (style == MessageStyle::Error && !reported_) {
        reported_ = true;
        firstCode_ = code;
        ReportError(code);
    }
    return kButtonOk;
}

void ReportError(int code, const std::string& detail) {
    // A non-empty detail replaces the looked-up text, but the code is still printed in front of
    // it.
    const std::string text = detail.empty() ? MessageText(code) : detail;
    std::fprintf(stderr, "error %d: %s\n", code, text.c_str());
}

std::string LinkFailureText(int code, const std::string& device,
                            const std::string& openFailureReason) {
    switch (code) {
        case 0:
        case -1:
            return "the pager on " + device +
                   " did not answer, or answered only in part: check that it is switched on and "
                   "connected by its USB cable, and that " +
                   device + " is its port";
        // When the device path does not exist, the system's reason is printed instead of the
        // port-list text; exists may return false without setting an error, and then ENOENT is
        // used so the line still carries a system message.
        case kErrNotPagerPort: {
            std::error_code error;
            if (!std::filesystem::exists(device, error)) {
                if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
                return device + ": " + error.message() +
                       " (no such device; q5qel-cli ports lists the serial ports)";
            }
            return device +
                   " is not the pager's USB port: the port list does not give it the pager's USB "
                   "product id (q5qel-cli ports lists the serial ports and which one is the "
                   "pager's)";
        }
        case kErrPortOpen:
            // The reason from the link is appended after a colon only when it is non-empty.
            return "cannot open " + device +
                   (openFailureReason.empty() ? std::string() : ": " + openFailureReason);
        case kErrPortAlreadyOpen:
            return device + " was already open and has been closed; try again";
        default:
            // Codes without a device-specific text fall back to the message file or the built-in
            // table.
            return MessageText(code);
    }
}

void ReportSaveFailure(const std::string& path, const std::string& reason) {
    // An empty reason still yields a complete line, reading "unknown reason".
    ReportError(kErrFileNotSaved,
                "cannot save " + path + ": " + (reason.empty() ? "unknown reason" : reason));
}

}  // namespace q5::cli
