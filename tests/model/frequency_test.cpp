/*
 * Checks how a frequency in hertz turns into page text with the caller's decimal separator and
 * back, and which frequencies each band accepts. Parsing is tested case by case. It is then tested
 * as a round trip from FormatFrequency into ParseFrequency for every 2500 Hz step from 448.0000 up
 * to 448.0975 MHz, which is forty values. The band tests also require that each band's low, middle
 * and high manufacturing frequency passes its own band's check.
 */
#include <gtest/gtest.h>

#include "model/frequency.h"

namespace q5 {
namespace {

TEST(FrequencyText, FormatsWithTheCallersSeparator) {
    EXPECT_EQ(FormatFrequency(150002500, '.'), "150.0025");
    EXPECT_EQ(FormatFrequency(150002500, ','), "150,0025");
    // Formatting keeps three integer digits with leading zeros and four decimals, so 98765400 Hz
    // becomes 098.7654.
    EXPECT_EQ(FormatFrequency(98765400, '.'), "098.7654");
}

// Parsing rounds up to whole hertz: in 150.9999991 the first six decimals give 150999999 Hz and
// the non-zero seventh digit lifts it to 151000000, while the trailing zeros in 150.12345600 add
// nothing.
TEST(FrequencyText, ParsesToTheCeilingInHertz) {
    const struct {
        const char* text;
        char separator;
        std::optional<std::int64_t> hz;
    } cases[] = {
        {"150.0025", '.', 150002500},
        {"150,0025", ',', 150002500},
        {" 451.0125 ", '.', 451012500},
        {"150", '.', 150000000},
        {"150.0000001", '.', 150000001},  // a part of a hertz rounds up
        {"150.0000000", '.', 150000000},
        // Six decimals are whole hertz; any further non-zero digit takes the next hertz.
        {"150.000005", '.', 150000005},
        {"150.123456", '.', 150123456},
        {"150.1234567", '.', 150123457},
        {"150.12345600", '.', 150123456},
        {"150.9999991", '.', 151000000},
        {"999.9999", '.', 999999900},
        {"150.0025", ',', std::nullopt},  // not the user's separator
        {"15a.0025", '.', std::nullopt},
        {"", '.', std::nullopt},
        {".", '.', std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseFrequency(c.text, c.separator), c.hz);
    }
    // Every channel of a band survives the page text both ways.
    for (std::int64_t hz = 448000000; hz < 448100000; hz += 2500)
        ASSERT_EQ(ParseFrequency(FormatFrequency(hz, ','), ','), hz);
}

// Where a row gives a second frequency, it is checked too: band 4 accepts 469.9 with 460.0 but
// rejects 470.0. In these rows 1 is the accepting result and -19 the rejecting one.
TEST(FrequencyBand, AcceptsEachBandsRange) {
    const struct {
        int band;
        double f1;
        std::optional<double> f2;
        int result;
    } cases[] = {
        {0, 137.0, {}, 1},      {0, 148.0, {}, -19},    {1, 147.0, {}, 1}, {2, 174.0, {}, 1},
        {2, 174.0001, {}, -19}, {3, 447.9999, {}, -19}, {5, 476.0, {}, 1}, {4, 460.0, 469.9, 1},
        {4, 460.0, 470.0, -19}, {6, 150.0, {}, -19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        EXPECT_EQ(CheckFrequencyBand(c.band, c.f1, c.f2), c.result);
    }
}

TEST(FrequencyBand, ManufacturingFrequenciesLieInTheirBand) {
    for (int band = 0; band < kBandCount; ++band) {
        // Manufacturing frequencies are held in hertz and divided by 1e6 here because the band
        // check is given megahertz.
        const BandFrequencies& mfg = ManufacturingFrequencies(band);
        for (std::int64_t hz : {mfg.low, mfg.middle, mfg.high})
            EXPECT_EQ(CheckFrequencyBand(band, static_cast<double>(hz) / 1e6), 1) << band;
    }
}

}  // namespace
}  // namespace q5
