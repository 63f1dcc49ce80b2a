#include <gtest/gtest.h>

#include "block_versions.h"
#include "frequency.h"
#include "identity.h"
#include "settings_fixture.h"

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

}  // namespace
}  // namespace q5
