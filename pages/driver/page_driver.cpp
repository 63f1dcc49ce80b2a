/*
 * Applies a list of named setting edits to `WorkingSettings` without any widgets, by driving each
 * page's rules the way the window would. Each name is looked up in a table that gives its page and
 * list size, and its index is checked. The edits are then grouped by page, and the two programming
 * switches are set aside to be entered first. The pages are then entered in tree order. Pages that
 * received no edits still give their values back, as Save As does, and the Folder page's leading
 * codes are checked last. An `Entry` keeps the first usage error or refused check. The caller's
 * settings change only if the whole run succeeds.
 */
#include "pages/driver/page_driver.h"

#include <map>

#include "model/working_settings.h"
#include "pages/canned/canned_rules.h"
#include "pages/code/code_rules.h"
#include "pages/driver/page_entries.h"
#include "pages/driver/switch_hand_over.h"
#include "pages/folder/folder_rules.h"
#include "pages/general/general_rules.h"
#include "pages/gsm/gsm_rules.h"
#include "pages/password/password_rules.h"
#include "pages/profile/profile_rules.h"
#include "pages/profile_option/profile_option_rules.h"
#include "pages/rapid/rapid_rules.h"

namespace q5 {
namespace {

using namespace page_driver;

// Pages in tree order.
enum class Page {
    // The declaration order is the key order of the `std::map` in `ApplySettingEdits`, so pages
    // are entered in this order.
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

// Where an edit name belongs: its page, and whether it must carry an index.
struct NameInfo {
    Page page;
    int listSize;  // entries of a list, 0 for a plain setting
};

// Builds the name table. The assignments after the initializer list replace any entry of the same
// name, and the loops add every listed GSM, alert and feature name as a plain setting.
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
        {"CodeAttribute", {Page::Code, kCodeCount}},
        {"cpbFma_OOR_Act_Source_Index", {Page::Code, 0}},
        {"cpbPsd_Dynamic_Folder_Leadcode", {Page::Folder, 2 * kFolders}},
        {"cpwPsd_Rc_Addr_Drop_PatchNum_Index", {Page::Rapid, 0}},
        {"cpfFma_Duplication_Recorrect", {Page::Features, 0}},
        {"cpbDlc_Relay_On_By_Capcode", {Page::Features, 0}},
        {"cpbDlc_Relay_Auto_Off_Timeout", {Page::Features, 0}},
        {"cpbUif_Auto_Key_Lock_Time", {Page::Features, 0}},
        {"cpbUif_Read_Msg_State_Timeout", {Page::Features, 0}},
        {"FeatureFlag", {Page::Features, kFeatureCount}},
        {"MessagePromptFlag", {Page::Features, kPromptGroups}},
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
        {"cplPsd_Profile_Enable", {Page::ProfileOption, 0}},
        {"ProfilePrompt", {Page::Profile, kProfileSlotCount}},
        {"ProfileActive", {Page::Profile, kProfileSlotCount}},
        {"ProfileValidSources", {Page::Profile, kProfileSlotCount}},
        {"cpbDlc_security", {Page::Password, 0}},
        {"cpbDlc_Password", {Page::Password, 0}},
        {"cpfFma_Rf_Silent_Program", {Page::Password, 0}},
        {std::string(kOtaProgrammingName), {Page::Password, 0}},
        {std::string(kSelfProgrammingName), {Page::Features, 0}},
        {"otaPassword", {Page::Password, 0}},
        {"cpfPfc_Rd_Msg_Pswd_Enable", {Page::Password, 0}},
        {"cpbPfc_Rd_Msg_Pswd_User_Change", {Page::Password, 0}},
        {"cpwPfc_Rd_Msg_Valid_Duration", {Page::Password, 0}},
        {"cpbPfc_Rd_Msg_Super_Pswd", {Page::Password, 0}},
        {"cpwPfc_Rd_Msg_Ower_Pswd", {Page::Password, 0}},
        {"RapidCallCodeText", {Page::Rapid, kRapidCallCodeCount}},
        {"RapidCallCodeAttribute", {Page::Rapid, kRapidCallCodeCount}},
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
    names["cpwFma_Customer_ACK_Leading_Code"] = {Page::Gsm, kGsmLeadingCodeRows};
    names["leadingCodeFlags"] = {Page::Gsm, kGsmLeadingCodeRows};
    names["AlertListFlag"] = {Page::Alert, kAlertOptionCount};
    names["gsmCanMessages"] = {Page::Gsm, kGsmCanMessages};
    // Every loop entry has list size 0, so these names take no index.
    for (const std::string& name : GsmSettingNames()) names[name] = {Page::Gsm, 0};
    for (const auto& [name, member] : AlertLists()) names[name] = {Page::Alert, 0};
    for (const auto& [name, member] : FeatureLists()) names[name] = {Page::Features, 0};
    for (const auto& [name, member] : FeatureBoxes()) names[name] = {Page::Features, 0};
    return names;
}

const std::map<std::string, NameInfo>& Names() {
    // The static local is built once, on the first call, and reused by every later lookup.
    static const std::map<std::string, NameInfo> names = PageNames();
    return names;
}
// Save As has every page give its values back; the pages the edits stored have done so.
void GiveUnvisitedPages(WorkingSettings& s, const std::map<Page, Edits>& visited) {
    // A page counts as visited when it has an entry in the map, even an empty one.
    const auto unvisited = [&](Page p) { return visited.find(p) == visited.end(); };
    // Captured before any page gives back, so the Features and Canned rules see the values as they
    // were on entry.
    const int productionType = s.blockA.cpb_Production_Type;
    const int characterSet = s.texts.cpbDis_Character_set;
    // Each untouched page takes the settings and gives them straight back, rewriting its part of
    // `s` as the page would on Save As.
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
        // These setters run after `TakeSettings`, so they override whatever the rules read from
        // the settings.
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
        // Built from `s` after the earlier pages have already given back their values.
        r.SetShared(SharedForGsm(s));
        r.GiveSettings(s);
    }
}

}  // namespace

