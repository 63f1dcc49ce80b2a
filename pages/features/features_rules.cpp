/*
 * Holds the Features page's working values and converts them between the working settings and a
 * controls state. TakeSettings copies block A and B fields into values_. Shown turns values_ into
 * the controls state, using list positions and decoded standby texts, and Derive computes from a
 * controls state which controls are enabled or visible. Store checks a controls state and converts
 * it back into values_. GiveSettings writes values_ into the settings, and ReportRows lists them
 * for a report. PageText and BasicLite read characterSet_ and productionType_, so SetCharacterSet
 * and SetProductionType must be called before Shown, Store or ReportRows give meaningful text or
 * item counts.
 */
#include "pages/features/features_rules.h"

#include <algorithm>
#include <map>

#include "model/character_sets.h"
#include "model/working_settings.h"
#include "pages/general/general_rules.h"

namespace q5 {

namespace {

// Upper bound for the duplicate-character count in Store; it is the largest value of the
// std::uint16_t field GiveSettings writes it into.
constexpr std::size_t kMaxDuplicateChars = 65535;
constexpr int kAutoKeyLockMax = 127;
constexpr int kMessageMenuTimeoutMax = 255;
constexpr int kMessageMenuTimeoutDefault = 5;

// Builds one item per number from first to last inclusive, e.g. ("Level ", 1, 10, "") gives "Level
// 1" to "Level 10"; it is empty when first > last.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(prefix + std::to_string(n) + suffix);
    return items;
}

// Makes 21 items: position 0 is "OFF" and position k is k/2 seconds, e.g. half 1 gives "0.5 sec",
// half 2 "1.0 sec" and half 20 "10.0 sec".
std::vector<std::string> LedCycles() {
    std::vector<std::string> items = {"OFF"};
    for (int half = 1; half <= 20; ++half)
        items.push_back(std::to_string(half / 2) + (half % 2 ? ".5" : ".0") + " sec");
    return items;
}

// Item count of a list; every FeatureList enumerator has an entry in Items, so at() finds each
// one.
int Count(FeatureList list) {
    return static_cast<int>(FeaturesRules::Items(list).size());
}
// Maps a stored value to a control position, where offset is the value of item 0, e.g.
// toolbarTimeout 3 with offset 1 and 15 items gives position 2 ("3 sec"). A value outside the list
// gives -1, meaning no item is selected.
int PositionOf(int value, int offset, int items) {
    const int position = value - offset;
    return position >= 0 && position < items ? position : -1;
}
// Inverse of PositionOf: a position of -1 or beyond the list keeps current, so a control with
// nothing selected leaves its setting unchanged.
int ValueOf(int position, int offset, int items, int current) {
    return position >= 0 && position < items ? position + offset : current;
}
// Folds any nonzero check state to 1, so flags hold only 0 or 1.
int Bit(int value) {
    return value != 0 ? 1 : 0;
}
// Value of one hexadecimal digit in either case, -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
// Gives an empty text for position -1 or one past the list, so the report shows a blank rather
// than failing.
std::string ItemText(FeatureList list, int position) {
    const auto& items = FeaturesRules::Items(list);
    return position >= 0 && position < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(position)]
               : std::string();
}
// Report values are UTF-8; the pager's character sets hold no characters beyond U+FFFF.
std::string Utf8(const std::u16string& text) {
    // Encodes each UTF-16 unit as one to three UTF-8 bytes, e.g. U+00E9 becomes 0xC3 0xA9: 0xC0 |
    // (0xE9 >> 6) = 0xC3 and 0x80 | (0xE9 & 0x3F) = 0xA9.
    std::string out;
    for (char16_t ch : text) {
        if (ch < 0x80) {
            out.push_back(static_cast<char>(ch));
        } else if (ch < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
            out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
            out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        }
    }
    return out;
}
// A report row marked as a check box, whose text is the checked or unchecked marker.
PageReportRow Check(int line, const std::string& caption, int value) {
    PageReportRow row{line, caption, value ? kReportChecked : kReportUnchecked};
    row.checkBox = true;
    return row;
}

}  // namespace

