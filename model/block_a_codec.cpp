/*
 * Converts block A of the codeplug image to and from the working settings. Each transfer helper is
 * a template over Io, instantiated with FieldDecoder to fill the settings and with FieldEncoder to
 * write them back. One ordered list of field calls thus serves both directions, and `if constexpr
 * (Io::kDecoding)` branches hold the clamping and rebuilt bytes of each direction.
 * DecodeIdentityFields must run before DecodeBlockA, whose production type reads the decoded
 * ModelCode. EncodeBlockA also writes the model code, frequencies, synthesizer bytes and pager
 * identity texts, and ends with the fills of 910..2039.
 */
#include "model/block_a_codec.h"

#include <algorithm>
#include <iterator>

#include "model/code_codec.h"
#include "model/field_index.h"
#include "model/field_io.h"
#include "model/identity.h"
#include "model/synthesizer.h"

namespace q5 {
namespace {

// The array position is the list position. ProductionTypePosition maps an unknown nibble to
// position 4, the kProductionBasic slot, and ProductionTypeNibble maps positions outside 0..5 to
// nibble 0x2.
constexpr std::uint8_t kProductionNibbles[] = {0x0,           0x2, 0x4, 0x5, kProductionBasic,
                                               kProductionGsm};
constexpr int kBasicTypePosition = 4;

// Each count spans its range inclusively: 879 - 681 + 1 = 199, 1955 - 910 + 1 = 1046, 2039 - 1956
// + 1 = 84.
constexpr std::size_t kProductionFillBytes = 199;  // 681..879
constexpr std::size_t kZeroFillBytes = 1046;       // 910..1955
constexpr std::size_t kF3FillBytes = 84;           // 1956..2039
constexpr std::uint8_t kF3Fill = 0xF3;
constexpr std::size_t kRadioTripleBytes = 3;

// POCSAG 2400 is stored as 2 or 3.
template <typename V>
void ClampCodingFormat(V& value) {
    // Applied only when decoding, so a stored 3 reads as 2 and is written back as 2.
    if (value > 2) value = 2;
}

// A character that is not a hex digit counts as 0, so "G1" encodes as 0x01.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

// Fields from 21 to 45, in table order.
template <class Io, class S>
void TransferRadioBytes(Io& io, S& s) {
    auto& a = s.blockA;
    io.Byte(kFieldRadioByte21, 0, a.radioByte21);
    io.Bit(kFieldSelfProgrammingByte, 0, 3, a.cpfPsd_Data_Inverse);
    if constexpr (Io::kDecoding) {
        // The encoder does not write bits 4 and 5 of this byte, so they keep the image's value.
        io.Bits(kFieldSelfProgrammingByte, 0, 4, 2, a.selfProgrammingBaud);
        ClampCodingFormat(a.selfProgrammingBaud);
    }
    // Byte 23: bit 1 cleared, bits 2 and 3 feature flags 12 and 13, other bits kept.
    io.ClearBits(kFieldFeatureByte23, 0, 0x02);
    // Block B's feature-flag loop skips byte 23, so FeatureFlag[11] and FeatureFlag[12] are
    // written only here.
    io.Bit(kFieldFeatureByte23, 0, 2, s.blockB.FeatureFlag[11]);
    io.Bit(kFieldFeatureByte23, 0, 3, s.blockB.FeatureFlag[12]);
    if constexpr (Io::kDecoding) {
        io.Bits(kFieldCodingFormat, 0, 4, 2, a.codingFormat);
        ClampCodingFormat(a.codingFormat);
    } else {
        // The whole byte is written: the coding format in bits 5..4, bit 1 set and the other bits
        // zero. Format 2 gives 0x22.
        io.Poke(kFieldCodingFormat, 0,
                static_cast<std::uint8_t>(((a.codingFormat & 0x03) << 4) | 0x02));
    }
    io.Byte(kFieldRadioByte25, 0, a.radioByte25);
    io.Byte(kFieldRadioByte26, 0, a.radioByte26);
    io.Constant(kFieldRadioByte27, 0, 0x32, a.radioByte27);
    io.Constant(kFieldRadioByte28, 0, 0x58, a.radioByte28);
    // Byte 29 rebuilt from a value 0..5 and bits 4 and 5.
    io.Fill(kFieldRadioByte29, 0, 1, 0);
    // On encoding the byte was zeroed just before, so bits 7 and 6 end clear.
    io.Bits(kFieldRadioByte29, 0, 0, 4, a.radioByte29Value);
    if constexpr (Io::kDecoding) {
        // Stored values 6..15 read as 0.
        if (a.radioByte29Value > 5) a.radioByte29Value = 0;
    }
    io.Bit(kFieldRadioByte29, 0, 4, a.radioByte29Bit4);
    io.Bit(kFieldRadioByte29, 0, 5, a.radioByte29Bit5);
    io.ConstantWordLE(kFieldRadioWord30, 0, 576, a.radioWord30);
    io.WordLE(kFieldRadioWord32, 0, a.radioWord32);
    io.Constant(kFieldRadioByte34, 0, 32, a.radioByte34);
    io.Constant(kFieldRadioByte35, 0, 64, a.radioByte35);
    io.ConstantWordLE(kFieldRadioWord36, 0, 480, a.radioWord36);
    io.ConstantWordLE(kFieldRadioWord38, 0, 496, a.radioWord38);
    io.Byte(kFieldRadioByte40, 0, a.radioByte40);
    if constexpr (!Io::kDecoding) {
        // The row index is capped at 2; format 1 writes 80 and 48.
        const auto& timing = kCodingTiming[std::min<std::size_t>(a.codingFormat, 2)];
        io.Poke(kFieldCodingTiming1, 0, timing[0]);
        io.Poke(kFieldCodingTiming2, 0, timing[1]);
    }
}

// Decoding looks the stored word up in the row for the coding format, which TransferRadioBytes has
// already decoded and clamped. A word not in the row gives position 3, but the word is kept
// together with the index and format it decoded to. Encoding writes that kept word back as long as
// neither has changed, so an unlisted word survives a round trip. Otherwise it writes the table
// word for the position, or for position 3 when the position is out of range. At 1200 bit/s, 5 min
// is (300 x 1200 + 272) / 544 = 662.
template <class Io, class S>
void TransferRcDropPatch(Io& io, S& s) {
    auto& a = s.blockA;
    const auto& words = kRcDropPatchWords[std::min<std::size_t>(a.codingFormat, 2)];
    if constexpr (Io::kDecoding) {
        std::uint16_t word = 0;
        io.WordLE(kFieldRcAddrDropPatchNum, 0, word);
        const auto it = std::find(words.begin(), words.end(), word);
        a.cpwPsd_Rc_Addr_Drop_PatchNum_Index = static_cast<ListIndex>(
            it == words.end() ? kRcDropPatchDefaultPosition : std::distance(words.begin(), it));
        a.rcDropPatchStoredWord = word;
        a.rcDropPatchDecodedIndex = a.cpwPsd_Rc_Addr_Drop_PatchNum_Index;
        a.rcDropPatchDecodedFormat = a.codingFormat;
    } else if (a.cpwPsd_Rc_Addr_Drop_PatchNum_Index == a.rcDropPatchDecodedIndex &&
               a.codingFormat == a.rcDropPatchDecodedFormat) {
        std::uint16_t word = a.rcDropPatchStoredWord;
        io.WordLE(kFieldRcAddrDropPatchNum, 0, word);
    } else {
        const std::size_t position = a.cpwPsd_Rc_Addr_Drop_PatchNum_Index < words.size()
                                         ? a.cpwPsd_Rc_Addr_Drop_PatchNum_Index
                                         : kRcDropPatchDefaultPosition;
        io.WordLE(kFieldRcAddrDropPatchNum, 0, words[position]);
    }
}

// Byte 576: bit 0 OTA profile, bit 1 self-programming profile, bit 2 GSM factory, bit 3 GSM
// message receive, bits 7..4 production type (written only when it names this family).
template <class Io, class S>
void TransferProductionByte(Io& io, S& s) {
    auto& a = s.blockA;
    io.Bit(kFieldProductionByte, 0, 0, a.OtaProfileFlag);
    io.Bit(kFieldProductionByte, 0, 1, a.SelfProgrammingProfileFlag);
    io.Bit(kFieldProductionByte, 0, 2, a.cpfGsc_GSM_Factory);
    io.Bit(kFieldProductionByte, 0, 3, a.cpfQel_Support_GSM_Message_Receives);
    // ModelCode must already hold the value decoded by DecodeIdentityFields.
    if constexpr (Io::kDecoding) {
        a.cpb_Production_Type = static_cast<ListIndex>(ProductionTypePosition(
            EffectiveProductionType(s.blockA.ModelCode, io.Peek(kFieldProductionByte))));
    } else {
        // Only the basic and GSM nibbles are stored; any other type writes 0 in bits 7..4.
        const int nibble = ProductionTypeNibble(a.cpb_Production_Type);
        const bool family = nibble == kProductionBasic || nibble == kProductionGsm;
        io.Bits(kFieldProductionByte, 0, 4, 4, family ? nibble : 0);
        // Comes after the bit 1 transfer, so a zero self-programming menu option overrides
        // SelfProgrammingProfileFlag.
        if (s.blockB.cpfUif_Self_Prgm_Option == 0) io.ClearBits(kFieldProductionByte, 0, 0x02);
        io.Fill(kFieldProductionFiller, 0, kProductionFillBytes, 0x00);
    }
}

// 880..909.
template <class Io, class S>
void TransferSystemBytes(Io& io, S& s) {
    auto& a = s.blockA;
    // 880: bit 7 set = OTA programming disabled; the working value is 1 ("Enable") when clear.
    if constexpr (Io::kDecoding) {
        // Decoding looks only at bit 7. Encoding writes the whole byte, so its other bits become
        // zero.
        a.cpfFma_Rf_Programming_Disabled = (io.Peek(kFieldRfProgrammingDisabled) & 0x80) ? 0 : 1;
    } else {
        io.Poke(kFieldRfProgrammingDisabled, 0,
                a.cpfFma_Rf_Programming_Disabled == 1 ? 0x00 : 0x80);
    }
    io.Bits(kFieldDecodeErrorByte, 0, 0, 2, a.cpbPsd_Data_Dec_Err);
    io.Bits(kFieldDecodeErrorByte, 0, 2, 2, a.cpbPsd_Addr_Dec_Err);
    io.Bit(kFieldDecodeErrorByte, 0, 4, a.decodeErrorBit4);
    // 882: the end-of-message character as two hexadecimal digits.
    if constexpr (Io::kDecoding) {
        // A byte 0x1A decodes to "1A" followed by a terminator.
        static constexpr char kHex[] = "0123456789ABCDEF";
        const std::uint8_t b = io.Peek(kFieldRmmEotChar);
        a.cpbPsd_Fma_Rmm_Eot_Char = {kHex[b >> 4], kHex[b & 0x0F], 0};
    } else {
        io.Poke(kFieldRmmEotChar, 0,
                static_cast<std::uint8_t>((HexDigitValue(a.cpbPsd_Fma_Rmm_Eot_Char[0]) << 4) |
                                          HexDigitValue(a.cpbPsd_Fma_Rmm_Eot_Char[1])));
    }
}

template <class Io, class S>
void TransferRadioWords(Io& io, S& s) {
    auto& a = s.blockA;
    io.WordLE(kFieldRadioWord885, 0, a.radioWord885);
    io.WordLE(kFieldRadioWord887, 0, a.radioWord887);
    // Triple i starts 3 x i bytes past the field start.
    for (std::size_t i = 0; i < a.radioTriples.size(); ++i)
        io.Triple(kFieldRadioTriples, kRadioTripleBytes * i, a.radioTriples[i]);
}

// Copies size raw bytes, so the handshake arrays decide how many bytes are stored.
void WriteIdentityText(FieldEncoder& io, int field, const std::uint8_t* text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) io.Poke(field, i, text[i]);
}

}  // namespace

