/*
 * Converts code data between the image and CodeSettings: capcode text to and from 24-bit triples,
 * function type and folder bytes, packed encryption bits and per-function alert bits. Decode and
 * encode functions come in pairs that reach the same places through FieldDecoder and FieldEncoder.
 * The alert fields go through one template shared by both directions, so their layout is written
 * down once. ValidateCapcode normalises user text before it is stored, and
 * ClearSelfProgrammingCodes works on settings that are already decoded.
 */
#include "model/code_codec.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/field_index.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

// Each function slot owns two alert bytes, so slot i starts at byte 2i of the alert field.
constexpr std::size_t kFunctionAlertBytes = 2;
// Code c's triple starts at byte 3c of the triple field, so code 2 starts at byte 6.
constexpr std::size_t kCodeTripleBytes = 3;

// Function byte: bits 2..0 type (1 "Tone", 2 "Numeric", 3 "Alpha", else inactive), bits 7..3
// folder.
char TypeLetter(int bits) {
    // Only 1..3 name a type; 0 and 4..7 all give 'X', which TypeBits turns back into 0, so type
    // bits 5 are saved as 0.
    switch (bits) {
        case 1:
            return 'T';
        case 2:
            return 'N';
        case 3:
            return 'A';
        default:
            return 'X';
    }
}
std::uint8_t TypeBits(char letter) {
    switch (letter) {
        case 'T':
            return 1;
        case 'N':
            return 2;
        case 'A':
            return 3;
        default:
            return 0;
    }
}

// Alert byte pair of function slot i at 2960 + 2i: byte 0 bits 2..0 alert mode, bits 7..3
// pattern; byte 1 bit 0 vibration interval, bit 1 escalating, bit 2 fix alert, bit 3 kept,
// bit 4 priority, bits 7..5 paging backlight. Each field keeps the other bits of its byte.
template <class Io, class C>
void TransferFunctionAlerts(Io& io, C& codes) {
    // The same call sequence both reads and writes, because Io decides the direction; bit 3 of the
    // second byte is never passed to Io.
    for (std::size_t i = 0; i < kFunctionCount; ++i) {
        const std::size_t at = kFunctionAlertBytes * i;
        io.Bits(kFieldFunctionAlerts, at, 0, 3, codes.FunctionAlertMode[i]);
        io.Bits(kFieldFunctionAlerts, at, 3, 5, codes.FunctionAlertPattern[i]);
        io.Bit(kFieldFunctionAlerts, at + 1, 0, codes.FunctionVibrationInterval[i]);
        io.Bit(kFieldFunctionAlerts, at + 1, 1, codes.FunctionEscalating[i]);
        io.Bit(kFieldFunctionAlerts, at + 1, 2, codes.FunctionFixAlert[i]);
        io.Bit(kFieldFunctionAlerts, at + 1, 4, codes.FunctionPriority[i]);
        io.Bits(kFieldFunctionAlerts, at + 1, 5, 3, codes.FunctionPagingBacklight[i]);
    }
}

}  // namespace

std::string FormatCapcode(long value) {
    char text[24];
    // Short numbers are zero padded, so 42 gives "0000042"; 24 chars hold any long.
    std::snprintf(text, sizeof text, "%07ld", value);
    return text;
}

int ValidateCapcode(std::string& text) {
    // An empty text is accepted and left empty, meaning no code.
    if (text.empty()) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return kErrCodeNumberRange;
    // Only digits reach here, so strtol sees no sign; a digit string too long for long saturates
    // at LONG_MAX, which is above kCapcodeMax and is rejected.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < static_cast<long>(kCapcodeMin) || value > static_cast<long>(kCapcodeMax))
        return kErrCodeNumberRange;
    // Accepted text is normalised, so "42" becomes "0000042"; rejected text is left as typed.
    text = FormatCapcode(value);
    return 0;
}

void DecodeCodeTriple(std::uint32_t triple, TextSlot<8>& text, std::uint8_t& attribute) {
    text.fill(0);
    // The low three bits are the flags; bits 24 and above of the argument are ignored.
    attribute = static_cast<std::uint8_t>(triple & 0x07);
    // Flags 0 leave the text all zero even when capcode bits are set.
    if (attribute == 0) return;
    // No leading zeros: triple 9876537 has flags 1 and capcode 9876537 >> 3 = 1234567.
    std::snprintf(text.data(), text.size(), "%lu",
                  static_cast<unsigned long>((triple & 0xFFFFFF) >> 3));
}

