#pragma once

// One NAME=VALUE edit of a setting, named as `dump` names it, and the forms its value can take.

#include <optional>
#include <string>
#include <string_view>

namespace q5 {

struct SettingEdit {
    std::string name;  // the dump key
    int index = -1;    // the entry of a list, -1 for a plain setting
    std::string value;

    // "NAME" or "NAME[i]", as the user wrote it.
    std::string Label() const;
};

// Parses "NAME=VALUE" or "NAME[i]=VALUE". False, with a reason, when it has neither form.
bool ParseSettingEdit(std::string_view argument, SettingEdit& edit, std::string& reason);

// A dump text back to pager bytes: each code point is one byte, so code points above 255 have
// no byte. nullopt for those and for text that is not UTF-8.
std::optional<std::string> DumpTextToBytes(std::string_view text);

// A whole decimal number without sign or blanks, in [low, high].
std::optional<long> WholeNumber(std::string_view text, long low, long high);

}  // namespace q5
