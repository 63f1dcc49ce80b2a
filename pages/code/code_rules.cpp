/*
 * Holds the Code page's values and rules apart from any widgets. TakeSettings copies the codes,
 * function fields and names from the working settings into values_, and the settings of other
 * pages into context_. Shown turns one code's values into control states, and Store checks edited
 * controls and writes them into values_ only when every check passes. GivenValues applies the
 * reserved self-programming and OTA folders and the OTA switch rule to a copy, and GiveSettings
 * writes that copy back. MarkShown or TakeSettings must run before GivenValues, so that otaAtShow_
 * matches the state the page was shown with.
 */
#include "pages/code/code_rules.h"

#include <algorithm>

#include "model/character_sets.h"
#include "model/code_codec.h"
#include "model/status_codes.h"
#include "pages/general/general_rules.h"

namespace q5 {

namespace {

// Both frequency bits: Shown clears them on an empty code, and Store's rapid-call checks look at
// these alone.
constexpr std::uint8_t kFrequencyBits = kCapcodeF1 | kCapcodeF2;
// Flags that make two codes clash in Store. Two codes with the same number clash only if they
// share a frequency bit or the self-programming bit.
constexpr std::uint8_t kCodeFlagBits = kCapcodeF1 | kCapcodeF2 | kCapcodeSelfProgramming;
// Every edited name is written with the full slot length, not the length of its text.
constexpr std::size_t kFunctionNameSlotLength = kFunctionNameLength;

// Turns an int index into an array index; callers keep it non-negative.
std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

// Code count used for loops and for the last code: a context value of 0 gives 1, and anything
// above kCodeCount gives kCodeCount.
int ClampCodeCount(int codeCount) {
    return std::clamp(codeCount, 1, kCodeCount);
}

// Widens each byte to one UTF-16 unit, which suits only ASCII texts such as the item names and
// digits below.
std::u16string Ascii(const char* text) {
    std::u16string out;
    for (const char* p = text; *p != '\0'; ++p) out.push_back(static_cast<char16_t>(*p));
    return out;
}

// Item texts the report writes, indexed by list position. Their sizes match the item counts in the
// header, which Shown uses to turn any other stored value into -1 before these are indexed.
const char* const kTypeItems[] = {"Inactive", "Tone", "Numeric", "Alpha"};
const char* const kAlertModeItems[] = {"Alert", "Vibrate",         "Silent",
                                       "Chrip", "Vibrate + Alert", "Alert + Vibrate"};
const char* const kBacklightItems[] = {"No Backlight", "Red",    "Green", "Yellow",
                                       "Blue",         "Purple", "Cyan",  "White"};

}  // namespace

// Reads at most nine decimal digits, so the value stays below 10^9 and fits a long. Any other
// character, or an empty or longer text, gives -1; for example "0001234" gives 1234.
long CapcodeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) return -1;
    long value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

// Empty texts never match. When both texts parse, their numbers are compared, so "0001234" and
// "1234" are the same code; when either does not, the texts are compared as they are.
bool SameCapcode(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    const long na = CapcodeNumber(a);
    const long nb = CapcodeNumber(b);
    if (na < 0 || nb < 0) return a == b;
    return na == nb;
}

// Maps a FunctionType letter to its list position; any other letter, including 'X', shows as
// "Inactive" (0).
int CodeRules::TypePosition(char letter) {
    switch (letter) {
        case 'T':
            return 1;
        case 'N':
            return 2;
        case 'A':
            return 3;
        default:
            return 0;
    }
}

// Inverse of TypePosition: position 2 gives 'N', and a position outside 0..3 gives 'X'.
char CodeRules::TypeLetter(int position) {
    static constexpr char kLetters[] = {'X', 'T', 'N', 'A'};
    return position >= 0 && position < kFunctionTypeItemCount ? kLetters[position] : 'X';
}

// The empty text and texts that are not plain digits are shown unchanged; a number is reformatted
// with FormatCapcode, so "1234" and "0001234" show alike.
std::string CodeRules::ShownCodeText(const std::string& stored) {
    const long number = CapcodeNumber(stored);
    if (stored.empty() || number < 0) return stored;
    return FormatCapcode(number);
}

// Backspace must pass as well, so the user can delete digits.
bool CodeRules::CodeKeyAccepted(char16_t key) {
    return (key >= u'0' && key <= u'9') || key == u'\b';
}

