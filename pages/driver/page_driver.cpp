#include "pages/driver/page_driver.h"

#include <algorithm>
#include <map>
#include <optional>

#include "model/character_sets.h"
#include "model/code_codec.h"
#include "model/text_settings.h"
#include "model/working_settings.h"
#include "pages/alert/alert_rules.h"
#include "pages/canned/canned_rules.h"
#include "pages/code/code_rules.h"
#include "pages/features/features_rules.h"
#include "pages/folder/folder_rules.h"
#include "pages/general/general_rules.h"
#include "pages/gsm/gsm_rules.h"
#include "pages/password/password_rules.h"
#include "pages/profile/profile_rules.h"
#include "pages/profile_option/profile_option_rules.h"
#include "pages/rapid/rapid_rules.h"

namespace q5 {
namespace {

// Pages in tree order.
enum class Page {
    General,
    Code,
    Folder,
    ProfileOption,
    Profile,
    Alert,
    Password,
    Features,
    Rapid,
    Gsm,
    Canned
};

// Lists of the Alert page: the dump name and the controls state's member.
const std::map<std::string, int AlertValues::*>& AlertLists() {
    static const std::map<std::string, int AlertValues::*> lists = {
        {"cpbMpc_Alert_Duration", &AlertValues::alertDuration},
        {"chirpByteValue", &AlertValues::vibratorDelay},
        {"cpfMpc_Out_Of_Range", &AlertValues::outOfRange},
        {"cpbPsd_Out_Of_Range_Time", &AlertValues::outOfRangeInterval},
        {"cpbUif_Out_Of_Range_Timeout", &AlertValues::outOfRangeDuration},
        {"cpfMpc_Alert_mode", &AlertValues::alertMode},
        {"cpfMpc_Vibrate_Interval", &AlertValues::vibrateInterval},
        {"cpfMpc_Alert_Volume", &AlertValues::alertVolume},
        {"cpwMpc_Priority_Alert_pattern_index", &AlertValues::priorityTone},
        {"cpfPsd_Reminder_Alert", &AlertValues::reminder},
        {"cpbPsd_Reminder_Alert_interval", &AlertValues::reminderInterval},
        {"cpbPfc_Reminder_Timeout_Period", &AlertValues::reminderTimeout},
        {"reminderAlertValue", &AlertValues::reminderTone},
        {"cpbMpc_Rac_Alert_Duration", &AlertValues::reminderDuration},
    };
    return lists;
}

// Lists and boxes of the Features page whose control shows the stored value.
const std::map<std::string, int FeatureValues::*>& FeatureLists() {
    static const std::map<std::string, int FeatureValues::*> lists = {
        {"cpfBlc_Normal_Backlight", &FeatureValues::backlight},
        {"cpbUif_Backlight_Op_Control_Flag", &FeatureValues::backlightOp},
        {"cpbBlc_Backlight_Flash_Enable", &FeatureValues::backlightFlash},
        {"cpbFma_Max_Msgs_In_Folder", &FeatureValues::maxMsgs},
        {"cpbDis_Optimal_Contrast", &FeatureValues::contrast},
        {"cpfDis_Display_Format", &FeatureValues::dateFormat},
        {"cpbBlc_Normal_Backlight_Duty", &FeatureValues::backlightDuty},
        {"cpbUif_Saved_Window_Timeout", &FeatureValues::savedWindow},
        {"cpbUif_State_Timeout", &FeatureValues::menuTimeout},
        {"cpbUif_Toolbar_Prompt_Timeout", &FeatureValues::toolbarTimeout},
        {"cpbIlc_Indicator_Led_Red_Cycle", &FeatureValues::ledRed},
        {"cpbIlc_Indicator_Led_Green_Cycle", &FeatureValues::ledGreen},
        {"cpbUif_UI_Operation_Mode", &FeatureValues::operationMode},
        {"cpbUif_Key_Lock_Enable", &FeatureValues::keyLock},
        {"cpbPsd_Addr_Dec_Err", &FeatureValues::addressDecodeErrors},
        {"cpbPsd_Data_Dec_Err", &FeatureValues::dataDecodeErrors},
        {"cpbFma_Repeat_Allow_Error_CharNum", &FeatureValues::errorPercentage},
    };
    return lists;
}

// Check boxes of the Features page.
const std::map<std::string, int FeatureValues::*>& FeatureBoxes() {
    static const std::map<std::string, int FeatureValues::*> boxes = {
        {"cpfUif_On_Off_Duty_Option", &FeatureValues::onOffDuty},
        {"cpfUif_Alert_Setting_Option", &FeatureValues::alertSetting},
        {"cpfUif_Universal_Alert_Option", &FeatureValues::universalAlert},
    };
    return boxes;
}

struct NameInfo {
    Page page;
    int listSize;  // entries of a list, 0 for a plain setting
};

std::map<std::string, NameInfo> PageNames() {
    std::map<std::string, NameInfo> names = {
        {"ed_frequency", {Page::General, 0}},
        {"ed_frequency2", {Page::General, 0}},
        {"codingFormat", {Page::General, 0}},
        {"cpbPsd_Support_FreqCnt", {Page::General, 0}},
        {"cpfPsd_Data_Inverse", {Page::General, 0}},
        {"cpfFma_Pfc_Mpc_Alert_By_Folder", {Page::General, 0}},
        {"cpfQel_Channel_Space_Freq1", {Page::General, 0}},
        {"cpfQel_Channel_Space_Freq2", {Page::General, 0}},
        {"cpbCns_Customer_Serial_Number_Str", {Page::General, 0}},
        {"CodeText", {Page::Code, kCodeCount}},
        {"FunctionType", {Page::Code, kFunctionCount}},
        {"FunctionFolder", {Page::Code, kFunctionCount}},
        {"FunctionEncryption", {Page::Code, kFunctionCount}},
        {"FunctionAlertMode", {Page::Code, kFunctionCount}},
        {"FunctionAlertPattern", {Page::Code, kFunctionCount}},
        {"FunctionVibrationInterval", {Page::Code, kFunctionCount}},
        {"FunctionEscalating", {Page::Code, kFunctionCount}},
        {"FunctionFixAlert", {Page::Code, kFunctionCount}},
        {"FunctionPriority", {Page::Code, kFunctionCount}},
        {"FunctionPagingBacklight", {Page::Code, kFunctionCount}},
        {"CodeFunctionNames", {Page::Code, kFunctionCount}},
        {"FolderNames", {Page::Folder, kFolders}},
        {"cplPsd_Folder_Enable", {Page::Folder, 0}},
        {"cpfPfc_Multi_Profile_Active", {Page::ProfileOption, 0}},
        {"ProfilePrompt", {Page::Profile, kProfileSlotCount}},
        {"ProfileActive", {Page::Profile, kProfileSlotCount}},
        {"cpbDlc_security", {Page::Password, 0}},
        {"cpbDlc_Password", {Page::Password, 0}},
        {"cpfFma_Rf_Silent_Program", {Page::Password, 0}},
        {"otaPassword", {Page::Password, 0}},
        {"cpfPfc_Rd_Msg_Pswd_Enable", {Page::Password, 0}},
        {"cpbPfc_Rd_Msg_Pswd_User_Change", {Page::Password, 0}},
        {"cpwPfc_Rd_Msg_Valid_Duration", {Page::Password, 0}},
        {"cpbPfc_Rd_Msg_Super_Pswd", {Page::Password, 0}},
        {"cpwPfc_Rd_Msg_Ower_Pswd", {Page::Password, 0}},
        {"RapidCallCodeText", {Page::Rapid, kRapidCallCodeCount}},
        {"RapidCallCodeAttribute", {Page::Rapid, kRapidCallCodeCount}},
        {"cpbGsc_Msg_PagerID", {Page::Gsm, 0}},
        {"cpbGsc_Pin_Code", {Page::Gsm, 0}},
        {"cpbGss_SMS_Phone_Number", {Page::Gsm, 0}},
        {"cpbGss_Cell_Phone_Number", {Page::Gsm, 0}},
        {"cpbGss_GPRS_APN", {Page::Gsm, 0}},
        {"cpbGss_GPRS_Name", {Page::Gsm, 0}},
        {"cpbGss_GPRS_Username", {Page::Gsm, 0}},
        {"cpbGss_GPRS_Password", {Page::Gsm, 0}},
        {"CannedMessages", {Page::Canned, kCannedSlotCount}},
        {"cpfFma_Rmm_duplication", {Page::Features, 0}},
        {"cpbFma_Seq_Lockout_Period", {Page::Features, 0}},
        {"cpwFma_Repeat_Allow_Match_CharNum", {Page::Features, 0}},
        {"cpbPsd_Fma_Rmm_Eot_Char", {Page::Features, 0}},
        {"cpfUif_Show_Standby_Prompt1", {Page::Features, 0}},
        {"cpfUif_Show_Standby_Prompt2", {Page::Features, 0}},
        {"cpfUif_Show_Standby_Prompt3", {Page::Features, 0}},
        {"cpbUif_Standby_Prompt_Line_1", {Page::Features, 0}},
        {"cpbUif_Standby_Prompt_Line_2", {Page::Features, 0}},
        {"cpbUif_Standby_Prompt_Line_3", {Page::Features, 0}},
    };
    for (const auto& [name, member] : AlertLists()) names[name] = {Page::Alert, 0};
    for (const auto& [name, member] : FeatureLists()) names[name] = {Page::Features, 0};
    for (const auto& [name, member] : FeatureBoxes()) names[name] = {Page::Features, 0};
    return names;
}

const std::map<std::string, NameInfo>& Names() {
    static const std::map<std::string, NameInfo> names = PageNames();
    return names;
}

// A usage error or a refused store, carried out of the page that found it.
struct Stop {
    EditResult result;
};

[[noreturn]] void Usage(const SettingEdit& edit, const std::string& reason) {
    EditResult r;
    r.kind = EditResult::Kind::Usage;
    r.setting = edit.Label();
    r.reason = reason;
    throw Stop{r};
}

void Refuse(int code) {
    if (code == 1) return;
    EditResult r;
    r.kind = EditResult::Kind::Refused;
    r.code = code;
    throw Stop{r};
}

std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

// ---- value forms ----

int Choice(const SettingEdit& e, int items) {
    const std::optional<long> v = WholeNumber(e.value, 0, items - 1);
    if (!v) Usage(e, "'" + e.value + "' is not one of 0.." + std::to_string(items - 1));
    return static_cast<int>(*v);
}

bool Flag(const SettingEdit& e) {
    return Choice(e, 2) == 1;
}

std::string Bytes(const SettingEdit& e, std::size_t maxLength) {
    const std::optional<std::string> bytes = DumpTextToBytes(e.value);
    if (!bytes) Usage(e, "the text has a character outside the pager's 256");
    if (bytes->size() > maxLength)
        Usage(e, "the text is longer than " + std::to_string(maxLength) + " characters");
    return *bytes;
}

// Text typed into a page edit: the pager bytes in the page's character set.
std::u16string PageText(const SettingEdit& e, std::size_t maxLength, int characterSet) {
    return PagerTextToPage(Bytes(e, maxLength), characterSet);
}

std::string Digits(const SettingEdit& e, std::size_t maxLength) {
    const std::string text = Bytes(e, maxLength);
    for (char c : text)
        if (c < '0' || c > '9') Usage(e, "'" + e.value + "' is not a number of digits only");
    return text;
}

std::string Keys(const SettingEdit& e, std::size_t maxLength, const char* allowed) {
    const std::string text = Bytes(e, maxLength);
    for (char c : text)
        if (std::string_view(allowed).find(c) == std::string_view::npos)
            Usage(e, "'" + e.value + "' holds a character the edit does not take");
    return text;
}

constexpr const char* kAlphanumeric =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The frequency edit's mask: up to three digits, a point, up to four digits.
std::string FrequencyText(const SettingEdit& e) {
    const std::string& v = e.value;
    const std::size_t point = v.find('.');
    const std::string whole = v.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : v.substr(point + 1);
    const auto digits = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 3 || fraction.size() > 4 || !digits(whole) ||
        !digits(fraction))
        Usage(e, "'" + v + "' is not a frequency of the form 999.9999");
    return v;
}

std::string Latin1(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c <= 0xFF ? static_cast<char>(c) : '?';
    return out;
}

using Edits = std::vector<const SettingEdit*>;

// ---- pages ----

void EnterGeneral(WorkingSettings& s, const Edits& edits) {
    GeneralRules rules;
    rules.TakeSettings(s);
    GeneralValues c = rules.Shown();
    const bool menu = s.blockB.cpfUif_Self_Prgm_Option != 0;
    // The lists first, as a user picks "Dual Freq" before typing the second frequency.
    for (const SettingEdit* e : edits) {
        if (e->name == "codingFormat") {
            rules.CodingFormatChanged(c, Choice(*e, 3));
        } else if (e->name == "cpbPsd_Support_FreqCnt") {
            rules.FrequencyTypeChanged(
                c, Choice(*e, GeneralRules::Derive(c, menu).frequencyTypeItemCount));
        } else if (e->name == "cpfPsd_Data_Inverse") {
            c.dataInverse = Flag(*e);
        } else if (e->name == "cpfFma_Pfc_Mpc_Alert_By_Folder") {
            c.alertByFolder = Flag(*e);
        } else if (e->name == "cpfQel_Channel_Space_Freq1") {
            c.channelSpace1 = Choice(*e, 2);
        }
    }
    for (const SettingEdit* e : edits) {
        const bool dual = GeneralRules::Derive(c, menu).secondaryVisible;
        if (e->name == "ed_frequency") {
            c.frequency = FrequencyText(*e);
        } else if (e->name == "ed_frequency2" || e->name == "cpfQel_Channel_Space_Freq2") {
            if (!dual) Usage(*e, "shown only with \"Dual Freq\" (cpbPsd_Support_FreqCnt=1)");
            if (e->name == "ed_frequency2")
                c.frequency2 = FrequencyText(*e);
            else
                c.channelSpace2 = Choice(*e, 2);
        } else if (e->name == "cpbCns_Customer_Serial_Number_Str") {
            c.customerSerialNumber = Bytes(*e, kCustomerSerialLength);
        }
    }
    Refuse(rules.Store(c));
    rules.GiveSettings(s);
}

void EnterCodeRow(const CodeRules& rules, int code, const CodeView& view,
                  const FolderChoice& folders, CodeControls& c, const SettingEdit& e) {
    if (e.name == "CodeText") {
        c.codeText = Digits(e, kCapcodeDigits);
        return;
    }
    const int f = e.index % kFunctionsPerCode;
    FunctionRow& row = c.rows[U(f)];
    static const char* const kAlertColumns[] = {"FunctionAlertMode",         "FunctionAlertPattern",
                                                "FunctionVibrationInterval", "FunctionEscalating",
                                                "FunctionFixAlert",          "FunctionPriority",
                                                "FunctionPagingBacklight"};
    if (!view.alertColumnsVisible && std::find(std::begin(kAlertColumns), std::end(kAlertColumns),
                                               e.name) != std::end(kAlertColumns))
        Usage(e, "alerts are set by folder on this codeplug (cpfFma_Pfc_Mpc_Alert_By_Folder=1)");
    if (e.name == "FunctionType") {
        const int position = CodeRules::TypePosition(e.value.size() == 1 ? e.value[0] : '?');
        if (e.value.size() != 1 || std::string_view("XTNA").find(e.value[0]) == std::string::npos)
            Usage(e, "'" + e.value + "' is not one of X, T, N, A");
        row.type = position;
    } else if (e.name == "FunctionFolder") {
        const int folder = static_cast<int>(WholeNumber(e.value, 0, kFolders - 1).value_or(-1));
        if (std::find(folders.folders.begin(), folders.folders.end(), folder) ==
            folders.folders.end())
            Usage(e, "folder value '" + e.value + "' is not offered for RIC " +
                         std::to_string(code + 1));
        row.folder = folder;
    } else if (e.name == "FunctionEncryption") {
        row.encryption = Flag(e);
    } else if (e.name == "FunctionAlertMode") {
        row.alertMode = Choice(e, kAlertModeItemCount);
    } else if (e.name == "FunctionAlertPattern") {
        row.alertPattern = Choice(e, kAlertPatternItemCount);
    } else if (e.name == "FunctionVibrationInterval") {
        row.vibrationInterval = Flag(e);
    } else if (e.name == "FunctionEscalating") {
        row.escalating = Flag(e);
    } else if (e.name == "FunctionFixAlert") {
        row.fixAlert = Flag(e);
    } else if (e.name == "FunctionPriority") {
        row.priority = Flag(e);
    } else if (e.name == "FunctionPagingBacklight") {
        row.backlight = Choice(e, kBacklightItemCount);
    } else if (e.name == "CodeFunctionNames") {
        row.name = PageText(e, kFunctionNameMaxChars, rules.Context().characterSet);
    }
}

void EnterCode(WorkingSettings& s, const Edits& edits, std::vector<int>& notices) {
    CodeRules rules;
    rules.TakeSettings(s);
    rules.MarkShown();
    std::map<int, Edits> nodes;
    for (const SettingEdit* e : edits)
        nodes[e->name == "CodeText" ? e->index : e->index / kFunctionsPerCode].push_back(e);
    for (const auto& [code, nodeEdits] : nodes) {
        if (code >= rules.Context().codeCount)
            Usage(*nodeEdits.front(), "the pager has " + std::to_string(rules.Context().codeCount) +
                                          " codes, RIC " + std::to_string(code + 1) +
                                          " is not shown");
        CodeControls c = rules.Shown(code);
        const CodeView view = rules.Derive(code);
        const FolderChoice folders = rules.FolderChoiceFor(code);
        for (const SettingEdit* e : nodeEdits) EnterCodeRow(rules, code, view, folders, c, *e);
        const CodeStoreResult stored = rules.Store(code, c);
        Refuse(stored.code);
        for (std::size_t i = 0; i < stored.invalidCodes.size(); ++i) notices.push_back(-13);
    }
    rules.GiveSettings(s);
}

void EnterFolder(WorkingSettings& s, const Edits& edits) {
    FolderRules rules;
    rules.TakeSettings(s);
    FolderControls c = rules.Show();
    for (const SettingEdit* e : edits) {
        if (e->name == "FolderNames") {
            if (e->index >= c.visibleRows || !c.access[U(e->index)].prompt)
                Usage(*e, "folder " + std::to_string(e->index + 1) + "'s name cannot be edited");
            c.rows[U(e->index)].prompt =
                PageText(*e, kFolderPromptMaxLength, rules.Inputs().characterSet);
        } else if (e->name == "cplPsd_Folder_Enable") {
            const std::optional<long> bits = WholeNumber(e->value, 0, 0xFFFFFFFFL);
            if (!bits) Usage(*e, "'" + e->value + "' is not a 32-bit number");
            for (int n = 0; n < kFolders; ++n) {
                const bool on = ((static_cast<unsigned long>(*bits) >> n) & 1u) != 0;
                if (c.rows[U(n)].enabled == on) continue;
                if (n >= c.visibleRows || !c.access[U(n)].enableBox)
                    Usage(*e, "folder " + std::to_string(n + 1) + " cannot be switched");
                c.rows[U(n)].enabled = on;
                rules.EnableBoxClicked(c);
            }
        }
    }
    Refuse(rules.Store(c));
    rules.GiveSettings(s);
}

void EnterProfileOption(WorkingSettings& s, const Edits& edits) {
    ProfileOptionRules rules;
    rules.TakeSettings(s);
    ProfileOptionControls c = rules.Show();
    for (const SettingEdit* e : edits) {
        if (!c.multiVisible) Usage(*e, "not shown for a Basic Lite pager");
        c.multiIndex = Choice(*e, 2);
    }
    Refuse(rules.Store(c));
    rules.GiveSettings(s);
}

void EnterProfile(WorkingSettings& s, const Edits& edits) {
    ProfileRules rules;
    rules.TakeSettings(s);
    std::map<int, Edits> nodes;
    for (const SettingEdit* e : edits) nodes[e->index].push_back(e);
    for (const auto& [slot, nodeEdits] : nodes) {
        const bool shown = slot < rules.Inputs().profileCount ||
                           (slot == kSpSlot && rules.SpReserved()) ||
                           (slot == rules.OtaSlot() && rules.OtaReserved());
        if (!shown)
            Usage(*nodeEdits.front(), "profile " + std::to_string(slot + 1) +
                                          " is not in use (the codeplug has " +
                                          std::to_string(rules.Inputs().profileCount) + ")");
        ProfileControls c = rules.ShowProfile(slot);
        for (const SettingEdit* e : nodeEdits) {
            if (e->name == "ProfilePrompt") {
                c.prompt = PageText(*e, kProfilePromptMaxLength, rules.Inputs().characterSet);
            } else {
                const std::optional<long> v = WholeNumber(e->value, 0, kProfileActive);
                if (!v || *v == 1) Usage(*e, "'" + e->value + "' is not 2 (active) or 0");
            }
        }
        Refuse(rules.StoreProfile(c));
        for (const SettingEdit* e : nodeEdits)
            if (e->name == "ProfileActive")
                rules.CheckProfileNode(slot, WholeNumber(e->value, 0, 2) == kProfileActive);
    }
    rules.GiveSettings(s);
}

// The list position that shows a stored value: the page's own Shown() of that value. A value
// no item shows is not in the control's form.
template <typename Rules, typename Values>
int PositionOfValue(const Rules& rules, int Values::*member, const SettingEdit& e) {
    const std::optional<long> value = WholeNumber(e.value, 0, 65535);
    Values probe = rules.Values();
    if (value) probe.*member = static_cast<int>(*value);
    Rules shown = rules;
    shown.SetValues(probe);
    const int position = value ? shown.Shown().*member : -1;
    if (position < 0) Usage(e, "'" + e.value + "' is not a value the list offers");
    return position;
}

void EnterAlert(WorkingSettings& s, const Edits& edits) {
    AlertRules rules;
    rules.TakeSettings(s);
    AlertValues c = rules.Shown();
    for (const SettingEdit* e : edits) {
        int AlertValues::*member = AlertLists().at(e->name);
        c.*member = PositionOfValue(rules, member, *e);
    }
    Refuse(rules.Store(c));
    rules.GiveSettings(s);
}

int SpinValue(const SettingEdit& e, int low, int high) {
    const std::optional<long> v = WholeNumber(e.value, low, high);
    if (!v)
        Usage(e, "'" + e.value + "' is not from " + std::to_string(low) + " to " +
                     std::to_string(high));
    return static_cast<int>(*v);
}

void EnterFeatures(WorkingSettings& s, const Edits& edits) {
    FeaturesRules rules;
    rules.TakeSettings(s);
    rules.SetProductionType(s.blockA.cpb_Production_Type);
    rules.SetCharacterSet(s.texts.cpbDis_Character_set);
    FeatureValues c = rules.Shown();
    // The duplicate detection box first: clicking it resets the lockout and tolerances.
    for (const SettingEdit* e : edits)
        if (e->name == "cpfFma_Rmm_duplication")
            FeaturesRules::DuplicateDetectionClicked(c, Flag(*e));
    for (const SettingEdit* e : edits) {
        const std::string& n = e->name;
        if (const auto list = FeatureLists().find(n); list != FeatureLists().end()) {
            c.*(list->second) = PositionOfValue(rules, list->second, *e);
        } else if (const auto box = FeatureBoxes().find(n); box != FeatureBoxes().end()) {
            c.*(box->second) = Flag(*e) ? 1 : 0;
        } else if (n == "cpbFma_Seq_Lockout_Period") {
            FeaturesRules::LockoutChanged(c, SpinValue(*e, 0, kSeqLockoutMax));
        } else if (n == "cpwFma_Repeat_Allow_Match_CharNum") {
            c.duplicateChars = SpinValue(*e, 0, 255);
        } else if (n == "cpbPsd_Fma_Rmm_Eot_Char") {
            c.eotChar = Keys(*e, 2, "0123456789ABCDEFabcdef");
        } else if (n.starts_with("cpfUif_Show_Standby_Prompt")) {
            c.showStandby[U(n.back() - '1')] = Flag(*e) ? 1 : 0;
        } else if (n.starts_with("cpbUif_Standby_Prompt_Line_")) {
            c.standbyTexts[U(n.back() - '1')] =
                PageText(*e, kStandbyEditLength, s.texts.cpbDis_Character_set);
        }
    }
    Refuse(rules.Store(c));
    rules.GiveSettings(s);
}

void EnterPassword(WorkingSettings& s, const Edits& edits, std::vector<int>& notices) {
    PasswordRules rules;
    rules.TakeSettings(s);
    PasswordValues c = rules.Shown();
    for (const SettingEdit* e : edits) {
        const std::string& n = e->name;
        if (n == "cpbDlc_security") {
            c.security = Choice(*e, 2);
        } else if (n == "cpbDlc_Password") {
            c.programmingPassword = Keys(*e, kProgrammingPasswordLength, kAlphanumeric);
            rules.MarkProgrammingPasswordEdited();
        } else if (n == "cpfFma_Rf_Silent_Program") {
            c.silentProgramming = Choice(*e, 2);
        } else if (n == "otaPassword") {
            c.otaPassword = Keys(*e, kOtaPasswordLength, kAlphanumeric);
        } else if (n == "cpfPfc_Rd_Msg_Pswd_Enable") {
            c.messagePassword = Choice(*e, 2);
        } else if (n == "cpbPfc_Rd_Msg_Pswd_User_Change") {
            c.userChange = Choice(*e, 2);
        } else if (n == "cpwPfc_Rd_Msg_Valid_Duration") {
            // Hours, minutes and seconds, as the three edits take them.
            const std::optional<long> seconds = WholeNumber(e->value, 0, 99 * 3600 + 59 * 60 + 59);
            if (!seconds) Usage(*e, "'" + e->value + "' is not a number of seconds");
            c.timeoutHours = std::to_string(*seconds / 3600);
            c.timeoutMinutes = std::to_string(*seconds / 60 % 60);
            c.timeoutSeconds = std::to_string(*seconds % 60);
        } else if (n == "cpbPfc_Rd_Msg_Super_Pswd") {
            c.adminPassword = Keys(*e, kAdminPasswordKeys, "LRUDlrud");
        } else if (n == "cpwPfc_Rd_Msg_Ower_Pswd") {
            c.ownerPassword = Keys(*e, kOwnerPasswordEditKeys, "LRUDlrud");
        }
    }
    Refuse(rules.Store(c, notices));
    rules.GiveSettings(s);
}

void EnterRapidAttribute(const RapidRules& rules, RapidControls& c, const SettingEdit& e) {
    const std::optional<long> value = WholeNumber(e.value, 0, 255);
    if (!value || (*value & ~static_cast<long>(kRapidInUseBit | kCapcodeF1 | kCapcodeF2)) != 0)
        Usage(e, "'" + e.value + "' holds bits the page has no box for (in use 4, F1, F2)");
    const auto bits = static_cast<std::uint8_t>(*value);
    RapidCodeControls& code = c.codes[U(e.index)];
    const RapidView view = rules.Derive(c);
    if (e.index == kRapidAlpha && !view.alphaBoxEnabled)
        Usage(e, "the \"Rapid Call RIC Alpha\" box cannot be used here");
    code.inUse = (bits & kRapidInUseBit) != 0;
    // F1 and F2 are boxes only with "Dual Freq"; a one-frequency pager receives on F1.
    if (view.frequencyPanelsVisible) {
        code.f1 = (bits & kCapcodeF1) != 0;
        code.f2 = (bits & kCapcodeF2) != 0;
    }
}

void EnterRapid(WorkingSettings& s, const Edits& edits) {
    RapidRules rules;
    rules.TakeSettings(s);
    RapidControls c = rules.Shown();
    // The in-use boxes first: they enable the code edits.
    for (const SettingEdit* e : edits)
        if (e->name == "RapidCallCodeAttribute") EnterRapidAttribute(rules, c, *e);
    for (const SettingEdit* e : edits) {
        if (e->name != "RapidCallCodeText") continue;
        const RapidView view = rules.Derive(c);
        if (!(e->index == kRapidStart ? view.startEnabled : view.alphaEnabled))
            Usage(*e, "the code is not in use (RapidCallCodeAttribute)");
        c.codes[U(e->index)].code = Digits(*e, kCapcodeDigits);
    }
    Refuse(rules.Store(c));
    rules.GiveSettings(s);
}

GsmShared SharedForGsm(const WorkingSettings& s) {
    FolderRules folders;
    folders.TakeSettings(s);
    GsmShared shared;
    shared.characterSet = s.texts.cpbDis_Character_set;
    shared.folderEnable = folders.Values().enable;
    for (int f = 0; f < kGsmFolderCount; ++f) {
        shared.folderNames[U(f)] = Latin1(folders.NameText(f));
        shared.folderLeadingCodes[U(f)] = Latin1(folders.LeadCodeText(f));
    }
    shared.messageReceiving = s.blockA.cpfQel_Support_GSM_Message_Receives != 0;
    return shared;
}

bool GsmPagesShown(const WorkingSettings& s) {
    return GeneralRules::IsGsmType(s.blockA.cpb_Production_Type);
}

void EnterGsm(WorkingSettings& s, const Edits& edits) {
    GsmRules rules;
    rules.TakeSettings(s);
    rules.SetShared(SharedForGsm(s));
    GsmValues c = rules.Shown();
    for (const SettingEdit* e : edits) {
        if (!GsmPagesShown(s)) Usage(*e, "the GSM page is shown only for a GSM pager");
        const std::string& n = e->name;
        // Each edit is left after typing, with the checks leaving it makes.
        if (n == "cpbGsc_Msg_PagerID") {
            c.pagerId = Bytes(*e, 20);
            Refuse(GsmRules::PagerIdLeft(c));
        } else if (n == "cpbGsc_Pin_Code") {
            c.pinCode = Digits(*e, 8);
            Refuse(GsmRules::PinLeft(c));
        } else if (n == "cpbGss_SMS_Phone_Number") {
            c.smsNumber = Keys(*e, 20, "+0123456789");
            GsmRules::SmsNumberLeft(c);
        } else if (n == "cpbGss_Cell_Phone_Number") {
            c.cellNumber = Keys(*e, 20, "+0123456789");
        } else if (n == "cpbGss_GPRS_APN") {
            c.apn = Bytes(*e, 30);
        } else if (n == "cpbGss_GPRS_Name") {
            c.apnName = Bytes(*e, 30);
        } else if (n == "cpbGss_GPRS_Username") {
            c.apnUser = Bytes(*e, 30);
        } else if (n == "cpbGss_GPRS_Password") {
            c.apnPassword = Bytes(*e, 30);
        }
    }
    Refuse(rules.Store(c).code);
    rules.GiveSettings(s);
}

void EnterCanned(WorkingSettings& s, const Edits& edits) {
    CannedRules rules;
    rules.TakeSettings(s);
    rules.SetCharacterSet(s.texts.cpbDis_Character_set);
    CannedControls c = rules.Shown();
    for (const SettingEdit* e : edits) {
        if (!GsmPagesShown(s)) Usage(*e, "the Canned messages page is shown only for a GSM pager");
        const std::u16string text = PageText(*e, kCannedTypedLength, rules.CharacterSet());
        if (e->index == 0) {
            c.errorMessage = text;
        } else {
            if (e->index > static_cast<int>(c.rows.size()))
                Usage(*e, "the grid has " + std::to_string(c.rows.size()) + " messages");
            c.rows[U(e->index - 1)] = text;
        }
    }
    Refuse(rules.Store(c));
    rules.GiveSettings(s);
}

// Save As has every page give its values back; the pages the edits stored have done so.
void GiveUnvisitedPages(WorkingSettings& s, const std::map<Page, Edits>& visited) {
    const auto unvisited = [&](Page p) { return visited.find(p) == visited.end(); };
    const int productionType = s.blockA.cpb_Production_Type;
    const int characterSet = s.texts.cpbDis_Character_set;
    if (unvisited(Page::General)) {
        GeneralRules r;
        r.TakeSettings(s);
        r.GiveSettings(s);
    }
    if (unvisited(Page::Code)) {
        CodeRules r;
        r.TakeSettings(s);
        r.GiveSettings(s);
    }
    if (unvisited(Page::Features)) {
        FeaturesRules r;
        r.TakeSettings(s);
        r.SetProductionType(productionType);
        r.SetCharacterSet(characterSet);
        r.GiveSettings(s);
    }
    if (unvisited(Page::Alert)) {
        AlertRules r;
        r.TakeSettings(s);
        r.GiveSettings(s);
    }
    if (unvisited(Page::Rapid)) {
        RapidRules r;
        r.TakeSettings(s);
        r.GiveSettings(s);
    }
    if (unvisited(Page::Password)) {
        PasswordRules r;
        r.TakeSettings(s);
        r.GiveSettings(s);
    }
    if (unvisited(Page::Folder)) {
        FolderRules r;
        r.TakeSettings(s);
        r.GiveSettings(s);
    }
    if (unvisited(Page::Profile)) {
        ProfileRules r;
        r.TakeSettings(s);
        r.GiveSettings(s);
    }
    if (unvisited(Page::ProfileOption)) {
        ProfileOptionRules r;
        r.TakeSettings(s);
        r.GiveSettings(s);
    }
    if (unvisited(Page::Canned)) {
        CannedRules r;
        r.TakeSettings(s);
        r.SetCharacterSet(characterSet);
        r.GiveSettings(s);
    }
    if (unvisited(Page::Gsm)) {
        GsmRules r;
        r.TakeSettings(s);
        r.SetShared(SharedForGsm(s));
        r.GiveSettings(s);
    }
}

}  // namespace

