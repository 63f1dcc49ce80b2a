#pragma once

#include "texts/message_box_request.h"

namespace q5 {

// Shows a message box modally and returns the button pressed (kButtonOk, kButtonYes, ...). The
// desktop program shows a real box; tests record the request and answer for the user.
class MessageBoxPresenter {
  public:
    virtual ~MessageBoxPresenter() = default;
    virtual int Show(const MessageBoxRequest& request) = 0;
};

}  // namespace q5
