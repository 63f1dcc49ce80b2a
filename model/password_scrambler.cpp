#include "password_scrambler.h"

#include <array>

namespace q5 {
namespace {

// The program's own scramble alphabet: a permutation of the blank, the ten digits and the 26
// letters, each stored with 16 added to its character code. The pager's firmware uses the same
// table, so it must never change.
constexpr std::array<unsigned char, 37> kScrambleAlphabet = {
    'Q' + 16, '7' + 16, 'M' + 16, 'C' + 16, ' ' + 16, 'X' + 16, '2' + 16, 'J' + 16,
    'T' + 16, 'A' + 16, '9' + 16, 'F' + 16, 'K' + 16, 'R' + 16, '4' + 16, 'W' + 16,
    'D' + 16, 'H' + 16, '0' + 16, 'N' + 16, 'Z' + 16, '5' + 16, 'B' + 16, 'U' + 16,
    'G' + 16, '1' + 16, 'P' + 16, 'L' + 16, '8' + 16, 'E' + 16, 'Y' + 16, '3' + 16,
    'S' + 16, 'I' + 16, '6' + 16, 'V' + 16, 'O' + 16,
};
constexpr int kAlphabetLength = static_cast<int>(kScrambleAlphabet.size());

// Position of a stored alphabet entry, or -1.
int PositionOf(int stored) {
    for (int i = 0; i < kAlphabetLength; ++i)
        if (kScrambleAlphabet[static_cast<std::size_t>(i)] == stored) return i;
    return -1;
}

char FromAlphabet(int position) {
    return static_cast<char>(kScrambleAlphabet[static_cast<std::size_t>(position)] - 16);
}

// Position i of the text, reduced so that every index stays inside the alphabet however long
// the input is.
int Shift(std::size_t i) {
    return static_cast<int>(i % kAlphabetLength);
}

}  // namespace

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
