#include <gtest/gtest.h>

#include "model/block_versions.h"
#include "model/frequency.h"
#include "model/identity.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

// Every accepted identity gets an image that loads, carries the program's version and correct
// checksums, and holds the defaults: one code, one profile, the first folders.
TEST(FactoryDefault, EveryAcceptedIdentityLoads) {
    int images = 0;
    for (std::uint8_t type :
         {std::uint8_t{0xA}, std::uint8_t{0xC}, std::uint8_t{0x5}, std::uint8_t{0x2}})
        for (int capacity = 0; capacity <= 4; ++capacity)
            for (bool dual : {false, true})
                for (int band = 0; band < 6; ++band)
                    for (int country : {0, 5, 8}) {
                        PagerIdentity identity{type, capacity, dual, band, band % 2 == 1, country};
                        const CodeplugImage image = MakeFactoryDefaultImage(identity);
                        if (!IsAcceptedModelCode(
                                EffectiveModelCode(image.ModelCode(), image.ProductionByte())))
                            continue;
                        SCOPED_TRACE(testing::Message() << int{type} << "/" << capacity << "/"
                                                        << dual << "/" << band << "/" << country);
                        ++images;
                        EXPECT_TRUE(BlockChecksumsMatch(image));
                        EXPECT_EQ(image.WordBE(kBlockB.saveWord), kOwnVersionWord);
                        const Codeplug codeplug = test::LoadImage(image);
                        const WorkingSettings& s = codeplug.settings;
                        EXPECT_EQ(s.blockA.frequency, ManufacturingFrequencies(band).middle);
                        if (dual) {
                            EXPECT_EQ(s.blockA.frequency2, s.blockA.frequency);
                        }
                        EXPECT_STREQ(s.codes.CodeText[0].data(), "1000");
                        EXPECT_STREQ(s.codes.CodeText[1].data(), "");
                        EXPECT_EQ(s.blockB.cplPsd_Profile_Enable, 1u);
                        EXPECT_EQ(s.blockB.ProfileActive[0], 2);
                        EXPECT_EQ(s.blockB.cplPsd_Folder_Enable & 1u, 1u);
                    }
    EXPECT_EQ(images, (3 * 4 * 2 + 1) * 6 * 3);
}

// A pager of the family holds its older type in ModelCode (0 Basic, 4 GSM): the write refuses a
// codeplug whose nibble differs from the pager's, so a new codeplug must hold it the same way.
TEST(FactoryDefault, HoldsTheModelCodeAsAPagerOfItsTypeDoes) {
    const struct {
        std::uint8_t type;
        std::uint8_t modelCode;
        std::uint8_t productionNibble;
    } cases[] = {{kProductionBasic, 0x0A, 0xA}, {kProductionGsm, 0x4A, 0xC}, {0x2, 0x20, 0x0}};
    for (const auto& c : cases) {
        PagerIdentity identity;
        identity.productionType = c.type;
        identity.capacityIndex = c.type == 0x2 ? 0 : 2;
        identity.dualFrequency = c.type != 0x2;
        const CodeplugImage image = MakeFactoryDefaultImage(identity);
        EXPECT_EQ(image.ModelCode(), c.modelCode) << int{c.type};
        EXPECT_EQ(image.ProductionByte() >> 4, c.productionNibble) << int{c.type};
        EXPECT_EQ(EffectiveProductionType(image.ModelCode(), image.ProductionByte()), c.type);
    }
}

}  // namespace
}  // namespace q5