// Copies the page values and the context in one pass; the window's hand-overs later replace the
// context part value by value.
void CodeRules::TakeSettings(const WorkingSettings& s) {
    const CodeSettings& c = s.codes;
    CodeValues v;
    for (std::size_t i = 0; i < kCodeCount; ++i) {
        v.codeText[i] = std::string(SlotText(c.CodeText[i]));
        v.attribute[i] = c.CodeAttribute[i];
    }
    v.type = c.FunctionType;
    v.folder = c.FunctionFolder;
    v.encryption = c.FunctionEncryption;
    v.alertMode = c.FunctionAlertMode;
    v.alertPattern = c.FunctionAlertPattern;
    v.vibrationInterval = c.FunctionVibrationInterval;
    v.escalating = c.FunctionEscalating;
    v.fixAlert = c.FunctionFixAlert;
    v.priority = c.FunctionPriority;
    v.backlight = c.FunctionPagingBacklight;
    for (std::size_t i = 0; i < kFunctionCount; ++i)
        v.names[i] = std::string(SlotText(s.texts.CodeFunctionNames[i]));
    // The network ID is kept as a code index, and Shown ticks the box only on that code.
    v.networkId = c.cpbFma_OOR_Act_Source_Index;
    values_ = v;

    CodeContext& x = context_;
    const BlockASettings& a = s.blockA;
    x.productionType = a.cpb_Production_Type;
    // The pager type position comes from the production type and the capcode count index, and
    // GeneralRules turns both into the number of codes.
    x.codeCount = GeneralRules::CodeCount(
        x.productionType,
        GeneralRules::PagerTypePosition(x.productionType, a.cpbQel_Capcode_Num_Index));
    x.characterSet = s.texts.cpbDis_Character_set;
    // A frequency count field of 1 is read as two receive frequencies; ReceiveShared applies the
    // same rule.
    x.dualFrequency = a.cpbPsd_Support_FreqCnt == 1;
    x.alertByFolder = s.blockB.cpfFma_Pfc_Mpc_Alert_By_Folder != 0;
    x.selfProgrammingMenu = s.blockB.cpfUif_Self_Prgm_Option != 0;
    // Takes the last entry of FeatureFlag.
    x.featureFlag17 = s.blockB.FeatureFlag[kFeatureFlagCount - 1] != 0;
    // OTA counts as on when this field is 1.
    x.otaEnabled = a.cpfFma_Rf_Programming_Disabled == 1;
    x.selfProgrammingProfileFlag = a.SelfProgrammingProfileFlag != 0;
    x.otaProfileFlag = a.OtaProfileFlag != 0;
    x.folderEnable = s.blockB.cplPsd_Folder_Enable;
    for (std::size_t f = 0; f < kFolderCount; ++f)
        x.folderNames[f] = PagerTextToPage(SlotText(s.texts.FolderNames[f]), x.characterSet);
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        x.rapidCallCodes[r] = std::string(SlotText(c.RapidCallCodeText[r]));
        x.rapidCallAttributes[r] = c.RapidCallCodeAttribute[r];
    }
    // Taking the settings counts as showing the page: the OTA switch rule in GivenValues compares
    // against this state.
    otaAtShow_ = x.otaEnabled;
}

