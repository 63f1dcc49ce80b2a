#pragma once

// Enters setting edits through the pages' own rules, as if each value had been typed or chosen
// in its control, and has the pages store them with all their checks. No widgets: the CLI and
// tests drive it.

#include <string>
#include <vector>

#include "pages/driver/setting_edit.h"

namespace q5 {

struct WorkingSettings;

struct EditResult {
    enum class Kind { Ok, Usage, Refused };
    Kind kind = Kind::Ok;
    int code = 1;              // Refused: the status code of the check that failed
    std::string setting;       // Usage: the setting at fault ("NAME" or "NAME[i]")
    std::string reason;        // Usage: what is wrong with it
    std::vector<int> notices;  // codes a page reported while its store went on
};

// Groups the edits by page (and by node on the Code and Profile pages), enters each group
// into its page's controls and stores the page, pages and nodes in tree order; then every page
// gives its values back and the Folder page's lead-code check of Save As runs. settings changes
// only when the result is Ok.
EditResult ApplySettingEdits(WorkingSettings& settings, const std::vector<SettingEdit>& edits);

}  // namespace q5
