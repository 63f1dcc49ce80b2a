#include <gtest/gtest.h>

#include <random>

#include "model/rebuilt_regions.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

using test::LoadImage;

// An accepted identity and a default image for it whose settings bytes are then randomised:
// everything but the identity, the version words, the directories and the text sections.
CodeplugImage RandomImage(std::mt19937& random) {
    static constexpr std::uint8_t kTypes[] = {0xA, 0xC, 0x5, 0x2};
    static constexpr int kCountries[] = {0, 5, 6, 7, 8};
    PagerIdentity identity;
    identity.productionType = kTypes[random() % 4];
    identity.capacityIndex =
        identity.productionType == 0x2 ? 0 : 1 + static_cast<int>(random() % 4);
    identity.dualFrequency = identity.productionType != 0x2 && (random() & 1);
    identity.band = static_cast<int>(random() % 6);
    identity.wideNarrow = random() & 1;
    identity.countryCode = kCountries[random() % 5];
    CodeplugImage image = MakeFactoryDefaultImage(identity);

    const auto randomise = [&](std::size_t first, std::size_t end) {
        for (std::size_t at = first; at < end; ++at)
            image.SetByte(at, static_cast<std::uint8_t>(random()));
    };
    randomise(3, kProductionByteOffset);
    image.SetByte(kProductionByteOffset,
                  static_cast<std::uint8_t>((image.ProductionByte() & 0xF0) | (random() & 0x0F)));
    randomise(kProductionByteOffset + 1, 2040);
    randomise(2048, 2540);
    randomise(kBlockBStart, 6624);
    randomise(kBlockCStart, 33272);
    randomise(65280, kImageSize);
    return image;
}

void ExpectSameSettings(const WorkingSettings& a, const WorkingSettings& b) {
    EXPECT_TRUE(a.blockA == b.blockA);
    EXPECT_TRUE(a.codes == b.codes);
    EXPECT_TRUE(a.blockB == b.blockB);
    EXPECT_TRUE(a.blockC == b.blockC);
    EXPECT_TRUE(a.texts == b.texts);
}

// Decoding, encoding for a file and decoding again: every byte outside the rebuilt regions is
// unchanged, the encoded image is a fixed point of decode and encode, and decoding it again
// gives the same working values.
TEST(RoundTrip, GeneratedImagesKeepEveryByteNoFieldRebuilds) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        int result = 0;
        Codeplug first = LoadImage(RandomImage(random), &result);
        ASSERT_EQ(result, 0);
        const CodeplugImage loaded = first.image;
        EncodeAllForFile(first);

        for (std::size_t at = 0; at < kImageSize; ++at) {
            const std::uint8_t changed = loaded.Byte(at) ^ first.image.Byte(at);
            ASSERT_EQ(changed & ~RebuiltBits(at, false), 0) << "offset " << at;
        }

        Codeplug second = LoadImage(first.image);
        EncodeAllForFile(second);
        ASSERT_TRUE(second.image == first.image);
        const Codeplug third = LoadImage(second.image);
        ExpectSameSettings(second.settings, third.settings);
    }
}

// Settings that are already in their encoded form come back unchanged from the first save.
TEST(RoundTrip, DecodedValuesSurviveASave) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        Codeplug canonical = LoadImage(RandomImage(random));
        EncodeAllForFile(canonical);
        Codeplug loaded = LoadImage(canonical.image);
        const WorkingSettings before = loaded.settings;
        EncodeAllForFile(loaded);
        ExpectSameSettings(before, LoadImage(loaded.image).settings);
    }
}

TEST(RoundTrip, PagerEncodingChangesOnlyWhatItMay) {
    std::mt19937 random(99);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        Codeplug codeplug = LoadImage(RandomImage(random));
        const CodeplugImage loaded = codeplug.image;
        PagerHandshake handshake;
        handshake.valid = true;
        handshake.modelCode = loaded.ModelCode();
        handshake.identityText1.fill('1');
        EncodeAllForPager(codeplug, handshake);
        for (std::size_t at = 0; at < kImageSize; ++at) {
            const std::uint8_t changed = loaded.Byte(at) ^ codeplug.image.Byte(at);
            ASSERT_EQ(changed & ~RebuiltBits(at, true), 0) << "offset " << at;
        }
        // The template areas travel only in files.
        for (std::size_t at = kPromptBlockStart; at < kImageSize; at += 97)
            if (at < 65368 || at > 65375) {
                ASSERT_EQ(codeplug.image.Byte(at), loaded.Byte(at));
            }
    }
}

}  // namespace
}  // namespace q5