// Works on a copy, so values_ keeps what the user stored. The steps run in a fixed order: OTA
// folders, then self-programming folders, then the OTA switch, then the removal of
// self-programming codes when the menu is off.
CodeValues CodeRules::GivenValues() const {
    CodeValues v = values_;
    const CodeContext& x = context_;
    // With 16 codes, last is 15 and ofLast holds for functions 60..63.
    const int last = ClampCodeCount(x.codeCount) - 1;
    auto ofLast = [last](int i) { return i / kFunctionsPerCode == last; };

    // Every function of the last code files into the OTA folder (31, or 9 on the BasicLite model),
    // and any other function that used that folder goes back to folder 0.
    if (x.otaEnabled) {
        const auto ota = static_cast<std::uint8_t>(x.OtaFolder());
        for (int i = 0; i < kFunctionCount; ++i) {
            if (ofLast(i))
                v.folder[U(i)] = ota;
            else if (v.folder[U(i)] == ota)
                v.folder[U(i)] = 0;
        }
    }
    // Functions of codes flagged for self programming file into folder 30; other functions that
    // used folder 30 go back to 0.
    if (x.SelfProgrammingReserved()) {
        for (int i = 0; i < kFunctionCount; ++i) {
            const int code = i / kFunctionsPerCode;
            // The OTA code keeps its folder: the OTA reservation comes first.
            if (x.otaEnabled && code == last) continue;
            if (v.attribute[U(code)] & kCapcodeSelfProgramming)
                v.folder[U(i)] = kSelfProgrammingFolder;
            else if (v.folder[U(i)] == kSelfProgrammingFolder)
                v.folder[U(i)] = 0;
        }
    }
    // OTA programming switched since the page was shown: the last code served (or is to serve)
    // the OTA profile and starts empty.
    const bool switchedOn = !otaAtShow_ && !x.otaProfileFlag && x.otaEnabled;
    // switchedOn needs OTA off when shown, no OTA profile flag and OTA on now; switchedOff is the
    // reverse with the profile flag set. Switching back to the shown state therefore changes
    // nothing.
    const bool switchedOff = otaAtShow_ && x.otaProfileFlag && !x.otaEnabled;
    // Either switch clears the last code's text and its encryption flag, and moves the network ID
    // to code 0 if it named the last code.
    if (switchedOn || switchedOff) {
        v.codeText[U(last)].clear();
        v.encryptionRic[U(last)] = false;
        if (v.networkId == last) v.networkId = 0;
    }
    // Without the self-programming menu, a code flagged for self programming is dropped whole: its
    // text and all its attribute bits, frequency bits included.
    if (!x.selfProgrammingMenu) {
        for (std::size_t c = 0; c < kCodeCount; ++c) {
            if (!(v.attribute[c] & kCapcodeSelfProgramming)) continue;
            v.codeText[c].clear();
            v.attribute[c] = 0;
        }
    }
    return v;
}

// Writes GivenValues rather than values_, so the reserved folders and special codes reach the
// settings while the page values keep their stored state.
void CodeRules::GiveSettings(WorkingSettings& s) const {
    const CodeValues v = GivenValues();
    CodeSettings& c = s.codes;
    for (std::size_t i = 0; i < kCodeCount; ++i) {
        SetSlotText(c.CodeText[i], v.codeText[i]);
        c.CodeAttribute[i] = v.attribute[i];
    }
    c.FunctionType = v.type;
    c.FunctionFolder = v.folder;
    c.FunctionEncryption = v.encryption;
    c.FunctionAlertMode = v.alertMode;
    c.FunctionAlertPattern = v.alertPattern;
    c.FunctionVibrationInterval = v.vibrationInterval;
    c.FunctionEscalating = v.escalating;
    c.FunctionFixAlert = v.fixAlert;
    c.FunctionPriority = v.priority;
    c.FunctionPagingBacklight = v.backlight;
    // Names the user did not touch keep their stored bytes and length.
    for (std::size_t i = 0; i < kFunctionCount; ++i) {
        if (!v.nameEdited[i]) continue;
        SetSlotText(s.texts.CodeFunctionNames[i], v.names[i]);
        s.texts.CodeFunctionNameLength[i] = static_cast<std::uint16_t>(kFunctionNameSlotLength);
    }
    c.cpbFma_OOR_Act_Source_Index = static_cast<std::uint16_t>(v.networkId);
}

// Checks in this order: the OTA code, then a self-programming code, then the free list. For
// example, with folderEnable bits 0, 2 and 30 set and self programming reserved, the list offers
// folders 0 and 2.
FolderChoice CodeRules::FolderChoiceFor(int code) const {
    const CodeContext& x = context_;
    const int last = ClampCodeCount(x.codeCount) - 1;
    const bool sp = x.SelfProgrammingReserved();
    // A code index out of range counts as not self programming.
    const bool selfProgrammingCode =
        code >= 0 && code < kCodeCount && (values_.attribute[U(code)] & kCapcodeSelfProgramming);
    FolderChoice choice;
    if (x.otaEnabled && code == last) {
        // While self programming is reserved the model is not BasicLite, so kOtaFolder equals
        // OtaFolder() here.
        choice.folders = {sp ? kOtaFolder : x.OtaFolder()};
        choice.fixed = true;
        return choice;
    }
    if (sp && selfProgrammingCode) {
        choice.folders = {kSelfProgrammingFolder};
        choice.fixed = true;
        return choice;
    }
    // Free list: the enabled folders in ascending value, without the reserved ones.
    for (int f = 0; f < kFolderCount; ++f) {
        if (!(x.folderEnable & (1u << f))) continue;
        if (sp && f == kSelfProgrammingFolder) continue;
        if (x.otaEnabled && f == x.OtaFolder()) continue;
        choice.folders.push_back(f);
    }
    return choice;
}

