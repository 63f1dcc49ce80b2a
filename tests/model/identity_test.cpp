/*
 * Tests the checks on a codeplug's identity bytes. It covers which model codes LoadFieldOffsets
 * accepts once the production byte is taken into account, and how many of the 256 model and band
 * byte values pass. It also covers which prompt-language country codes pass, and how
 * OpenCodeplugIdentity compares a new identity against the one it last recorded.
 */
#include <gtest/gtest.h>

#include "model/codeplug.h"
#include "model/identity.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

struct ModelCase {
    std::uint8_t modelCode;
    std::uint8_t productionByte;
    bool accepted;
};

TEST(ModelCheck, AcceptsOnlyTheListedEffectiveCodes) {
    const ModelCase cases[] = {
        {0x20, 0x00, true},   // Basic Lite
        {0x28, 0x00, false},  // Basic Lite has no dual frequency
        {0x01, 0xA0, true},   // effective 0xA1
        {0x01, 0x00, true},   // effective 0x01
        {0x0C, 0xC5, true},   // effective 0xCC, flags ignored
        {0x05, 0x00, false},  // capacity index 5
        {0x05, 0xA0, false}, {0x05, 0xC0, false},
        {0x00, 0xA0, false},                       // capacity index 0 outside Basic Lite
        {0x31, 0x00, false},                       // production nibble 3
        {0x31, 0xA0, true},                        // the family nibble replaces it
        {0x21, 0x00, false},                       // nibble 2 only as 0x20
        {0x5C, 0x00, true},  {0xB1, 0xB0, false},  // 0xB is not a family nibble
    };
    for (const ModelCase& c : cases) {
        // A fresh codeplug for each case keeps one case's production byte out of the next. In
        // these cases a family nibble in the production byte's high half replaces the model code's
        // high nibble and the low half is ignored, so model 0x0C with production 0xC5 checks as
        // 0xCC.
        Codeplug codeplug;
        codeplug.image.SetByte(kProductionByteOffset, c.productionByte);
        EXPECT_EQ(LoadFieldOffsets(codeplug, c.modelCode), c.accepted ? kOk : kErrModelMismatch)
            << std::hex << "model 0x" << int(c.modelCode) << " production 0x"
            << int(c.productionByte);
    }
}

TEST(ModelCheck, CountsFortyOneAcceptedCodes) {
    int accepted = 0;
    for (int code = 0; code < 256; ++code) accepted += IsAcceptedModelCode(std::uint8_t(code));
    EXPECT_EQ(accepted, 41);
}

TEST(BandByte, AcceptsBandsZeroToFiveEitherWidthAndCountriesUpToEight) {
    int accepted = 0;
    for (int b = 0; b < 256; ++b) accepted += IsAcceptedBandByte(std::uint8_t(b));
    // The count fits bit 7 as the narrow bit, bits 6..4 as the band and bits 3..0 as the country:
    // 6 bands times 2 widths times 9 countries gives 108, and 0xD8 reads as narrow, band 5,
    // country 8.
    EXPECT_EQ(accepted, 108);
    EXPECT_TRUE(IsAcceptedBandByte(0xD8));
    EXPECT_FALSE(IsAcceptedBandByte(0x60));  // band 6
    EXPECT_FALSE(IsAcceptedBandByte(0x09));  // country 9
    EXPECT_FALSE(IsAcceptedBandByte(0xE0));  // band 6 with the narrow bit
}

TEST(PromptLanguage, AcceptsCountryCodesZeroAndFiveToEight) {
    for (int country = 0; country < 16; ++country) {
        // The high nibble stays 3 while the low nibble carries the country code, and only 0 and 5
        // to 8 pass.
        const bool ok = country == 0 || (country >= 5 && country <= 8);
        EXPECT_EQ(CheckPromptLanguage(std::uint8_t(0x30 | country)), ok ? kOk : kErrPromptLanguage)
            << country;
    }
}

TEST(OpenIdentity, IgnoresTheDualFrequencyBitOnly) {
    OpenCodeplugIdentity open;
    EXPECT_TRUE(open.Matches({0, 0xA1, 0x10}));
    // An empty identity matches anything. After Record, only the 0x08 bit of the second byte may
    // differ, as 0xA9 against 0xA1 shows, and Clear empties it again.
    open.Record({0, 0xA9, 0x10});
    EXPECT_TRUE(open.Matches({0, 0xA1, 0x10}));
    EXPECT_FALSE(open.Matches({0, 0xA2, 0x10}));
    EXPECT_FALSE(open.Matches({0, 0xA1, 0x20}));
    open.Clear();
    EXPECT_TRUE(open.Matches({0, 0xC4, 0x55}));
}

}  // namespace
}  // namespace q5
