#pragma once

#include <set>

#include "model/code_message_sink.h"

namespace q5 {

// Passes messages on, but each error code only once until Reset: a failed exchange reports its
// code, and the procedure around it reports the same failure again; the user needs one box.
class ErrorOnceSink final : public CodeMessageSink {
  public:
    explicit ErrorOnceSink(CodeMessageSink& shown) : shown_(shown) {}

    void Reset() { errors_.clear(); }
    bool Shown(int code) const { return errors_.count(code) != 0; }

    int ShowCodeMessage(int code, MessageStyle style) override {
        return Repeated(code, style) ? kButtonOk : shown_.ShowCodeMessage(code, style);
    }
    int ShowCodeMessageWithReason(int code, MessageStyle style,
                                  const std::string& reason) override {
        return Repeated(code, style) ? kButtonOk
                                     : shown_.ShowCodeMessageWithReason(code, style, reason);
    }

  private:
    // An error whose code was shown already; the first time, it is noted.
    bool Repeated(int code, MessageStyle style) {
        return style == MessageStyle::Error && !errors_.insert(code).second;
    }

    CodeMessageSink& shown_;
    std::set<int> errors_;
};

}  // namespace q5