// Visibility depends only on the context, and all four rows of a code share one folder list.
CodeView CodeRules::Derive(int code) const {
    CodeView view;
    view.frequencyBoxesVisible = context_.dualFrequency;
    view.networkIdVisible = context_.featureFlag17;
    view.alertColumnsVisible = !context_.alertByFolder;
    const FolderChoice choice = FolderChoiceFor(code);
    view.folders.fill(choice);
    return view;
}

CodeControls CodeRules::Shown(int code) const {
    CodeControls c;
    // An out-of-range code gives default controls.
    if (code < 0 || code >= kCodeCount) return c;
    const CodeValues& v = values_;
    const std::string& text = v.codeText[U(code)];
    c.codeText = ShownCodeText(text);
    std::uint8_t attribute = v.attribute[U(code)];
    // An empty code shows both frequency boxes clear, whatever its stored bits.
    if (text.empty()) attribute &= static_cast<std::uint8_t>(~kFrequencyBits);
    // A one-frequency pager receives every code on its one frequency.
    if (!context_.dualFrequency) attribute |= kCapcodeF1;
    c.f1 = (attribute & kCapcodeF1) != 0;
    c.f2 = (attribute & kCapcodeF2) != 0;
    c.f3 = (attribute & kCapcodeSelfProgramming) != 0;
    c.encryptionRic = v.encryptionRic[U(code)];
    c.networkId = v.networkId == code;

    const FolderChoice choice = FolderChoiceFor(code);
    for (int f = 0; f < kFunctionsPerCode; ++f) {
        const std::size_t i = U(code * kFunctionsPerCode + f);
        FunctionRow& row = c.rows[U(f)];
        row.type = TypePosition(v.type[i]);
        const int folder = v.folder[i];
        // A fixed list shows its reserved folder even where the stored folder differs. A free list
        // shows -1 (no item) when the stored folder is not offered, and Store then keeps the
        // stored folder.
        if (choice.fixed)
            row.folder = choice.folders.front();
        else
            row.folder = std::find(choice.folders.begin(), choice.folders.end(), folder) !=
                                 choice.folders.end()
                             ? folder
                             : -1;
        row.priority = v.priority[i] != 0;
        row.escalating = v.escalating[i] != 0;
        row.fixAlert = v.fixAlert[i] != 0;
        row.vibrationInterval = v.vibrationInterval[i] != 0;
        // Stored values beyond the lists show no item; for example, alert mode 6 with six items
        // gives -1.
        row.alertMode = v.alertMode[i] < kAlertModeItemCount ? v.alertMode[i] : -1;
        row.alertPattern = v.alertPattern[i] < kAlertPatternItemCount ? v.alertPattern[i] : -1;
        row.backlight = v.backlight[i] < kBacklightItemCount ? v.backlight[i] : -1;
        row.encryption = v.encryption[i] != 0;
        row.name = PagerTextToPage(v.names[i], context_.characterSet);
    }
    return c;
}