const std::vector<std::string>& FeaturesRules::Items(FeatureList list) {
    using L = FeatureList;
    // Built once, on the first call, and shared by every caller afterwards.
    static const std::map<FeatureList, std::vector<std::string>> items = {
        {L::ErrorPercentage, {"0", "25", "50", "75", "100"}},
        {L::DecodeErrors, {"0 bit", "1 bit", "2 bit"}},
        {L::Backlight,
         {"No Backlight", "Red", "Green", "Yellow", "Blue", "Purple", "Cyan", "White"}},
        {L::BacklightOp, {"Always Off", "Always On", "Auto Detect"}},
        {L::OffOn, {"Off", "On"}},
        {L::MaxMsgs, {"25", "50", "75", "99"}},
        {L::Contrast, Numbered("Level ", 1, 10, "")},
        {L::DateFormat, {"MM/ DD / YYYY", "DD / MM / YYYY", "YYYY/ MM / DD"}},
        {L::Seconds1To15, Numbered("", 1, 15, " sec")},
        {L::Seconds1To5, Numbered("", 1, 5, " sec")},
        {L::Seconds0To15, Numbered("", 0, 15, " sec")},
        {L::LedCycle, LedCycles()},
        {L::OperationMode, {"Normal", "Simple"}},
        {L::TurnOnPager, {"1 sec", "2 sec", "3 sec"}},
        {L::ToolbarPromptDisplay, {"On", "Off"}},
        {L::Manual, {"YES", "NO"}},
    };
    return items.at(list);
}

// Worked cases: "0b" gives 11 and returns 1; "1A" gives 26, above 0x19, so it returns -30; "0D"
// gives -30; "1" or "0G" fails the length or digit test.
int FeaturesRules::CheckEndOfMessage(const std::string& text) {
    if (text.size() != 2) return -30;
    const int high = HexDigit(text[0]);
    const int low = HexDigit(text[1]);
    if (high < 0 || low < 0) return -30;
    // 00 would end every message at once; 0A and 0D are line ends to the pager.
    const int value = high * 16 + low;
    if (value < 0x01 || value > 0x19 || value == 0x0A || value == 0x0D) return -30;
    return 1;
}

// Depends on productionType_, which is 4 until SetProductionType is called.
bool FeaturesRules::BasicLite() const {
    return GeneralRules::IsBasicLite(productionType_);
}

std::u16string FeaturesRules::PageText(const std::string& pagerBytes) const {
    return PagerTextToPage(pagerBytes, characterSet_);
}

