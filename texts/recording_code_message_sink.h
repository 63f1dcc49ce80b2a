#pragma once

#include <deque>
#include <vector>

#include "model/code_message_sink.h"

namespace q5 {

// Test double for code messages: remembers each code and style and answers as told. Queued
// answers come first; then the preset answer, or with none OK for plain messages, Yes for
// questions and Retry for retry questions.
class RecordingCodeMessageSink final : public CodeMessageSink {
  public:
    struct Shown {
        int code;
        MessageStyle style;
        bool operator==(const Shown&) const = default;
    };

    int ShowCodeMessage(int code, MessageStyle style) override {
        shown.push_back({code, style});
        if (!queuedAnswers.empty()) {
            const int answer = queuedAnswers.front();
            queuedAnswers.pop_front();
            return answer;
        }
        if (presetAnswer != 0) return presetAnswer;
        if (style == MessageStyle::Question) return kButtonYes;
        if (style == MessageStyle::Retry) return kButtonRetry;
        return kButtonOk;
    }

    std::vector<Shown> shown;
    std::deque<int> queuedAnswers;
    int presetAnswer = 0;
};

}  // namespace q5
