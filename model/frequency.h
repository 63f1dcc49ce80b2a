#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q5 {

inline constexpr int kBandCount = 6;

// The manufacturing low, middle and high frequency of a band (the General page's MFG
// frequencies), in Hz.
struct BandFrequencies {
    std::int64_t low;
    std::int64_t middle;
    std::int64_t high;
};

// Band 0..5; an invalid band gives band 0's frequencies.
const BandFrequencies& ManufacturingFrequencies(int band);

// "150.0025": three digits of whole MHz, the separator, four digits of 100 Hz units.
std::string FormatFrequency(std::int64_t hz, char decimalSeparator = '.');

// The page text back to Hz: the ceiling of the decimal MHz value times 1000000, computed on the
// decimal digits so that no binary rounding can add a hertz. Surrounding blanks are ignored;
// anything else that is not digits with at most one separator gives no value.
std::optional<std::int64_t> ParseFrequency(std::string_view text, char decimalSeparator = '.');

// 1 when every given frequency (MHz) lies in the band's accepted range, else -19.
int CheckFrequencyBand(int band, double f1Mhz, std::optional<double> f2Mhz = std::nullopt);

}  // namespace q5
