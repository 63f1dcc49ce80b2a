/*
 * Converts between a slot's frequency in Hz and the synthesizer data in the codeplug image: 3-byte
 * N and R counter words per slot, plus configuration bytes 883 and 884. ReadFrequencyHz decodes
 * the bytes and one slot's words into Hz and can load them into the shared SynthesizerState, and
 * KeepDecodedCounters keeps the raw words. SynthesizeFrequency, through ComputeSynthesis, replaces
 * one slot's counters and the shared values. EncodeFrequencies and EncodeSynthesizerBytes then
 * write words and bytes from that state. The shared rounding flags are those of the last
 * successful synthesis, so the order of synthesis calls decides what byte 884 stores.
 */
#include "model/synthesizer.h"

#include <cmath>

#include "model/field_index.h"
#include "model/frequency.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

// Byte 883: bits 6..5 IF code, bit 4 kept, bit 3 channel spacing 2, bit 2 channel spacing 1,
// bits 1..0 multiplier - 1.
// Byte 884: bit 7 high-side injection, bit 6 PLL type, bits 5..4 reference code, bits 3 and 2
// kept, bits 1..0 rounding flags of the last synthesized frequency.
constexpr double kIntermediateByCode[] = {14575000.0, 21400000.0, 45000000.0};
// Indexed by the 2-bit reference code in bits 5..4 of byte 884; on encoding, CodeOf maps the
// working reference back to its index.
constexpr double kReferenceByCode[] = {12800000.0, 20950000.0, 16800000.0, 22275000.0};

// The values a synthesis always uses.
constexpr double kSynthesisReferenceHz = 20950000.0;
constexpr double kSynthesisIntermediateHz = 21400000.0;
constexpr std::int64_t kChannelRaster = 2500;
// Used with the ±500 Hz window in ComputeSynthesis: a candidate must land strictly less than 499
// Hz from the requested frequency.
constexpr double kTolerance = 499.0;

// Counter word formats.
constexpr std::uint32_t kNewRWordOffset = 65537;  // new: N word 2N, R word 2R + 65537
// Example: new format, N = 100 and R = 3 give words 200 and 6 + 65537 = 65543; old format, the
// same counters give 12800 and 785.
constexpr std::uint32_t kOldRWordOffset = 17;     // old: N word 128N, R word 256R + 17

// Bands 3 and up negate the intermediate frequency (low-side injection); with the old PLL they
// also use multiplier 2, prescaler 4 and wider steps.
bool IsUhf(int band) {
    return band >= 3;
}

// A value that matches no entry exactly yields code 0, the table's first entry.
int CodeOf(const double* table, int count, double value) {
    for (int i = 0; i < count; ++i)
        if (table[i] == value) return i;
    return 0;
}

struct SlotFields {
    int nWord;
    int rWord;
};
// Primary, and any value not listed, maps to the primary fields.
SlotFields FieldsOf(FrequencySlot which) {
    switch (which) {
        case FrequencySlot::Secondary:
            return {kFieldSecondaryNWord, kFieldSecondaryRWord};
        case FrequencySlot::SelfProgramming:
            return {kFieldSelfProgrammingNWord, kFieldSelfProgrammingRWord};
        case FrequencySlot::Primary:
            break;
    }
    return {kFieldPrimaryNWord, kFieldPrimaryRWord};
}

// Big-endian: bytes 0x01 0x02 0x03 at the field's offset read as 0x010203.
std::uint32_t ReadTriple(const Codeplug& codeplug, int field) {
    const std::size_t at = codeplug.offsets[field];
    const CodeplugImage& image = codeplug.image;
    return (std::uint32_t{image.Byte(at)} << 16) | (image.Byte(at + 1) << 8) | image.Byte(at + 2);
}

void WriteTriple(Codeplug& codeplug, int field, std::uint32_t value) {
    const std::size_t at = codeplug.offsets[field];
    codeplug.image.SetByte(at, static_cast<std::uint8_t>(value >> 16));
    codeplug.image.SetByte(at + 1, static_cast<std::uint8_t>(value >> 8));
    codeplug.image.SetByte(at + 2, static_cast<std::uint8_t>(value));
}

