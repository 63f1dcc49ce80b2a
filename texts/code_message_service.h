#pragma once

#include "model/code_message_sink.h"

namespace q5 {

class MessageBoxPresenter;
class qelLangPack;

// Shows a status code's message from the current language's message file. The file is read anew
// on every call; when it cannot be read nothing is shown and the failed load's result (0) is
// returned.
class CodeMessageService final : public CodeMessageSink {
  public:
    CodeMessageService(qelLangPack& langPack, MessageBoxPresenter& presenter)
        : langPack_(langPack), presenter_(presenter) {}

    int ShowCodeMessage(int code, MessageStyle style) override;
    int ShowCodeMessageWithReason(int code, MessageStyle style, const std::string& reason) override;

  private:
    qelLangPack& langPack_;
    MessageBoxPresenter& presenter_;
};

}  // namespace q5
