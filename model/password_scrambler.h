#pragma once

#include <string>
#include <string_view>

// The substitution scrambler for programming passwords: the pager receives its password, and
// the codeplug stores cpbDlc_Password, only in this scrambled form.
namespace q5 {

inline constexpr std::size_t kPasswordLength = 10;

// The alphabet the pager's firmware scrambles with. It is a key shared with the firmware, so the
// program's settings may replace it; this is the value it starts with.
inline constexpr std::string_view kDefaultScrambleAlphabet =
    "Q7MC X2JTA9FKR4WDH0NZ5BUG1PL8EY3SI6VO";

// True when text is a permutation of the blank, the ten digits and the 26 upper-case letters.
bool IsScrambleAlphabet(std::string_view text);

// Replaces the alphabet in use when text is a valid one; returns whether it did.
bool SetScrambleAlphabet(std::string_view text);

// The alphabet in use.
std::string ScrambleAlphabet();

// Appends blanks up to length characters (longer texts are kept as they are).
std::string PadPassword(std::string_view text, std::size_t length = kPasswordLength);

// Each character is replaced by the one i + 1 places further along the scramble alphabet
// (i its 0-based position); the output is as long as the input.
std::string ScramblePassword(std::string_view text);

// The inverse of ScramblePassword for texts of letters, digits and blanks.
std::string UnscramblePassword(std::string_view bytes);

}  // namespace q5
