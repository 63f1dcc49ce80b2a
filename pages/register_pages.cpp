/*
 * Fills a PageRegistry with one factory for each settings page, pairing a PageKind with a lambda
 * that, given a CodeplugPageHost and a parent QWidget, builds a new page of the matching frame
 * class and returns it in a std::unique_ptr. The lambdas capture nothing, so everything a page
 * receives comes from the arguments of the call. Each call builds a separate page object, and
 * whoever receives the unique_ptr owns it.
 */
#include "pages/register_pages.h"

#include <memory>

#include "pages/alert/frame_alert.h"
#include "pages/canned/frame_canned_msg.h"
#include "pages/code/frame_ric.h"
#include "pages/code/frame_ric_enable.h"
#include "pages/features/frame_feature.h"
#include "pages/folder/frame_folder.h"
#include "pages/general/frame_general.h"
#include "pages/gsm/frame_gsm.h"
#include "pages/password/frame_pwd.h"
#include "pages/profile/frame_profile.h"
#include "pages/profile_option/frame_profile_enable.h"
#include "pages/rapid/frame_rapid.h"
#include "shell/setting_page.h"

namespace q5 {

// Twelve kinds are registered here, one Register call each. A PageKind left out of this list gets
// no factory from this function. Adding a page means one include above plus one call here.
void RegisterSettingPages(PageRegistry& registry) {
    registry.Register(PageKind::General, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameGeneral>(host, parent);
    });
    registry.Register(PageKind::Code, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameRic>(host, parent);
    });
    registry.Register(PageKind::CodeOption, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameRicEnable>(host, parent);
    });
    registry.Register(PageKind::RapidCall, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameRapid>(host, parent);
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
    registry.Register(PageKind::Folder, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameFolder>(host, parent);
    });
    registry.Register(PageKind::Profile, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameProfile>(host, parent);
    });
    registry.Register(PageKind::ProfileOption, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameProfileEnable>(host, parent);
    });
    registry.Register(PageKind::CannedMessage, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameCannedMsg>(host, parent);
    });
    registry.Register(PageKind::Gsm, [](CodeplugPageHost& host, QWidget* parent) {
        return std::make_unique<TFrameGsm>(host, parent);
    });
}

}  // namespace q5