// Checks in order: this code's text, the other codes, duplicates, at least one filled code, then
// activation. The first check that fails returns before values_ is touched, and the duplicate
// checks run on copies that hold this code's new text and attribute.
CodeStoreResult CodeRules::Store(int code, const CodeControls& controls) {
    CodeStoreResult result;
    if (code < 0 || code >= kCodeCount) return result;
    const CodeContext& x = context_;
    const std::size_t c = U(code);

    std::string text = controls.codeText;
    // ValidateCapcode returns nonzero for a text that is not a valid code.
    if (ValidateCapcode(text) != 0) {
        result.code = kErrCodeNumberRange;
        return result;
    }
    // The same number as stored keeps the stored text, so a visit changes nothing.
    if (SameCapcode(text, values_.codeText[c])) text = values_.codeText[c];
    std::uint8_t attribute = values_.attribute[c];
    // An empty code keeps its stored attribute; a filled one takes exactly the three boxes.
    if (!text.empty()) {
        attribute = static_cast<std::uint8_t>((controls.f1 ? kCapcodeF1 : 0) |
                                              (controls.f2 ? kCapcodeF2 : 0) |
                                              (controls.f3 ? kCapcodeSelfProgramming : 0));
    }

    // Invalid texts of other codes are only collected for messages; they do not stop the store.
    for (int i = 0; i < kCodeCount; ++i) {
        if (i == code) continue;
        std::string other = values_.codeText[U(i)];
        if (ValidateCapcode(other) != 0) result.invalidCodes.push_back(i);
    }

    std::array<std::string, kCodeCount> texts = values_.codeText;
    std::array<std::uint8_t, kCodeCount> attributes = values_.attribute;
    texts[c] = text;
    attributes[c] = attribute;
    const int nc = ClampCodeCount(x.codeCount);
    // Each filled code among the first nc is compared with every earlier one. For example, codes 2
    // and 5 both holding "1234", one on F1 and one on F2, share no flag bit and pass; if both are
    // on F1, they clash.
    for (int i = 0; i < nc; ++i) {
        const std::size_t a = U(i);
        if (texts[a].empty()) continue;
        for (int j = 0; j < i; ++j) {
            const std::size_t b = U(j);
            if ((attributes[a] & attributes[b] & kCodeFlagBits) && SameCapcode(texts[a], texts[b]))
                result.code = kErrDuplicateCode;
        }
        // Against rapid-call codes only the frequency bits count, not the self-programming bit.
        for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
            if ((attributes[a] & x.rapidCallAttributes[r] & kFrequencyBits) &&
                SameCapcode(texts[a], x.rapidCallCodes[r]))
                result.code = kErrDuplicateCode;
        }
    }
    // The two rapid-call codes are also checked against each other on every store.
    if ((x.rapidCallAttributes[0] & x.rapidCallAttributes[1] & kFrequencyBits) &&
        SameCapcode(x.rapidCallCodes[0], x.rapidCallCodes[1]))
        result.code = kErrDuplicateCode;
    // Any duplicate found above ends the store here.
    if (result.code != 1) return result;

    bool any = false;
    // A code with an empty text is not filled in, so all nc codes empty fails.
    for (int i = 0; i < nc; ++i) any = any || !texts[U(i)].empty();
    if (!any) {
        result.code = kErrNoCodeFilledIn;
        return result;
    }

    // On a two-frequency pager a filled code needs a frequency bit, or the self-programming bit
    // when both the menu and the profile flag allow it.
    if (x.dualFrequency && !text.empty()) {
        const bool selfProgrammingCounts = x.selfProgrammingMenu && x.selfProgrammingProfileFlag;
        const bool active = (attribute & kFrequencyBits) ||
                            (selfProgrammingCounts && (attribute & kCapcodeSelfProgramming));
        if (!active) {
            result.code = kErrCodeNotActivated;
            return result;
        }
    }

    CodeValues& v = values_;
    // Taken before any write, so each row is compared with what the controls showed from the old
    // values.
    const CodeControls shown = Shown(code);
    v.codeText[c] = text;
    v.attribute[c] = attribute;
    v.encryptionRic[c] = controls.encryptionRic;
    // Ticking moves the network ID to this code; unticking leaves it where it was.
    if (controls.networkId) v.networkId = code;
    for (int f = 0; f < kFunctionsPerCode; ++f) {
        const std::size_t i = U(code * kFunctionsPerCode + f);
        const FunctionRow& row = controls.rows[U(f)];
        const FunctionRow& was = shown.rows[U(f)];
        // A row the user left as shown keeps its stored letter (a value read from the pager
        // that shows as "Inactive" is not rewritten).
        if (row.type >= 0 && row.type != was.type) v.type[i] = TypeLetter(row.type);
        // A folder of -1 (no item) keeps the stored folder.
        if (row.folder >= 0) v.folder[i] = static_cast<std::uint8_t>(row.folder);
        // With alert by folder these columns are hidden, so their stored values stay.
        if (!x.alertByFolder) {
            v.priority[i] = row.priority ? 1 : 0;
            v.escalating[i] = row.escalating ? 1 : 0;
            v.fixAlert[i] = row.fixAlert ? 1 : 0;
            v.vibrationInterval[i] = row.vibrationInterval ? 1 : 0;
            if (row.alertMode >= 0) v.alertMode[i] = static_cast<std::uint8_t>(row.alertMode);
            if (row.alertPattern >= 0)
                v.alertPattern[i] = static_cast<std::uint8_t>(row.alertPattern);
            if (row.backlight >= 0) v.backlight[i] = static_cast<std::uint8_t>(row.backlight);
        }
        v.encryption[i] = row.encryption ? 1 : 0;
        // The edit holds at most 32 characters: a longer stored name shown cut is not an edit.
        const std::u16string cut = was.name.substr(0, kFunctionNameMaxChars);
        // Example: a stored 40-character name shows as its first 32 characters; reading those back
        // equals cut, so it is not taken as an edit.
        if (row.name != was.name && row.name != cut) {
            // Edited names are cut to 32 characters and converted to pager text, and nameEdited
            // makes GiveSettings write them.
            v.names[i] = PageTextToPager(row.name.substr(0, kFunctionNameMaxChars), x.characterSet);
            v.nameEdited[i] = true;
        }
    }
    return result;
}