// Starts from a default FeatureValues, so every field is replaced by the settings' value. Standby
// lines and the end-of-message character are kept as raw pager bytes.
void FeaturesRules::TakeSettings(const WorkingSettings& s) {
    const BlockASettings& a = s.blockA;
    const BlockBSettings& b = s.blockB;
    FeatureValues v;
    for (std::size_t g = 0; g < v.prompts.size(); ++g)
        for (std::size_t o = 0; o < 2; ++o) v.prompts[g][o] = b.MessagePromptFlag[g][o];
    for (std::size_t i = 0; i < v.features.size(); ++i) v.features[i] = b.FeatureFlag[i];
    v.showStandby = {b.cpfUif_Show_Standby_Prompt1, b.cpfUif_Show_Standby_Prompt2,
                     b.cpfUif_Show_Standby_Prompt3};
    v.standbyLines = {std::string(SlotText(b.cpbUif_Standby_Prompt_Line_1)),
                      std::string(SlotText(b.cpbUif_Standby_Prompt_Line_2)),
                      std::string(SlotText(b.cpbUif_Standby_Prompt_Line_3))};
    v.onOffDuty = b.cpfUif_On_Off_Duty_Option;
    v.alertSetting = b.cpfUif_Alert_Setting_Option;
    v.selfProgramming = b.cpfUif_Self_Prgm_Option;
    v.today = b.cpfUif_Today_Option;
    v.universalAlert = b.cpfUif_Universal_Alert_Option;
    v.rfTest = b.cpfUif_RF_Test_Option;
    v.duplication = b.cpfFma_Rmm_duplication;
    v.recorrect = b.cpfFma_Duplication_Recorrect;
    v.seqLockout = b.cpbFma_Seq_Lockout_Period;
    v.errorPercentage = b.cpbFma_Repeat_Allow_Error_CharNum;
    v.duplicateChars = b.cpwFma_Repeat_Allow_Match_CharNum;
    v.relay = b.cpbDlc_Relay_On_By_Capcode;
    v.relayTimeout = b.cpbDlc_Relay_Auto_Off_Timeout;
    v.addressDecodeErrors = a.cpbPsd_Addr_Dec_Err;
    v.dataDecodeErrors = a.cpbPsd_Data_Dec_Err;
    v.backlight = b.cpfBlc_Normal_Backlight;
    v.backlightOp = b.cpbUif_Backlight_Op_Control_Flag;
    v.backlightFlash = b.cpbBlc_Backlight_Flash_Enable;
    v.maxMsgs = b.cpbFma_Max_Msgs_In_Folder;
    v.contrast = b.cpbDis_Optimal_Contrast;
    v.dateFormat = b.cpfDis_Display_Format;
    v.backlightDuty = b.cpbBlc_Normal_Backlight_Duty;
    v.savedWindow = b.cpbUif_Saved_Window_Timeout;
    v.menuTimeout = b.cpbUif_State_Timeout;
    v.toolbarTimeout = b.cpbUif_Toolbar_Prompt_Timeout;
    v.ledRed = b.cpbIlc_Indicator_Led_Red_Cycle;
    v.ledGreen = b.cpbIlc_Indicator_Led_Green_Cycle;
    v.eotChar = std::string(SlotText(a.cpbPsd_Fma_Rmm_Eot_Char));
    v.operationMode = b.cpbUif_UI_Operation_Mode;
    v.keyLock = b.cpbUif_Key_Lock_Enable;
    v.autoKeyLock = b.cpbUif_Auto_Key_Lock_Time;
    v.messageMenuTimeout = b.cpbUif_Read_Msg_State_Timeout;
    v.turnOnPager = b.cpfPfc_Turn_On_Pager;
    v.showToolbarPrompt = b.cpbPfc_Show_Toolbar_Prompt;
    v.userGuide = b.cpfUif_User_Guide_Option;
    // "Message Print" has no field of its own: the page keeps it for its window's run.
    v.messagePrint = values_.messagePrint;
    values_ = v;
}

