#pragma once

// The General page without widgets: its page values, what the controls show for them, the
// rules its lists and events follow, and the checks of its store.

#include <array>
#include <cstdint>
#include <string>

#include "model/frequency.h"

namespace q5 {

struct WorkingSettings;

// "Pager Model" list positions.
inline constexpr int kTypeNoUseBasic = 0;
inline constexpr int kTypeBasicLite = 1;
inline constexpr int kTypeNoUseGsm = 2;
inline constexpr int kTypeNoUseSv = 3;
inline constexpr int kTypeQ5Basic = 4;
inline constexpr int kTypeQ5Gsm = 5;
inline constexpr int kProductionTypeItemCount = 6;

inline constexpr int kCountryItemCount = 9;
inline constexpr int kCharacterSetItemCount = 8;
inline constexpr int kInventoryTextLength = 25;
inline constexpr int kCustomerSerialLength = 21;

// The board inventory edits, in the order the page keeps their texts.
enum InventoryText : int {
    kInventoryD = 0,
    kInventoryR,
    kInventorySv,
    kInventoryGsm,
    kInventoryControlNo,
    kInventoryTextCount
};

// One state of the page: the page values, or what the controls show. Frequencies are page
// texts with "." as the separator.
struct GeneralValues {
    int codingFormat = 0;   // 0 "POCSAG 512", 1 "POCSAG 1200", 2 "POCSAG 2400"
    int frequencyType = 0;  // cpbPsd_Support_FreqCnt: 0 "Single Freq", 1 "Dual Freq"
    bool dataInverse = false;
    bool alertByFolder = false;
    std::string frequency;   // primary, "999.9999"
    std::string frequency2;  // secondary
    int channelSpace1 = 0;   // 0 "Narrow Band", 1 "Wide Band"
    int channelSpace2 = 0;
    std::string pagerSerialNumber;      // shown only
    std::string customerSerialNumber;   // cpbCns_Customer_Serial_Number_Str, at most 21
    std::string spFrequency;            // self-programming frequency, shown only
    int spCodingFormat = 0;             // self-programming baud, shown only
    int productionType = kTypeQ5Basic;  // "Pager Model" list position
    // cpbQel_Capcode_Num_Index: 0..4 for 16, 32, 64, 96, 128 codes. In a controls state this
    // holds the "Pager Type" list position instead.
    int capcodeIndex = 1;
    int band = 0;    // freqBand 0..5
    int nwBand = 0;  // 0 "Wide", 1 "Wide / Narrow"
    int countryCode = 0;
    int characterSet = 0;
    int pllType = 0;  // 0 "Old", 1 "New"
    int gsmFactory = 0;
    int gsmMessageReceive = 0;
    bool selfProgrammingProfileFlag = false;
    std::array<std::string, kInventoryTextCount> inventory{};

    friend bool operator==(const GeneralValues&, const GeneralValues&) = default;
};

// What the page derives from a controls state for its other controls.
struct GeneralView {
    bool basicLite = false;
    int pagerTypeItemCount = 4;      // "16 RICs" alone for Basic Lite
    int bandItemCount = 6;           // the three VHF bands alone for Basic Lite
    int frequencyTypeItemCount = 2;  // "Single Freq" alone for Basic Lite
    bool secondaryVisible = false;
    int frequencyGroupCaptionLine = 5;  // line of "general.l" for gb_frequency
    bool gsmFactoryEnabled = false;
    bool spInfoVisible = false;
    BandFrequencies mfg{};  // the band's low, middle and high frequency
};

class GeneralRules {
  public:
    static bool IsBasicLite(int productionType) { return productionType == kTypeBasicLite; }
    static bool IsGsmType(int productionType) {
        return productionType == kTypeNoUseGsm || productionType == kTypeQ5Gsm;
    }
    // Number of codes for a production type and "Pager Type" list position.
    static int CodeCount(int productionType, int pagerTypePosition);
    // "Pager Type" list position of a capcode index (decoded or stored).
    static int PagerTypePosition(int productionType, int capcodeIndex);
    // The "Prompt Character Set" a country brings with it.
    static int CharacterSetOfCountry(int countryCode);
    // Most ordinary profiles the Profile option page offers.
    static int MaxOrdinaryProfiles(bool basicLite, bool spReserved, bool otaEnabled);

    void TakeSettings(const WorkingSettings& settings);
    void GiveSettings(WorkingSettings& settings) const;

    const GeneralValues& Values() const { return values_; }
    void SetValues(const GeneralValues& values) { values_ = values; }

    // The controls state for the page values: list positions, and the Basic Lite limits.
    GeneralValues Shown() const;
    static GeneralView Derive(const GeneralValues& controls, bool selfProgrammingMenu);

    // Checks a controls state and, on 1, makes it the page values: 1, -19 (a frequency outside
    // the band) or -35 (a frequency text that is not a number). On failure nothing changes.
    int Store(const GeneralValues& controls);
    // Number of codes of the page values.
    int CodeCount() const;

    // Events. Each takes the controls state and changes it as the page does; the ones that act
    // on the page values at once say so.
    void CodingFormatChanged(GeneralValues& controls, int position);   // value at once
    void FrequencyTypeChanged(GeneralValues& controls, int position);  // value at once
    static void BandClicked(GeneralValues& controls, int band);
    static void ProductionTypeClicked(GeneralValues& controls, int productionType);
    static void CountryClicked(GeneralValues& controls, int countryCode);
    void GsmMessageReceiveChanged(GeneralValues& controls, int position);  // value at once
    // Leaving an inventory edit: the six texts go to the page values, cut to their slots.
    void InventoryLeft(const GeneralValues& controls);

    // The band check the store and the frequency-type change use: 1, -19 or -35.
    static int CheckFrequencies(const GeneralValues& controls, bool both);

  private:
    // Dual frequency with a secondary outside the band: the band's low frequency instead.
    static void KeepSecondaryInBand(GeneralValues& controls);

    GeneralValues values_;
};

}  // namespace q5
