/*
 * Turns setting edits into the state each settings page's controls would hold, and has that page's
 * rules object store it. Each Enter function follows the same path: it loads a rules object from
 * the WorkingSettings, takes the controls state the page shows, and parses each edit through Entry
 * (Choice, Number, Keys, Bytes, PageText, Numbers). It then passes the result of Store through
 * Entry::Check and writes back with GiveSettings only when that succeeds. A false return ends the
 * run. Edits that enable other controls are entered in an earlier pass, so later edits are judged
 * against the enabled state. Name tables map dump names to members of each page's values struct.
 */
#include "pages/driver/page_entries.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "model/code_codec.h"
#include "model/working_settings.h"
#include "pages/canned/canned_rules.h"
#include "pages/code/code_rules.h"
#include "pages/folder/folder_rules.h"
#include "pages/general/general_rules.h"
#include "pages/gsm/gsm_rules.h"
#include "pages/password/password_rules.h"
#include "pages/profile/profile_rules.h"
#include "pages/profile_option/profile_option_rules.h"
#include "pages/rapid/rapid_rules.h"

namespace q5::page_driver {

// Lists of the Alert page: the dump name and the controls state's member.
const std::map<std::string, int AlertValues::*>& AlertLists() {
    // Built once, on the first call, as a function-local static. EnterAlert looks names up with
    // at(), so a name missing from this table throws std::out_of_range rather than being refused
    // as usage.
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
    // EnterFeature searches this table before any other rule. Every match goes through
    // PositionOfValue, so the stored value is turned into the position of the matching list item
    // before it is written.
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
    // These names take no list position. They fall through to the generic number path of
    // EnterFeature, whose range for them is 0 to 1, and the number is written straight into the
    // member.
    static const std::map<std::string, int FeatureValues::*> boxes = {
        {"cpfUif_On_Off_Duty_Option", &FeatureValues::onOffDuty},
        {"cpfUif_Alert_Setting_Option", &FeatureValues::alertSetting},
        {"cpfUif_Universal_Alert_Option", &FeatureValues::universalAlert},
    };
    return boxes;
}

// ---- pages: each enters its edits, stores, and gives its values back; false ends the run ----

bool EnterGeneral(Entry& in, WorkingSettings& s, const Edits& edits) {
    // TakeSettings must come before Shown, which builds the controls state from the loaded
    // settings.
    GeneralRules rules;
    rules.TakeSettings(s);
    GeneralValues c = rules.Shown();
    // Read once, before any edit. Every Derive call below therefore sees the self-programming
    // option as stored, not as edited in this run.
    const bool menu = s.blockB.cpfUif_Self_Prgm_Option != 0;
    // The lists and boxes first, as a user picks "Dual Freq" before typing the second frequency.
    for (const SettingEdit* e : edits) {
        const std::string& n = e->name;
        // Only these five names are taken in the first pass. All other names are skipped here and
        // handled, or left without effect, in the second pass.
        const bool list = n == "codingFormat" || n == "cpbPsd_Support_FreqCnt" ||
                          n == "cpfPsd_Data_Inverse" || n == "cpfFma_Pfc_Mpc_Alert_By_Folder" ||
                          n == "cpfQel_Channel_Space_Freq1";
        if (!list) continue;
        // codingFormat offers 3 items and the two boxes and first channel space offer 2. The
        // frequency type count comes from Derive on the current state, so it can follow an earlier
        // codingFormat edit in this same loop. For example, a cpfPsd_Data_Inverse value of 1 gives
        // position 1 and sets dataInverse.
        const int items = n == "codingFormat" ? 3
                          : n == "cpbPsd_Support_FreqCnt"
                              ? GeneralRules::Derive(c, menu).frequencyTypeItemCount
                              : 2;
        // A missing value ends the run. The reason is left to Entry.
        const std::optional<int> v = in.Choice(*e, items);
        if (!v) return false;
        // The coding format and the frequency type go through the rules, so that controls that
        // depend on them are updated as on a real selection. The other three are plain
        // assignments.
        if (n == "codingFormat")
            rules.CodingFormatChanged(c, *v);
        else if (n == "cpbPsd_Support_FreqCnt")
            rules.FrequencyTypeChanged(c, *v);
        else if (n == "cpfPsd_Data_Inverse")
            c.dataInverse = *v == 1;
        else if (n == "cpfFma_Pfc_Mpc_Alert_By_Folder")
            c.alertByFolder = *v == 1;
        else
            c.channelSpace1 = *v;
    }
    // The second pass runs after every list choice, so the Dual Freq check below sees the
    // frequency type chosen in the first pass. A name matching neither pass is accepted with no
    // effect.
    for (const SettingEdit* e : edits) {
        const std::string& n = e->name;
        // Derived again for each edit from the current state rather than cached.
        const bool dual = GeneralRules::Derive(c, menu).secondaryVisible;
        // The second frequency and its channel space are refused whenever they are hidden, even if
        // the value equals the stored one.
        if ((n == "ed_frequency2" || n == "cpfQel_Channel_Space_Freq2") && !dual)
            return in.Usage(*e, "shown only with \"Dual Freq\" (cpbPsd_Support_FreqCnt=1)");
        if (n == "ed_frequency" || n == "ed_frequency2") {
            // Both frequency edits share one parser. The ternary below picks the member that
            // receives the text.
            const std::optional<std::string> text = in.Frequency(*e);
            if (!text) return false;
            (n == "ed_frequency" ? c.frequency : c.frequency2) = *text;
        } else if (n == "cpfQel_Channel_Space_Freq2") {
            const std::optional<int> v = in.Choice(*e, 2);
            if (!v) return false;
            c.channelSpace2 = *v;
        } else if (n == "cpbCns_Customer_Serial_Number_Str") {
            // Limited to kCustomerSerialLength bytes.
            const std::optional<std::string> text = in.Bytes(*e, kCustomerSerialLength);
            if (!text) return false;
            c.customerSerialNumber = *text;
        }
    }
    // Store checks the whole page state at once. Only when its status passes Check are the values
    // written back to the settings.
    if (!in.Check(rules.Store(c))) return false;
    rules.GiveSettings(s);
    return true;
}

namespace {

// Applies one edit to the controls of one code. The code-level names (code text, attribute,
// network ID box) are handled first. Every other name addresses one function row of the code.
// Returns false when the run must stop.
bool EnterCodeRow(Entry& in, const CodeRules& rules, int code, const CodeView& view,
                  const FolderChoice& folders, CodeControls& c, const SettingEdit& e) {
    if (e.name == "CodeText") {
        // At most kCapcodeDigits keys, taken only from kDigits.
        const std::optional<std::string> text = in.Keys(e, kCapcodeDigits, kDigits);
        if (text) c.codeText = *text;
        return text.has_value();
    }
    if (e.name == "CodeAttribute") {
        // The attribute is a 0 to 255 bitmask, and any bit outside the three flags is refused.
        // With the values the messages name (F1 1, F2 2, self-programming 4), a value of 3 ticks
        // both frequency boxes, while 8 is refused here.
        const std::optional<long> bits = WholeNumber(e.value, 0, 255);
        constexpr long kBoxes = kCapcodeF1 | kCapcodeF2 | kCapcodeSelfProgramming;
        if (!bits || (*bits & ~kBoxes) != 0)
            return in.Usage(e, "'" + e.value + "' holds bits the page has no box for (F1 1, F2 2)");
        const bool f1 = (*bits & kCapcodeF1) != 0;
        const bool f2 = (*bits & kCapcodeF2) != 0;
        // The self-programming box is never shown: its flag stays as it is.
        if (((*bits & kCapcodeSelfProgramming) != 0) != c.f3)
            return in.Usage(e, "the self-programming flag (4) has no box on the page");
        // While the frequency boxes are hidden, F1 and F2 may only repeat their shown values. An
        // attribute that leaves them unchanged still passes.
        if (!view.frequencyBoxesVisible && (f1 != c.f1 || f2 != c.f2))
            return in.Usage(e, "the F1 and F2 boxes are shown only with \"Dual Freq\"");
        c.f1 = f1;
        c.f2 = f2;
        return true;
    }
    // EnterCode has already grouped this edit under the code its value names. Here the box of that
    // code is simply ticked, and the value itself is not read again.
    if (e.name == "cpbFma_OOR_Act_Source_Index") {
        // The Network ID box is refused when Derive hides it for this code.
        if (!view.networkIdVisible)
            return in.Usage(e,
                            "the \"Network ID\" box is shown only with feature 17 "
                            "(FeatureFlag[16]=1)");
        c.networkId = true;
        return true;
    }
    // EnterCode grouped edits by index / kFunctionsPerCode, and this takes index %
    // kFunctionsPerCode, so one flat index gives both the code and the row. With 4 functions per
    // code, index 9 would be row 1 of code 2.
    FunctionRow& row = c.rows[U(e.index % kFunctionsPerCode)];
    if (e.name == "CodeFunctionNames") {
        // The name length and the character set both come from the rules' context.
        const std::optional<std::u16string> name =
            in.PageText(e, kFunctionNameMaxChars, rules.Context().characterSet);
        if (name) row.name = *name;
        return name.has_value();
    }
    if (e.name == "FunctionType") {
        // Only a single letter from kTypeLetters is accepted. TypePosition turns it into the type
        // list's position.
        if (e.value.size() != 1 || kTypeLetters.find(e.value[0]) == std::string_view::npos)
            return in.Usage(e, "'" + e.value + "' is not one of X, T, N, A");
        row.type = CodeRules::TypePosition(e.value[0]);
        return true;
    }
    if (e.name == "FunctionFolder") {
        // The folder must lie in 0 to kFolders - 1 and also be one that FolderChoiceFor offers for
        // this code. The message numbers the code from 1 (RIC code + 1).
        const std::optional<long> folder = WholeNumber(e.value, 0, kFolders - 1);
        if (!folder || std::find(folders.folders.begin(), folders.folders.end(), *folder) ==
                           folders.folders.end())
            return in.Usage(e, "folder value '" + e.value + "' is not offered for RIC " +
                                   std::to_string(code + 1));
        row.folder = static_cast<int>(*folder);
        return true;
    }
    if (e.name == "FunctionEncryption") {
        // A two-item list in which position 1 means encryption on.
        const std::optional<int> v = in.Choice(e, 2);
        if (v) row.encryption = *v == 1;
        return v.has_value();
    }
    // The alert columns, shown unless alerts are set by folder.
    if (!view.alertColumnsVisible)
        return in.Usage(e,
                        "alerts are set by folder on this codeplug "
                        "(cpfFma_Pfc_Mpc_Alert_By_Folder=1)");
    // Alert mode, pattern and backlight have their own item counts, and every other name here is a
    // two-item box. A name matching none of the branches below passes Choice and is accepted with
    // no effect.
    const int items = e.name == "FunctionAlertMode"         ? kAlertModeItemCount
                      : e.name == "FunctionAlertPattern"    ? kAlertPatternItemCount
                      : e.name == "FunctionPagingBacklight" ? kBacklightItemCount
                                                            : 2;
    const std::optional<int> v = in.Choice(e, items);
    if (!v) return false;
    if (e.name == "FunctionAlertMode")
        row.alertMode = *v;
    else if (e.name == "FunctionAlertPattern")
        row.alertPattern = *v;
    else if (e.name == "FunctionPagingBacklight")
        row.backlight = *v;
    else if (e.name == "FunctionVibrationInterval")
        row.vibrationInterval = *v == 1;
    else if (e.name == "FunctionEscalating")
        row.escalating = *v == 1;
    else if (e.name == "FunctionFixAlert")
        row.fixAlert = *v == 1;
    else if (e.name == "FunctionPriority")
        row.priority = *v == 1;
    return true;
}

}  // namespace

// Works through the Code page code by code. Each code's edits are entered into its controls,
// checked and stored before the next code is shown.
bool EnterCode(Entry& in, WorkingSettings& s, const Edits& edits) {
    CodeRules rules;
    rules.TakeSettings(s);
    rules.MarkShown();
    // Keyed by code number. std::map visits the codes in ascending order.
    std::map<int, Edits> nodes;
    for (const SettingEdit* e : edits) {
        // Function-row names carry a flat index, so their code is index / kFunctionsPerCode.
        // CodeText and CodeAttribute carry the code itself.
        int node = e->index / kFunctionsPerCode;
        if (e->name == "CodeText" || e->name == "CodeAttribute") {
            node = e->index;
        } else if (e->name == "cpbFma_OOR_Act_Source_Index") {
            // The "Network ID" box of the code whose index is the value.
            const std::optional<long> code = WholeNumber(e->value, 0, kCodeCount - 1);
            if (!code) return in.Usage(*e, "'" + e->value + "' is not a code index");
            node = static_cast<int>(*code);
        }
        nodes[node].push_back(e);
    }
    for (const auto& [code, nodeEdits] : nodes) {
        // The code count comes from the loaded context, so codes beyond what the pager has are
        // refused. The reason is reported against the first edit of that code.
        const int codeCount = rules.Context().codeCount;
        if (code >= codeCount)
            return in.Usage(*nodeEdits.front(), "the pager has " + std::to_string(codeCount) +
                                                    " codes, RIC " + std::to_string(code + 1) +
                                                    " is not shown");
        // The controls, view and folder choice are taken once for each code, before its edits. A
        // CodeAttribute edit therefore does not change which controls count as visible for the
        // code's other edits.
        CodeControls c = rules.Shown(code);
        const CodeView view = rules.Derive(code);
        const FolderChoice folders = rules.FolderChoiceFor(code);
        // Edits within one code are entered in the order they were given. The first refusal stops
        // the run.
        for (const SettingEdit* e : nodeEdits)
            if (!EnterCodeRow(in, rules, code, view, folders, c, *e)) return false;
        // The page stores the boxes only with a code in the edit.
        for (const SettingEdit* e : nodeEdits)
            if (e->name == "CodeAttribute" && c.codeText.empty())
                return in.Usage(*e, "RIC " + std::to_string(code + 1) +
                                        " has no code: the boxes store only with one");
        // The store result carries a status and the list of other codes found not valid. The
        // status can stop the run, while the invalid codes only add notices.
        const CodeStoreResult stored = rules.Store(code, c);
        if (!in.Check(stored.code)) return false;
        // The page names each other code that is not valid, and stores.
        for (std::size_t i = 0; i < stored.invalidCodes.size(); ++i)
            in.Result().notices.push_back(-13);
    }
    // Written back once, after every grouped code has been stored.
    rules.GiveSettings(s);
    return true;
}

namespace {

// A folder's two leading-code bytes as dump lists them: the first below 128 ticks the box and
// the pair is the text typed into its edit (a zero ends it); 128 first clears the box.
bool EnterFolderLeadCode(Entry& in, FolderRules& rules, FolderControls& c, const SettingEdit& e,
                         const Edits& edits) {
    // Each folder has two lead-code bytes, so index 5 is folder 2, byte 1. Both bytes start from
    // the stored values, so an edit of one byte keeps the other.
    const int folder = e.index / 2;
    std::array<int, 2> bytes = {rules.Values().leadCodes[U(2 * folder)],
                                rules.Values().leadCodes[U(2 * folder + 1)]};
    // Both bytes of the folder are entered together, at its first edit.
    for (const SettingEdit* other : edits) {
        if (other->name != e.name || other->index / 2 != folder) continue;
        if (other->index < e.index) return true;
        // Every byte of the folder given in the edits is read here, not just this one, each in the
        // range 0 to 255.
        const std::optional<int> v = in.Number(*other, 0, 255);
        if (!v) return false;
        bytes[U(other->index % 2)] = *v;
    }
    // Visibility is checked only after both bytes parse. A hidden folder is then refused whatever
    // the bytes are.
    if (folder >= c.visibleRows)
        return in.Usage(e, "folder " + std::to_string(folder + 1) + " is not shown");
    FolderRow& row = c.rows[U(folder)];
    // For example, bytes {65, 66} tick the box with text "AB", and a first byte of 0x80 or more
    // clears it, ignoring the second.
    const bool ticked = bytes[0] < 0x80;
    // A change of the box is entered as a click through LeadBoxClicked, so the rules update the
    // dependent controls. Box access is needed only when the state really changes.
    if (ticked != row.leadTicked) {
        if (!c.access[U(folder)].leadBox)
            return in.Usage(
                e, "folder " + std::to_string(folder + 1) + "'s leading-code box cannot be used");
        row.leadTicked = ticked;
        rules.LeadBoxClicked(c);
    }
    if (!ticked) return true;
    // A ticked code needs its second byte below 0x80 as well. A zero second byte is still allowed
    // and ends the text.
    if (bytes[1] >= 0x80)
        return in.Usage(e, "a ticked leading code takes two characters below 128");
    std::u16string text;
    // Bytes become characters until the first zero. {65, 0} gives "A", and {0, 66} gives an empty
    // text.
    for (int b : bytes) {
        if (b == 0) break;
        text += static_cast<char16_t>(b);
    }
    // Text equal to the shown one needs no edit access.
    if (text == row.leadCode) return true;
    if (!c.access[U(folder)].leadEdit)
        return in.Usage(
            e, "folder " + std::to_string(folder + 1) + "'s leading code cannot be edited");
    row.leadCode = text;
    return true;
}

}  // namespace

// Enters folder names, lead codes and enable bits into the Folder page. Each is checked against
// the row's visibility and access flags before it changes.
bool EnterFolder(Entry& in, WorkingSettings& s, const Edits& edits) {
    FolderRules rules;
    rules.TakeSettings(s);
    FolderControls c = rules.Show();
    for (const SettingEdit* e : edits) {
        if (e->name == "FolderNames") {
            // A name may only be edited in a visible row whose access allows the prompt.
            if (e->index >= c.visibleRows || !c.access[U(e->index)].prompt)
                return in.Usage(
                    *e, "folder " + std::to_string(e->index + 1) + "'s name cannot be edited");
            const std::optional<std::u16string> name =
                in.PageText(*e, kFolderPromptMaxLength, rules.Inputs().characterSet);
            if (!name) return false;
            c.rows[U(e->index)].prompt = *name;
        } else if (e->name == "cpbPsd_Dynamic_Folder_Leadcode") {
            if (!EnterFolderLeadCode(in, rules, c, *e, edits)) return false;
        } else if (e->name == "cplPsd_Folder_Enable") {
            // Bit n is folder n. For example, 5 turns folders 0 and 2 on and every other folder
            // off. Only bits below kFolders are looked at.
            const std::optional<long> bits = WholeNumber(e->value, 0, 0xFFFFFFFFL);
            if (!bits) return in.Usage(*e, "'" + e->value + "' is not a 32-bit number");
            // One click on each box that changes.
            for (int n = 0; n < kFolders; ++n) {
                const bool on = ((static_cast<unsigned long>(*bits) >> n) & 1u) != 0;
                // Folders whose state stays the same pass even when hidden or locked. Each change
                // is a separate EnableBoxClicked, in folder order.
                if (c.rows[U(n)].enabled == on) continue;
                if (n >= c.visibleRows || !c.access[U(n)].enableBox)
                    return in.Usage(*e, "folder " + std::to_string(n + 1) + " cannot be switched");
                c.rows[U(n)].enabled = on;
                rules.EnableBoxClicked(c);
            }
        }
    }
    // Store sees the names, lead codes and enable bits together. Nothing is written back unless it
    // passes.
    if (!in.Check(rules.Store(c))) return false;
    rules.GiveSettings(s);
    return true;
}

namespace {

// The "Enable Profile" list as dump shows it: the bitmap of the count chosen, so the value must
// be the bitmap of a count the list offers.
std::optional<int> ProfileCountPosition(Entry& in, const ProfileOptionRules& rules,
                                        const ProfileOptionControls& c, const SettingEdit& e) {
    // Each list position is tried on a copy of the rules, so the real rules keep their state. The
    // first position whose resulting bitmap equals the value is returned. If the value does not
    // parse, no position is tried and the edit is refused.
    const std::optional<long> bits = WholeNumber(e.value, 0, 0xFFFFFFFFL);
    for (int position = 0; bits && position < c.countItems; ++position) {
        ProfileOptionRules probe = rules;
        ProfileOptionControls pick;
        pick.countIndex = position;
        pick.multiIndex = -1;
        // Only the count position is set in the probe; the multi-profile index is -1.
        probe.Choose(pick);
        if (probe.ProfileEnableBitmap() == static_cast<std::uint32_t>(*bits)) return position;
    }
    // The usage result is dropped. The caller sees the nullopt and stops.
    in.Usage(e, "'" + e.value + "' is not the bitmap of a profile count the list offers (1 to " +
                    std::to_string(c.countItems) + ")");
    return std::nullopt;
}

}  // namespace

// A caller may pass rules it has already loaded. Otherwise a fresh set is loaded here, and either
// way rules refers to the one in use.
bool EnterProfileOption(Entry& in, WorkingSettings& s, const Edits& edits,
                        ProfileOptionRules* taken) {
    ProfileOptionRules fresh;
    if (taken == nullptr) fresh.TakeSettings(s);
    ProfileOptionRules& rules = taken != nullptr ? *taken : fresh;
    ProfileOptionControls c = rules.Show();
    for (const SettingEdit* e : edits) {
        // The profile count arrives as a bitmap and is turned back into a list position. Every
        // other name is taken as the two-item multi-profile list.
        if (e->name == "cplPsd_Profile_Enable") {
            const std::optional<int> position = ProfileCountPosition(in, rules, c, *e);
            if (!position) return false;
            c.countIndex = *position;
            continue;
        }
        // The multi-profile list is refused whenever the controls state hides it.
        if (!c.multiVisible) return in.Usage(*e, "not shown for a Basic Lite pager");
        const std::optional<int> v = in.Choice(*e, 2);
        if (!v) return false;
        c.multiIndex = *v;
    }
    // A click on either list hands the count and multi-profile to the Profile page, which
    // deactivates the profiles they no longer allow.
    ProfileRules profile;
    profile.TakeSettings(s);
    if (!in.Check(rules.Store(c))) return false;
    rules.GiveSettings(s);
    // Multi-profile is passed on only when the rules report it and BasicLite() is false.
    profile.SetMultiProfile(rules.MultiProfile() && !rules.BasicLite());
    profile.SetProfileCount(rules.ProfileCount());
    profile.GiveSettings(s);
    return true;
}

namespace {

// The code functions a profile accepts, as dump lists them (64 bytes, function f at bit f % 8 of
// byte f / 8): each function that changes is a click on its node in the source lists.
bool EnterProfileSources(Entry& in, const ProfileRules& rules, ProfileControls& c,
                         const SettingEdit& e) {
    // Exactly kProfileSourceBytes numbers of 0 to 255 are required.
    const std::optional<std::vector<int>> bytes = in.Numbers(e, kProfileSourceBytes, 0, 255);
    if (!bytes) return false;
    for (int l = 0; l < kSourceListCount; ++l) {
        for (int k = 0; k < kSourceListNodes; ++k) {
            // For example, list 1, node 5 is function 133: byte 16, bit 5, which the messages call
            // function B of RIC 34 (133 % 4 = 1, 133 / 4 + 1 = 34).
            const int f = 128 * l + k;
            const bool wanted = (((*bytes)[U(f / 8)] >> (f % 8)) & 1) != 0;
            SourceList& list = c.lists[U(l)];
            // A node counts as shown only in a visible list and within its node count. A set bit
            // for a node that is not shown is refused, and a clear one passes.
            const bool shown = list.visible && k < static_cast<int>(list.nodes.size());
            if (wanted == (shown && list.nodes[U(k)].checked)) continue;
            const std::string function = "function " + std::string(1, "ABCD"[f % 4]) + " of RIC " +
                                         std::to_string(f / 4 + 1);
            // A change also needs the code of the function, f / 4, to be enabled in the rules'
            // inputs.
            if (!shown || !rules.Inputs().codeEnabled[U(f / 4)])
                return in.Usage(e,
                                function + " is not in the source lists (its code is not in use)");
            // Locked nodes cannot change, but they pass when the bit matches their current tick.
            if (!list.nodes[U(k)].enabled)
                return in.Usage(e, function + " cannot be changed in this profile");
            list.nodes[U(k)].checked = wanted;
        }
    }
    return true;
}

}  // namespace

// Enters the Profile page slot by slot. Each slot's edits change its controls, the slot is stored,
// and then its tree mark is set.
bool EnterProfile(Entry& in, WorkingSettings& s, const Edits& edits) {
    ProfileRules rules;
    rules.TakeSettings(s);
    std::map<int, Edits> nodes;
    // Edits are grouped by profile slot and taken in ascending slot order.
    for (const SettingEdit* e : edits) nodes[e->index].push_back(e);
    for (const auto& [slot, nodeEdits] : nodes) {
        const int count = rules.Inputs().profileCount;
        // A slot is in use below the profile count, or when it is the reserved SP slot or the
        // reserved OTA slot.
        const bool shown = slot < count || (slot == kSpSlot && rules.SpReserved()) ||
                           (slot == rules.OtaSlot() && rules.OtaReserved());
        if (!shown)
            return in.Usage(*nodeEdits.front(), "profile " + std::to_string(slot + 1) +
                                                    " is not in use (the codeplug has " +
                                                    std::to_string(count) + ")");
        ProfileControls c = rules.ShowProfile(slot);
        // Stays empty unless an activation edit is given. If there are several, the last one wins.
        std::optional<bool> active;
        for (const SettingEdit* e : nodeEdits) {
            if (e->name == "ProfileValidSources") {
                if (!EnterProfileSources(in, rules, c, *e)) return false;
            } else if (e->name == "ProfilePrompt") {
                const std::optional<std::u16string> prompt =
                    in.PageText(*e, kProfilePromptMaxLength, rules.Inputs().characterSet);
                if (!prompt) return false;
                c.prompt = *prompt;
            } else {
                // Only 0 or kProfileActive passes, and 1 is refused explicitly. Any accepted value
                // other than kProfileActive marks the profile inactive.
                const std::optional<long> v = WholeNumber(e->value, 0, kProfileActive);
                if (!v || *v == 1) return in.Usage(*e, "'" + e->value + "' is not 2 (active) or 0");
                active = *v == kProfileActive;
            }
        }
        // The profile is stored before its tree mark is set. A refused store leaves the mark
        // untouched.
        if (!in.Check(rules.StoreProfile(c))) return false;
        // The profile's mark in the tree.
        if (active) rules.CheckProfileNode(slot, *active);
    }
    rules.GiveSettings(s);
    return true;
}

bool EnterAlert(Entry& in, WorkingSettings& s, const Edits& edits) {
    AlertRules rules;
    rules.TakeSettings(s);
    AlertValues c = rules.Shown();
    for (const SettingEdit* e : edits) {
        // The edit's index is the option flag's number. Its position in kAlertOptionFlagOfNode
        // picks the node box, so the flag held at position 3 sets options[3].
        if (e->name == "AlertListFlag") {
            // The check box of the tree node that holds this flag.
            const std::optional<int> v = in.Choice(*e, 2);
            if (!v) return false;
            const auto node =
                std::find(kAlertOptionFlagOfNode.begin(), kAlertOptionFlagOfNode.end(), e->index);
            c.options[U(static_cast<int>(node - kAlertOptionFlagOfNode.begin()))] = *v;
            continue;
        }
        // Every name other than AlertListFlag must be in AlertLists. at() throws for an unknown
        // one.
        int AlertValues::*member = AlertLists().at(e->name);
        // The value typed is the stored value. PositionOfValue turns it into the item position
        // that the controls state holds.
        const std::optional<int> position = in.PositionOfValue(rules, member, *e);
        if (!position) return false;
        c.*member = *position;
    }
    if (!in.Check(rules.Store(c))) return false;
    rules.GiveSettings(s);
    return true;
}

namespace {

// Checks run in a fixed order: value lists, standby texts, the EOT characters and message prompt
// flags, then the view-dependent checks, the relay timeout, and last the plain numbers.
bool EnterFeature(Entry& in, const FeaturesRules& rules, int characterSet, FeatureValues& c,
                  const SettingEdit& e) {
    const std::string& n = e.name;
    if (const auto list = FeatureLists().find(n); list != FeatureLists().end()) {
        const std::optional<int> position = in.PositionOfValue(rules, list->second, e);
        if (position) c.*(list->second) = *position;
        return position.has_value();
    }
    if (n.starts_with("cpbUif_Standby_Prompt_Line_")) {
        const std::optional<std::u16string> text = in.PageText(e, kStandbyEditLength, characterSet);
        // The last character of the name picks the line, so "…_Line_2" writes standbyTexts[1].
        if (text) c.standbyTexts[U(n.back() - '1')] = *text;
        return text.has_value();
    }
    if (n == "cpbPsd_Fma_Rmm_Eot_Char") {
        // Up to two hexadecimal keys, in either case.
        const std::optional<std::string> text = in.Keys(e, 2, "0123456789ABCDEFabcdef");
        if (text) c.eotChar = *text;
        return text.has_value();
    }
    if (n == "MessagePromptFlag") {
        // Two numbers, each 0 or 1, for the prompt pair at the edit's index.
        const std::optional<std::vector<int>> pair = in.Numbers(e, 2, 0, 1);
        if (pair) c.prompts[U(e.index)] = {(*pair)[0], (*pair)[1]};
        return pair.has_value();
    }
    // Derived from the state after EnterFeatures has applied the duplicate-detection and relay
    // clicks, so those edits decide what is enabled here.
    const FeatureView view = rules.Derive(c);
    if (n == "cpfFma_Duplication_Recorrect" && !view.recorrectEnabled)
        return in.Usage(e, "the box is enabled only with duplicate detection");
    if (n == "cpbDlc_Relay_Auto_Off_Timeout") {
        // 0 is "Manual" Yes; a number of seconds is "Manual" No with the spin edit.
        if (!view.manualEnabled)
            return in.Usage(e, "the relay is off (cpbDlc_Relay_On_By_Capcode)");
        // For example, 0 sets Manual to Yes and keeps the stored timeout. 30, if within the
        // limits, sets Manual to No with 30 seconds.
        const std::optional<int> seconds = in.Number(e, 0, kRelayTimeoutMax);
        if (!seconds) return false;
        if (*seconds != 0 && *seconds < kRelayTimeoutMin)
            return in.Usage(e, "'" + e.value + "' is neither 0 (manual) nor from " +
                                   std::to_string(kRelayTimeoutMin) + " to " +
                                   std::to_string(kRelayTimeoutMax));
        c.manual = *seconds == 0 ? kManualYes : kManualNo;
        if (*seconds != 0) c.relayTimeout = *seconds;
        return true;
    }
    // Auto key lock takes 1 to 127, the sequence lockout up to kSeqLockoutMax, and the match count
    // and read-message timeout 0 to 255. Everything else, including boxes and feature flags, takes
    // 0 or 1.
    const int low = n == "cpbUif_Auto_Key_Lock_Time" ? 1 : 0;
    const int high = n == "cpbFma_Seq_Lockout_Period"           ? kSeqLockoutMax
                     : n == "cpwFma_Repeat_Allow_Match_CharNum" ? 255
                     : n == "cpbUif_Auto_Key_Lock_Time"         ? 127
                     : n == "cpbUif_Read_Msg_State_Timeout"     ? 255
                                                                : 1;
    const std::optional<int> v = in.Number(e, low, high);
    if (!v) return false;
    // The lockout goes through LockoutChanged so that dependent values follow it. A name matching
    // no branch is accepted with no effect.
    if (const auto box = FeatureBoxes().find(n); box != FeatureBoxes().end())
        c.*(box->second) = *v;
    else if (n == "FeatureFlag")
        c.features[U(e.index)] = *v;
    else if (n == "cpfFma_Duplication_Recorrect")
        c.recorrect = *v;
    else if (n == "cpbUif_Auto_Key_Lock_Time")
        c.autoKeyLock = *v;
    else if (n == "cpbUif_Read_Msg_State_Timeout")
        c.messageMenuTimeout = *v;
    else if (n == "cpbFma_Seq_Lockout_Period")
        FeaturesRules::LockoutChanged(c, *v);
    else if (n == "cpwFma_Repeat_Allow_Match_CharNum")
        c.duplicateChars = *v;
    else if (n.starts_with("cpfUif_Show_Standby_Prompt"))
        c.showStandby[U(n.back() - '1')] = *v;
    return true;
}

}  // namespace

bool EnterFeatures(Entry& in, WorkingSettings& s, const Edits& edits) {
    FeaturesRules rules;
    rules.TakeSettings(s);
    // The production type and character set are set before Shown, so the controls state is built
    // with them.
    rules.SetProductionType(s.blockA.cpb_Production_Type);
    rules.SetCharacterSet(s.texts.cpbDis_Character_set);
    FeatureValues c = rules.Shown();
    // The duplicate detection box first: clicking it resets the lockout and tolerances.
    for (const SettingEdit* e : edits) {
        // The duplicate-detection box is taken first and its click resets the lockout and
        // tolerances. A later lockout edit in the third pass therefore overrides the reset rather
        // than being lost to it.
        if (e->name != "cpfFma_Rmm_duplication") continue;
        const std::optional<int> v = in.Choice(*e, 2);
        if (!v) return false;
        FeaturesRules::DuplicateDetectionClicked(c, *v == 1);
    }
    // The relay box next: it enables "Manual" and the timeout.
    for (const SettingEdit* e : edits) {
        // The relay box comes second, so a relay timeout edit in the third pass sees Manual
        // enabled or disabled by it.
        if (e->name != "cpbDlc_Relay_On_By_Capcode") continue;
        const std::optional<int> v = in.Choice(*e, 2);
        if (!v) return false;
        FeaturesRules::RelayClicked(c, *v == 1);
    }
    // The third pass skips the two boxes already clicked and enters everything else in the given
    // order.
    for (const SettingEdit* e : edits)
        if (e->name != "cpfFma_Rmm_duplication" && e->name != "cpbDlc_Relay_On_By_Capcode" &&
            !EnterFeature(in, rules, s.texts.cpbDis_Character_set, c, *e))
            return false;
    if (!in.Check(rules.Store(c))) return false;
    rules.GiveSettings(s);
    return true;
}

bool EnterPassword(Entry& in, WorkingSettings& s, const Edits& edits) {
    PasswordRules rules;
    rules.TakeSettings(s);
    PasswordValues c = rules.Shown();
    for (const SettingEdit* e : edits) {
        const std::string& n = e->name;
        std::optional<std::string> text;
        std::optional<int> v;
        // Only the programming password is marked as edited for the rules.
        if (n == "cpbDlc_Password") {
            if (!(text = in.Keys(*e, kProgrammingPasswordLength, kAlphanumeric))) return false;
            c.programmingPassword = *text;
            rules.MarkProgrammingPasswordEdited();
        } else if (n == "otaPassword") {
            if (!(text = in.Keys(*e, kOtaPasswordLength, kAlphanumeric))) return false;
            c.otaPassword = *text;
        } else if (n == "cpbPfc_Rd_Msg_Super_Pswd") {
            if (!(text = in.Keys(*e, kAdminPasswordKeys, kDirectionKeys))) return false;
            c.adminPassword = *text;
        } else if (n == "cpwPfc_Rd_Msg_Ower_Pswd") {
            if (!(text = in.Keys(*e, kOwnerPasswordEditKeys, kDirectionKeys))) return false;
            c.ownerPassword = *text;
        } else if (n == "cpwPfc_Rd_Msg_Valid_Duration") {
            // Hours, minutes and seconds, as the three edits take them.
            if (!(v = in.Number(*e, 0, 99 * 3600 + 59 * 60 + 59))) return false;
            // For example, 3725 seconds becomes "1", "2" and "5". The upper limit, 359999, is
            // 99:59:59.
            c.timeoutHours = std::to_string(*v / 3600);
            c.timeoutMinutes = std::to_string(*v / 60 % 60);
            c.timeoutSeconds = std::to_string(*v % 60);
        } else {
            // All remaining names are two-item choices. A name matching no branch is accepted with
            // nothing changed.
            if (!(v = in.Choice(*e, 2))) return false;
            if (n == "cpbDlc_security")
                c.security = *v;
            else if (n == "cpfFma_Rf_Silent_Program")
                c.silentProgramming = *v;
            else if (n == "cpfPfc_Rd_Msg_Pswd_Enable")
                c.messagePassword = *v;
            else if (n == "cpbPfc_Rd_Msg_Pswd_User_Change")
                c.userChange = *v;
        }
    }
    // Store receives the result's notice list, so codes it reports while storing go on are
    // collected there.
    if (!in.Check(rules.Store(c, in.Result().notices))) return false;
    rules.GiveSettings(s);
    return true;
}

namespace {

bool EnterRapidAttribute(Entry& in, const RapidRules& rules, RapidControls& c,
                         const SettingEdit& e) {
    // Only the in-use bit and the two frequency bits may be set. Any other bit refuses the edit.
    const std::optional<long> value = WholeNumber(e.value, 0, 255);
    if (!value || (*value & ~static_cast<long>(kRapidInUseBit | kCapcodeF1 | kCapcodeF2)) != 0)
        return in.Usage(e,
                        "'" + e.value + "' holds bits the page has no box for (in use 4, F1, F2)");
    const auto bits = static_cast<std::uint8_t>(*value);
    RapidCodeControls& code = c.codes[U(e.index)];
    // Derived before this edit changes the code, so the alpha box is judged by the state of the
    // edits entered before it.
    const RapidView view = rules.Derive(c);
    if (e.index == kRapidAlpha && !view.alphaBoxEnabled)
        return in.Usage(e, "the \"Rapid Call RIC Alpha\" box cannot be used here");
    // In use is always taken from the bits. F1 and F2 bits are ignored while the frequency panels
    // are hidden.
    code.inUse = (bits & kRapidInUseBit) != 0;
    // F1 and F2 are boxes only with "Dual Freq"; a one-frequency pager receives on F1.
    if (view.frequencyPanelsVisible) {
        code.f1 = (bits & kCapcodeF1) != 0;
        code.f2 = (bits & kCapcodeF2) != 0;
    }
    return true;
}

}  // namespace

// Enters the Rapid Call page in three passes: in-use attributes, then the timeout list, then the
// code texts. Each pass depends on the states the earlier ones enable.
bool EnterRapid(Entry& in, WorkingSettings& s, const Edits& edits) {
    RapidRules rules;
    rules.TakeSettings(s);
    RapidControls c = rules.Shown();
    // The in-use boxes first: they enable the code edits.
    for (const SettingEdit* e : edits)
        if (e->name == "RapidCallCodeAttribute" && !EnterRapidAttribute(in, rules, c, *e))
            return false;
    for (const SettingEdit* e : edits) {
        // The timeout comes after the attributes because timeoutEnabled is derived from the in-use
        // boxes.
        if (e->name != "cpwPsd_Rc_Addr_Drop_PatchNum_Index") continue;
        if (!rules.Derive(c).timeoutEnabled)
            return in.Usage(*e, "the rapid call timeout list cannot be used here");
        const std::optional<int> v = in.Choice(*e, kRapidTimeoutItemCount);
        if (!v) return false;
        c.timeout = *v;
    }
    for (const SettingEdit* e : edits) {
        if (e->name != "RapidCallCodeText") continue;
        // The view is derived again for each code so that it reflects every attribute entered in
        // the first pass.
        const RapidView view = rules.Derive(c);
        // The start code is checked against startEnabled, and any other index against
        // alphaEnabled.
        if (!(e->index == kRapidStart ? view.startEnabled : view.alphaEnabled))
            return in.Usage(*e, "the code is not in use (RapidCallCodeAttribute)");
        const std::optional<std::string> code = in.Keys(*e, kCapcodeDigits, kDigits);
        if (!code) return false;
        c.codes[U(e->index)].code = *code;
    }
    if (!in.Check(rules.Store(c))) return false;
    rules.GiveSettings(s);
    return true;
}

// Builds the data the GSM page shows from other pages: the character set, the Folder page's enable
// bits, the names and lead codes of the first kGsmFolderCount folders as Latin-1 text, and the
// message-receiving flag.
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

namespace {

bool GsmPagesShown(const WorkingSettings& s) {
    // Decided only by the production type in the settings.
    return GeneralRules::IsGsmType(s.blockA.cpb_Production_Type);
}

}  // namespace

namespace {

// The GSM page's lists and spin edits whose control holds the stored value (a list position
// equal to the value, or a spin edit's number), with the range the control offers.
struct GsmNumber {
    int GsmValues::*member;
    int low;
    int high;
};

const std::map<std::string, GsmNumber>& GsmNumbers() {
    // low and high are the inclusive range passed to Number. For example,
    // cpbGss_Max_ACK_Timeout_Timer refuses 20 and stores 45 as 45.
    static const std::map<std::string, GsmNumber> numbers = {
        {"cpbGss_GSM_ACK_ID_Options", {&GsmValues::identityOption, 0, 1}},
        {"cpbGss_Emergency_ACK_Send_Path", {&GsmValues::emergencyPath, 0, 1}},
        {"cpbGss_Max_ACK_Timeout_Timer", {&GsmValues::ackTimeout, 30, 200}},
        {"cpbFma_OTA_Dummy_Max_Period_Timer", {&GsmValues::dummyDuration, 1, 1440}},
        {"cpbFma_OTA_Dummy_Min_Period_Timer", {&GsmValues::dummyInterval, 1, 255}},
        {"cpbPfc_OTA_Dummy_Out_Range_Cnt", {&GsmValues::dummyOutCount, 1, 255}},
        {"cpbPfc_OTA_Dummy_In_Range_Cnt", {&GsmValues::dummyInCount, 1, 255}},
        {"cpbFma_Dummy_Msg_ACK_Enable", {&GsmValues::dummyAck, 0, 1}},
        {"GSM_ACK_Server_Redundancy_Function", {&GsmValues::ackRedundancy, 0, 1}},
        {"cpbDlc_Relay_Auto_ACK_Enable", {&GsmValues::relayStatusReport, 0, 1}},
        {"SwitchToAckOptionsAfterReadingMessage", {&GsmValues::oneButtonAck, 0, 1}},
        {"cpbGss_ACK_With_String", {&GsmValues::ackWithString, 0, 1}},
        {"Manual_ACK_Win_Enable", {&GsmValues::manualAckPopup, 0, 1}},
        {"GSM_CAN_Message_ACK_Function", {&GsmValues::canAck, 0, 1}},
        {"GSM_CAN_Message_Transmitted_Path", {&GsmValues::canPath, 0, 1}},
        {"cpbGss_GPRS_Enable", {&GsmValues::gprsEnable, 0, 1}},
        {"GPRS_Server_Redundancy_Function", {&GsmValues::gprsRedundancy, 0, 1}},
        {"cpbGss_GPRS_Server_Total_Retry", {&GsmValues::totalRetry, 0, kGsmTotalRetryItems - 1}},
        {"GPRSReceiveAliveMessage", {&GsmValues::aliveEnable, 0, 1}},
        {"GPRS_Received_Alive_Message_Interval", {&GsmValues::aliveInterval, 1, 127}},
        {"GPRS_Received_Message_ID_Type", {&GsmValues::messageIdType, 0, 1}},
        {"In_Range_RX_GPRS_Function", {&GsmValues::inRangeFunction, 0, 1}},
        {"cpbUif_OutRange_GPRS_Period_Enable", {&GsmValues::outRangeEnable, 0, 1}},
        {"GPRSReceiveTXConnectMessage", {&GsmValues::txConnect, 0, 1}},
        {"GPRSReceiveTXDisconnectMessage", {&GsmValues::txDisconnect, 0, 1}},
        {"Receive_Message_by_GPRS", {&GsmValues::receiveByGprs, 0, 1}},
        {"Receive_Message_by_SMS", {&GsmValues::receiveBySms, 0, 3}},
        {"GPRS_Message_Format", {&GsmValues::gprsMessageFormat, 0, 1}},
        {"Out_Of_GPRS_Range_Enable", {&GsmValues::outOfGprsRange, 0, 1}},
        {"Out_Of_GPRS_Counter", {&GsmValues::outOfGprsCounter, 0, 15}},
    };
    return numbers;
}

// The GSM page's lists whose items start at a first value: the item position is the value less
// it (minutes or seconds).
struct GsmOffsetList {
    int GsmValues::*member;
    int first;
    int items;
};

// The value typed runs from first to first + items - 1 and is stored less first. So
// In_Range_RX_GPRS_Interval 5 stores position 4, and an out-of-range interval of 3 stores position
// 0.
const std::map<std::string, GsmOffsetList>& GsmOffsetLists() {
    static const std::map<std::string, GsmOffsetList> lists = {
        {"In_Range_RX_GPRS_Interval", {&GsmValues::inRangeInterval, 1, kGsmInRangeIntervalItems}},
        {"In_Range_RX_GPRS_Duration", {&GsmValues::inRangeDuration, 1, kGsmInRangeDurationItems}},
        {"cpbUif_OutRange_GPRS_Period_Interval",
         {&GsmValues::outRangeInterval, 3, kGsmOutRangeIntervalItems}},
        {"cpbUif_OutRange_GPRS_Preiod_Duration",
         {&GsmValues::outRangeDuration, 3, kGsmOutRangeDurationItems}},
    };
    return lists;
}

// The four server address and port edits, in the page's order.
const std::array<const char*, kGsmAddressCount> kGsmAddressNames = {
    "cpbGsc_GPRS_IP_Address", "gprsReceivedServerAddress", "secondGprsReceivedServerAddress",
    "secondGsmAckServerAddress"};
// This array runs parallel to the address names. An address and its port share the same index.
const std::array<const char*, kGsmPortCount> kGsmPortNames = {
    "cpbGsc_GPRS_IP_PORT", "gprsReceivedServerPort", "secondGprsReceivedServerPort",
    "secondGsmAckServerPort"};

// Returns the same index for a server's address and its port, or -1 for any other name.
int GsmServerIndex(const std::string& name) {
    for (int i = 0; i < kGsmAddressCount; ++i)
        if (name == kGsmAddressNames[U(i)] || name == kGsmPortNames[U(i)]) return i;
    return -1;
}

// The settings of the GPRS receiving groups, shown only when the pager receives over GSM.
bool GsmReceivingSetting(const std::string& n) {
    // A linear search over a list built once, at the first call.
    static const std::vector<std::string> receiving = {"gprsReceivedServerAddress",
                                                       "gprsReceivedServerPort",
                                                       "secondGprsReceivedServerAddress",
                                                       "secondGprsReceivedServerPort",
                                                       "GPRS_Server_Redundancy_Function",
                                                       "GPRSReceiveAliveMessage",
                                                       "GPRS_Received_Alive_Message_Interval",
                                                       "GPRS_Received_Message_ID_Type",
                                                       "In_Range_RX_GPRS_Function",
                                                       "In_Range_RX_GPRS_Interval",
                                                       "In_Range_RX_GPRS_Duration",
                                                       "cpbUif_OutRange_GPRS_Period_Enable",
                                                       "cpbUif_OutRange_GPRS_Period_Interval",
                                                       "cpbUif_OutRange_GPRS_Preiod_Duration",
                                                       "GPRSReceiveTXConnectMessage",
                                                       "GPRSReceiveTXDisconnectMessage",
                                                       "gprsConnectMessage",
                                                       "gprsDisconnectMessage",
                                                       "Receive_Message_by_GPRS",
                                                       "Receive_Message_by_SMS",
                                                       "GPRS_Message_Format"};
    return std::find(receiving.begin(), receiving.end(), n) != receiving.end();
}

// Whether the control of an edit can be used in the controls state c.
std::optional<std::string> GsmControlLocked(const std::string& n, const GsmView& view) {
    // Returns the first reason that applies, or nullopt when the control can be used. Every
    // cpbGss_GPRS_ name except the enable box and the retry list needs the GPRS parameters
    // enabled.
    if (GsmReceivingSetting(n) && !view.messageReceiving)
        return "shown only when the pager receives messages over GSM";
    const int server = GsmServerIndex(n);
    if ((server == kAddressGprsServer ||
         (n.starts_with("cpbGss_GPRS_") && n != "cpbGss_GPRS_Enable" &&
          n != "cpbGss_GPRS_Server_Total_Retry")) &&
        !view.gprsParameters)
        return "enabled only with GPRS on (cpbGss_GPRS_Enable=1)";
    if (server == kAddressSecondReceivedServer && !view.secondReceivedServer)
        return "enabled only with GPRS server redundancy (GPRS_Server_Redundancy_Function=1)";
    if (server == kAddressSecondAckServer && !view.secondAckServer)
        return "enabled only with ACK server redundancy (GSM_ACK_Server_Redundancy_Function=1)";
    if (n == "cpbGss_Emergency_ACK_Context" && !view.emergencyContext)
        return "enabled only with the emergency ACK on (cpfUif_Emergency_ACK_Message_Option=1)";
    if (n == "GSM_CAN_Message_Transmitted_Path" && !view.canPath)
        return "enabled only with the CAN message ACK on (GSM_CAN_Message_ACK_Function=1)";
    if (n == "GPRS_Received_Alive_Message_Interval" && !view.aliveInterval)
        return "enabled only with the alive message on (GPRSReceiveAliveMessage=1)";
    return std::nullopt;
}

// A GSM list or box that enables other controls: entered before the edits it enables.
bool GsmSwitch(const std::string& n) {
    // EnterGsm enters these names in its first pass, before every other edit.
    return n == "cpbGss_GPRS_Enable" || n == "GPRS_Server_Redundancy_Function" ||
           n == "GSM_ACK_Server_Redundancy_Function" ||
           n == "cpfUif_Emergency_ACK_Message_Option" || n == "GSM_CAN_Message_ACK_Function" ||
           n == "GPRSReceiveAliveMessage" || n == "cpwFma_Customer_ACK_Leading_Code";
}

// Enters one GSM edit. The lock check runs first, against a view derived from the current state,
// which already holds the switches entered earlier.
bool EnterGsmEdit(Entry& in, const GsmRules& rules, GsmValues& c, const SettingEdit& e) {
    const std::string& n = e.name;
    if (const std::optional<std::string> locked = GsmControlLocked(n, rules.Derive(c)))
        return in.Usage(e, *locked);
    if (const auto number = GsmNumbers().find(n); number != GsmNumbers().end()) {
        const std::optional<int> v = in.Number(e, number->second.low, number->second.high);
        if (v) c.*(number->second.member) = *v;
        return v.has_value();
    }
    if (const auto list = GsmOffsetLists().find(n); list != GsmOffsetLists().end()) {
        const GsmOffsetList& l = list->second;
        // An out-of-range value is refused before the offset is taken off.
        const std::optional<int> v = in.Number(e, l.first, l.first + l.items - 1);
        if (v) c.*(l.member) = *v - l.first;
        return v.has_value();
    }
    if (n == "cpfUif_Emergency_ACK_Message_Option") {
        const std::optional<int> v = in.Choice(e, 2);
        if (v) GsmRules::EmergencyOptionChanged(c, *v);
        return v.has_value();
    }
    if (n == "Manual_ACK_Timeout_Time") {
        // 0 is "Disable" in the function list; minutes enable it and go into the spin edit.
        const std::optional<int> v = in.Number(e, 0, 255);
        if (!v) return false;
        GsmRules::ManualAckFunctionChanged(c, *v == 0 ? 0 : 1);
        if (*v != 0) GsmRules::ManualAckTimeChanged(c, *v);
        return true;
    }
    if (const int server = GsmServerIndex(n); server >= 0) {
        // Addresses take up to 15 keys from digits, dot and space. Ports take up to kGsmPortLength
        // digits.
        const bool address = n == kGsmAddressNames[U(server)];
        const std::optional<std::string> text =
            address ? in.Keys(e, 15, "0123456789. ") : in.Keys(e, kGsmPortLength, kDigits);
        if (!text) return false;
        (address ? c.address : c.port)[U(server)] = *text;
        return true;
    }
    if (n == "cpwFma_Customer_ACK_Leading_Code") {
        // The code is written at the edit's index, and then LeadingCodeChanged brings the
        // dependent state up to date.
        const std::optional<std::string> text = in.Bytes(e, kGsmLeadingCodeLength);
        if (!text) return false;
        c.leadingCode[U(e.index)] = *text;
        GsmRules::LeadingCodeChanged(c);
        return true;
    }
    if (n == "leadingCodeFlags") {
        // Received, read and response boxes, then the path list ("SMS", "GPRS").
        const std::optional<std::vector<int>> flags = in.Numbers(e, 4, 0, 1);
        if (!flags) return false;
        if (!rules.Derive(c).leadingCodeRow[U(e.index)])
            return in.Usage(e, "ACK " + std::to_string(e.index + 1) + " has no leading code");
        for (std::size_t f = 0; f < 3; ++f) c.ackFlag[U(e.index)][f] = (*flags)[f] == 1;
        c.ackPath[U(e.index)] = (*flags)[3];
        return true;
    }
    if (n == "gsmCanMessages") {
        // The text typed into the message's edit, or the bytes as dump lists them.
        std::optional<std::string> text;
        // A value starting with "[" is read as 33 byte numbers cut at the first zero, so [72, 105,
        // 0, …] gives "Hi". Any other value is taken as typed text.
        if (e.value.starts_with("[")) {
            const std::optional<std::vector<int>> bytes = in.Numbers(e, 33, 0, 255);
            if (!bytes) return false;
            text.emplace();
            for (int b : *bytes) {
                if (b == 0) break;
                *text += static_cast<char>(b);
            }
            // Bytes past the limit are refused rather than cut.
            if (text->size() > static_cast<std::size_t>(kGsmCanMessageLength))
                return in.Usage(e, "the message is longer than 32 characters");
        } else {
            text = in.Bytes(e, kGsmCanMessageLength);
        }
        if (text) c.canMessage[U(e.index)] = *text;
        return text.has_value();
    }
    if (n == "cpbGss_Emergency_ACK_Context") {
        const std::optional<std::u16string> text =
            in.PageText(e, kGsmEmergencyLength, rules.Shared().characterSet);
        if (text) c.emergencyContextText = *text;
        return text.has_value();
    }
    // Three plain byte texts. The ACK format has its own length, and both connect messages share
    // kGsmConnectMessageLength.
    if (n == "cpbGss_GSM_ACK_Format" || n == "gprsConnectMessage" || n == "gprsDisconnectMessage") {
        const std::optional<std::string> text = in.Bytes(
            e, U(n == "cpbGss_GSM_ACK_Format" ? kGsmAckFormatLength : kGsmConnectMessageLength));
        if (text)
            (n == "cpbGss_GSM_ACK_Format" ? c.ackFormat
             : n == "gprsConnectMessage"  ? c.connectMessage
                                          : c.disconnectMessage) = *text;
        return text.has_value();
    }
    constexpr std::string_view kPhoneKeys = "+0123456789";
    // The username, password and any other name left here take kGsmApnUserLength. Every name
    // ending in Phone_Number takes kGsmPhoneLength.
    const int length = n == "cpbGsc_Msg_PagerID"     ? kGsmPagerIdLength
                       : n == "cpbGsc_Pin_Code"      ? kGsmPinMax
                       : n.ends_with("Phone_Number") ? kGsmPhoneLength
                       : n == "cpbGss_GPRS_APN"      ? kGsmApnLength
                       : n == "cpbGss_GPRS_Name"     ? kGsmApnNameLength
                                                     : kGsmApnUserLength;
    // The PIN takes digits only and phone numbers take plus and digits. All the other texts go
    // through Bytes.
    const std::optional<std::string> text = n == "cpbGsc_Pin_Code" ? in.Keys(e, U(length), kDigits)
                                            : n.ends_with("Phone_Number")
                                                ? in.Keys(e, U(length), kPhoneKeys)
                                                : in.Bytes(e, U(length));
    if (!text) return false;
    // Each edit is left after typing, with the checks leaving it makes.
    if (n == "cpbGsc_Msg_PagerID") {
        c.pagerId = *text;
        return in.Check(GsmRules::PagerIdLeft(c));
    }
    if (n == "cpbGsc_Pin_Code") {
        c.pinCode = *text;
        return in.Check(GsmRules::PinLeft(c));
    }
    if (n == "cpbGss_SMS_Phone_Number") {
        c.smsNumber = *text;
        GsmRules::SmsNumberLeft(c);
    } else if (n == "cpbGss_GPRS_APN") {
        c.apn = *text;
    } else if (n == "cpbGss_GPRS_Name") {
        c.apnName = *text;
    } else if (n == "cpbGss_GPRS_Username") {
        c.apnUser = *text;
    } else if (n == "cpbGss_GPRS_Password") {
        c.apnPassword = *text;
    }
    return true;
}

}  // namespace

// Lists the plain GSM setting names: fixed names first, then the keys of the two tables in map
// order, then the four addresses and four ports. Indexed names such as leadingCodeFlags and
// gsmCanMessages are not in it.
std::vector<std::string> GsmSettingNames() {
    std::vector<std::string> names = {"cpbGsc_Msg_PagerID",
                                      "cpbGsc_Pin_Code",
                                      "cpbGss_SMS_Phone_Number",
                                      "cpbGss_GPRS_APN",
                                      "cpbGss_GPRS_Name",
                                      "cpbGss_GPRS_Username",
                                      "cpbGss_GPRS_Password",
                                      "cpfUif_Emergency_ACK_Message_Option",
                                      "cpbGss_Emergency_ACK_Context",
                                      "cpbGss_GSM_ACK_Format",
                                      "Manual_ACK_Timeout_Time",
                                      "gprsConnectMessage",
                                      "gprsDisconnectMessage"};
    for (const auto& [name, number] : GsmNumbers()) names.push_back(name);
    for (const auto& [name, list] : GsmOffsetLists()) names.push_back(name);
    for (const char* name : kGsmAddressNames) names.push_back(name);
    for (const char* name : kGsmPortNames) names.push_back(name);
    return names;
}

// Enters the GSM page. Shared data from other pages is set before Shown, so the shown state
// includes folders and the receiving flag.
bool EnterGsm(Entry& in, WorkingSettings& s, const Edits& edits) {
    GsmRules rules;
    rules.TakeSettings(s);
    rules.SetShared(SharedForGsm(s));
    GsmValues c = rules.Shown();
    // Refused for a non-GSM pager, with the reason reported against the first edit.
    if (!GsmPagesShown(s))
        return in.Usage(*edits.front(), "the GSM page is shown only for a GSM pager");
    // The lists that enable other controls first, as a user switches a group on before filling
    // it in.
    for (const bool switches : {true, false})
        for (const SettingEdit* e : edits)
            if (GsmSwitch(e->name) == switches && !EnterGsmEdit(in, rules, c, *e)) return false;
    // The store result's status decides whether the values are written back.
    if (!in.Check(rules.Store(c).code)) return false;
    rules.GiveSettings(s);
    return true;
}

// Enters the Canned messages page. Index 0 is the error message, and indices 1 to rows.size() are
// the grid rows, one below their index.
bool EnterCanned(Entry& in, WorkingSettings& s, const Edits& edits) {
    CannedRules rules;
    rules.TakeSettings(s);
    rules.SetCharacterSet(s.texts.cpbDis_Character_set);
    CannedControls c = rules.Shown();
    for (const SettingEdit* e : edits) {
        // Checked for each edit, so a non-GSM pager refuses at the first edit.
        if (!GsmPagesShown(s))
            return in.Usage(*e, "the Canned messages page is shown only for a GSM pager");
        // An index equal to rows.size() is still allowed, since it addresses the last row.
        if (e->index > static_cast<int>(c.rows.size()))
            return in.Usage(*e, "the grid has " + std::to_string(c.rows.size()) + " messages");
        const std::optional<std::u16string> text =
            in.PageText(*e, kCannedTypedLength, rules.CharacterSet());
        if (!text) return false;
        (e->index == 0 ? c.errorMessage : c.rows[U(e->index - 1)]) = *text;
    }
    // All texts are stored together, and the values are written back only when the store passes.
    if (!in.Check(rules.Store(c))) return false;
    rules.GiveSettings(s);
    return true;
}

}  // namespace q5::page_driver