// Each value is cast to the width of its settings field, so values that Store clamped fit, e.g.
// seqLockout of at most 60 fits in std::uint8_t.
void FeaturesRules::GiveSettings(WorkingSettings& s) const {
    BlockASettings& a = s.blockA;
    BlockBSettings& b = s.blockB;
    const FeatureValues& v = values_;
    for (std::size_t g = 0; g < v.prompts.size(); ++g)
        for (std::size_t o = 0; o < 2; ++o)
            b.MessagePromptFlag[g][o] = static_cast<Flag>(v.prompts[g][o]);
    for (std::size_t i = 0; i < v.features.size(); ++i)
        b.FeatureFlag[i] = static_cast<Flag>(v.features[i]);
    b.cpfUif_Show_Standby_Prompt1 = static_cast<Flag>(v.showStandby[0]);
    b.cpfUif_Show_Standby_Prompt2 = static_cast<Flag>(v.showStandby[1]);
    b.cpfUif_Show_Standby_Prompt3 = static_cast<Flag>(v.showStandby[2]);
    SetSlotText(b.cpbUif_Standby_Prompt_Line_1, v.standbyLines[0]);
    SetSlotText(b.cpbUif_Standby_Prompt_Line_2, v.standbyLines[1]);
    SetSlotText(b.cpbUif_Standby_Prompt_Line_3, v.standbyLines[2]);
    b.cpfUif_On_Off_Duty_Option = static_cast<Flag>(v.onOffDuty);
    b.cpfUif_Alert_Setting_Option = static_cast<Flag>(v.alertSetting);
    b.cpfUif_Self_Prgm_Option = static_cast<Flag>(v.selfProgramming);
    b.cpfUif_Today_Option = static_cast<Flag>(v.today);
    b.cpfUif_Universal_Alert_Option = static_cast<Flag>(v.universalAlert);
    b.cpfUif_RF_Test_Option = static_cast<Flag>(v.rfTest);
    b.cpfFma_Rmm_duplication = static_cast<Flag>(v.duplication);
    b.cpfFma_Duplication_Recorrect = static_cast<Flag>(v.recorrect);
    b.cpbFma_Seq_Lockout_Period = static_cast<std::uint8_t>(v.seqLockout);
    // Without a lockout period the pager does not compare repeated messages at all.
    const bool lockout = v.seqLockout != 0;
    // Worked case: seqLockout 0 with errorPercentage 1 writes 0 to the settings, while values_
    // keeps the 1.
    b.cpbFma_Repeat_Allow_Error_CharNum =
        static_cast<std::uint8_t>(lockout ? v.errorPercentage : 0);
    b.cpwFma_Repeat_Allow_Match_CharNum =
        static_cast<std::uint16_t>(lockout ? v.duplicateChars : 0);
    b.cpbDlc_Relay_On_By_Capcode = static_cast<Flag>(v.relay);
    b.cpbDlc_Relay_Auto_Off_Timeout = static_cast<std::uint8_t>(v.relayTimeout);
    a.cpbPsd_Addr_Dec_Err = static_cast<ListIndex>(v.addressDecodeErrors);
    a.cpbPsd_Data_Dec_Err = static_cast<ListIndex>(v.dataDecodeErrors);
    b.cpfBlc_Normal_Backlight = static_cast<ListIndex>(v.backlight);
    b.cpbUif_Backlight_Op_Control_Flag = static_cast<ListIndex>(v.backlightOp);
    b.cpbBlc_Backlight_Flash_Enable = static_cast<Flag>(v.backlightFlash);
    b.cpbFma_Max_Msgs_In_Folder = static_cast<ListIndex>(v.maxMsgs);
    b.cpbDis_Optimal_Contrast = static_cast<ListIndex>(v.contrast);
    b.cpfDis_Display_Format = static_cast<ListIndex>(v.dateFormat);
    b.cpbBlc_Normal_Backlight_Duty = static_cast<std::int16_t>(v.backlightDuty);
    b.cpbUif_Saved_Window_Timeout = static_cast<std::int16_t>(v.savedWindow);
    b.cpbUif_State_Timeout = static_cast<ListIndex>(v.menuTimeout);
    b.cpbUif_Toolbar_Prompt_Timeout = static_cast<std::uint16_t>(v.toolbarTimeout);
    b.cpbIlc_Indicator_Led_Red_Cycle = static_cast<std::uint8_t>(v.ledRed);
    b.cpbIlc_Indicator_Led_Green_Cycle = static_cast<std::uint8_t>(v.ledGreen);
    SetSlotText(a.cpbPsd_Fma_Rmm_Eot_Char, v.eotChar);
    b.cpbUif_UI_Operation_Mode = static_cast<ListIndex>(v.operationMode);
    b.cpbUif_Key_Lock_Enable = static_cast<Flag>(v.keyLock);
    b.cpbUif_Auto_Key_Lock_Time = static_cast<std::uint16_t>(v.autoKeyLock);
    b.cpbUif_Read_Msg_State_Timeout = static_cast<std::uint8_t>(v.messageMenuTimeout);
    b.cpfPfc_Turn_On_Pager = static_cast<ListIndex>(v.turnOnPager);
    b.cpbPfc_Show_Toolbar_Prompt = static_cast<Flag>(v.showToolbarPrompt);
    b.cpfUif_User_Guide_Option = static_cast<Flag>(v.userGuide);
    // Every entry is set to 1 on each give, whatever values_ holds.
    b.menuOptionFlags.fill(1);
}

