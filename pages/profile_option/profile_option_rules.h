#pragma once

// The Profile option page without widgets: how many ordinary profiles exist, whether several
// may be active at once, and the profile enable bitmap rebuilt from them.

#include <cstdint>
#include <string>
#include <vector>

namespace q5 {

struct WorkingSettings;

// What the page's two lists show: item positions, -1 for no item.
struct ProfileOptionControls {
    int countItems = 32;       // cb_cplPsd_Profile_Enable holds "1" .. countItems
    int countIndex = 0;        // count - 1
    int multiIndex = 0;        // cb_cpfPfc_Multi_Profile_Active: 0 "Off", 1 "On"
    bool multiVisible = true;  // hidden for Basic Lite

    friend bool operator==(const ProfileOptionControls&, const ProfileOptionControls&) = default;
};

// One row of the report: the caption line of "profile.l" and the value as the list shows it
// (valueLine >= 0: the text of that line; otherwise text).
struct ProfileOptionReportRow {
    int captionLine = 0;
    std::string text;
    int valueLine = -1;

    friend bool operator==(const ProfileOptionReportRow&, const ProfileOptionReportRow&) = default;
};

struct ProfileOptionInputs {
    int codeCount = 16;
    int enabledCodeCount = 0;
    int productionType = 4;
    bool selfProgrammingMenu = false;  // M
    bool otaProgramming = false;       // E = Enable
};

class ProfileOptionRules {
  public:
    void TakeSettings(const WorkingSettings& settings);
    // Rebuilds cplPsd_Profile_Enable from the count (a count no item showed keeps the bitmap).
    void GiveSettings(WorkingSettings& settings) const;

    ProfileOptionInputs& Inputs() { return inputs_; }
    const ProfileOptionInputs& Inputs() const { return inputs_; }
    int ProfileCount() const { return count_; }
    bool MultiProfile() const { return multi_; }
    bool BasicLite() const { return inputs_.productionType == 1; }
    bool SpReserved() const { return inputs_.selfProgrammingMenu && !BasicLite(); }
    bool OtaReserved() const { return inputs_.otaProgramming; }
    int MaxProfiles() const;

    // ShowProfileOption: the list "1" .. max; a count beyond it selects the first item. Notes
    // whether the special profiles are present for the next rebuild of the bitmap.
    ProfileOptionControls Show();
    // A choice in either list (a click, or the store): the count and multi-profile values.
    // A count beyond the list selects the first item; no item keeps the count.
    void Choose(const ProfileOptionControls& controls);
    int Store(const ProfileOptionControls& controls);
    // A ProfileCount handed over by the window after a switch reset it (General, Features,
    // Password / OTA): chosen as if picked in the count list. A count below 1 is not taken.
    void TakeProfileCount(int count);

    // The bitmap for the page values.
    std::uint32_t ProfileEnableBitmap() const;
    // The number of codes the tree shows after a click: the enabled ones, at most NC.
    int TreeCodeCount() const;

    // Enable Profile, then Multi-Profile (not for Basic Lite).
    std::vector<ProfileOptionReportRow> ReportRows() const;

  private:
    int count_ = 1;
    bool multi_ = false;
    std::uint32_t storedBitmap_ = 0;
    bool spFlag_ = false;
    bool otaFlag_ = false;
    bool spEnable_ = false;   // stored bit of the SP slot
    bool otaEnable_ = false;  // stored bit of the OTA slot
    bool spPresentAtShow_ = false;
    bool otaPresentAtShow_ = false;
    ProfileOptionInputs inputs_;
};

}  // namespace q5
