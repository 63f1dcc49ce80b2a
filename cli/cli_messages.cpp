#include "cli_messages.h"

#include <cstdio>
#include <map>

namespace q5::cli {

std::string MessageText(int code) {
    static const std::map<int, const char*> kTexts = {
        {-4, "The pager's model does not match this codeplug."},
        {-15,
         "The file is not a valid codeplug, or its pager type differs from the codeplugs "
         "already open."},
        {-48, "The codeplug's country code is not supported."},
        {-72, "The codeplug was made by a newer program version than this one supports."},
        {-76, "The codeplug's prompt language (country code) is not supported."},
        {-80, "The codeplug was made by a program version older than this one supports."},
    };
    const auto it = kTexts.find(code);
    return it != kTexts.end() ? it->second : "Operation failed.";
}

int StderrMessageSink::ShowCodeMessage(int code, MessageStyle style) {
    if (style == MessageStyle::Question || style == MessageStyle::Retry) return kButtonNo;
    if (style == MessageStyle::Error && !reported_) {
        reported_ = true;
        firstCode_ = code;
        ReportError(code);
    }
    return kButtonOk;
}

void ReportError(int code, const std::string& detail) {
    const std::string text = detail.empty() ? MessageText(code) : detail;
    std::fprintf(stderr, "error %d: %s\n", code, text.c_str());
}

}  // namespace q5::cli