// Fields without a list (prompts, features, seqLockout, autoKeyLock and the like) pass through
// unchanged. List fields become positions, and manual is derived from relayTimeout.
FeatureValues FeaturesRules::Shown() const {
    using L = FeatureList;
    const FeatureValues& v = values_;
    FeatureValues c = v;
    for (std::size_t i = 0; i < c.standbyTexts.size(); ++i)
        c.standbyTexts[i] = PageText(v.standbyLines[i]);
    c.manual = v.relayTimeout == 0 ? kManualYes : kManualNo;
    c.errorPercentage = PositionOf(v.errorPercentage, 0, Count(L::ErrorPercentage));
    // With no lockout the tolerance controls show 0, which is what GiveSettings writes in that
    // case.
    if (v.seqLockout == 0) {
        c.errorPercentage = 0;
        c.duplicateChars = 0;
    }
    c.addressDecodeErrors = PositionOf(v.addressDecodeErrors, 0, Count(L::DecodeErrors));
    c.dataDecodeErrors = PositionOf(v.dataDecodeErrors, 0, Count(L::DecodeErrors));
    c.backlight = PositionOf(v.backlight, 0, Count(L::Backlight));
    c.backlightOp = PositionOf(v.backlightOp, 0, Count(L::BacklightOp));
    c.backlightFlash = PositionOf(v.backlightFlash, 0, 2);
    c.maxMsgs = PositionOf(v.maxMsgs, 0, Count(L::MaxMsgs));
    c.contrast = PositionOf(v.contrast, 0, Count(L::Contrast));
    c.dateFormat = PositionOf(v.dateFormat, 0, Count(L::DateFormat));
    c.backlightDuty = PositionOf(v.backlightDuty, 0, Count(L::Seconds1To15));
    c.savedWindow = PositionOf(v.savedWindow, 0, Count(L::Seconds1To5));
    c.menuTimeout = PositionOf(v.menuTimeout, 0, Count(L::Seconds0To15));
    // Offset 1 because toolbarTimeout holds seconds, not a position; a stored 0 shows no
    // selection.
    c.toolbarTimeout = PositionOf(v.toolbarTimeout, 1, Count(L::Seconds1To15));
    c.ledRed = PositionOf(v.ledRed, 0, Count(L::LedCycle));
    c.ledGreen = PositionOf(v.ledGreen, 0, Count(L::LedCycle));
    // The stored mode stays selected when the list is rebuilt for the pager type.
    c.operationMode = PositionOf(v.operationMode, 0, Derive(v).operationModeItems);
    c.keyLock = PositionOf(v.keyLock, 0, 2);
    c.turnOnPager = PositionOf(v.turnOnPager, 0, Count(L::TurnOnPager));
    c.showToolbarPrompt = PositionOf(v.showToolbarPrompt, 0, 2);
    c.userGuide = PositionOf(v.userGuide, 0, 2);
    c.messagePrint = PositionOf(v.messagePrint, 0, 2);
    return c;
}

// Worked case: relay 1 with manual kManualNo enables both the Manual list and the relay timeout;
// relay 0 disables both. Only the pager type decides the operation mode item count and the two
// visible flags.
FeatureView FeaturesRules::Derive(const FeatureValues& c) const {
    FeatureView view;
    view.recorrectEnabled = c.duplication != 0;
    view.lockoutEnabled = c.duplication != 0;
    view.toleranceEnabled = c.seqLockout != 0;
    for (std::size_t i = 0; i < view.standbyEnabled.size(); ++i)
        view.standbyEnabled[i] = c.showStandby[i] != 0;
    view.manualEnabled = c.relay != 0;
    view.relayTimeoutEnabled = c.relay != 0 && c.manual == kManualNo;
    view.basicLite = BasicLite();
    view.operationModeItems = view.basicLite ? 1 : 2;
    view.selfProgrammingVisible = !view.basicLite;
    view.userGuideVisible = !view.basicLite;
    return view;
}

