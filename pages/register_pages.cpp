#include "pages/register_pages.h"

#include <memory>

#include "pages/alert/frame_alert.h"
#include "pages/features/frame_feature.h"
#include "pages/general/frame_general.h"
#include "pages/password/frame_pwd.h"
#include "shell/setting_page.h"

namespace q5 {

void RegisterSettingPages(PageRegistry& registry) {
    registry.Register(PageKind::General, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameGeneral>(host, parent);
    });
    registry.Register(PageKind::Alert, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameAlert>(host, parent);
    });
    registry.Register(PageKind::Password, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFramePwd>(host, parent);
    });
    registry.Register(PageKind::Features, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameFeature>(host, parent);
    });
}

}  // namespace q5
