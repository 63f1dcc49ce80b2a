#include "pages/register_pages.h"

#include <memory>

#include "pages/general/frame_general.h"
#include "shell/setting_page.h"

namespace q5 {

void RegisterSettingPages(PageRegistry& registry) {
    registry.Register(PageKind::General, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameGeneral>(host, parent);
    });
}

}  // namespace q5