// Works on a copy of values_ and assigns it only at the end. The end-of-message check runs first,
// so a -30 leaves values_ untouched.
int FeaturesRules::Store(const FeatureValues& c) {
    using L = FeatureList;
    const int eot = CheckEndOfMessage(c.eotChar);
    if (eot != 1) return eot;

    FeatureValues v = values_;
    // Lower-case hex letters are stored in upper case, e.g. "0b" becomes "0B".
    std::string upper = c.eotChar;
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'f') ch = static_cast<char>(ch - 'a' + 'A');
    v.eotChar = upper;
    for (std::size_t g = 0; g < v.prompts.size(); ++g)
        for (std::size_t o = 0; o < 2; ++o) v.prompts[g][o] = Bit(c.prompts[g][o]);
    for (std::size_t i = 0; i < v.features.size(); ++i) v.features[i] = Bit(c.features[i]);
    for (std::size_t i = 0; i < v.showStandby.size(); ++i) {
        v.showStandby[i] = Bit(c.showStandby[i]);
        // An untouched line keeps its bytes, whatever the edit or the character set could hold.
        if (c.standbyTexts[i] != PageText(v.standbyLines[i])) {
            // Converted with the current character set and cut to the 22-byte slot.
            std::string bytes = PageTextToPager(c.standbyTexts[i], characterSet_);
            if (bytes.size() > static_cast<std::size_t>(kStandbySlotLength))
                bytes.resize(static_cast<std::size_t>(kStandbySlotLength));
            v.standbyLines[i] = bytes;
        }
    }
    v.onOffDuty = Bit(c.onOffDuty);
    v.alertSetting = Bit(c.alertSetting);
    v.selfProgramming = Bit(c.selfProgramming);
    v.today = Bit(c.today);
    v.universalAlert = Bit(c.universalAlert);
    v.rfTest = Bit(c.rfTest);
    v.duplication = Bit(c.duplication);
    v.recorrect = Bit(c.recorrect);
    // Spin values are clamped rather than rejected, e.g. a lockout of 75 is stored as 60.
    v.seqLockout = std::clamp(c.seqLockout, 0, kSeqLockoutMax);
    v.errorPercentage = ValueOf(c.errorPercentage, 0, Count(L::ErrorPercentage), v.errorPercentage);
    v.duplicateChars = std::clamp(c.duplicateChars, 0, static_cast<int>(kMaxDuplicateChars));
    v.relay = Bit(c.relay);
    // Worked case: relayTimeout 2 with manual kManualNo stores 5, 300 stores 255, and manual
    // kManualYes stores 0 whatever the spin holds.
    int spin = std::min(c.relayTimeout, kRelayTimeoutMax);
    if (spin < kRelayTimeoutMin) spin = kRelayTimeoutMin;
    v.relayTimeout = c.manual == kManualNo ? spin : 0;
    v.addressDecodeErrors =
        ValueOf(c.addressDecodeErrors, 0, Count(L::DecodeErrors), v.addressDecodeErrors);
    v.dataDecodeErrors = ValueOf(c.dataDecodeErrors, 0, Count(L::DecodeErrors), v.dataDecodeErrors);
    v.backlight = ValueOf(c.backlight, 0, Count(L::Backlight), v.backlight);
    v.backlightOp = ValueOf(c.backlightOp, 0, Count(L::BacklightOp), v.backlightOp);
    v.backlightFlash = ValueOf(c.backlightFlash, 0, 2, v.backlightFlash);
    v.maxMsgs = ValueOf(c.maxMsgs, 0, Count(L::MaxMsgs), v.maxMsgs);
    v.contrast = ValueOf(c.contrast, 0, Count(L::Contrast), v.contrast);
    v.dateFormat = ValueOf(c.dateFormat, 0, Count(L::DateFormat), v.dateFormat);
    v.backlightDuty = ValueOf(c.backlightDuty, 0, Count(L::Seconds1To15), v.backlightDuty);
    v.savedWindow = ValueOf(c.savedWindow, 0, Count(L::Seconds1To5), v.savedWindow);
    v.menuTimeout = ValueOf(c.menuTimeout, 0, Count(L::Seconds0To15), v.menuTimeout);
    v.toolbarTimeout = ValueOf(c.toolbarTimeout, 1, Count(L::Seconds1To15), v.toolbarTimeout);
    v.ledRed = ValueOf(c.ledRed, 0, Count(L::LedCycle), v.ledRed);
    v.ledGreen = ValueOf(c.ledGreen, 0, Count(L::LedCycle), v.ledGreen);
    // The item count comes from the pager type, so a mode beyond it keeps the stored value.
    v.operationMode = ValueOf(c.operationMode, 0, Derive(c).operationModeItems, v.operationMode);
    v.keyLock = ValueOf(c.keyLock, 0, 2, v.keyLock);
    v.autoKeyLock = std::clamp(c.autoKeyLock, 1, kAutoKeyLockMax);
    // A negative timeout falls back to 5 and anything above 255 becomes 255, e.g. 300 stores 255.
    v.messageMenuTimeout = c.messageMenuTimeout < 0
                               ? kMessageMenuTimeoutDefault
                               : std::min(c.messageMenuTimeout, kMessageMenuTimeoutMax);
    v.turnOnPager = ValueOf(c.turnOnPager, 0, Count(L::TurnOnPager), v.turnOnPager);
    v.showToolbarPrompt = ValueOf(c.showToolbarPrompt, 0, 2, v.showToolbarPrompt);
    v.userGuide = ValueOf(c.userGuide, 0, 2, v.userGuide);
    v.messagePrint = ValueOf(c.messagePrint, 0, 2, v.messagePrint);
    values_ = v;
    return 1;
}

