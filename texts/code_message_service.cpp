#include "texts/code_message_service.h"

#include "texts/code_message_decision.h"
#include "texts/lang_pack.h"
#include "texts/message_box_presenter.h"

namespace q5 {

int CodeMessageService::ShowCodeMessage(int code, MessageStyle style) {
    if (!langPack_.LoadPage(QStringLiteral("msg.l"))) return 0;
    const auto request =
        DecideCodeMessage(code, style, [this](int n) { return langPack_.Text(n); });
    if (!request) return 0;
    return presenter_.Show(*request);
}

}  // namespace q5
