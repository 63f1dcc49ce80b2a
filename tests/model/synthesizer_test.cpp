#include <gtest/gtest.h>

#include "model/field_index.h"
#include "model/frequency.h"
#include "model/synthesizer.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

using test::LoadDefault;
using test::LoadImage;

std::uint32_t Triple(const CodeplugImage& image, std::size_t at) {
    return (std::uint32_t{image.Byte(at)} << 16) | (image.Byte(at + 1) << 8) | image.Byte(at + 2);
}

void SetTriple(CodeplugImage& image, std::size_t at, std::uint32_t value) {
    image.SetByte(at, static_cast<std::uint8_t>(value >> 16));
    image.SetByte(at + 1, static_cast<std::uint8_t>(value >> 8));
    image.SetByte(at + 2, static_cast<std::uint8_t>(value));
}

PagerIdentity Band(int band, bool dual = false) {
    PagerIdentity identity;
    identity.band = band;
    identity.dualFrequency = dual;
    return identity;
}

// A decoded codeplug of the band with the old synthesizer selected on the General page.
Codeplug OldSynthesizer(int band, bool dual = false) {
    Codeplug codeplug = LoadDefault(Band(band, dual));
    codeplug.settings.blockA.cpbQel_Pll_Ic_Type = 0;
    return codeplug;
}

TEST(Synthesizer, WorkedExampleAt150MHzWithTheOldSynthesizer) {
    const auto result = ComputeSynthesis(150000000, 1, false);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->r, 2095u);  // Rc: 2500 Hz step
    EXPECT_EQ(result->n, 68560u);
    EXPECT_EQ(result->roundingFlags, 2);

    Codeplug codeplug = OldSynthesizer(1);
    ASSERT_EQ(SynthesizeFrequency(codeplug, 150000000, FrequencySlot::Primary), 1);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(Triple(codeplug.image, 3), 8775680u);  // 0x85E800
    EXPECT_EQ(Triple(codeplug.image, 6), 536337u);   // 0x082F11

    // The stored words and synthesizer bytes decode to the same frequency.
    const Codeplug reloaded = LoadImage(codeplug.image);
    EXPECT_EQ(reloaded.settings.blockA.frequency, 150000000);
    EXPECT_EQ(reloaded.settings.blockA.cpbQel_Pll_Ic_Type, 0);
}

TEST(Synthesizer, AcceptsOnlyFrequenciesItCanReach) {
    const struct {
        std::int64_t hz;
        int band;
        bool newPll;
        bool accepted;
        std::uint32_t r;  // the divider chosen when accepted
    } cases[] = {
        {150002500, 1, false, true, 2095},  // exact on the 2500 Hz step
        {150001000, 1, false, false, 0},    // not a multiple of 2500 Hz
        {450000000, 3, false, true, 1676},  // multiple of 6250 Hz: Rf
        {450005000, 3, false, true, 2095},  // multiple of 5000 Hz only: falls back to Rc
        {451002500, 3, false, false, 0},    // neither step within 499 Hz
        {455012500, 3, true, true, 8380},   // new synthesizer, UHF: 2500 Hz step
        {142512500, 0, true, true, 8380},
        {0, 0, true, false, 0},          // empty counter words decode to nothing
        {-21400000, 0, true, false, 0},  // would need a loop counter of 0
        {-21397500, 0, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        const auto result = ComputeSynthesis(c.hz, c.band, c.newPll);
        ASSERT_EQ(result.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(result->r, c.r);
            EXPECT_EQ(result->roundingFlags, 2);
        }
    }
}

TEST(Synthesizer, RefusedFrequencyChangesNothing) {
    Codeplug codeplug = OldSynthesizer(1);
    ASSERT_EQ(SynthesizeFrequency(codeplug, 150000000, FrequencySlot::Primary), 1);
    const SynthesizerState before = codeplug.synthesizer;
    EXPECT_EQ(SynthesizeFrequency(codeplug, 150001000, FrequencySlot::Primary), 0);
    EXPECT_EQ(codeplug.synthesizer.primary.n, before.primary.n);
    EXPECT_EQ(codeplug.synthesizer.primary.r, before.primary.r);
    EXPECT_EQ(codeplug.synthesizer.roundingFlags, before.roundingFlags);
}

// Counter words that no synthesis replaced are written back exactly as decoded, even where
// the old synthesizer's R word cannot be derived back from the decoded divider.
TEST(Synthesizer, UnsynthesizedCounterWordsAreWrittenBackAsDecoded) {
    CodeplugImage image = MakeFactoryDefaultImage(Band(1, true));
    image.SetByte(884, static_cast<std::uint8_t>(image.Byte(884) & ~0x40));  // old synthesizer
    const std::uint32_t words[4] = {0x85E800, 0x082F23, 0x85E87F, 0x082FAA};
    for (int i = 0; i < 4; ++i) SetTriple(image, 3 + 3 * static_cast<std::size_t>(i), words[i]);
    Codeplug codeplug = LoadImage(image);

    EncodeAllForFile(codeplug);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Triple(codeplug.image, 3 + 3 * static_cast<std::size_t>(i)), words[i]);

    // Only the frequency that is synthesized again gets new words.
    ASSERT_EQ(SynthesizeFrequency(codeplug, 150002500, FrequencySlot::Primary), 1);
    EncodeAllForFile(codeplug);
    EXPECT_NE(Triple(codeplug.image, 3), words[0]);
    EXPECT_EQ(Triple(codeplug.image, 9), words[2]);
    EXPECT_EQ(Triple(codeplug.image, 12), words[3]);
}

