#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Read-message passwords are sequences of the pager's arrow keys, two bits per key:
// 0 "L", 1 "R", 2 "U", 3 "D". In a password of n keys the first key sits in the highest pair.
namespace q5 {

inline constexpr int kSuperPasswordKeys = 12;
inline constexpr int kOwnerPasswordMinKeys = 2;
inline constexpr int kOwnerPasswordMaxKeys = 9;

// The n key letters of a packed value.
std::string UnpackPasswordKeys(std::uint32_t packed, int keyCount);

// The packed value of key letters; a character that is not a key letter counts as "L".
std::uint32_t PackPasswordKeys(std::string_view keys);

}  // namespace q5
