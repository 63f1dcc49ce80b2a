#pragma once

#include "texts/message_box_presenter.h"

namespace q5 {

// Shows the box as an application-modal QMessageBox over the active window.
class WidgetMessageBoxPresenter final : public MessageBoxPresenter {
  public:
    int Show(const MessageBoxRequest& request) override;
};

}  // namespace q5
