#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace q5::sim {

inline constexpr std::size_t kPasswordLength = 10;
using PasswordBytes = std::array<std::uint8_t, kPasswordLength>;

// True when text is a password a pager can hold: at most ten letters, digits or blanks.
bool IsValidPagerPassword(std::string_view text);

// The ten bytes a pager protected by text expects on the line: the text in upper case, padded
// with blanks to ten characters and passed through the program's scrambler.
PasswordBytes ExpectedPasswordBytes(std::string_view text);

}  // namespace q5::sim
