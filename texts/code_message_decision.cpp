/*
 * Turns a status code and a message style into the text, caption, icon and buttons of one message
 * box. Both texts are read through a line lookup the caller supplies.
 */
#include "texts/code_message_decision.h"

namespace q5 {

int MessageLineIndex(int code) {
    if (code >= 0) return 0;
    return static_cast<int>(-static_cast<long long>(code) - 1);
}

std::optional<MessageBoxRequest> DecideCodeMessage(int code, MessageStyle style,
                                                   const std::function<QString(int)>& line) {
    MessageIcon icon;
    MessageButtons buttons;
    int captionLine;
    // Question and SaveQuestion borrow the warning caption. A style outside the switch returns
    // nothing before any line is read.
    switch (style) {
        case MessageStyle::Information:
            icon = MessageIcon::Information;
            buttons = MessageButtons::Ok;
            captionLine = kCaptionLineInformation;
            break;
        case MessageStyle::Warning:
            icon = MessageIcon::Warning;
            buttons = MessageButtons::Ok;
            captionLine = kCaptionLineWarning;
            break;
        case MessageStyle::Error:
            icon = MessageIcon::Error;
            buttons = MessageButtons::Ok;
            captionLine = kCaptionLineError;
            break;
        case MessageStyle::Question:
            icon = MessageIcon::Question;
            buttons = MessageButtons::YesNo;
            captionLine = kCaptionLineWarning;
            break;
        case MessageStyle::SaveQuestion:
            icon = MessageIcon::Question;
            buttons = MessageButtons::SaveDiscardCancel;
            captionLine = kCaptionLineWarning;
            break;
        case MessageStyle::Retry:
            icon = MessageIcon::Question;
            buttons = MessageButtons::RetryCancel;
            captionLine = kCaptionLineRetry;
            break;
        default:
            return std::nullopt;
    }
    return MessageBoxRequest{line(MessageLineIndex(code)), line(captionLine), icon, buttons};
}

}  // namespace q5