int ProductionTypePosition(int nibble) {
    for (std::size_t i = 0; i < std::size(kProductionNibbles); ++i)
        if (kProductionNibbles[i] == nibble) return static_cast<int>(i);
    return kBasicTypePosition;
}

int ProductionTypeNibble(int position) {
    if (position >= 0 && position < static_cast<int>(std::size(kProductionNibbles)))
        return kProductionNibbles[position];
    return 0x2;
}

// The same bytes are kept whole and split into parts. For example, band byte 0xA3 gives nwBand 1,
// freqBand 2 and country code 3.
void DecodeIdentityFields(Codeplug& codeplug) {
    const FieldDecoder io(codeplug.image, codeplug.offsets);
    BlockASettings& a = codeplug.settings.blockA;
    io.Byte(kFieldModelCode, 0, a.ModelCode);
    io.Bit(kFieldModelCode, 0, 3, a.cpbPsd_Support_FreqCnt);
    io.Bits(kFieldModelCode, 0, 0, 3, a.cpbQel_Capcode_Num_Index);
    io.Byte(kFieldBandByte, 0, a.BandByte);
    io.Bit(kFieldBandByte, 0, 7, a.nwBand);
    io.Bits(kFieldBandByte, 0, 4, 3, a.freqBand);
    io.Bits(kFieldBandByte, 0, 0, 4, a.cpbQel_Country_Code);
}