// A slot that was never synthesized gets its decoded words back unchanged; otherwise the words are
// rebuilt from n and r in the PLL's format. Both are masked to the 24 bits a triple holds.
void WriteCounters(Codeplug& codeplug, FrequencySlot which, const FrequencyCounters& counters,
                   bool newPll) {
    const SlotFields fields = FieldsOf(which);
    std::uint32_t nWord = counters.nWord;
    std::uint32_t rWord = counters.rWord;
    if (counters.synthesized) {
        nWord = newPll ? counters.n * 2 : counters.n * 128;
        rWord = newPll ? counters.r * 2 + kNewRWordOffset : counters.r * 256 + kOldRWordOffset;
    }
    WriteTriple(codeplug, fields.nWord, nWord & 0xFFFFFF);
    WriteTriple(codeplug, fields.rWord, rWord & 0xFFFFFF);
}

}  // namespace

// Example, new PLL in a band below 3: m = 1, p = 1, rc = ceil(20950000 / 2500) = 8380, so d = 2500
// Hz. For 150000000 Hz, e = (150000000 + 21400000) / 2500 = 68560, and g = 68560 × 2500 − 21400000
// is exact, giving rounding flags 2.
std::optional<SynthesisResult> ComputeSynthesis(std::int64_t hz, int band, bool newPll) {
    // Counter words decoded from an empty block give a frequency at or below zero; such a
    // frequency, and a zero loop counter, would tune the pager to nothing.
    if (hz <= 0 || hz % kChannelRaster != 0) return std::nullopt;
    const bool uhf = IsUhf(band);
    const bool oldUhf = uhf && !newPll;
    const double fref = kSynthesisReferenceHz;
    const double m = (uhf && !newPll) ? 2.0 : 1.0;
    const double p = newPll ? 1.0 : 4.0;
    const double stepA = oldUhf ? 6250.0 : 3125.0;
    const double stepB = oldUhf ? 5000.0 : 2500.0;
    // Old PLL in UHF: rf = floor(20950000 / 4 / 3125) = 1676, which gives a 6250 Hz step; rc =
    // 2095, which gives 5000 Hz.
    const double rf = std::floor(fref / p / (stepA / m));
    const double rc = std::ceil(fref / p / (stepB / m));
    const double c = uhf ? -kSynthesisIntermediateHz : kSynthesisIntermediateHz;
    const double f = static_cast<double>(hz);

    // The old UHF synthesizer tries the rf divider first; every other case tries rc, the finer
    // 2500-based step, first. The first divider that reaches the frequency wins.
    const double order[2] = {oldUhf ? rf : rc, oldUhf ? rc : rf};
    for (double r : order) {
        if (r <= 0) continue;
        const double d = m * fref / (p * r);
        const double e = (f + c) / d;
        // Rounds e to the nearest integer, with halves going up.
        const double n = (e - std::floor(e) < 0.5) ? std::floor(e) : std::ceil(e);
        const double g = n * d - c;
        if (f - 500.0 <= g && g <= f + 500.0 && std::fabs(g - f) < kTolerance && n >= 1) {
            SynthesisResult result;
            result.n = static_cast<std::uint32_t>(n);
            result.r = static_cast<std::uint32_t>(r);
            // Records whether the synthesized frequency came out exact, above or below the
            // request; ReadFrequencyHz uses this to undo the rounding.
            result.roundingFlags = g == f ? 2 : (g > f ? 1 : 0);
            result.multiplier = static_cast<int>(m);
            result.highSide = !uhf;
            return result;
        }
    }
    return std::nullopt;
}

