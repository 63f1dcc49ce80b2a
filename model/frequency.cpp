/*
 * Holds each band's manufacturing frequencies in Hz and its accepted MHz range, and converts
 * between Hz and text. FormatFrequency prints MHz with four decimals. ParseFrequency reads MHz
 * text back to whole Hz, rounding up any part of a hertz beyond six decimals. CheckFrequencyBand
 * tests one or two MHz values against a band's range.
 */
#include "model/frequency.h"

#include <cstdio>

#include "model/status_codes.h"

namespace q5 {
namespace {

constexpr BandFrequencies kManufacturing[kBandCount] = {
    {137012500, 142512500, 147987500},  // VHF A (High)
    {148012500, 154512500, 160987500},  // VHF B (High)
    {161012500, 167512500, 173987500},  // VHF C (High)
    {448012500, 455012500, 461987500},  // UHF A (Low)
    {458012500, 464012500, 469987500},  // UHF B (Low)
    {462012500, 469012500, 475987500},  // UHF C (Low)
};

// Accepted ranges in MHz; the top of bands 2 and 5 is included.
struct BandRange {
    double low;
    double high;
    bool highIncluded;
};
constexpr BandRange kRanges[kBandCount] = {
    {137, 148, false}, {147, 162, false}, {161, 174, true},
    {448, 462, false}, {458, 470, false}, {462, 476, true},
};

bool InRange(const BandRange& range, double mhz) {
    if (mhz < range.low) return false;
    return range.highIncluded ? mhz <= range.high : mhz < range.high;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

const BandFrequencies& ManufacturingFrequencies(int band) {
    // A band outside 0..5 falls back to band 0 instead of failing.
    return kManufacturing[(band >= 0 && band < kBandCount) ? band : 0];
}

std::string FormatFrequency(std::int64_t hz, char decimalSeparator) {
    if (hz < 0) hz = 0;
    char text[32];
    // For 142512500 Hz, 142512500 / 1000000 = 142 and 512500 / 100 = 5125, giving "142.5125".
    // Digits below 100 Hz are dropped.
    std::snprintf(text, sizeof text, "%03lld%c%04lld", static_cast<long long>(hz / 1000000),
                  decimalSeparator, static_cast<long long>((hz % 1000000) / 100));
    return text;
}

std::optional<std::int64_t> ParseFrequency(std::string_view text, char decimalSeparator) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    std::int64_t whole = 0;
    std::int64_t fraction = 0;  // micro-MHz, i.e. Hz
    int fractionDigits = 0;
    bool roundUp = false;
    bool inFraction = false;
    bool anyDigit = false;
    for (char c : text) {
        // A second separator skips this branch, reaches the digit check and makes the parse fail.
        if (c == decimalSeparator && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        const int digit = c - '0';
        if (!inFraction) {
            if (whole > 100000) return std::nullopt;  // far beyond any band
            whole = whole * 10 + digit;
        } else if (fractionDigits < 6) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else if (digit != 0) {
            // For "148.0125001" the first six fraction digits give 12500 and the trailing 1 sets
            // roundUp, so the result is 148012501 Hz.
            roundUp = true;  // a part of a hertz: the ceiling takes the next one
        }
    }
    if (!anyDigit) return std::nullopt;
    // Shorter fractions are scaled up to six digits: "148.5" gives a fraction of 500000, so the
    // result is 148500000 Hz.
    for (; fractionDigits < 6; ++fractionDigits) fraction *= 10;
    return whole * 1000000 + fraction + (roundUp ? 1 : 0);
}

int CheckFrequencyBand(int band, double f1Mhz, std::optional<double> f2Mhz) {
    if (band < 0 || band >= kBandCount) return kErrFrequency;
    const BandRange& range = kRanges[band];
    if (!InRange(range, f1Mhz)) return kErrFrequency;
    if (f2Mhz && !InRange(range, *f2Mhz)) return kErrFrequency;
    return kOk;
}

}  // namespace q5
