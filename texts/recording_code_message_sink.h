#pragma once

#include <deque>
#include <string>
#include <vector>

#include "model/code_message_sink.h"

namespace q5 {

// Test double for code messages: remembers each code and style and answers as told. Queued
// answers come first; then the preset answer, or with none OK for plain messages, Yes for
// questions, Retry for retry questions and Discard for the save question.
class RecordingCodeMessageSink final : public CodeMessageSink {
  public:
    struct Shown {
        int code;
        MessageStyle style;
        bool operator==(const Shown&) const = default;
    };

    int ShowCodeMessageWithReason(int code, MessageStyle style,
                                  const std::string& reason) override {
        reasons.push_back(reason);
        return Answer(code, style);
    }
    int ShowCodeMessage(int code, MessageStyle style) override {
        reasons.emplace_back();
        return Answer(code, style);
    }

    std::vector<Shown> shown;
    std::vector<std::string> reasons;  // one per message, empty when none was given
    std::deque<int> queuedAnswers;
    int presetAnswer = 0;

  private:
    int Answer(int code, MessageStyle style) {
        shown.push_back({code, style});
        if (!queuedAnswers.empty()) {
            const int answer = queuedAnswers.front();
            queuedAnswers.pop_front();
            return answer;
        }
        if (presetAnswer != 0) return presetAnswer;
        if (style == MessageStyle::Question) return kButtonYes;
        if (style == MessageStyle::Retry) return kButtonRetry;
        if (style == MessageStyle::SaveQuestion) return kButtonNo;  // discard
        return kButtonOk;
    }
};

}  // namespace q5
