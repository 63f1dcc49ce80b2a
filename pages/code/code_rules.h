#pragma once

// The Code page without widgets: the paging codes with their four functions A..D, the folder
// each function files into (with the folders reserved for self programming and OTA), the
// checks of a store and what the page normalises when it gives its values back.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/working_settings.h"

namespace q5 {

// Status codes of the code checks (message texts in msg.l).
inline constexpr int kErrDuplicateCode = -22;
inline constexpr int kErrCodeNotActivated = -67;
inline constexpr int kErrNoCodeFilledIn = -71;

inline constexpr int kFunctionsPerCode = 4;
inline constexpr int kFunctionNameMaxChars = 32;
inline constexpr int kCapcodeDigits = 7;

// Folder values (Folder page number minus 1) the page reserves.
inline constexpr int kSelfProgrammingFolder = 30;
inline constexpr int kOtaFolder = 31;
inline constexpr int kBasicLiteOtaFolder = 9;
inline constexpr int kProductionTypeBasicLiteCode = 1;  // "Pager Model" list position

// Item counts of the function lists; a stored value outside them shows no item.
inline constexpr int kFunctionTypeItemCount = 4;  // "Inactive", "Tone", "Numeric", "Alpha"
inline constexpr int kAlertModeItemCount = 6;
inline constexpr int kAlertPatternItemCount = 18;
inline constexpr int kBacklightItemCount = 8;

// What the page takes from other pages. TakeSettings fills it from the working settings, so
// the rules stand on their own; the window's hand-overs replace single values later.
struct CodeContext {
    int codeCount = 16;  // NC
    int productionType = 4;
    int characterSet = 0;
    bool dualFrequency = false;
    bool alertByFolder = false;
    bool selfProgrammingMenu = false;  // M
    bool featureFlag17 = false;
    bool otaEnabled = false;
    bool selfProgrammingProfileFlag = false;
    bool otaProfileFlag = false;
    std::uint32_t folderEnable = 0;                          // bit n = folder value n
    std::array<std::u16string, kFolderCount> folderNames{};  // page texts
    std::array<std::string, kRapidCallCodeCount> rapidCallCodes{};
    std::array<std::uint8_t, kRapidCallCodeCount> rapidCallAttributes{};

    bool BasicLite() const { return productionType == kProductionTypeBasicLiteCode; }
    bool SelfProgrammingReserved() const { return selfProgrammingMenu && !BasicLite(); }
    int OtaFolder() const { return BasicLite() ? kBasicLiteOtaFolder : kOtaFolder; }
};

// The page values: every code and function, as the working settings hold them.
struct CodeValues {
    std::array<std::string, kCodeCount> codeText{};
    std::array<std::uint8_t, kCodeCount> attribute{};
    // "Message Encryption" of a code: a page flag that the image does not hold.
    std::array<bool, kCodeCount> encryptionRic{};
    std::array<char, kFunctionCount> type{};
    std::array<std::uint8_t, kFunctionCount> folder{};
    std::array<std::uint8_t, kFunctionCount> encryption{};
    std::array<std::uint8_t, kFunctionCount> alertMode{};
    std::array<std::uint8_t, kFunctionCount> alertPattern{};
    std::array<std::uint8_t, kFunctionCount> vibrationInterval{};
    std::array<std::uint8_t, kFunctionCount> escalating{};
    std::array<std::uint8_t, kFunctionCount> fixAlert{};
    std::array<std::uint8_t, kFunctionCount> priority{};
    std::array<std::uint8_t, kFunctionCount> backlight{};
    std::array<std::string, kFunctionCount> names{};  // pager text
    std::array<bool, kFunctionCount> nameEdited{};    // written back with a full-slot length
    int networkId = 0;                                // cpbFma_OOR_Act_Source_Index

