/*
 * Checks the GeneralRules logic behind the General page without widgets. It covers the frequency
 * checks and their result codes, how Store copies or refuses control values, the list limits for
 * Basic Lite, derived view flags, profile limits, and conversion to and from WorkingSettings.
 * Values() holds the stored page values and Shown() gives them as the controls should display
 * them. The static helpers change a GeneralValues in place, as a click would.
 */
#include <gtest/gtest.h>

#include "model/working_settings.h"
#include "pages/general/general_rules.h"

namespace q5 {
namespace {

// Band 1 values with the two frequency texts in MHz; every other field keeps its default.
GeneralValues BandOne(const char* primary, const char* secondary) {
    GeneralValues v;
    v.band = 1;
    v.frequency = primary;
    v.frequency2 = secondary;
    return v;
}

// Switching to Dual Freq keeps a secondary that lies inside the band and otherwise sets it to the
// band's low value. 170.0000 on band 1 becomes 148.0125, 155.5000 stays, and an empty text on band
// 3 becomes 448.0125.
TEST(GeneralFrequencies, DualFreqReplacesASecondaryOutsideTheBand) {
    GeneralRules rules;
    GeneralValues c = BandOne("150.0000", "170.0000");
    rules.FrequencyTypeChanged(c, 1);
    EXPECT_EQ(c.frequency2, "148.0125");
    EXPECT_EQ(rules.Values().frequencyType, 1);  // the value follows the list at once

    c = BandOne("150.0000", "155.5000");
    rules.FrequencyTypeChanged(c, 1);
    EXPECT_EQ(c.frequency2, "155.5000");

    c = BandOne("150.0000", "");
    c.band = 3;
    rules.FrequencyTypeChanged(c, 1);
    EXPECT_EQ(c.frequency2, "448.0125");
}

// Band 1 accepts 147.0000 through 161.9975 and refuses 146.9975 and 162.0000 with -19; unreadable
// or empty text gives -35. The secondary is checked only when the frequency type is 1. A refused
// store must leave Values() equal to what it was before.
TEST(GeneralStore, BandChecksAndTheirCodes) {
    struct Case {
        const char* primary;
        const char* secondary;
        int frequencyType;
        int expected;
    };
    const Case cases[] = {
        {"162.0000", "150.0000", 0, -19}, {"161.9975", "150.0000", 0, 1},
        {"147.0000", "", 0, 1},           {"146.9975", "", 0, -19},
        {"abc", "150.0000", 0, -35},      {"", "150.0000", 0, -35},
        {"150.0000", "xyz", 0, 1},  // the secondary counts only with Dual Freq
        {"150.0000", "xyz", 1, -35},      {"150.0000", "162.0000", 1, -19},
        {"150.0000", "161.9975", 1, 1},
    };
    for (const Case& c : cases) {
        GeneralRules rules;
        const GeneralValues before = rules.Values();
        GeneralValues controls = BandOne(c.primary, c.secondary);
        controls.frequencyType = c.frequencyType;
        EXPECT_EQ(rules.Store(controls), c.expected) << c.primary << " " << c.secondary;
        if (c.expected == 1)
            EXPECT_EQ(rules.Values().frequency, c.primary);
        else
            EXPECT_EQ(rules.Values(), before) << "a refused store changed the page values";
    }
}

// With nwBand 0 both spacings are stored as 1 whatever the controls held; with nwBand 1 the
// controls' 0 is kept.
TEST(GeneralStore, ChannelSpacingIsWideUnlessBothAreSupported) {
    GeneralRules rules;
    GeneralValues c = BandOne("150.0000", "150.0000");
    c.channelSpace1 = c.channelSpace2 = 0;
    c.nwBand = 0;
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().channelSpace1, 1);
    EXPECT_EQ(rules.Values().channelSpace2, 1);
    c.nwBand = 1;
    ASSERT_EQ(rules.Store(c), 1);
    EXPECT_EQ(rules.Values().channelSpace1, 0);
    EXPECT_EQ(rules.Values().channelSpace2, 0);
}

// For types 4 and 5 the stored capcode index is the list position plus one, and the code count is
// 32 times that index, so position 2 gives index 3 and 96 codes. Type 1 stores index 0 and 16
// codes at any position, and PagerTypePosition maps it back to 0.
TEST(GeneralStore, CapacityAndNumberOfCodes) {
    struct Case {
        int productionType, position, capcodeIndex, codes;
    };
    const Case cases[] = {{4, 0, 1, 32},  {4, 1, 2, 64}, {5, 2, 3, 96},
                          {4, 3, 4, 128}, {1, 0, 0, 16}, {1, 3, 0, 16}};
    for (const Case& c : cases) {
        GeneralRules rules;
        GeneralValues controls = BandOne("150.0000", "150.0000");
        controls.productionType = c.productionType;
        controls.capcodeIndex = c.position;
        ASSERT_EQ(rules.Store(controls), 1);
        EXPECT_EQ(rules.Values().capcodeIndex, c.capcodeIndex) << c.productionType << c.position;
        EXPECT_EQ(rules.CodeCount(), c.codes) << c.productionType << c.position;
        EXPECT_EQ(GeneralRules::PagerTypePosition(c.productionType, c.capcodeIndex),
                  c.productionType == 1 ? 0 : c.position);
    }
    // A decoded 16-code capacity on a type other than Basic Lite shows as "32 RICs".
    EXPECT_EQ(GeneralRules::PagerTypePosition(4, 0), 0);
}

// ProductionTypeClicked resets band 4, the dual frequency type and capcode position 3 to 0. Derive
// then offers one pager type, three bands, one frequency type and no secondary. Shown() applies
// the same limits to decoded values given through SetValues.
TEST(GeneralLists, BasicLiteOffersOnlyItsItems) {
    GeneralRules rules;
    GeneralValues c = BandOne("460.0000", "461.0000");
    c.band = 4;
    c.frequencyType = 1;
    c.capcodeIndex = 3;
    GeneralRules::ProductionTypeClicked(c, kTypeBasicLite);
    EXPECT_EQ(c.band, 0);  // "VHF A (High)"
    EXPECT_EQ(c.frequencyType, 0);
    EXPECT_EQ(c.capcodeIndex, 0);
    const GeneralView view = GeneralRules::Derive(c, false);
    EXPECT_EQ(view.pagerTypeItemCount, 1);
    EXPECT_EQ(view.bandItemCount, 3);
    EXPECT_EQ(view.frequencyTypeItemCount, 1);
    EXPECT_FALSE(view.secondaryVisible);

    // A VHF band and the positions stay when the lists are rebuilt for Basic Lite.
    c.band = 2;
    GeneralRules::ProductionTypeClicked(c, kTypeBasicLite);
    EXPECT_EQ(c.band, 2);

    // Decoded Basic Lite values are shown within the same limits.
    GeneralValues decoded;
    decoded.productionType = kTypeBasicLite;
    decoded.band = 5;
    decoded.frequencyType = 1;
    decoded.capcodeIndex = 3;
    rules.SetValues(decoded);
    const GeneralValues shown = rules.Shown();
    EXPECT_EQ(shown.band, 0);
    EXPECT_EQ(shown.frequencyType, 0);
    EXPECT_EQ(shown.capcodeIndex, 0);
}

// Basic Lite has the three VHF bands only: positions 0..2 stay, 3 and above become 0, both
// when the lists are rebuilt for Basic Lite and when decoded values are shown.
TEST(GeneralLists, BasicLiteKeepsTheVhfBandsAndResetsTheOthers) {
    const int expected[] = {0, 1, 2, 0, 0, 0};  // the six band positions
    for (int band = 0; band < 6; ++band) {
        GeneralValues c = BandOne("150.0000", "");
        c.band = band;
        GeneralRules::ProductionTypeClicked(c, kTypeBasicLite);
        EXPECT_EQ(c.band, expected[band]) << "clicked, band " << band;

        // A fresh rules object for each band, so Shown() reflects only this decoded value.
        GeneralRules rules;
        GeneralValues decoded;
        decoded.productionType = kTypeBasicLite;
        decoded.band = band;
        rules.SetValues(decoded);
        EXPECT_EQ(rules.Shown().band, expected[band]) << "shown, band " << band;
    }
}

TEST(GeneralLists, CountryBringsItsCharacterSet) {
    // Each country position must set the character set listed in the table, whatever it was
    // before.
    const int expected[kCountryItemCount] = {0, 1, 0, 2, 3, 4, 5, 6, 7};
    for (int country = 0; country < kCountryItemCount; ++country) {
        GeneralValues c;
        c.characterSet = 5;
        GeneralRules::CountryClicked(c, country);
        EXPECT_EQ(c.characterSet, expected[country]) << country;
    }
}

TEST(GeneralView, DerivedControls) {
    GeneralValues c;
    for (int type = 0; type < kProductionTypeItemCount; ++type) {
        c.productionType = type;
        EXPECT_EQ(GeneralRules::Derive(c, false).gsmFactoryEnabled, type == 2 || type == 5);
    }
    c.frequencyType = 1;
    EXPECT_EQ(GeneralRules::Derive(c, false).frequencyGroupCaptionLine, 6);
    c.frequencyType = 0;
    EXPECT_EQ(GeneralRules::Derive(c, false).frequencyGroupCaptionLine, 5);
    c.selfProgrammingProfileFlag = true;
    EXPECT_FALSE(GeneralRules::Derive(c, false).spInfoVisible);
    EXPECT_TRUE(GeneralRules::Derive(c, true).spInfoVisible);
    c.band = 1;
    EXPECT_EQ(GeneralRules::Derive(c, false).mfg.low, 148012500);
    EXPECT_EQ(GeneralRules::Derive(c, false).mfg.high, 160987500);
}

// With the first argument true the limit is 3, or 2 with both other flags set. With it false the
// limit is 32, which drops to 31 with the third flag and to 30 with both.
TEST(GeneralProfiles, MostOrdinaryProfiles) {
    EXPECT_EQ(GeneralRules::MaxOrdinaryProfiles(true, false, false), 3);
    EXPECT_EQ(GeneralRules::MaxOrdinaryProfiles(true, true, true), 2);
    EXPECT_EQ(GeneralRules::MaxOrdinaryProfiles(false, false, false), 32);
    EXPECT_EQ(GeneralRules::MaxOrdinaryProfiles(false, true, true), 30);
    EXPECT_EQ(GeneralRules::MaxOrdinaryProfiles(false, false, true), 31);
}

// Hertz values become four-decimal MHz texts, so 150002500 gives "150.0025", and type 5 with
// capcode index 3 yields 96 codes. GiveSettings writes into a copy of s, so untouched fields keep
// their values. It converts "151.0000" back to 151000000, and the serial given back is the
// original 21 characters although three more were typed.
TEST(GeneralSettings, TakenAndGivenBack) {
    WorkingSettings s;
    s.blockA.frequency = 150002500;
    s.blockA.frequency2 = 155000000;
    s.blockA.cpbPsd_Support_FreqCnt = 1;
    s.blockA.freqBand = 1;
    s.blockA.cpbQel_Capcode_Num_Index = 3;
    s.blockA.cpb_Production_Type = 5;
    s.blockA.cpbQel_Country_Code = 2;
    s.blockB.cpfFma_Pfc_Mpc_Alert_By_Folder = 1;
    s.texts.cpbDis_Character_set = 0;
    const char serial[] = "ABCDEFGHIJKLMNOPQRSTU";  // 21 characters
    // Copies the 21 characters and the closing null into the slot.
    std::copy(std::begin(serial), std::end(serial),
              s.blockB.cpbCns_Customer_Serial_Number_Str.begin());

    GeneralRules rules;
    rules.TakeSettings(s);
    EXPECT_EQ(rules.Values().frequency, "150.0025");
    EXPECT_EQ(rules.Values().frequency2, "155.0000");
    EXPECT_EQ(rules.Values().customerSerialNumber, serial);
    EXPECT_EQ(rules.CodeCount(), 96);

    GeneralValues c = rules.Shown();
    c.frequency = "151.0000";
    c.dataInverse = true;
    c.customerSerialNumber = std::string(serial) + "XYZ";  // longer than its slot
    ASSERT_EQ(rules.Store(c), 1);
    WorkingSettings out = s;
    rules.GiveSettings(out);
    EXPECT_EQ(out.blockA.frequency, 151000000);
    EXPECT_EQ(out.blockA.frequency2, 155000000);
    EXPECT_EQ(out.blockA.cpfPsd_Data_Inverse, 1);
    EXPECT_EQ(out.blockA.cpbQel_Capcode_Num_Index, 3);
    EXPECT_EQ(out.blockB.cpfFma_Pfc_Mpc_Alert_By_Folder, 1);
    EXPECT_EQ(std::string(out.blockB.cpbCns_Customer_Serial_Number_Str.data()), serial);
}

}  // namespace
}  // namespace q5
