#include "pages/register_pages.h"

#include <memory>

#include "pages/folder/frame_folder.h"
#include "pages/general/frame_general.h"
#include "pages/profile/frame_profile.h"
#include "pages/profile_option/frame_profile_enable.h"
#include "shell/setting_page.h"

namespace q5 {

void RegisterSettingPages(PageRegistry& registry) {
    registry.Register(PageKind::General, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameGeneral>(host, parent);
    });
    registry.Register(PageKind::Folder, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameFolder>(host, parent);
    });
    registry.Register(PageKind::Profile, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameProfile>(host, parent);
    });
    registry.Register(PageKind::ProfileOption, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameProfileEnable>(host, parent);
    });
}

}  // namespace q5
