/*
 * Keeps the Profile option page's values apart from its widgets. TakeSettings reads the profile
 * count, the multi-profile flag and the special-profile flags. Show and Choose move these to and
 * from list positions, and GiveSettings writes them back, rebuilding the enable bitmap from the
 * count. Show must run before a rebuild, because it records whether the SP and OTA profiles were
 * present, and ProfileEnableBitmap drops a slot that was present then but is no longer reserved.
 */
#include "pages/profile_option/profile_option_rules.h"

#include <algorithm>

#include "model/working_settings.h"
#include "pages/general/general_rules.h"
#include "pages/profile/profile_rules.h"

namespace q5 {

namespace {
constexpr int kBasicLiteOtaBit = 2;
// Lines of "profile.l".
constexpr int kEnableProfileLine = 0;
constexpr int kMultiProfileLine = 16;
constexpr int kMultiProfileItemLine = 19;  // "Off", then "On"
}  // namespace

// The inputs are filled first because BasicLite, SpReserved and OtaReserved, used below, read
// them.
void ProfileOptionRules::TakeSettings(const WorkingSettings& s) {
    ProfileOptionInputs& in = inputs_;
    in.productionType = s.blockA.cpb_Production_Type;
    in.codeCount = GeneralRules::CodeCount(
        in.productionType,
        GeneralRules::PagerTypePosition(in.productionType, s.blockA.cpbQel_Capcode_Num_Index));
    in.selfProgrammingMenu = s.blockB.cpfUif_Self_Prgm_Option != 0;
    in.otaProgramming = s.blockA.cpfFma_Rf_Programming_Disabled != 0;

    storedBitmap_ = s.blockB.cplPsd_Profile_Enable;
    multi_ = s.blockB.cpfPfc_Multi_Profile_Active != 0;
    spFlag_ = s.blockA.SelfProgrammingProfileFlag != 0;
    otaFlag_ = s.blockA.OtaProfileFlag != 0;
    spEnable_ = ((storedBitmap_ >> kSpSlot) & 1u) != 0;
    // Basic Lite keeps its OTA enable in bit 2; other types use kOtaSlot.
    otaEnable_ = ((storedBitmap_ >> (BasicLite() ? kBasicLiteOtaBit : kOtaSlot)) & 1u) != 0;
    count_ =
        ProfileRules::ProfileCountOfBitmap(storedBitmap_, BasicLite(), SpReserved(), OtaReserved());
    spPresentAtShow_ = SpReserved() && spFlag_;
    otaPresentAtShow_ = OtaReserved() && otaFlag_;
}

void ProfileOptionRules::GiveSettings(WorkingSettings& s) const {
    // A count below 1 means the stored bitmap named no count, so it is written back unchanged.
    s.blockB.cplPsd_Profile_Enable = count_ >= 1 ? ProfileEnableBitmap() : storedBitmap_;
    s.blockB.cpfPfc_Multi_Profile_Active = multi_ && !BasicLite() ? 1 : 0;
}

int ProfileOptionRules::MaxProfiles() const {
    return ProfileRules::MaxOrdinaryProfiles(BasicLite(), SpReserved(), OtaReserved());
}

ProfileOptionControls ProfileOptionRules::Show() {
    spPresentAtShow_ = SpReserved() && spFlag_;
    otaPresentAtShow_ = OtaReserved() && otaFlag_;
    ProfileOptionControls c;
    c.countItems = MaxProfiles();
    // For example, a stored count of 32 with a list of 30 items falls back to 1, the first item.
    if (count_ > c.countItems) count_ = 1;
    // A bitmap without slot 1 names no count: no item, and the bitmap stays as stored.
    c.countIndex = count_ >= 1 ? count_ - 1 : -1;
    c.multiIndex = multi_ ? 1 : 0;
    c.multiVisible = !BasicLite();
    return c;
}

void ProfileOptionRules::Choose(const ProfileOptionControls& c) {
    // An index past the list also gives 1: index 31 with a maximum of 30 sets count_ to 1. An
    // index of -1 leaves the field alone.
    if (c.countIndex >= 0) count_ = c.countIndex + 1 > MaxProfiles() ? 1 : c.countIndex + 1;
    if (c.multiIndex >= 0) multi_ = c.multiIndex == 1;
}

void ProfileOptionRules::TakeProfileCount(int count) {
    if (count < 1) return;
    ProfileOptionControls c;
    c.countIndex = count - 1;
    c.multiIndex = -1;
    Choose(c);
}

int ProfileOptionRules::Store(const ProfileOptionControls& c) {
    Choose(c);
    return 1;
}

std::uint32_t ProfileOptionRules::ProfileEnableBitmap() const {
    std::uint32_t bits = 0;
    auto set = [&bits](int bit) { bits |= 1u << bit; };
    auto clear = [&bits](int bit) { bits &= ~(1u << bit); };
    const bool otaPresent = OtaReserved() && otaFlag_;
    if (BasicLite()) {
        for (int i = 0; i < std::min(count_, 2); ++i) set(i);
        // Bit 2 also stands for a third profile when no OTA profile is reserved, so a count of 3
        // then sets bits 0 to 2 (0x7).
        if ((otaPresent && otaEnable_) || (count_ == 3 && !OtaReserved())) set(kBasicLiteOtaBit);
        // This clear comes after the sets and wins: a slot that held the OTA profile at Show, but
        // is no longer reserved, is dropped.
        if (!OtaReserved() && otaPresentAtShow_) clear(kBasicLiteOtaBit);
        return bits;
    }
    const bool spPresent = SpReserved() && spFlag_;
    // Ordinary profiles fill bits from 0 up, at most 30 of them. Counts of 31 and 32 also take the
    // SP slot when the self-programming menu is off, and the OTA slot when OTA is not reserved.
    for (int i = 0; i < std::min(count_, 30); ++i) set(i);
    if (spPresent && spEnable_) set(kSpSlot);
    if (otaPresent && otaEnable_) set(kOtaSlot);
    if (count_ == 31 || count_ == 32) {
        if (!inputs_.selfProgrammingMenu) set(kSpSlot);
        if (!OtaReserved()) set(kOtaSlot);
    }
    if (!OtaReserved() && otaPresentAtShow_) clear(kOtaSlot);
    if (!inputs_.selfProgrammingMenu && spPresentAtShow_) clear(kSpSlot);
    return bits;
}

int ProfileOptionRules::TreeCodeCount() const {
    // An enabled count of 0 or less means none was handed. Otherwise, for example, 20 enabled
    // codes with NC 16 give 16.
    if (inputs_.enabledCodeCount <= 0) return inputs_.codeCount;
    return std::min(inputs_.enabledCodeCount, inputs_.codeCount);
}

std::vector<ProfileOptionReportRow> ProfileOptionRules::ReportRows() const {
    std::vector<ProfileOptionReportRow> rows;
    rows.push_back({kEnableProfileLine, count_ >= 1 ? std::to_string(count_) : std::string(), -1});
    if (!BasicLite())
        rows.push_back({kMultiProfileLine, {}, kMultiProfileItemLine + (multi_ ? 1 : 0)});
    return rows;
}

}  // namespace q5
