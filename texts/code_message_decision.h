#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "model/status_codes.h"
#include "texts/message_box_request.h"

namespace q5 {

// Message file lines that serve as box captions rather than messages.
inline constexpr int kCaptionLineError = 63;
inline constexpr int kCaptionLineWarning = 64;
inline constexpr int kCaptionLineInformation = 65;
inline constexpr int kCaptionLineRetry = 74;

// The message file line of a status code: line n - 1 for code -n. Code 0 and positive counts
// (a pager that answered not at all or only in part) share line 0 with code -1.
int MessageLineIndex(int code);

// The box for a code in a style, its texts taken from the message file's lines; nothing for a
// style that is not one of the five.
std::optional<MessageBoxRequest> DecideCodeMessage(int code, MessageStyle style,
                                                   const std::function<QString(int)>& line);

}  // namespace q5
