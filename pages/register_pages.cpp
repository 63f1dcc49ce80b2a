#include "pages/register_pages.h"

#include <memory>

#include "pages/canned/frame_canned_msg.h"
#include "pages/general/frame_general.h"
#include "pages/gsm/frame_gsm.h"
#include "shell/setting_page.h"

namespace q5 {

void RegisterSettingPages(PageRegistry& registry) {
    registry.Register(PageKind::General, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameGeneral>(host, parent);
    });
    registry.Register(PageKind::CannedMessage, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameCannedMsg>(host, parent);
    });
    registry.Register(PageKind::Gsm, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameGsm>(host, parent);
    });
}

}  // namespace q5
