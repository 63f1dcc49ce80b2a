/*
 * Maps each page kind to its designer tab caption, caption file and help file through a fixed
 * table and a lookup by the kind's numeric value.
 */
#pragma once

#include <array>

#include "shell/setting_page.h"

namespace q5 {

// Each page's designer tab caption, caption file and help file, by page index.
struct PageWindowFiles {
    const char* tabCaption;
    const char* captionFile;
    const char* helpFile;
};

// Rows must stay in PageKind order. Some pages share a caption or help file, such as profile.l or
// general_hlp.l.
inline constexpr std::array<PageWindowFiles, kPageKindCount> kPageWindowFiles = {{
    {"GENERAL", "general.l", "general_hlp.l"},
    {"CODE", "code.l", "code_hlp.l"},
    {"ALERT", "alert.l", "alert_hlp.l"},
    {"PASSWORD / OTA", "ota.l", "ota_hlp.l"},
    {"FEATURES", "feature.l", "feature_hlp.l"},
    {"PROFILE", "profile.l", "profile_hlp.l"},
    {"FOLDER", "folder.l", "folder_hlp.l"},
    {"RAPID CALL", "rapid.l", "rapid_hlp.l"},
    {"PROFILE OPTION", "profile.l", "profile_option_hlp.l"},
    {"RIC Option", "code.l", "code_option_hlp.l"},
    {"Canned Msg Option", "canned.l", "general_hlp.l"},
    {"GSM", "gsm.l", "gsm_hlp.l"},
}};

// Indexes by the kind's integer value, so a kind with value 2 gets the ALERT row.
inline const PageWindowFiles& FilesOf(PageKind kind) {
    return kPageWindowFiles[static_cast<std::size_t>(kind)];
}

}  // namespace q5