// Switching detection on fills its defaults: re-correct on, a 2-minute lockout, 25 percent
// (position 1) and 4 characters. Switching it off zeroes all five fields.
void FeaturesRules::DuplicateDetectionClicked(FeatureValues& c, bool on) {
    c.duplication = on ? 1 : 0;
    c.recorrect = on ? 1 : 0;
    c.seqLockout = on ? 2 : 0;
    c.errorPercentage = on ? 1 : 0;  // "25" : "0"
    c.duplicateChars = on ? 4 : 0;
}

// Clearing the lockout zeroes both tolerance controls, matching what Shown displays and
// GiveSettings writes.
void FeaturesRules::LockoutChanged(FeatureValues& c, int minutes) {
    c.seqLockout = minutes;
    if (minutes == 0) {
        c.errorPercentage = 0;
        c.duplicateChars = 0;
    }
}

// Switching the relay off resets Manual to Yes, so a later Store writes a relayTimeout of 0.
void FeaturesRules::RelayClicked(FeatureValues& c, bool on) {
    c.relay = on ? 1 : 0;
    if (!on) c.manual = kManualYes;
}

// Changes values_ directly, not a controls state, so the switch takes effect before any Store. The
// result is what LimitProfiles makes of the context after this page's switch value and pager type
// are put into it.
ProfileChange FeaturesRules::SelfProgrammingClicked(bool on, ProfileContext context) {
    values_.selfProgramming = on ? 1 : 0;
    context.selfProgrammingMenu = on;
    context.basicLite = BasicLite();
    return LimitProfiles(context);
}

