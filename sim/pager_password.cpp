/*
 * Validates a pager password and derives its expected line bytes by upper-casing, padding with
 * blanks to ten and scrambling. For example, "ab1" becomes "AB1" plus seven blanks before it is
 * scrambled.
 */
#include "sim/pager_password.h"

#include <cctype>
#include <string>

#include "model/password_scrambler.h"

namespace q5::sim {
namespace {

// The one step the pager shares with the program: the substitution scrambler, whose alphabet
// the pager's firmware must know.
PasswordBytes Scramble(const PasswordBytes& padded) {
    const std::string scrambled = ScramblePassword(std::string(padded.begin(), padded.end()));
    PasswordBytes bytes{};
    // At most ten scrambled bytes are copied. If the scrambler returns fewer, the remaining bytes
    // stay zero from the value-initialised array.
    for (std::size_t i = 0; i < bytes.size() && i < scrambled.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(scrambled[i]);
    return bytes;
}

}  // namespace

bool IsValidPagerPassword(std::string_view text) {
    if (text.size() > kPasswordLength) return false;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != ' ') return false;
        // isalnum may accept bytes above 0x7F under some locales, so this rejects them whatever
        // the locale.
        if (u >= 0x80) return false;
    }
    return true;
}

PasswordBytes ExpectedPasswordBytes(std::string_view text) {
    PasswordBytes padded;
    padded.fill(' ');
    for (std::size_t i = 0; i < text.size() && i < kPasswordLength; ++i)
        padded[i] = static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(text[i])));
    return Scramble(padded);
}

}  // namespace q5::sim
