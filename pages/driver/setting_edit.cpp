/*
 * Parses command-line edits written as NAME=VALUE or NAME[i]=VALUE into a SettingEdit, and turns
 * dump text back into raw bytes. ParseSettingEdit uses WholeNumber for the index, and Label
 * rebuilds the written name from the parsed name and index. On failure ParseSettingEdit returns
 * false and fills reason, while the other two return nullopt.
 */
#include "pages/driver/setting_edit.h"

#include <cctype>

namespace q5 {

std::string SettingEdit::Label() const {
    // A negative index means the edit has no index; name "x" with index 2 gives "x[2]".
    return index < 0 ? name : name + "[" + std::to_string(index) + "]";
}

bool ParseSettingEdit(std::string_view argument, SettingEdit& edit, std::string& reason) {
    const std::size_t equals = argument.find('=');
    // An equals sign at position 0 means an empty name; an empty value, as in "a=", is accepted.
    if (equals == std::string_view::npos || equals == 0) {
        reason = "'" + std::string(argument) + "' is not NAME=VALUE";
        return false;
    }
    std::string_view name = argument.substr(0, equals);
    edit = SettingEdit{};
    edit.value = std::string(argument.substr(equals + 1));
    if (const std::size_t open = name.find('['); open != std::string_view::npos) {
        const std::string_view index = name.substr(open + 1);
        // The bracket must close the name and hold 0 to 100000; "a[3]" gives 3, while "a[]" and
        // "a[3]x" are refused.
        const std::optional<long> number =
            index.size() >= 2 && index.back() == ']'
                ? WholeNumber(index.substr(0, index.size() - 1), 0, 100000)
                : std::nullopt;
        if (open == 0 || !number) {
            reason = "'" + std::string(name) + "' is not NAME or NAME[i]";
            return false;
        }
        edit.index = static_cast<int>(*number);
        name = name.substr(0, open);
    }
    // The name is checked only after the bracketed index is cut off.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            reason = "'" + std::string(name) + "' is not a setting name";
            return false;
        }
    edit.name = std::string(name);
    return true;
}

std::optional<std::string> DumpTextToBytes(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Only ASCII and two-byte sequences for 0x80 to 0xFF are taken, each giving one byte; C3
        // A9 gives (0x03<<6)|0x29 = 0xE9.
        if (b < 0x80) {
            bytes += static_cast<char>(b);
        } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size() &&
                   (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            const unsigned code =
                ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if (code < 0x80 || code > 0xFF) return std::nullopt;
            bytes += static_cast<char>(code);
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<long> WholeNumber(std::string_view text, long low, long high) {
    // Nine digits at most keeps the value inside long before the range check; no sign is allowed,
    // and "007" gives 7.
    if (text.empty() || text.size() > 9) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace q5
