#pragma once

// The two menu switches that reserve a folder, a profile and codes: OTA programming on the
// Password / OTA page and the self-programming menu on the Features page. Each acts at its
// click: the window hands the new value to the other pages at once (and a ProfileCount the
// switch reset to the Profile option page first), and those pages reserve or free their folder,
// profile and codes when they next show or give their values. A page taken after the switch
// would see no change and reserve nothing, so the switches are played as in a freshly opened
// window: every page they reach taken and shown, the clicks with their hand-over, the switched
// pages stored as leaving them does, then every one of those pages given back.

#include <optional>

#include "pages/driver/edit_entry.h"
#include "pages/profile_option/profile_option_rules.h"

namespace q5 {
struct WorkingSettings;
}

namespace q5::page_driver {

inline constexpr std::string_view kOtaProgrammingName = "cpfFma_Rf_Programming_Disabled";
inline constexpr std::string_view kSelfProgrammingName = "cpfUif_Self_Prgm_Option";

// ota and selfProgramming may be null (no edit of that switch). False ends the run. After a
// click, profileOption holds the Profile option page as the switch left it: the count it keeps
// is not always the one a page taken afresh reads back from the bitmap it gave, so the page's
// own edits go to this one, and it is not given again.
// codeShownAfter: the Code page is shown after the switches (it has edits of its own), so the
// page no longer counts OTA programming as switched since it was last shown.
bool EnterSwitches(Entry& in, WorkingSettings& s, const SettingEdit* ota,
                   const SettingEdit* selfProgramming, bool codeShownAfter,
                   std::optional<ProfileOptionRules>& profileOption);

}  // namespace q5::page_driver
