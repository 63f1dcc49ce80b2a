#pragma once

// The Features page without widgets: message prompts, the 17 features, standby prompts, menu
// options, message error correction, relay, decode errors and the display and timeout lists;
// the store checks, the rules the controls follow, and the self-programming menu switch.

#include <array>
#include <string>
#include <vector>

#include "pages/alert/report_row.h"
#include "pages/password/profile_limit.h"

namespace q5 {

struct WorkingSettings;

inline constexpr int kPromptGroups = 8;
inline constexpr int kFeatureCount = 17;
inline constexpr int kStandbyLines = 3;
inline constexpr int kStandbyEditLength = 21;
inline constexpr int kStandbySlotLength = 22;
inline constexpr int kSeqLockoutMax = 60;
inline constexpr int kRelayTimeoutMin = 5;
inline constexpr int kRelayTimeoutMax = 255;
inline constexpr int kManualYes = 0;
inline constexpr int kManualNo = 1;

// The page's lists, for their item texts and item counts.
enum class FeatureList {
    ErrorPercentage,
    DecodeErrors,
    Backlight,
    BacklightOp,
    OffOn,  // Backlight Flash, Key Lock, User Guide, Message Print
    MaxMsgs,
    Contrast,
    DateFormat,
    Seconds1To15,  // Normal Backlight Duty, Tool Bar Prompt Timeout
    Seconds1To5,   // Saved Window Timeout
    Seconds0To15,  // Menu Timeout
    LedCycle,
    OperationMode,
    TurnOnPager,
    ToolbarPromptDisplay,
    Manual,
};

// One state of the page. As page values each field holds its working value (list fields as the
// working settings hold them; standby lines as pager bytes). As a controls state list fields
// hold the control's item position (-1 when none is selected), spin edits their number, and
// standbyTexts the edits' texts.
struct FeatureValues {
    std::array<std::array<int, 2>, kPromptGroups> prompts{};
    std::array<int, kFeatureCount> features{};
    std::array<int, kStandbyLines> showStandby{};
    std::array<std::string, kStandbyLines> standbyLines{};     // page values: pager bytes
    std::array<std::u16string, kStandbyLines> standbyTexts{};  // controls state only
    int onOffDuty = 0;
    int alertSetting = 0;
    int selfProgramming = 0;  // M
    int today = 0;            // hidden
    int universalAlert = 0;
    int rfTest = 0;  // hidden
    int duplication = 0;
    int recorrect = 0;
    int seqLockout = 0;
    int errorPercentage = 0;
    int duplicateChars = 0;
    int relay = 0;
    int manual = kManualYes;  // controls state only
    int relayTimeout = 0;     // seconds; 0 = manual
    int addressDecodeErrors = 0;
    int dataDecodeErrors = 0;
    int backlight = 0;
    int backlightOp = 0;
    int backlightFlash = 0;
    int maxMsgs = 3;
    int contrast = 4;
    int dateFormat = 0;
    int backlightDuty = -1;  // list position as stored; -1 = none
    int savedWindow = -1;
    int menuTimeout = 0;
    int toolbarTimeout = 1;  // seconds; 0 = none
    int ledRed = 0;
    int ledGreen = 0;
    std::string eotChar;  // two hexadecimal digits
    int operationMode = 0;
    int keyLock = 0;
    int autoKeyLock = 1;
    int messageMenuTimeout = 0;
    // Hidden.
    int turnOnPager = 0;
    int showToolbarPrompt = 0;
    int userGuide = 0;
    int messagePrint = 0;

    friend bool operator==(const FeatureValues&, const FeatureValues&) = default;
};

// Enabled and visible states the page derives from a controls state.
struct FeatureView {
    bool recorrectEnabled = false;
    bool lockoutEnabled = false;
    bool toleranceEnabled = false;  // percentage, duplicate characters and their notes
    std::array<bool, kStandbyLines> standbyEnabled{};
    bool manualEnabled = false;
    bool relayTimeoutEnabled = false;
    bool basicLite = false;
    int operationModeItems = 2;
    bool selfProgrammingVisible = true;
    bool userGuideVisible = true;

    friend bool operator==(const FeatureView&, const FeatureView&) = default;
};

class FeaturesRules {
  public:
    static const std::vector<std::string>& Items(FeatureList list);
    // 1 when text is an end-of-message character the pager takes: two hexadecimal digits of a
    // value from 01 to 19 other than 0A and 0D. Else -30.
    static int CheckEndOfMessage(const std::string& text);

    void TakeSettings(const WorkingSettings& settings);
    // Gives the page values back; a lockout of 0 clears the error tolerance, and the four menu
    // option flags without control are set.
    void GiveSettings(WorkingSettings& settings) const;

    const FeatureValues& Values() const { return values_; }
    void SetValues(const FeatureValues& values) { values_ = values; }

    // What the page takes from the other pages.
    void SetProductionType(int productionType) { productionType_ = productionType; }
    void SetCharacterSet(int characterSet) { characterSet_ = characterSet; }
    bool BasicLite() const;

    FeatureValues Shown() const;
    FeatureView Derive(const FeatureValues& controls) const;
    // Checks a controls state and, on 1, makes it the page values: 1 or -30. On failure
    // nothing changes.
    int Store(const FeatureValues& controls);

    // Events on a controls state.
    static void DuplicateDetectionClicked(FeatureValues& controls, bool on);
    static void LockoutChanged(FeatureValues& controls, int minutes);
    static void RelayClicked(FeatureValues& controls, bool on);
    // The self-programming menu: M changes at once; the profile count and enabled codes follow
    // the new reservation (context names the other pages' values).
    ProfileChange SelfProgrammingClicked(bool on, ProfileContext context);

    std::vector<PageReportRow> ReportRows() const;

  private:
    std::u16string PageText(const std::string& pagerBytes) const;

    FeatureValues values_;
    int productionType_ = 4;
    int characterSet_ = 0;
};

}  // namespace q5
