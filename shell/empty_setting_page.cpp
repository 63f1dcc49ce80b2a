/*
 * Builds the placeholder's empty widget and names it after its page kind number, for example
 * "EmptyPage3".
 */
#include "shell/empty_setting_page.h"

namespace q5 {

EmptySettingPage::EmptySettingPage(PageKind kind, QWidget* parent)
    : kind_(kind), widget_(std::make_unique<QWidget>(parent)) {
    widget_->setObjectName(QStringLiteral("EmptyPage%1").arg(static_cast<int>(kind)));
}

}  // namespace q5