bool CodeRules::CodeEnabled(int code) const {
    // A code is enabled when its text is not empty, whether or not that text is a valid number.
    return code >= 0 && code < kCodeCount && !values_.codeText[U(code)].empty();
}

int CodeRules::EnabledCodeCount() const {
    int count = 0;
    for (int i = 0; i < ClampCodeCount(context_.codeCount); ++i) count += CodeEnabled(i) ? 1 : 0;
    return count;
}

// Builds the rows from Shown, so values are reported as the controls would show them. The
// frequency rows appear only on a two-frequency pager, and the alert rows only when alert by
// folder is off.
std::vector<CodeReportRow> CodeRules::ReportRows() const {
    std::vector<CodeReportRow> rows;
    const int nc = ClampCodeCount(context_.codeCount);
    for (int code = 0; code < nc; ++code) {
        const CodeControls c = Shown(code);
        rows.push_back({code, -1, -1, Ascii(c.codeText.c_str())});
        if (context_.dualFrequency) {
            rows.push_back({code, -1, 1, c.f1 ? u"1" : u"0"});
            rows.push_back({code, -1, 2, c.f2 ? u"1" : u"0"});
        }
        for (int f = 0; f < kFunctionsPerCode; ++f) {
            const FunctionRow& r = c.rows[U(f)];
            rows.push_back({code, f, 3, r.name});
            rows.push_back({code, f, 5, Ascii(kTypeItems[r.type])});
            // A function whose folder shows no item reports its stored folder, and the modulo
            // keeps the index within folderNames.
            const int folder = r.folder >= 0 ? r.folder : values_.folder[U(code * 4 + f)];
            rows.push_back({code, f, 4, context_.folderNames[U(folder % kFolderCount)]});
            if (context_.alertByFolder) continue;
            rows.push_back({code, f, 15, r.priority ? u"1" : u"0"});
            rows.push_back({code, f, 18, r.escalating ? u"1" : u"0"});
            rows.push_back({code, f, 16, r.fixAlert ? u"1" : u"0"});
            rows.push_back({code, f, 19, r.vibrationInterval ? u"1" : u"0"});
            rows.push_back(
                {code, f, 20, r.alertMode >= 0 ? Ascii(kAlertModeItems[r.alertMode]) : u""});
            std::u16string tone;
            // Pattern 0 is reported as "STD Tone 1"; no item leaves the value empty.
            if (r.alertPattern >= 0)
                tone = u"STD Tone " + Ascii(std::to_string(r.alertPattern + 1).c_str());
            rows.push_back({code, f, 21, tone});
            rows.push_back(
                {code, f, 6, r.backlight >= 0 ? Ascii(kBacklightItems[r.backlight]) : u""});
        }
    }
    return rows;
}

void CodeOptionRules::SetCodeCount(int codeCount) {
    // Keeps the item count within 1..kCodeCount.
    codeCount_ = ClampCodeCount(codeCount);
}

int CodeOptionRules::ShownPosition() const {
    // Example: with 16 items, enabled 3 shows position 2, while 0 or 17 shows no item.
    return enabled_ >= 1 && enabled_ <= codeCount_ ? enabled_ - 1 : -1;
}

int CodeOptionRules::Choose(int position) {
    // A position outside the list keeps the current count.
    if (position >= 0 && position < codeCount_) enabled_ = position + 1;
    return enabled_;
}

}  // namespace q5