TEST(Synthesizer, SecondaryWordsAreWrittenOnlyWithDualFrequency) {
    Codeplug codeplug = OldSynthesizer(1, false);
    const std::uint32_t before = Triple(codeplug.image, 9);
    ASSERT_EQ(SynthesizeFrequency(codeplug, 150000000, FrequencySlot::Secondary), 1);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(Triple(codeplug.image, 9), before);

    codeplug.settings.blockA.cpbPsd_Support_FreqCnt = 1;
    ASSERT_EQ(SynthesizeFrequency(codeplug, 150000000, FrequencySlot::Secondary), 1);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(Triple(codeplug.image, 9), 8775680u);
}

// Checking the band's manufacturing frequencies must not disturb the counters of the
// frequencies the pager receives on.
TEST(Synthesizer, CheckOnlyFormLeavesTheCountersAlone) {
    Codeplug codeplug = LoadDefault(Band(4, true));
    const CodeplugImage original = codeplug.image;
    const BandFrequencies& mfg = ManufacturingFrequencies(4);
    for (std::int64_t hz : {mfg.low, mfg.middle, mfg.high})
        EXPECT_EQ(CheckFrequencySynthesizable(codeplug, hz), 1);
    EXPECT_EQ(CheckFrequencySynthesizable(codeplug, 451001000), 0);
    EXPECT_FALSE(codeplug.synthesizer.primary.synthesized);
    EXPECT_FALSE(codeplug.synthesizer.secondary.synthesized);
    EncodeAllForFile(codeplug);
    for (std::size_t at = 3; at < 15; ++at)
        EXPECT_EQ(codeplug.image.Byte(at), original.Byte(at)) << at;
    EXPECT_EQ(codeplug.image.Byte(883), original.Byte(883));
    EXPECT_EQ(codeplug.image.Byte(884), original.Byte(884));
}

TEST(Synthesizer, SaveCheckSynthesizesTheFrequenciesAndRefusesAnUnreachableOne) {
    Codeplug codeplug = OldSynthesizer(3);
    codeplug.settings.blockA.frequency = 450000000;
    EXPECT_EQ(SynthesizeFrequenciesForSave(codeplug), 1);
    EXPECT_TRUE(codeplug.synthesizer.primary.synthesized);
    EXPECT_EQ(codeplug.synthesizer.primary.r, 1676u);

    codeplug.settings.blockA.frequency = 451002500;
    EXPECT_EQ(SynthesizeFrequenciesForSave(codeplug), -19);
}

TEST(Synthesizer, RoundingFlagsZeroOnAnExactValueStillRoundToTheSameChannel) {
    Codeplug codeplug = OldSynthesizer(1);
    ASSERT_EQ(SynthesizeFrequency(codeplug, 150000000, FrequencySlot::Primary), 1);
    EncodeAllForFile(codeplug);
    CodeplugImage image = codeplug.image;
    image.SetByte(884, static_cast<std::uint8_t>(image.Byte(884) & ~0x03));  // rounding flags 0
    EXPECT_EQ(LoadImage(image).settings.blockA.frequency, 150000000);
}

// An IF code without a known frequency is kept, so a load and save cannot retune the pager.
TEST(Synthesizer, UnknownIntermediateFrequencyCodeIsKept) {
    CodeplugImage image = MakeFactoryDefaultImage(Band(1));
    image.SetByte(883, static_cast<std::uint8_t>(image.Byte(883) | 0x60));
    Codeplug codeplug = LoadImage(image);
    EncodeAllForFile(codeplug);
    EXPECT_EQ(codeplug.image.Byte(883) & 0x60, 0x60);
}

TEST(Synthesizer, ChannelSpacingBitsComeFromThePagerWhenItReportedThem) {
    Codeplug codeplug = LoadDefault();
    PagerHandshake handshake;
    handshake.valid = true;
    handshake.modelCode = codeplug.image.ModelCode();
    handshake.channelSpaceBits = 0x0C;
    EncodeAllForPager(codeplug, handshake);
    EXPECT_EQ(codeplug.image.Byte(883) & 0x0C, 0x0C);
    EncodeAllForFile(codeplug);  // no handshake: the image's own bits stay
    EXPECT_EQ(codeplug.image.Byte(883) & 0x0C, 0x0C);
}

}  // namespace
}  // namespace q5
