#include "model/password_scrambler.h"

#include <array>

namespace q5 {
namespace {

constexpr int kAlphabetLength = 37;

// The alphabet in use, each character stored with 16 added to its code (the blank as 0x30, the
// digits as 0x40..0x49, the letters as 0x51..0x6A).
std::array<unsigned char, kAlphabetLength> StoredAlphabet(std::string_view text) {
    std::array<unsigned char, kAlphabetLength> stored{};
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<unsigned char>(text[i] + 16);
    return stored;
}

std::array<unsigned char, kAlphabetLength> alphabetInUse = StoredAlphabet(kDefaultScrambleAlphabet);

// Position of a stored alphabet entry, or -1.
int PositionOf(int stored) {
    for (int i = 0; i < kAlphabetLength; ++i)
        if (alphabetInUse[static_cast<std::size_t>(i)] == stored) return i;
    return -1;
}

char FromAlphabet(int position) {
    return static_cast<char>(alphabetInUse[static_cast<std::size_t>(position)] - 16);
}

// Position i of the text, reduced so that every index stays inside the alphabet however long
// the input is.
int Shift(std::size_t i) {
    return static_cast<int>(i % kAlphabetLength);
}

}  // namespace

bool IsScrambleAlphabet(std::string_view text) {
    if (text.size() != kAlphabetLength) return false;
    std::array<bool, 128> seen{};
    for (char c : text) {
        const bool allowed = c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
        if (!allowed || seen[static_cast<unsigned char>(c)]) return false;
        seen[static_cast<unsigned char>(c)] = true;
    }
    return true;
}

bool SetScrambleAlphabet(std::string_view text) {
    if (!IsScrambleAlphabet(text)) return false;
    alphabetInUse = StoredAlphabet(text);
    return true;
}

std::string ScrambleAlphabet() {
    std::string text;
    for (unsigned char stored : alphabetInUse) text += static_cast<char>(stored - 16);
    return text;
}

std::string PadPassword(std::string_view text, std::size_t length) {
    std::string padded(text);
    if (padded.size() < length) padded.append(length - padded.size(), ' ');
    return padded;
}

std::string ScramblePassword(std::string_view text) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int p = PositionOf(static_cast<unsigned char>(text[i]) + 16);
        int k = p + Shift(i) + 1;
        if (k > kAlphabetLength - 1) k -= kAlphabetLength;
        out[i] = FromAlphabet(k);
    }
    return out;
}

std::string UnscramblePassword(std::string_view bytes) {
    std::string out(bytes.size(), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int p = PositionOf(static_cast<unsigned char>(bytes[i]) + 16);
        const int shift = Shift(i);
        int k = p > shift ? p - shift - 1 : p + kAlphabetLength - shift - 1;
        if (k < 0) k += kAlphabetLength;  // a byte outside the alphabet far into the text
        out[i] = FromAlphabet(k);
    }
    return out;
}

}  // namespace q5
