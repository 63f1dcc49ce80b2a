#pragma once

#include <cstdint>
#include <optional>

#include "model/codeplug.h"
#include "model/pager_handshake.h"

// The frequency synthesizer codec: counter words per frequency (3-byte big-endian N and R words)
// and the two configuration bytes 883 and 884.
namespace q5 {

// Counters the synthesizer would use for a frequency in a band with a PLL type.
struct SynthesisResult {
    std::uint32_t n = 0;
    std::uint32_t r = 0;
    std::uint8_t roundingFlags = 0;  // 2 exact, 1 above, 0 below
    int multiplier = 1;
    bool highSide = true;
};

// The arithmetic alone: no state is read or changed. Empty when the frequency is not a multiple
// of 2500 Hz or no reference divider reaches it within 499 Hz.
std::optional<SynthesisResult> ComputeSynthesis(std::int64_t hz, int band, bool newPll);

// The frequency stored for a slot, in Hz (nearest multiple of 2500). With loadSynthesizer the
// working synthesizer values are loaded from the image as well.
std::int64_t ReadFrequencyHz(Codeplug& codeplug, FrequencySlot which, bool loadSynthesizer);

// Keeps the primary and secondary counter words as decoded, to be written back unchanged until
// a synthesis replaces them.
void KeepDecodedCounters(Codeplug& codeplug);

// Computes the counters of the primary or secondary frequency with the working band and PLL
// type. Returns 1 and replaces that frequency's counters and the shared synthesizer values, or
// 0 and changes nothing.
int SynthesizeFrequency(Codeplug& codeplug, std::int64_t hz, FrequencySlot which);

// Check-only form: 1 when the frequency can be synthesized in the codeplug's band, else 0.
// Never touches the counters (used for the band's manufacturing frequencies).
int CheckFrequencySynthesizable(const Codeplug& codeplug, std::int64_t hz);

// The frequency check before a file save: synthesizes the primary frequency and, with "Dual
// Freq", the secondary one from the working values, and checks (without touching any counters)
// the band's three manufacturing frequencies. 1, or -19 when one cannot be synthesized.
int SynthesizeFrequenciesForSave(Codeplug& codeplug);

// Writes the primary counter words and, with "Dual Freq", the secondary ones.
void EncodeFrequencies(Codeplug& codeplug);

// Bytes 883 and 884 beyond what ReadFrequencyHz loads.
void DecodeSynthesizerBytes(const Codeplug& codeplug, BlockASettings& settings);
// The channel-spacing bits of 883 come from the pager's last handshake; without one the
// image's own bits are kept.
void EncodeSynthesizerBytes(Codeplug& codeplug, const PagerHandshake* handshake);

}  // namespace q5
