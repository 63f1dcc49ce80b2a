/*
 * Both entry points reach ShowCodeMessageWithReason, which loads msg.l anew, builds the box and
 * appends any reason after a blank line. It returns the presenter's answer, or 0 when loading or
 * deciding fails.
 */
#include "texts/code_message_service.h"

#include "texts/code_message_decision.h"
#include "texts/lang_pack.h"
#include "texts/message_box_presenter.h"

namespace q5 {

int CodeMessageService::ShowCodeMessage(int code, MessageStyle style) {
    return ShowCodeMessageWithReason(code, style, std::string());
}

int CodeMessageService::ShowCodeMessageWithReason(int code, MessageStyle style,
                                                  const std::string& reason) {
    if (!langPack_.LoadPage(QStringLiteral("msg.l"))) return 0;
    auto request = DecideCodeMessage(code, style, [this](int n) { return langPack_.Text(n); });
    if (!request) return 0;
    if (!reason.empty()) request->text += QStringLiteral("\n\n") + QString::fromStdString(reason);
    return presenter_.Show(*request);
}

}  // namespace q5
