#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "model/codeplug.h"
#include "model/pager_handshake.h"

// Block A fields (image offsets 0..2047) apart from the synthesizer arithmetic.
namespace q5 {

inline constexpr int kCodingFormatCount = 3;   // "POCSAG 512", "POCSAG 1200", "POCSAG 2400"
inline constexpr int kRcDropPatchChoices = 5;  // "1 min", "2 min", "3 min", "5 min", "10 min"

// Words of cpwPsd_Rc_Addr_Drop_PatchNum_Index: the number of POCSAG batches sent in m minutes.
// A batch is 544 bits (one sync codeword and 8 frames of two 32-bit codewords), so at r bit/s
// the word for m minutes is round(m x 60 x r / 544).
constexpr std::uint16_t RcDropPatchWord(int minutes, int bitsPerSecond) {
    return static_cast<std::uint16_t>((minutes * 60 * bitsPerSecond + 272) / 544);
}
inline constexpr std::array<std::array<std::uint16_t, kRcDropPatchChoices>, kCodingFormatCount>
    kRcDropPatchWords = {{
        {RcDropPatchWord(1, 512), RcDropPatchWord(2, 512), RcDropPatchWord(3, 512),
         RcDropPatchWord(5, 512), RcDropPatchWord(10, 512)},
        {RcDropPatchWord(1, 1200), RcDropPatchWord(2, 1200), RcDropPatchWord(3, 1200),
         RcDropPatchWord(5, 1200), RcDropPatchWord(10, 1200)},
        {RcDropPatchWord(1, 2400), RcDropPatchWord(2, 2400), RcDropPatchWord(3, 2400),
         RcDropPatchWord(5, 2400), RcDropPatchWord(10, 2400)},
    }};
inline constexpr int kRcDropPatchDefaultPosition = 3;  // "5 min"

// Coding timing pair at 44 and 45, per coding format.
inline constexpr std::array<std::array<std::uint8_t, 2>, kCodingFormatCount> kCodingTiming = {
    {{53, 21}, {80, 48}, {128, 96}}};

// "Pager Model" list position of a production nibble, and back.
int ProductionTypePosition(int nibble);
int ProductionTypeNibble(int position);

// Decodes ModelCode and BandByte (the first decode step).
void DecodeIdentityFields(Codeplug& codeplug);

// Every other block A field in table order. The encoder also writes ModelCode (its production
// and capacity bits from the handshake when valid, else the image's own; bit 3 from the working
// value), the frequencies, the synthesizer bytes and the identity texts (from the handshake
// only), then fills 910..2039.
void DecodeBlockA(Codeplug& codeplug);
void EncodeBlockA(Codeplug& codeplug, const PagerHandshake* handshake);

}  // namespace q5