void DecodeBlockA(Codeplug& codeplug) {
    const FieldDecoder io(codeplug.image, codeplug.offsets);
    WorkingSettings& s = codeplug.settings;
    TransferRadioBytes(io, s);
    DecodeFunctionBytes(io, s.codes);
    TransferRcDropPatch(io, s);
    TransferProductionByte(io, s);
    io.Text(kFieldPagerIdentityText1, 0, s.blockA.pagerIdentityText1);
    io.Text(kFieldPagerIdentityText2, 0, s.blockA.pagerIdentityText2);
    DecodeEncryptionBits(io, s.codes);
    TransferSystemBytes(io, s);
    DecodeSynthesizerBytes(codeplug, s.blockA);
    TransferRadioWords(io, s);
}

void EncodeBlockA(Codeplug& codeplug, const PagerHandshake* handshake) {
    FieldEncoder io(codeplug.image, codeplug.offsets);
    const WorkingSettings& s = codeplug.settings;
    // The handshake counts only when it is given and marked valid; otherwise the image's own model
    // code and identity texts stay.
    const bool fromPager = handshake && handshake->valid;

    std::uint8_t modelCode = fromPager ? handshake->modelCode : io.Peek(kFieldModelCode);
    // Whatever the source of the other bits, the dual-frequency bit is cleared and bit 3 is set
    // from the working cpbPsd_Support_FreqCnt.
    modelCode = static_cast<std::uint8_t>((modelCode & ~kDualFrequencyBit) |
                                          ((s.blockA.cpbPsd_Support_FreqCnt & 1) << 3));
    io.Poke(kFieldModelCode, 0, modelCode);
    // Runs after the model code is stored and before the other transfers.
    EncodeFrequencies(codeplug);

    TransferRadioBytes(io, s);
    EncodeFunctionBytes(io, s.codes);
    TransferRcDropPatch(io, s);
    TransferProductionByte(io, s);
    if (fromPager) {
        WriteIdentityText(io, kFieldPagerIdentityText1, handshake->identityText1.data(),
                          handshake->identityText1.size());
        WriteIdentityText(io, kFieldPagerIdentityText2, handshake->identityText2.data(),
                          handshake->identityText2.size());
    }
    EncodeEncryptionBits(io, s.codes);
    TransferSystemBytes(io, s);
    EncodeSynthesizerBytes(codeplug, handshake);
    TransferRadioWords(io, s);

    // These fills come last, so they overwrite anything the earlier steps placed in 910..2039.
    io.Fill(kFieldBlockAZeroFill, 0, kZeroFillBytes, 0x00);
    io.Fill(kFieldBlockAF3Fill, 0, kF3FillBytes, kF3Fill);
}

}  // namespace q5