// Reverses the synthesis: LO = N × M × reference / Rx, then the IF is removed on the side byte 884
// names.
std::int64_t ReadFrequencyHz(Codeplug& codeplug, FrequencySlot which, bool loadSynthesizer) {
    const CodeplugImage& image = codeplug.image;
    const std::uint8_t byte1 = image.Byte(codeplug.offsets[kFieldSynthesizerByte1]);
    const std::uint8_t byte2 = image.Byte(codeplug.offsets[kFieldSynthesizerByte2]);
    const double fref = kReferenceByCode[(byte2 >> 4) & 0x03];
    const bool newPll = (byte2 >> 6) & 1;
    const bool highSide = (byte2 >> 7) & 1;
    const int m = (byte1 & 0x03) + 1;
    const int ifCode = (byte1 >> 5) & 0x03;
    // IF code 3 has no frequency, so the LO is taken as the result.
    const double intermediate = ifCode < 3 ? kIntermediateByCode[ifCode] : 0.0;
    const std::uint8_t roundingFlags = byte2 & 0x03;

    const SlotFields fields = FieldsOf(which);
    const std::uint32_t nWord = ReadTriple(codeplug, fields.nWord);
    const std::uint32_t rWord = ReadTriple(codeplug, fields.rWord);
    std::uint32_t n = 0;
    double rx = 0.0;
    if (newPll) {
        n = (nWord >> 1) & 0x7FFFFF;
        // An R word below the offset, such as an all-zero block, gives Rx 0 and therefore a
        // frequency of 0 before the IF.
        rx = rWord >= kNewRWordOffset ? static_cast<double>((rWord - kNewRWordOffset) >> 1) : 0.0;
    } else {
        n = nWord >> 7;
        // The old format's factor 4 is the prescaler p, folded into Rx.
        rx = static_cast<double>(rWord >> 8) * 4.0;
    }
    const double lo = rx != 0.0 ? static_cast<double>(n) * m * fref / rx : 0.0;
    std::int64_t f = static_cast<std::int64_t>(highSide ? lo - intermediate : lo + intermediate);
    // Without the exact flag, f is moved to a multiple of 100. After a synthesis that landed
    // above, it moves down; otherwise it moves up. Example: f = 149999830 with flags 0 becomes
    // 149999900.
    if (!(roundingFlags & 0x02)) {
        const std::int64_t r = ((f % 100) + 100) % 100;
        f = (roundingFlags & 0x01) ? f - r : f + 100 - r;
    }
    // Adding 500 and then flooring to 2500: 149999900 becomes 150000000, and so does 150001900.
    const std::int64_t result =
        static_cast<std::int64_t>(std::floor(static_cast<double>(f + 500) / kChannelRaster)) *
        kChannelRaster;

    // Also records the PLL type from byte 884 in the working settings, which later syntheses and
    // encodings read.
    if (loadSynthesizer) {
        SynthesizerState& s = codeplug.synthesizer;
        s.referenceHz = fref;
        s.intermediateHz = intermediate;
        s.multiplier = m;
        s.highSide = highSide;
        s.roundingFlags = roundingFlags;
        s.decodedN = n;
        s.decodedRx = rx;
        codeplug.settings.blockA.cpbQel_Pll_Ic_Type = newPll ? 1 : 0;
    }
    return result;
}

// Clearing synthesized makes the next EncodeFrequencies write these raw words back unchanged.
void KeepDecodedCounters(Codeplug& codeplug) {
    for (FrequencySlot which : {FrequencySlot::Primary, FrequencySlot::Secondary}) {
        FrequencyCounters& counters = which == FrequencySlot::Primary
                                          ? codeplug.synthesizer.primary
                                          : codeplug.synthesizer.secondary;
        const SlotFields fields = FieldsOf(which);
        counters = FrequencyCounters{};
        counters.nWord = ReadTriple(codeplug, fields.nWord);
        counters.rWord = ReadTriple(codeplug, fields.rWord);
    }
}

// Uses the fixed synthesis reference and IF rather than the decoded ones, so a success also resets
// those shared values.
int SynthesizeFrequency(Codeplug& codeplug, std::int64_t hz, FrequencySlot which) {
    if (which == FrequencySlot::SelfProgramming) return 0;  // decoded only, never written
    const BlockASettings& a = codeplug.settings.blockA;
    const auto result = ComputeSynthesis(hz, a.freqBand, a.cpbQel_Pll_Ic_Type == 1);
    if (!result) return 0;
    SynthesizerState& s = codeplug.synthesizer;
    s.referenceHz = kSynthesisReferenceHz;
    s.intermediateHz = kSynthesisIntermediateHz;
    s.multiplier = result->multiplier;
    s.highSide = result->highSide;
    s.roundingFlags = result->roundingFlags;
    FrequencyCounters& counters = which == FrequencySlot::Primary ? s.primary : s.secondary;
    counters.synthesized = true;
    counters.n = result->n;
    counters.r = result->r;
    return 1;
}

int CheckFrequencySynthesizable(const Codeplug& codeplug, std::int64_t hz) {
    const BlockASettings& a = codeplug.settings.blockA;
    return ComputeSynthesis(hz, a.freqBand, a.cpbQel_Pll_Ic_Type == 1) ? 1 : 0;
}

