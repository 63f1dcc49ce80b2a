#pragma once

// The Profile page without widgets: the 32 profile slots with their prompts, valid source lists
// and weekly schedules, which profiles are active, the reserved self-programming (SP) and OTA
// slots with their sticky marks and resets, and the activation rules the tree uses.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace q5 {

struct WorkingSettings;

inline constexpr int kProfileSlotCount = 32;
inline constexpr int kSpSlot = 30;            // slot 31
inline constexpr int kOtaSlot = 31;           // slot 32
inline constexpr int kOtaSlotBasicLite = 2;   // slot 3
inline constexpr int kSourceListCount = 4;    // profileTree32 .. profileTree128
inline constexpr int kSourceListNodes = 128;  // 32 codes x functions A..D
inline constexpr int kSourceListNodesBasicLite = 64;
inline constexpr int kProfilePromptMaxLength = 21;
inline constexpr int kProfileSourceBytes = 64;
inline constexpr int kProfileCodes = 128;
inline constexpr int kProfileFunctions = 512;
inline constexpr std::uint8_t kProfileActive = 2;
inline constexpr int kNoProfile = -1;

// One node of a source list: code function 4 x code + function.
struct SourceNode {
    bool checked = false;
    bool enabled = true;

    friend bool operator==(const SourceNode&, const SourceNode&) = default;
};

struct SourceList {
    bool visible = false;
    std::vector<SourceNode> nodes;

    friend bool operator==(const SourceList&, const SourceList&) = default;
};

// The weekly schedule: week cycle bit 7 and bits 0..6 (Sunday first), on time, and the
// modified-by-user flag (bit 7 of the hour word).
struct ProfileSchedule {
    bool enabled = false;
    std::array<bool, 7> days{};
    int hour = 0;
    int minute = 0;
    bool byUser = false;

    friend bool operator==(const ProfileSchedule&, const ProfileSchedule&) = default;
};

// What the Profile page's controls show for one profile.
struct ProfileControls {
    int profile = kNoProfile;  // slot index shown
    std::u16string prompt;     // ed_profilePrompt
    std::u16string caption;    // lb_profilePrompt
    bool selectAllEnabled = true;
    bool selectAllChecked = false;  // TntCheckBox1
    bool selectAllArmed = false;    // TntCheckBox2
    std::array<SourceList, kSourceListCount> lists{};
    bool scheduleVisible = false;  // gb_profileSchedule
    ProfileSchedule schedule;
};

// The page values of one slot.
struct ProfileSlotValues {
    std::string prompt;  // pager bytes, at most 22
    std::uint16_t promptLength = 0;
    std::array<std::uint8_t, kProfileSourceBytes> sources{};
    std::uint8_t active = 0;  // 2 active, 0 not
    // The schedule has no place in the image; it is kept as the page holds it.
    std::uint8_t weekCycle = 0;
    std::uint16_t onMinute = 0;
    std::uint16_t onHour = 0;  // bit 7: modified by user
};

// What the page takes from other pages.
struct ProfileInputs {
    int codeCount = 16;  // NC
    int productionType = 4;
    int characterSet = 0;
    bool selfProgrammingMenu = false;  // M
    bool otaProgramming = false;       // E = Enable
    bool multiProfile = false;
    int profileCount = 1;
    std::array<std::u16string, kProfileFunctions> functionNames{};
    std::array<std::uint8_t, kProfileCodes> codeAttributes{};  // bit 2 = self programming active
    std::array<bool, kProfileCodes> codeEnabled{};
};

// One row of the report's profile table.
struct ProfileReportRow {
    int slot = 0;  // index
    std::u16string caption;
    std::u16string prompt;
    bool active = false;
    std::vector<int> sources;  // the code functions the profile accepts
};

class ProfileRules {
  public:
    static bool IsBasicLite(int productionType) { return productionType == 1; }
    // Most ordinary profiles the Profile option page offers.
    static int MaxOrdinaryProfiles(bool basicLite, bool spReserved, bool otaReserved);
    // The number of ordinary profiles a stored enable bitmap holds: its run of set bits from
    // slot 1, within the ordinary slots. 0 when slot 1 is not enabled.
    static int ProfileCountOfBitmap(std::uint32_t bitmap, bool basicLite, bool spReserved,
                                    bool otaReserved);
    // The slot index a tree node's text selects, or kNoProfile (also for the "Profile" node).
    static int ProfileOfNodeText(const std::u16string& text, bool basicLite);

    void TakeSettings(const WorkingSettings& settings);
    // StoreProfileWorkingValues: the special-profile reset, then the values back.
    void GiveSettings(WorkingSettings& settings);

    ProfileInputs& Inputs() { return inputs_; }
    const ProfileInputs& Inputs() const { return inputs_; }
    const ProfileSlotValues& Slot(int index) const {
        return slots_[static_cast<std::size_t>(index)];
    }
    bool SelfProgrammingProfileFlag() const { return spFlag_; }
    bool OtaProfileFlag() const { return otaFlag_; }

    bool BasicLite() const { return IsBasicLite(inputs_.productionType); }
    bool SpReserved() const { return inputs_.selfProgrammingMenu && !BasicLite(); }
    bool SpPresent() const { return SpReserved() && spFlag_; }
    bool OtaReserved() const { return inputs_.otaProgramming; }
    bool OtaPresent() const { return OtaReserved() && otaFlag_; }
    int OtaSlot() const { return BasicLite() ? kOtaSlotBasicLite : kOtaSlot; }
    int VisibleListCount() const;
    int ListNodeCount(int list) const;

    // ShowProfile: the controls of one profile (kNoProfile or an index of 32 or more fills
    // nothing), then the special-profile marks and reset.
    ProfileControls ShowProfile(int index);
    // A show that selects no profile still updates the marks.
    void NoteShown();
    // StoreProfile: the profile of controls.profile from the controls. Parts the user left as
    // shown keep their stored bytes. Returns 1.
    int StoreProfile(const ProfileControls& controls);
    // Select All was clicked; controls.selectAllChecked holds the box's new state.
    void SelectAllClicked(ProfileControls& controls) const;

    // The text of node n of list L.
    std::u16string NodeText(int list, int node) const;
    std::u16string PromptText(int index) const;
    bool Active(int index) const;
    // lb_profilePrompt for a profile, and whether Select All can be used there.
    std::u16string Caption(int index, bool* selectAllEnabled = nullptr) const;

    // ApplyActivationRules with the page's multi-profile value and profile count.
    void ApplyActivationRules();
    // CheckProfileNode: the user changed a profile's mark in the tree.
    void CheckProfileNode(int index, bool active);

    // Hand-overs: each applies the activation rules when it changes a value they use.
    void SetProfileCount(int count);
    void SetMultiProfile(bool multi);
    void SetReservations(bool selfProgrammingMenu, bool otaProgramming);

    std::vector<ProfileReportRow> ReportRows() const;

  private:
    void UpdateMarks();
    void SpecialProfileReset();
    void OnlyFirstActive(int first, int last);
    void EnsureOneActive();
    bool SourceBit(int index, int k) const;
    void SetSourceBit(int index, int k, bool on);

    std::array<ProfileSlotValues, kProfileSlotCount> slots_{};
    bool spFlag_ = false;
    bool otaFlag_ = false;
    ProfileInputs inputs_;
    ProfileControls lastShown_;
    bool otaUnreservedMark_ = false;
    bool otaPresentMark_ = false;
    bool spUnreservedMark_ = false;
    bool spPresentMark_ = false;
};

}  // namespace q5