    friend bool operator==(const CodeValues&, const CodeValues&) = default;
};

// The folder list of one function: the folder values it offers, in order. A fixed list holds
// the one reserved folder and cannot be changed.
struct FolderChoice {
    std::vector<int> folders;
    bool fixed = false;
};

// One function row as its controls show it. A list position of -1 shows no item (a stored
// value the list does not hold); storing it keeps the stored value.
struct FunctionRow {
    int type = 0;    // 0 "Inactive", 1 "Tone", 2 "Numeric", 3 "Alpha"
    int folder = 0;  // folder value of the chosen item, -1 none
    bool priority = false;
    bool escalating = false;
    bool fixAlert = false;
    bool vibrationInterval = false;
    int alertMode = 0;     // -1 none
    int alertPattern = 0;  // 0 = "STD Tone 1"; -1 none
    int backlight = 0;
    bool encryption = false;
    std::u16string name;

    friend bool operator==(const FunctionRow&, const FunctionRow&) = default;
};

// The controls of the page for one code.
struct CodeControls {
    std::string codeText;  // ed_code
    bool f1 = false;
    bool f2 = false;
    bool f3 = false;
    bool encryptionRic = false;
    bool networkId = false;
    std::array<FunctionRow, kFunctionsPerCode> rows{};

    friend bool operator==(const CodeControls&, const CodeControls&) = default;
};

// What the controls' visibility follows.
struct CodeView {
    bool frequencyBoxesVisible = false;
    bool networkIdVisible = false;
    bool alertColumnsVisible = true;
    std::array<FolderChoice, kFunctionsPerCode> folders{};
};

struct CodeStoreResult {
    int code = 1;
    // Other codes whose texts are not valid codes; each is reported with -13 and the store
    // goes on.
    std::vector<int> invalidCodes;
};

// One row of the settings report: the caption line of "code.l" (or -1 for the RIC row) and
// the value as its control shows it.
struct CodeReportRow {
    int code = 0;
    int function = -1;  // -1 for the code's own rows
    int captionLine = -1;
    std::u16string value;
};

class CodeRules {
  public:
    // Letters of FunctionType and list positions of the type list.
    static int TypePosition(char letter);
    static char TypeLetter(int position);

    void TakeSettings(const WorkingSettings& settings);
    // Copies the page values back, with the reserved folders and the special codes applied.
    void GiveSettings(WorkingSettings& settings) const;
    // The page values as they are given back (the give-back rules applied).
    CodeValues GivenValues() const;

    const CodeValues& Values() const { return values_; }
    CodeContext& Context() { return context_; }
    const CodeContext& Context() const { return context_; }

    // The page is shown: remembers the OTA value for the give-back rule.
    void MarkShown() { otaAtShow_ = context_.otaEnabled; }

    // The folder list of a function of code c.
    FolderChoice FolderChoiceFor(int code) const;
    CodeView Derive(int code) const;
    // The controls state for code c.
    CodeControls Shown(int code) const;
    // Checks the controls of code c and, on 1, makes them the page values. On failure nothing
    // changes.
    CodeStoreResult Store(int code, const CodeControls& controls);

    // Number of non-empty codes among the first NC.
    int EnabledCodeCount() const;
    bool CodeEnabled(int code) const;

    // Text the code edit shows: empty, or seven digits.
    static std::string ShownCodeText(const std::string& stored);
    // Keys of the code edit: digits and backspace only; the edit holds at most 7.
    static bool CodeKeyAccepted(char16_t key);

    // The report rows of codes 0..NC-1.
    std::vector<CodeReportRow> ReportRows() const;

  private:
    CodeValues values_;
    CodeContext context_;
    bool otaAtShow_ = false;
};

// The number of a code text, or -1 when it is empty or not a number. Texts that name the same
// number are the same code, whatever their leading zeros.
long CapcodeNumber(const std::string& text);
bool SameCapcode(const std::string& a, const std::string& b);

// The RIC option page: how many codes are in use (1..NC).
class CodeOptionRules {
  public:
    void SetCodeCount(int codeCount);
    int CodeCount() const { return codeCount_; }
    // Items "1".."NC"; the value k shows item k - 1, no item when outside the list.
    int ItemCount() const { return codeCount_; }
    int ShownPosition() const;
    int EnabledCodeCount() const { return enabled_; }
    void SetEnabledCodeCount(int enabled) { enabled_ = enabled; }
    // The user chose item position: the new count.
    int Choose(int position);

  private:
    int codeCount_ = 16;
    int enabled_ = 0;
};

}  // namespace q5
