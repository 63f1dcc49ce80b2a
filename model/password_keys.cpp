/*
 * Converts arrow-key passwords between their letters and the packed two-bit form.
 */
#include "model/password_keys.h"

namespace q5 {
namespace {
constexpr char kKeyLetters[] = {'L', 'R', 'U', 'D'};
}

std::string UnpackPasswordKeys(std::uint32_t packed, int keyCount) {
    std::string keys;
    for (int i = 1; i <= keyCount; ++i) {
        // With three keys, the first is read from bits 5..4 and the last from bits 1..0; a shift
        // of 32 or more gives "L".
        const int shift = 2 * (keyCount - i);
        keys.push_back(shift < 32 ? kKeyLetters[(packed >> shift) & 3] : 'L');
    }
    return keys;
}

std::uint32_t PackPasswordKeys(std::string_view keys) {
    std::uint32_t packed = 0;
    for (char c : keys) {
        std::uint32_t key = 0;
        for (std::uint32_t k = 0; k < 4; ++k)
            if (kKeyLetters[k] == c) key = k;
        packed = (packed << 2) | key;
    }
    return packed;
}

}  // namespace q5