// Check boxes and plain numbers come from values_; list texts come from the Shown positions, so an
// unlisted value reports as blank.
std::vector<PageReportRow> FeaturesRules::ReportRows() const {
    using L = FeatureList;
    const FeatureValues& v = values_;
    const FeatureValues c = Shown();
    std::vector<PageReportRow> rows;
    rows.push_back({0, "Show Message Prompt", ""});
    // Each of the 8 groups adds a heading row followed by two option check rows.
    for (int g = 0; g < kPromptGroups; ++g) {
        rows.push_back({3 + g, "Prompt Group " + std::to_string(g + 1), ""});
        for (int o = 0; o < 2; ++o)
            rows.push_back(
                Check(1 + o, "Option " + std::to_string(o + 1),
                      v.prompts[static_cast<std::size_t>(g)][static_cast<std::size_t>(o)]));
    }
    rows.push_back({57, "Standby Prompt", ""});
    // Each standby line adds two rows with the same number: its check box, then its text decoded
    // from pager bytes into UTF-8.
    for (int i = 0; i < kStandbyLines; ++i) {
        const auto n = static_cast<std::size_t>(i);
        PageReportRow line =
            Check(62 + i, "Standby Prompt Line " + std::to_string(i + 1), v.showStandby[n]);
        rows.push_back(line);
        rows.push_back(
            {62 + i, "Standby Prompt Line " + std::to_string(i + 1), Utf8(c.standbyTexts[n])});
    }
    rows.push_back({11, "Features", ""});
    for (int i = 0; i < kFeatureCount; ++i)
        rows.push_back(Check(21 + i, "Feature " + std::to_string(i + 1),
                             v.features[static_cast<std::size_t>(i)]));
    const std::vector<PageReportRow> settings = {
        {13, "Pager Backlight", ItemText(L::Backlight, c.backlight)},
        {80, "Backlight OP Control", ItemText(L::BacklightOp, c.backlightOp)},
        {84, "Backlight Flash", ItemText(L::OffOn, c.backlightFlash)},
        {14, "Folder Max Msgs", ItemText(L::MaxMsgs, c.maxMsgs)},
        {15, "LCD Contrast", ItemText(L::Contrast, c.contrast)},
        {16, "Date Format", ItemText(L::DateFormat, c.dateFormat)},
        {17, "Normal Backlight Duty", ItemText(L::Seconds1To15, c.backlightDuty)},
        {18, "Saved Window Timeout", ItemText(L::Seconds1To5, c.savedWindow)},
        {53, "Menu Timeout", ItemText(L::Seconds0To15, c.menuTimeout)},
        {54, "Tool Bar Prompt Timeout", ItemText(L::Seconds1To15, c.toolbarTimeout)},
        {65, "New Message LED Indicator Cycle", ItemText(L::LedCycle, c.ledRed)},
        {92, "Pager Status LED Indicator Cycle", ItemText(L::LedCycle, c.ledGreen)},
        {20, "End Of Message Character", v.eotChar},
        {85, "Operation Mode", ItemText(L::OperationMode, c.operationMode)},
        {88, "Key Lock", ItemText(L::OffOn, c.keyLock)},
        {89, "Auto Key Lock Time", std::to_string(v.autoKeyLock) + " sec"},
        {93, "Message Menu Timeout ", std::to_string(v.messageMenuTimeout) + " sec"},
        {42, "Message Error Correction", ""},
    };
    rows.insert(rows.end(), settings.begin(), settings.end());
    rows.push_back(Check(38, "Duplicate Message Detection", v.duplication));
    rows.push_back(Check(43, "Duplication Re-correct", v.recorrect));
    rows.push_back({19, "Sequential Lockout Period", std::to_string(v.seqLockout) + " min"});
    rows.push_back({45, "Percentage Of Error Characters",
                    ItemText(L::ErrorPercentage, c.errorPercentage) + " %"});
    // Taken from the Shown state, so it reports 0 when there is no lockout, while the lockout row
    // above reports the stored minutes.
    rows.push_back({44, "Max. Tolerated Duplicate Characters ", std::to_string(c.duplicateChars)});
    rows.push_back({49, "Menu Options", ""});
    rows.push_back(Check(50, "ON / OFF Duty Menu", v.onOffDuty));
    // Left out for a Basic Lite pager, where Derive hides this box.
    if (!BasicLite()) rows.push_back(Check(51, "Self Programming Menu", v.selfProgramming));
    rows.push_back(Check(52, "Alert Setting Menu", v.alertSetting));
    rows.push_back(Check(100, "Universal Alert", v.universalAlert));
    rows.push_back({77, "Relay Switch", ""});
    rows.push_back(Check(39, "Relay Switch Activate", v.relay));
    rows.push_back({96, "Manual", ItemText(L::Manual, c.manual)});
    // An empty text stands for manual operation, where relayTimeout is 0.
    rows.push_back({67, "Relay Switch Timeout",
                    v.relayTimeout == 0 ? std::string() : std::to_string(v.relayTimeout) + " sec"});
    rows.push_back({46, "POCSAG", ""});
    rows.push_back({47, "Address Decode Errors", ItemText(L::DecodeErrors, c.addressDecodeErrors)});
    rows.push_back({48, "Data Decode Errors", ItemText(L::DecodeErrors, c.dataDecodeErrors)});
    return rows;
}

}  // namespace q5