bool IsEditableSetting(const std::string& name) {
    return Names().count(name) != 0;
}

EditResult ApplySettingEdits(WorkingSettings& settings, const std::vector<SettingEdit>& edits) {
    try {
        std::map<Page, Edits> pages;
        for (const SettingEdit& e : edits) {
            const auto it = Names().find(e.name);
            if (it == Names().end()) Usage(e, "no page edits this setting");
            const NameInfo& info = it->second;
            if (info.listSize == 0 && e.index >= 0) Usage(e, "the setting is not a list");
            if (info.listSize > 0 && e.index < 0)
                Usage(e, "the setting is a list: name an entry as " + e.name + "[i]");
            if (e.index >= info.listSize && info.listSize > 0)
                Usage(e, "the list has " + std::to_string(info.listSize) + " entries");
            pages[info.page].push_back(&e);
        }
        WorkingSettings s = settings;
        EditResult result;
        for (const auto& [page, pageEdits] : pages) {
            switch (page) {
                case Page::General:
                    EnterGeneral(s, pageEdits);
                    break;
                case Page::Code:
                    EnterCode(s, pageEdits, result.notices);
                    break;
                case Page::Folder:
                    EnterFolder(s, pageEdits);
                    break;
                case Page::ProfileOption:
                    EnterProfileOption(s, pageEdits);
                    break;
                case Page::Profile:
                    EnterProfile(s, pageEdits);
                    break;
                case Page::Alert:
                    EnterAlert(s, pageEdits);
                    break;
                case Page::Password:
                    EnterPassword(s, pageEdits, result.notices);
                    break;
                case Page::Features:
                    EnterFeatures(s, pageEdits);
                    break;
                case Page::Rapid:
                    EnterRapid(s, pageEdits);
                    break;
                case Page::Gsm:
                    EnterGsm(s, pageEdits);
                    break;
                case Page::Canned:
                    EnterCanned(s, pageEdits);
                    break;
            }
        }
        GiveUnvisitedPages(s, pages);
        // Save As's first step: the Folder page's leading codes.
        FolderRules folder;
        folder.TakeSettings(s);
        Refuse(folder.CheckLeadCodes(folder.Show()));
        settings = s;
        return result;
    } catch (const Stop& stop) {
        return stop.result;
    }
}

}  // namespace q5
