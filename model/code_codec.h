#pragma once

#include <cstdint>
#include <string>

#include "model/field_io.h"
#include "model/working_settings.h"

// Code data: the 128 codes (capcodes) with their attribute flags, the two rapid-call codes and
// the 512 function slots (4 per code: A..D).
namespace q5 {

inline constexpr std::uint32_t kCapcodeMin = 8;
inline constexpr std::uint32_t kCapcodeMax = 2097151;  // 21 bits

// Code attribute flags.
inline constexpr std::uint8_t kCapcodeF1 = 0x01;
inline constexpr std::uint8_t kCapcodeF2 = 0x02;
inline constexpr std::uint8_t kCapcodeSelfProgramming = 0x04;  // cpbPsd_Capcode_F3

// Seven digits with leading zeros.
std::string FormatCapcode(long value);

// 0 for an empty text or a number 8..2097151 (the text is then rewritten with FormatCapcode);
// -13 otherwise.
int ValidateCapcode(std::string& text);

// A code triple: 24-bit big-endian capcode x 8 + flags; flags 0 means the code is empty.
void DecodeCodeTriple(std::uint32_t triple, TextSlot<8>& text, std::uint8_t& attribute);
std::uint32_t EncodeCodeTriple(const TextSlot<8>& text, std::uint8_t attribute);

// Function bytes at 46 (type and folder) and encryption bits at 617, both in block A.
void DecodeFunctionBytes(const FieldDecoder& io, CodeSettings& codes);
void EncodeFunctionBytes(FieldEncoder& io, const CodeSettings& codes);
void DecodeEncryptionBits(const FieldDecoder& io, CodeSettings& codes);
void EncodeEncryptionBits(FieldEncoder& io, const CodeSettings& codes);

// Code triples, rapid-call codes and the per-function alert byte pairs in block B.
void DecodeCodes(const FieldDecoder& io, CodeSettings& codes);
void EncodeCodes(FieldEncoder& io, const CodeSettings& codes);

// Clears the text and flags of every code marked for self programming (done by DecodeAll when
// the self-programming menu option is off).
void ClearSelfProgrammingCodes(CodeSettings& codes);

}  // namespace q5
