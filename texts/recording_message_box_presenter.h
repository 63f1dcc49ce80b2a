#pragma once

#include <deque>
#include <vector>

#include "model/status_codes.h"
#include "texts/message_box_presenter.h"

namespace q5 {

// Test double: remembers every box and answers as the test told it to. Queued answers are used
// first, in order; after them every box gets the preset answer, or, with none, its first button.
class RecordingMessageBoxPresenter final : public MessageBoxPresenter {
  public:
    int Show(const MessageBoxRequest& request) override {
        shown.push_back(request);
        if (!queuedAnswers.empty()) {
            const int answer = queuedAnswers.front();
            queuedAnswers.pop_front();
            return answer;
        }
        if (presetAnswer != 0) return presetAnswer;
        switch (request.buttons) {
            case MessageButtons::YesNo:
                return kButtonYes;
            case MessageButtons::RetryCancel:
                return kButtonRetry;
            case MessageButtons::SaveDiscardCancel:
                return kButtonNo;  // discard, as a window closed without a question would
            case MessageButtons::Ok:
                break;
        }
        return kButtonOk;
    }

    std::vector<MessageBoxRequest> shown;
    std::deque<int> queuedAnswers;
    int presetAnswer = 0;
};

}  // namespace q5
