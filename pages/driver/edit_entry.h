#pragma once

// What entering one run of edits carries from page to page: the first usage error or refused
// check, and the forms a value must have for its control.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/character_sets.h"
#include "pages/driver/page_driver.h"
#include "pages/driver/setting_edit.h"

namespace q5::page_driver {

inline std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

// The edits of one run: the first usage error or refused check ends it. Each value form gives
// nullopt after it has recorded why a value is not in that form.
class Entry {
  public:
    bool Ok() const { return result_.kind == EditResult::Kind::Ok; }
    EditResult& Result() { return result_; }

    bool Usage(const SettingEdit& e, const std::string& reason) {
        if (Ok()) {
            result_.kind = EditResult::Kind::Usage;
            result_.setting = e.Label();
            result_.reason = reason;
        }
        return false;
    }
    // 1 goes on; any other code ends the run with it.
    bool Check(int code) {
        if (code == 1) return true;
        if (Ok()) {
            result_.kind = EditResult::Kind::Refused;
            result_.code = code;
        }
        return false;
    }

    std::optional<int> Number(const SettingEdit& e, int low, int high) {
        const std::optional<long> v = WholeNumber(e.value, low, high);
        if (!v) {
            Usage(e, "'" + e.value + "' is not from " + std::to_string(low) + " to " +
                         std::to_string(high));
            return std::nullopt;
        }
        return static_cast<int>(*v);
    }
    // A list position or a box (two items).
    std::optional<int> Choice(const SettingEdit& e, int items) { return Number(e, 0, items - 1); }

    std::optional<std::string> Bytes(const SettingEdit& e, std::size_t maxLength) {
        const std::optional<std::string> bytes = DumpTextToBytes(e.value);
        if (!bytes) {
            Usage(e, "the text has a character outside the pager's 256");
            return std::nullopt;
        }
        if (bytes->size() > maxLength) {
            Usage(e, "the text is longer than " + std::to_string(maxLength) + " characters");
            return std::nullopt;
        }
        return bytes;
    }
    // Text typed into a page edit: the pager bytes in the page's character set.
    std::optional<std::u16string> PageText(const SettingEdit& e, std::size_t maxLength,
                                           int characterSet) {
        const std::optional<std::string> bytes = Bytes(e, maxLength);
        if (!bytes) return std::nullopt;
        return PagerTextToPage(*bytes, characterSet);
    }
    // Text of an edit that takes only the allowed characters.
    std::optional<std::string> Keys(const SettingEdit& e, std::size_t maxLength,
                                    std::string_view allowed) {
        std::optional<std::string> text = Bytes(e, maxLength);
        if (!text) return std::nullopt;
        for (char c : *text)
            if (allowed.find(c) == std::string_view::npos) {
                Usage(e, "'" + e.value + "' holds a character the edit does not take");
                return std::nullopt;
            }
        return text;
    }
    // The frequency edit's mask: up to three digits, a point, up to four digits.
    std::optional<std::string> Frequency(const SettingEdit& e) {
        const std::string& v = e.value;
        const std::size_t point = v.find('.');
        const std::string whole = v.substr(0, point);
        const std::string fraction = point == std::string::npos ? "" : v.substr(point + 1);
        const auto digits = [](const std::string& t) {
            return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (whole.empty() || whole.size() > 3 || fraction.size() > 4 || !digits(whole) ||
            !digits(fraction)) {
            Usage(e, "'" + v + "' is not a frequency of the form 999.9999");
            return std::nullopt;
        }
        return v;
    }
    // A short list of numbers as dump prints it ("[0,1]"), brackets optional.
    std::optional<std::vector<int>> Numbers(const SettingEdit& e, std::size_t count, int low,
                                            int high) {
        std::string_view v = e.value;
        if (v.size() >= 2 && v.front() == '[' && v.back() == ']') v = v.substr(1, v.size() - 2);
        std::vector<int> out;
        while (out.size() < count) {
            const std::size_t comma = v.find(',');
            const std::optional<long> n = WholeNumber(v.substr(0, comma), low, high);
            if (!n) break;
            out.push_back(static_cast<int>(*n));
            if (comma == std::string_view::npos) {
                v = {};
                break;
            }
            v = v.substr(comma + 1);
        }
        if (out.size() != count || !v.empty()) {
            Usage(e, "'" + e.value + "' is not a list of " + std::to_string(count) +
                         " numbers from " + std::to_string(low) + " to " + std::to_string(high));
            return std::nullopt;
        }
        return out;
    }
    // The list position that shows a stored value: the page's own Shown() of that value. A
    // value no item shows is not in the control's form.
    template <typename Rules, typename Values>
    std::optional<int> PositionOfValue(const Rules& rules, int Values::*member,
                                       const SettingEdit& e) {
        const std::optional<long> value = WholeNumber(e.value, 0, 65535);
        int position = -1;
        if (value) {
            Values probe = rules.Values();
            probe.*member = static_cast<int>(*value);
            Rules shown = rules;
            shown.SetValues(probe);
            position = shown.Shown().*member;
        }
        if (position < 0) {
            Usage(e, "'" + e.value + "' is not a value the list offers");
            return std::nullopt;
        }
        return position;
    }

  private:
    EditResult result_;
};

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kAlphanumeric =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kDirectionKeys = "LRUDlrud";
inline constexpr std::string_view kTypeLetters = "XTNA";

inline std::string Latin1(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c <= 0xFF ? static_cast<char>(c) : '?';
    return out;
}

using Edits = std::vector<const SettingEdit*>;

}  // namespace q5::page_driver
