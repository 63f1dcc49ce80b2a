/*
 * Turns the working settings into the General page values and back, and keeps the page rules apart
 * from any widget. TakeSettings fills values_ from the settings blocks, Shown turns values_ into a
 * controls state, the event methods edit such a state, Store checks it and commits it on success,
 * and GiveSettings writes values_ back. The capcode index is a stored index in values_ but a
 * "Pager Type" list position in a controls state: Shown maps the index to a position, and Store
 * maps it back by adding one. A few events write values_ at once, bypassing Store's check.
 */
#include "pages/general/general_rules.h"

#include <algorithm>

#include "model/working_settings.h"

namespace q5 {

namespace {

// Copies text into a slot of N bytes: at most N - 1 characters and a zero, the rest zero.
template <std::size_t N>
void SetSlotText(std::array<char, N>& slot, const std::string& text, std::size_t maxLength) {
    // Clearing first means a shorter new text leaves no tail of the old one. For example, with N =
    // 22 and a 30-character text, n is 21 and slot[21] stays zero.
    slot.fill('\0');
    const std::size_t n = std::min({text.size(), maxLength, N - 1});
    std::copy_n(text.begin(), n, slot.begin());
}

int Clamp(int value, int low, int high) {
    // std::clamp needs low <= high. Every caller passes 0 and a count minus one, so that always
    // holds.
    return std::clamp(value, low, high);
}

std::string Cut(const std::string& text, std::size_t length) {
    // With position 0, substr never throws, and a text shorter than length comes back whole.
    return text.substr(0, length);
}

}  // namespace

int GeneralRules::CodeCount(int productionType, int pagerTypePosition) {
    if (IsBasicLite(productionType)) return 16;
    // Positions 0..3 give 32, 64, 96 and 128 codes. For example, position 2 gives 32 * 3 = 96, and
    // an out-of-range position is clamped first.
    return 32 * (Clamp(pagerTypePosition, 0, 3) + 1);
}

int GeneralRules::PagerTypePosition(int productionType, int capcodeIndex) {
    if (IsBasicLite(productionType)) return 0;
    // Stored indexes 2..4 map to positions 1..3. Index 1 (32 codes), index 0 and any other value
    // map to position 0.
    return capcodeIndex >= 2 && capcodeIndex <= 4 ? capcodeIndex - 1 : 0;
}

int GeneralRules::CharacterSetOfCountry(int countryCode) {
    // English and Dutch use the US set; every later country has its own, one position lower.
    if (countryCode <= 0 || countryCode == 2) return 0;
    // The sets follow the country one lower: for example, country 5 gives set 4, and country 9 or
    // higher is capped at set 7.
    if (countryCode == 1) return 1;
    return std::min(countryCode - 1, kCharacterSetItemCount - 1);
}

int GeneralRules::MaxOrdinaryProfiles(bool basicLite, bool spReserved, bool otaEnabled) {
    // Basic Lite offers 3 profiles, or 2 with OTA. Other models offer 32, minus one each for the
    // self-programming reserve and OTA, so 30 with both.
    if (basicLite) return 3 - (otaEnabled ? 1 : 0);
    return 32 - (spReserved ? 1 : 0) - (otaEnabled ? 1 : 0);
}

void GeneralRules::TakeSettings(const WorkingSettings& s) {
    const BlockASettings& a = s.blockA;
    // Every other field starts from a fresh default and is then filled from the settings, so
    // nothing stale survives a reload.
    GeneralValues v;
    v.codingFormat = a.codingFormat;
    v.frequencyType = a.cpbPsd_Support_FreqCnt;
    v.dataInverse = a.cpfPsd_Data_Inverse != 0;
    v.alertByFolder = s.blockB.cpfFma_Pfc_Mpc_Alert_By_Folder != 0;
    v.frequency = FormatFrequency(a.frequency);
    v.frequency2 = FormatFrequency(a.frequency2);
    v.channelSpace1 = a.cpfQel_Channel_Space_Freq1;
    v.channelSpace2 = a.cpfQel_Channel_Space_Freq2;
    // The slot text is cut to 21 characters, the same limit Store and InventoryLeft apply.
    v.customerSerialNumber = Cut(std::string(SlotText(s.blockB.cpbCns_Customer_Serial_Number_Str)),
                                 kCustomerSerialLength);
    v.spFrequency = FormatFrequency(a.sp_freq);
    v.spCodingFormat = a.selfProgrammingBaud;
    v.productionType = a.cpb_Production_Type;
    v.capcodeIndex = a.cpbQel_Capcode_Num_Index;
    v.band = a.freqBand;
    v.nwBand = a.nwBand;
    v.countryCode = a.cpbQel_Country_Code;
    v.characterSet = s.texts.cpbDis_Character_set;
    v.pllType = a.cpbQel_Pll_Ic_Type;
    v.gsmFactory = a.cpfGsc_GSM_Factory;
    v.gsmMessageReceive = a.cpfQel_Support_GSM_Message_Receives;
    v.selfProgrammingProfileFlag = a.SelfProgrammingProfileFlag != 0;
    // The board inventory texts and the pager serial number have no field: the page keeps
    // what the user types for the run of its window.
    v.inventory = values_.inventory;
    v.pagerSerialNumber = values_.pagerSerialNumber;
    values_ = v;
}

void GeneralRules::GiveSettings(WorkingSettings& s) const {
    BlockASettings& a = s.blockA;
    // The self-programming fields, the inventory texts and the pager serial number are never
    // written back; the page only shows them.
    const GeneralValues& v = values_;
    a.codingFormat = static_cast<ListIndex>(v.codingFormat);
    a.cpbPsd_Support_FreqCnt = static_cast<Flag>(v.frequencyType);
    a.cpfPsd_Data_Inverse = v.dataInverse ? 1 : 0;
    s.blockB.cpfFma_Pfc_Mpc_Alert_By_Folder = v.alertByFolder ? 1 : 0;
    // The texts were checked when the page was stored; one that never was keeps its value.
    if (const auto hz = ParseFrequency(v.frequency)) a.frequency = *hz;
    if (const auto hz = ParseFrequency(v.frequency2)) a.frequency2 = *hz;
    a.cpfQel_Channel_Space_Freq1 = static_cast<Flag>(v.channelSpace1);
    a.cpfQel_Channel_Space_Freq2 = static_cast<Flag>(v.channelSpace2);
    SetSlotText(s.blockB.cpbCns_Customer_Serial_Number_Str, v.customerSerialNumber,
                kCustomerSerialLength);
    a.cpb_Production_Type = static_cast<ListIndex>(v.productionType);
    a.cpbQel_Capcode_Num_Index = static_cast<ListIndex>(v.capcodeIndex);
    a.freqBand = static_cast<ListIndex>(v.band);
    a.nwBand = static_cast<Flag>(v.nwBand);
    a.cpbQel_Country_Code = static_cast<ListIndex>(v.countryCode);
    s.texts.cpbDis_Character_set = static_cast<std::uint16_t>(v.characterSet);
    a.cpbQel_Pll_Ic_Type = static_cast<ListIndex>(v.pllType);
    a.cpfGsc_GSM_Factory = static_cast<Flag>(v.gsmFactory);
    a.cpfQel_Support_GSM_Message_Receives = static_cast<Flag>(v.gsmMessageReceive);
}

// Store's check does not limit values_ to the list ranges, so every field is clamped here before
// any list is given an index.
GeneralValues GeneralRules::Shown() const {
    GeneralValues c = values_;
    c.productionType = Clamp(c.productionType, 0, kProductionTypeItemCount - 1);
    // The production type is clamped above first, so this mapping already sees a valid list
    // position.
    c.capcodeIndex = PagerTypePosition(c.productionType, values_.capcodeIndex);
    c.band = Clamp(c.band, 0, kBandCount - 1);
    if (IsBasicLite(c.productionType)) {
        // The band is clamped before this check, so a negative band becomes 0 first. A Basic Lite
        // model with band 4 and dual frequency shows band 0 and single frequency.
        if (c.band > 2) c.band = 0;
        if (c.frequencyType > 0) c.frequencyType = 0;
    }
    c.frequencyType = Clamp(c.frequencyType, 0, 1);
    c.countryCode = Clamp(c.countryCode, 0, kCountryItemCount - 1);
    c.characterSet = Clamp(c.characterSet, 0, kCharacterSetItemCount - 1);
    return c;
}

GeneralView GeneralRules::Derive(const GeneralValues& c, bool selfProgrammingMenu) {
    GeneralView view;
    view.basicLite = IsBasicLite(c.productionType);
    view.pagerTypeItemCount = view.basicLite ? 1 : 4;
    view.bandItemCount = view.basicLite ? 3 : 6;
    view.frequencyTypeItemCount = view.basicLite ? 1 : 2;
    view.secondaryVisible = c.frequencyType == 1;
    // Caption 6 names the primary frequency once a secondary group is shown beside it; otherwise
    // caption 5 is used.
    view.frequencyGroupCaptionLine = view.secondaryVisible ? 6 : 5;
    view.gsmFactoryEnabled = IsGsmType(c.productionType);
    view.spInfoVisible = selfProgrammingMenu && c.selfProgrammingProfileFlag;
    view.mfg = ManufacturingFrequencies(c.band);
    return view;
}

int GeneralRules::CheckFrequencies(const GeneralValues& c, bool both) {
    const auto f1 = ParseFrequency(c.frequency);
    const auto f2 = ParseFrequency(c.frequency2);
    // With both false, the secondary text is not checked, even when it does not parse.
    if (!f1 || (both && !f2)) return -35;
    const double mhz1 = static_cast<double>(*f1) / 1e6;
    const int result = both ? CheckFrequencyBand(c.band, mhz1, static_cast<double>(*f2) / 1e6)
                            : CheckFrequencyBand(c.band, mhz1);
    // Only 1 and -19 pass through unchanged; any other result from the band check is reported as
    // -35.
    return result == 1 || result == -19 ? result : -35;
}

int GeneralRules::Store(const GeneralValues& controls) {
    // Starting from values_ keeps the fields this page only shows, such as the self-programming
    // frequency and flag.
    GeneralValues v = values_;
    v.frequency = controls.frequency;
    v.frequency2 = controls.frequency2;
    v.productionType = controls.productionType;
    v.band = controls.band;
    v.nwBand = controls.nwBand;
    // The spacing lists only show the pager's values unless both spacings are supported.
    v.channelSpace1 = controls.nwBand == 1 ? controls.channelSpace1 : 1;
    v.channelSpace2 = controls.nwBand == 1 ? controls.channelSpace2 : 1;
    v.gsmMessageReceive = controls.gsmMessageReceive;
    v.frequencyType = controls.frequencyType;
    // List position 0..3 becomes stored index 1..4 (32 to 128 codes); Basic Lite always stores 0,
    // which means 16 codes.
    v.capcodeIndex = IsBasicLite(controls.productionType) ? 0 : controls.capcodeIndex + 1;
    // The plain choices of the page are kept too, so that no edit is lost on the way out.
    v.codingFormat = controls.codingFormat;
    v.dataInverse = controls.dataInverse;
    v.alertByFolder = controls.alertByFolder;
    v.countryCode = controls.countryCode;
    v.characterSet = controls.characterSet;
    v.pllType = controls.pllType;
    v.gsmFactory = controls.gsmFactory;
    v.customerSerialNumber = Cut(controls.customerSerialNumber, kCustomerSerialLength);
    for (std::size_t i = 0; i < v.inventory.size(); ++i)
        v.inventory[i] = Cut(controls.inventory[i], kInventoryTextLength);
    v.pagerSerialNumber = Cut(controls.pagerSerialNumber, kInventoryTextLength);

    const int result = CheckFrequencies(v, v.frequencyType == 1);
    // On -19 or -35, values_ stays exactly as it was, including the texts the user typed.
    if (result == 1) values_ = v;
    return result;
}

int GeneralRules::CodeCount() const {
    // Converts the stored index back to a list position. For example, a Q5 Basic model with index
    // 1 gives position 0, which means 32 codes.
    return CodeCount(values_.productionType,
                     PagerTypePosition(values_.productionType, values_.capcodeIndex));
}

void GeneralRules::CodingFormatChanged(GeneralValues& controls, int position) {
    controls.codingFormat = position;
    // This writes values_ at once, without waiting for Store or its frequency check.
    values_.codingFormat = position;
}

void GeneralRules::KeepSecondaryInBand(GeneralValues& c) {
    // Any failed check, including a primary that does not parse, replaces the secondary with the
    // band's low frequency; the primary text is left as it is.
    if (CheckFrequencies(c, true) != 1)
        c.frequency2 = FormatFrequency(ManufacturingFrequencies(c.band).low);
}

void GeneralRules::FrequencyTypeChanged(GeneralValues& controls, int position) {
    controls.frequencyType = position;
    values_.frequencyType = position;
    // This runs for either position, and frequency2 changes only in the controls state, not in
    // values_.
    KeepSecondaryInBand(controls);
}

void GeneralRules::BandClicked(GeneralValues& controls, int band) {
    // Only the band is clamped here; the frequencies are not checked against the new band until
    // Store.
    controls.band = Clamp(band, 0, kBandCount - 1);
}

void GeneralRules::ProductionTypeClicked(GeneralValues& c, int productionType) {
    c.productionType = Clamp(productionType, 0, kProductionTypeItemCount - 1);
    if (IsBasicLite(c.productionType)) {
        // The lists shrink to the Basic Lite items: one pager type, VHF bands, one frequency.
        c.capcodeIndex = 0;
        if (c.band > 2) c.band = 0;
        if (c.frequencyType > 0) c.frequencyType = 0;
    }
    // This runs for every production type, not only for Basic Lite.
    KeepSecondaryInBand(c);
}

void GeneralRules::CountryClicked(GeneralValues& controls, int countryCode) {
    controls.countryCode = Clamp(countryCode, 0, kCountryItemCount - 1);
    // Picking a country overwrites the character set. For example, country 3 gives set 2.
    controls.characterSet = CharacterSetOfCountry(controls.countryCode);
}

void GeneralRules::GsmMessageReceiveChanged(GeneralValues& controls, int position) {
    controls.gsmMessageReceive = position;
    values_.gsmMessageReceive = position;
}

void GeneralRules::InventoryLeft(const GeneralValues& controls) {
    for (std::size_t i = 0; i < values_.inventory.size(); ++i)
        values_.inventory[i] = Cut(controls.inventory[i], kInventoryTextLength);
    values_.customerSerialNumber = Cut(controls.customerSerialNumber, kCustomerSerialLength);
}

}  // namespace q5
