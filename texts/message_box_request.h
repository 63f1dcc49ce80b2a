#pragma once

#include <QString>

namespace q5 {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, RetryCancel, SaveDiscardCancel };

// Everything a message box shows; the presenter decides how.
struct MessageBoxRequest {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const MessageBoxRequest&) const = default;
};

}  // namespace q5