std::uint32_t EncodeCodeTriple(const TextSlot<8>& text, std::uint8_t attribute) {
    const std::size_t length = strnlen(text.data(), text.size());
    // Empty text encodes as triple 0 whatever the attribute, so a code without a number is stored
    // empty.
    if (length == 0) return 0;
    // The slot always holds a terminating zero within its size, so the number ends there.
    const std::string digits(text.data(), length);
    // strtoul stops at the first non-digit; shifting by three and masking to 24 bits keeps
    // capcodes below 2^21, so "1234567" with flags 1 gives 9876537.
    const unsigned long value = std::strtoul(digits.c_str(), nullptr, 10);
    return static_cast<std::uint32_t>(((value << 3) | (attribute & 0x07)) & 0xFFFFFF);
}

void DecodeFunctionBytes(const FieldDecoder& io, CodeSettings& codes) {
    for (std::size_t i = 0; i < kFunctionCount; ++i) {
        const std::uint8_t b = io.Peek(kFieldFunctionBytes, i);
        // Byte 0x2B has type bits 3 ('A') and folder 5.
        codes.FunctionType[i] = TypeLetter(b & 0x07);
        codes.FunctionFolder[i] = static_cast<std::uint8_t>(b >> 3);
    }
}

void EncodeFunctionBytes(FieldEncoder& io, const CodeSettings& codes) {
    // The folder is masked to five bits so it cannot spill into the type bits; (5 << 3) | 3 gives
    // back 0x2B.
    for (std::size_t i = 0; i < kFunctionCount; ++i)
        io.Poke(kFieldFunctionBytes, i,
                static_cast<std::uint8_t>(((codes.FunctionFolder[i] & 0x1F) << 3) |
                                          TypeBits(codes.FunctionType[i])));
}

void DecodeEncryptionBits(const FieldDecoder& io, CodeSettings& codes) {
    // Function i is bit i % 8 of byte i / 8, so function 10 is bit 2 of byte 1.
    for (std::size_t i = 0; i < kFunctionCount; ++i)
        codes.FunctionEncryption[i] = (io.Peek(kFieldEncryptionBits, i / 8) >> (i % 8)) & 1;
}

void EncodeEncryptionBits(FieldEncoder& io, const CodeSettings& codes) {
    // Each byte is built from zero, so every bit is rewritten from the settings and only bit 0 of
    // each FunctionEncryption value counts.
    for (std::size_t byte = 0; byte < kFunctionCount / 8; ++byte) {
        std::uint8_t value = 0;
        for (std::size_t bit = 0; bit < 8; ++bit)
            if (codes.FunctionEncryption[byte * 8 + bit] & 1)
                value |= static_cast<std::uint8_t>(1u << bit);
        io.Poke(kFieldEncryptionBits, byte, value);
    }
}

void DecodeCodes(const FieldDecoder& io, CodeSettings& codes) {
    for (std::size_t c = 0; c < kCodeCount; ++c) {
        std::uint32_t triple = 0;
        io.Triple(kFieldCodeTriples, kCodeTripleBytes * c, triple);
        DecodeCodeTriple(triple, codes.CodeText[c], codes.CodeAttribute[c]);
    }
    // The two rapid-call codes have fields of their own, each holding one triple at offset 0.
    const int rapid[kRapidCallCodeCount] = {kFieldRapidCallCode1, kFieldRapidCallCode2};
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        std::uint32_t triple = 0;
        io.Triple(rapid[r], 0, triple);
        DecodeCodeTriple(triple, codes.RapidCallCodeText[r], codes.RapidCallCodeAttribute[r]);
    }
    TransferFunctionAlerts(io, codes);
}

void EncodeCodes(FieldEncoder& io, const CodeSettings& codes) {
    for (std::size_t c = 0; c < kCodeCount; ++c)
        io.Triple(kFieldCodeTriples, kCodeTripleBytes * c,
                  EncodeCodeTriple(codes.CodeText[c], codes.CodeAttribute[c]));
    const int rapid[kRapidCallCodeCount] = {kFieldRapidCallCode1, kFieldRapidCallCode2};
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r)
        io.Triple(rapid[r], 0,
                  EncodeCodeTriple(codes.RapidCallCodeText[r], codes.RapidCallCodeAttribute[r]));
    TransferFunctionAlerts(io, codes);
}

void ClearSelfProgrammingCodes(CodeSettings& codes) {
    for (std::size_t c = 0; c < kCodeCount; ++c) {
        // Only the self-programming flag selects a code; rapid-call codes and function slots stay
        // as they are.
        if (!(codes.CodeAttribute[c] & kCapcodeSelfProgramming)) continue;
        codes.CodeText[c].fill(0);
        codes.CodeAttribute[c] = 0;
    }
}

}  // namespace q5