// The primary is synthesized first and the secondary second, so with "Dual Freq" the shared
// rounding flags end as the secondary's. A failed primary returns before the secondary is tried.
int SynthesizeFrequenciesForSave(Codeplug& codeplug) {
    const BlockASettings& a = codeplug.settings.blockA;
    if (SynthesizeFrequency(codeplug, a.frequency, FrequencySlot::Primary) != 1)
        return kErrFrequency;
    if (a.cpbPsd_Support_FreqCnt == 1 &&
        SynthesizeFrequency(codeplug, a.frequency2, FrequencySlot::Secondary) != 1)
        return kErrFrequency;
    const BandFrequencies& mfg = ManufacturingFrequencies(a.freqBand);
    for (std::int64_t hz : {mfg.low, mfg.middle, mfg.high})
        if (CheckFrequencySynthesizable(codeplug, hz) != 1) return kErrFrequency;
    return kOk;
}

// Writes whatever the counters hold: synthesized values, or the words kept by KeepDecodedCounters.
void EncodeFrequencies(Codeplug& codeplug) {
    const bool newPll = codeplug.settings.blockA.cpbQel_Pll_Ic_Type == 1;
    WriteCounters(codeplug, FrequencySlot::Primary, codeplug.synthesizer.primary, newPll);
    if (codeplug.settings.blockA.cpbPsd_Support_FreqCnt == 1)
        WriteCounters(codeplug, FrequencySlot::Secondary, codeplug.synthesizer.secondary, newPll);
}

void DecodeSynthesizerBytes(const Codeplug& codeplug, BlockASettings& a) {
    const std::uint8_t byte1 = codeplug.image.Byte(codeplug.offsets[kFieldSynthesizerByte1]);
    const std::uint8_t byte2 = codeplug.image.Byte(codeplug.offsets[kFieldSynthesizerByte2]);
    a.cpfQel_Channel_Space_Freq1 = (byte1 >> 2) & 1;
    a.cpfQel_Channel_Space_Freq2 = (byte1 >> 3) & 1;
    a.synthesizerByte1Bit4 = (byte1 >> 4) & 1;
    a.cpbQel_Pll_Ic_Type = (byte2 >> 6) & 1;
    a.synthesizerByte2Bit2 = (byte2 >> 2) & 1;
    a.synthesizerByte2Bit3 = (byte2 >> 3) & 1;
}

void EncodeSynthesizerBytes(Codeplug& codeplug, const PagerHandshake* handshake) {
    const SynthesizerState& s = codeplug.synthesizer;
    const BlockASettings& a = codeplug.settings.blockA;
    const std::size_t at1 = codeplug.offsets[kFieldSynthesizerByte1];
    const std::size_t at2 = codeplug.offsets[kFieldSynthesizerByte2];
    // Only bits 3 and 2, the channel-spacing bits, come from the handshake or the image.
    const std::uint8_t channelBits = (handshake && handshake->valid)
                                         ? (handshake->channelSpaceBits & 0x0C)
                                         : (codeplug.image.Byte(at1) & 0x0C);
    // An IF code without a known frequency (3) is kept: rewriting it would retune the pager.
    const int ifCode = s.intermediateHz == 0.0 ? (codeplug.image.Byte(at1) >> 5) & 0x03
                                               : CodeOf(kIntermediateByCode, 3, s.intermediateHz);
    // A reference not in the table encodes as code 0.
    const int refCode = CodeOf(kReferenceByCode, 4, s.referenceHz);
    const auto byte1 =
        static_cast<std::uint8_t>((ifCode << 5) | ((a.synthesizerByte1Bit4 & 1) << 4) |
                                  channelBits | ((s.multiplier - 1) & 0x03));
    const auto byte2 =
        static_cast<std::uint8_t>((s.highSide ? 0x80 : 0) | ((a.cpbQel_Pll_Ic_Type & 1) << 6) |
                                  (refCode << 4) | ((a.synthesizerByte2Bit3 & 1) << 3) |
                                  ((a.synthesizerByte2Bit2 & 1) << 2) | (s.roundingFlags & 0x03));
    // Both bytes are replaced whole; bits not derived from the working values are taken from the
    // settings decoded by DecodeSynthesizerBytes.
    codeplug.image.SetByte(at1, byte1);
    codeplug.image.SetByte(at2, byte2);
}

}  // namespace q5