EditResult ApplySettingEdits(WorkingSettings& settings, const std::vector<SettingEdit>& edits) {
    // Holds the first usage error or refused check; later failures do not overwrite it.
    Entry in;
    std::map<Page, Edits> pages;
    // If a switch is named more than once, the pointer is overwritten, so only its last edit
    // counts.
    const SettingEdit* ota = nullptr;
    const SettingEdit* selfProgramming = nullptr;
    for (const SettingEdit& e : edits) {
        const auto it = Names().find(e.name);
        // An unknown name ends the run at once, before any later edit is examined.
        if (it == Names().end()) {
            in.Usage(e, "no page edits this setting");
            return in.Result();
        }
        const NameInfo& info = it->second;
        // An index below zero means none was given. `CodeText` without an index fails, a plain
        // setting with index 0 fails, and `CodeText` with an index of `kCodeCount` or more fails.
        if (info.listSize == 0 && e.index >= 0)
            in.Usage(e, "the setting is not a list");
        else if (info.listSize > 0 && e.index < 0)
            in.Usage(e, "the setting is a list: name an entry as " + e.name + "[i]");
        else if (info.listSize > 0 && e.index >= info.listSize)
            in.Usage(e, "the list has " + std::to_string(info.listSize) + " entries");
        if (!in.Ok()) return in.Result();
        // The switches act at their click, before the pages' other edits: the last edit of each.
        if (e.name == kOtaProgrammingName)
            ota = &e;
        else if (e.name == kSelfProgrammingName)
            selfProgramming = &e;
        else
            pages[info.page].push_back(&e);
    }
    // Works on a copy, so any failure returns without touching the caller's settings.
    WorkingSettings s = settings;
    // Filled by `EnterSwitches` when the switches change the Profile option page; that page's
    // entry then builds on it.
    std::optional<ProfileOptionRules> switchedProfileOption;
    // `EnterSwitches` is also told whether the Code page has edits of its own.
    if ((ota != nullptr || selfProgramming != nullptr) &&
        !EnterSwitches(in, s, ota, selfProgramming, pages.contains(Page::Code),
                       switchedProfileOption))
        return in.Result();
    for (const auto& [page, pageEdits] : pages) {
        bool entered = false;
        switch (page) {
            case Page::General:
                entered = EnterGeneral(in, s, pageEdits);
                break;
            case Page::Code:
                entered = EnterCode(in, s, pageEdits);
                break;
            case Page::Folder:
                entered = EnterFolder(in, s, pageEdits);
                break;
            case Page::ProfileOption:
                entered = EnterProfileOption(
                    in, s, pageEdits, switchedProfileOption ? &*switchedProfileOption : nullptr);
                break;
            case Page::Profile:
                entered = EnterProfile(in, s, pageEdits);
                break;
            case Page::Alert:
                entered = EnterAlert(in, s, pageEdits);
                break;
            case Page::Password:
                entered = EnterPassword(in, s, pageEdits);
                break;
            case Page::Features:
                entered = EnterFeatures(in, s, pageEdits);
                break;
            case Page::Rapid:
                entered = EnterRapid(in, s, pageEdits);
                break;
            case Page::Gsm:
                entered = EnterGsm(in, s, pageEdits);
                break;
            case Page::Canned:
                entered = EnterCanned(in, s, pageEdits);
                break;
        }
        // The first page that fails ends the run; `in` already holds the reason.
        if (!entered) return in.Result();
    }
    // The switches gave the Profile option page already.
    if (switchedProfileOption) pages.try_emplace(Page::ProfileOption);
    GiveUnvisitedPages(s, pages);
    // Save As's first step: the Folder page's leading codes.
    FolderRules folder;
    folder.TakeSettings(s);
    if (!in.Check(folder.CheckLeadCodes(folder.Show()))) return in.Result();
    // Reached only when every page and the check succeeded.
    settings = s;
    return in.Result();
}

}  // namespace q5
