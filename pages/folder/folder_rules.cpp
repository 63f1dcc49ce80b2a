/*
 * Holds the Folder page's rules apart from any widget. TakeSettings copies enable bits, lead-code
 * bytes, names and profile flags out of the working settings. Show turns them into a controls
 * state with the rules applied, Store checks a controls state and writes it back, and GiveSettings
 * applies pending reserved-folder resets before copying the values out. Two reserved folders, self
 * programming and OTA, follow derived states and four sticky marks: UpdateMarks only sets marks,
 * and each reset clears the mark it acted on while blanking its folder. A lead code is two 7-bit
 * bytes per folder, with the high bit meaning none.
 */
#include "pages/folder/folder_rules.h"

#include <algorithm>

#include "model/character_sets.h"
#include "model/working_settings.h"

namespace q5 {

namespace {

// Store writes this length for every folder, whatever the name's text.
constexpr std::uint16_t kStoredPromptLength = 22;

// Turns a folder or lead-byte number into an array index with no range check; callers keep it
// within 0..kFolders-1, or 0..2*kFolders-1 for lead bytes.
std::size_t At(int folder) {
    return static_cast<std::size_t>(folder);
}

// Bit n of bits, with n in 0..31; for example Bit(0b100, 2) is true.
bool Bit(std::uint32_t bits, int n) {
    return ((bits >> n) & 1u) != 0;
}

void SetBit(std::uint32_t& bits, int n, bool on) {
    if (on) {
        bits |= 1u << n;
    } else {
        bits &= ~(1u << n);
    }
}

// Maps a stored alert byte to a list position, or to -1 when it lies past the list: with 6 items,
// 5 gives 5 and 7 gives -1.
int ListPosition(std::uint8_t stored, int items) {
    return stored < items ? stored : -1;
}

}  // namespace

// Builds a fresh FolderValues and then replaces values_ whole, so no field of the previous
// settings survives except the alerts copied below.
void FolderRules::TakeSettings(const WorkingSettings& s) {
    FolderValues v;
    v.enable = s.blockB.cplPsd_Folder_Enable;
    v.leadCodes = s.blockB.cpbPsd_Dynamic_Folder_Leadcode;
    for (int n = 0; n < kFolders; ++n) {
        v.names[At(n)] = std::string(SlotText(s.texts.FolderNames[At(n)]));
        v.nameLength[At(n)] = s.texts.FolderNameLength[At(n)];
    }
    // The per-folder alerts have no place in the image: they keep their page values.
    v.alerts = values_.alerts;
    v.selfProgrammingProfileFlag = s.blockA.SelfProgrammingProfileFlag != 0;
    v.otaProfileFlag = s.blockA.OtaProfileFlag != 0;
    values_ = v;

    // Until the other pages hand theirs, the settings' own values.
    inputs_.characterSet = s.texts.cpbDis_Character_set;
    inputs_.productionType = s.blockA.cpb_Production_Type;
    inputs_.alertByFolder = s.blockB.cpfFma_Pfc_Mpc_Alert_By_Folder != 0;
    inputs_.selfProgrammingMenu = s.blockB.cpfUif_Self_Prgm_Option != 0;
    inputs_.otaProgramming = s.blockA.cpfFma_Rf_Programming_Disabled != 0;
    // The ack leading codes are decoded with character set 0, not with inputs_.characterSet.
    for (int i = 0; i < kAckLeadingCodes; ++i)
        inputs_.ackLeadingCodes[static_cast<std::size_t>(i)] = PagerTextToPage(
            SlotText(s.blockC.cpwFma_Customer_ACK_Leading_Code[static_cast<std::size_t>(i)]), 0);
}

// Passing nullptr makes the resets change only values_. On Basic Lite only the OTA reset runs;
// otherwise the self-programming reset runs before it.
void FolderRules::GiveSettings(WorkingSettings& s) {
    if (IsBasicLite(inputs_.productionType)) {
        OtaFolderReset(nullptr);
    } else {
        SpFolderReset(nullptr);
        OtaFolderReset(nullptr);
    }
    s.blockB.cplPsd_Folder_Enable = values_.enable;
    s.blockB.cpbPsd_Dynamic_Folder_Leadcode = values_.leadCodes;
    for (int n = 0; n < kFolders; ++n) {
        SetSlotText(s.texts.FolderNames[At(n)], values_.names[At(n)]);
        s.texts.FolderNameLength[At(n)] = values_.nameLength[At(n)];
    }
}

// ---- derived states ----

int FolderRules::SpState() const {
    // Gives 0 on Basic Lite; otherwise menu on adds 1 and the profile flag adds 16, so the results
    // are 0, 1, 16 or 17.
    if (IsBasicLite(inputs_.productionType)) return 0;
    return (inputs_.selfProgrammingMenu ? 1 : 0) + (values_.selfProgrammingProfileFlag ? 16 : 0);
}

int FolderRules::OtaState() const {
    // Note the inverted input: otaProgramming false adds 1 and the profile flag adds 16. So 1
    // means input off with the flag clear, and 16 means input on with the flag set.
    return (inputs_.otaProgramming ? 0 : 1) + (values_.otaProfileFlag ? 16 : 0);
}

// Only the four exact states set a mark, and nothing here clears one. For example, OTA input off
// with the flag clear gives 1 and sets otaUnreservedMark_; if the input later turns on,
// OtaFolderReset blanks the OTA folder and clears that mark. This runs only from OtaFolderRule.
void FolderRules::UpdateMarks() {
    const int ota = OtaState();
    const int sp = SpState();
    if (ota == 1) otaUnreservedMark_ = true;
    if (ota == 16) otaPresentMark_ = true;
    if (sp == 0) spUnreservedMark_ = true;
    if (sp == 17) spPresentMark_ = true;
}

// ---- resets ----

void FolderRules::ResetFolder(int folder, FolderControls* controls) {
    // Clears the enable bit and writes the no-code byte into both lead bytes; the name stays as it
    // is. When a controls state is given, its row is cleared too, but its access is left alone.
    SetBit(values_.enable, folder, false);
    values_.leadCodes[At(2 * folder)] = kNoLeadCodeByte;
    values_.leadCodes[At(2 * folder + 1)] = kNoLeadCodeByte;
    if (controls != nullptr) {
        FolderRow& row = controls->rows[At(folder)];
        row.enabled = false;
        row.leadTicked = false;
        row.leadCode.clear();
    }
}

void FolderRules::SpFolderReset(FolderControls* controls) {
    // Basic Lite has no self-programming folder, so nothing is reset there.
    if (IsBasicLite(inputs_.productionType)) return;
    if (inputs_.selfProgrammingMenu && spUnreservedMark_) {
        ResetFolder(kSpFolder, controls);
        spUnreservedMark_ = false;
    } else if (!inputs_.selfProgrammingMenu && spPresentMark_) {
        ResetFolder(kSpFolder, controls);
        spPresentMark_ = false;
    }
}

void FolderRules::OtaFolderReset(FolderControls* controls) {
    if (inputs_.otaProgramming && otaUnreservedMark_) {
        ResetFolder(OtaFolder(), controls);
        otaUnreservedMark_ = false;
    } else if (!inputs_.otaProgramming && otaPresentMark_) {
        ResetFolder(OtaFolder(), controls);
        otaPresentMark_ = false;
    }
}

// ---- row rules ----

void FolderRules::RowRule(FolderControls& controls, int folder) {
    // The enable box is always usable. A disabled row loses its tick and code and has its lead
    // box, lead edit and prompt locked, though the prompt text stays. An enabled row can edit its
    // code only while ticked, and unticking clears the code.
    FolderRow& row = controls.rows[At(folder)];
    FolderRowAccess& access = controls.access[At(folder)];
    access.enableBox = true;
    if (!row.enabled) {
        row.leadTicked = false;
        row.leadCode.clear();
        access.leadBox = false;
        access.leadEdit = false;
        access.prompt = false;
        return;
    }
    access.leadBox = true;
    access.prompt = true;
    access.leadEdit = row.leadTicked;
    if (!row.leadTicked) row.leadCode.clear();
}

void FolderRules::SpFolderRule(FolderControls& controls) const {
    // With the menu on, the whole row is locked, including its enable box, and its values are left
    // as they are.
    if (inputs_.selfProgrammingMenu) {
        controls.access[At(kSpFolder)] = {false, false, false, false};
    } else {
        RowRule(controls, kSpFolder);
    }
}

void FolderRules::OtaFolderRule(FolderControls& controls) {
    // The marks are refreshed first, so they reflect the inputs at the moment this rule runs.
    UpdateMarks();
    if (OtaFolderReserved()) {
        controls.access[At(OtaFolder())] = {false, false, false, false};
    } else {
        RowRule(controls, OtaFolder());
    }
}

// Access stays at its defaults, all usable, until the row rules run on the result.
FolderControls FolderRules::ControlsOfValues() const {
    FolderControls c;
    c.visibleRows = VisibleRows();
    c.alertColumnsVisible = inputs_.alertByFolder;
    for (int n = 0; n < kFolders; ++n) {
        FolderRow& row = c.rows[At(n)];
        row.enabled = Bit(values_.enable, n);
        // As the edit holds it: a stored name of 22 bytes shows its first 21, and a visit that
        // leaves it so must not count as a new name.
        row.prompt = NameText(n).substr(0, kFolderPromptMaxLength);
        row.leadTicked = LeadCodeTicked(n);
        row.leadCode = LeadCodeText(n);
        const auto& a = values_.alerts[At(n)];
        // Any nonzero alert byte counts as ticked.
        row.alert.priority = a[kAlertPriority] != 0;
        row.alert.escalating = a[kAlertEscalating] != 0;
        row.alert.fixAlert = a[kAlertFixAlert] != 0;
        row.alert.vibrationInterval = a[kAlertVibrationInterval] != 0;
        row.alert.alertMode = ListPosition(a[kAlertMode], kFolderAlertModeItems);
        row.alert.alertPattern = ListPosition(a[kAlertPattern], kAlertPatternItems);
        row.alert.backlight = ListPosition(a[kAlertBacklight], kBacklightItems);
    }
    return c;
}

FolderControls FolderRules::Show() {
    // The first pass runs the self-programming reset before this call updates any mark, so only
    // marks from earlier calls can trigger it. OtaFolderRule then updates the marks, and the OTA
    // reset can act on a mark set earlier.
    FolderControls c = ControlsOfValues();
    if (!IsBasicLite(inputs_.productionType)) SpFolderReset(&c);
    OtaFolderRule(c);
    OtaFolderReset(&c);
    // The second pass: every row rule, then the reserved folders again.
    for (int n = 0; n < kFolders; ++n) RowRule(c, n);
    SpFolderRule(c);
    OtaFolderRule(c);
    return c;
}

void FolderRules::LeadBoxClicked(FolderControls& controls) {
    for (int n = 0; n < kFolders; ++n) RowRule(controls, n);
    SpFolderRule(controls);
    OtaFolderRule(controls);
}

void FolderRules::EnableBoxClicked(FolderControls& controls) {
    for (int n = 0; n < kFolders; ++n) RowRule(controls, n);
    SpFolderRule(controls);
}

// ---- check and store ----

int FolderRules::CheckLeadCodes(const FolderControls& c) const {
    // Only shown rows are checked, 10 on Basic Lite. For each ticked row the checks run as length,
    // then blank, then printable ASCII, and the first failing row returns. For example, "A " fails
    // as blank (-101) before the character test, and a two-unit code holding 'é' fails with -106.
    // The length counts UTF-16 units.
    const int rows = std::min(VisibleRows(), kFolders);
    for (int n = 0; n < rows; ++n) {
        const FolderRow& row = c.rows[At(n)];
        if (!row.leadTicked) continue;
        if (row.leadCode.size() != kFolderLeadCodeLength) return kErrFolderLeadCodeLength;
        for (char16_t ch : row.leadCode)
            if (ch == u' ') return kErrFolderLeadCodeBlank;
        for (char16_t ch : row.leadCode)
            if (ch < 0x21 || ch > 0x7E) return kErrFolderLeadCodeCharacter;
    }
    // Duplicates are checked among every non-empty code, ticked or not.
    for (int n = 0; n < rows; ++n) {
        const std::u16string& code = c.rows[At(n)].leadCode;
        if (code.empty()) continue;
        for (int later = n + 1; later < rows; ++later)
            if (c.rows[At(later)].leadCode == code) return kErrFolderLeadCodeTwice;
    }
    // On production type 2 only, a code may not equal any ack leading code.
    if (inputs_.productionType == 2) {
        for (int n = 0; n < rows; ++n) {
            const std::u16string& code = c.rows[At(n)].leadCode;
            if (code.empty()) continue;
            for (const std::u16string& ack : inputs_.ackLeadingCodes)
                if (ack == code) return kErrFolderLeadCodeIsAck;
        }
    }
    return 1;
}

int FolderRules::Store(const FolderControls& c) {
    const int check = CheckLeadCodes(c);
    if (check != 1) return check;

    // A row the user left as it was shown keeps its stored bytes, so a visit rewrites nothing
    // that the page cannot show faithfully (erased bytes, characters beyond 7 bits).
    FolderControls shown = ControlsOfValues();
    for (int n = 0; n < kFolders; ++n) RowRule(shown, n);
    FolderValues v = values_;
    for (int n = 0; n < kFolders; ++n) {
        const FolderRow& row = c.rows[At(n)];
        const FolderRow& was = shown.rows[At(n)];
        SetBit(v.enable, n, row.enabled);

        // Every folder gets the fixed length, while a name's bytes change only when its prompt
        // text differs from what was shown.
        v.nameLength[At(n)] = kStoredPromptLength;
        if (row.prompt != was.prompt) {
            const std::u16string text = row.prompt.substr(0, kFolderPromptMaxLength);
            v.names[At(n)] = PageTextToPager(text, inputs_.characterSet);
        }

        const bool ticked = row.leadTicked;
        // The lead bytes are rewritten only when the tick changed or a ticked code changed. Only
        // the low 7 bits of each character are kept, and for shown rows the check has already
        // ensured two printable characters.
        const bool leadUnchanged =
            ticked == was.leadTicked && (!ticked || row.leadCode == was.leadCode);
        if (!leadUnchanged) {
            if (ticked) {
                v.leadCodes[At(2 * n)] = static_cast<std::uint8_t>(row.leadCode[0] & 0x7F);
                v.leadCodes[At(2 * n + 1)] = static_cast<std::uint8_t>(row.leadCode[1] & 0x7F);
            } else {
                v.leadCodes[At(2 * n)] = kNoLeadCodeByte;
                v.leadCodes[At(2 * n + 1)] = kNoLeadCodeByte;
            }
        }

        // Without alert by folder the stored alert bytes stay as they were.
        if (inputs_.alertByFolder) {
            auto& a = v.alerts[At(n)];
            const FolderAlert& alert = row.alert;
            a[kAlertPriority] = alert.priority ? 1 : 0;
            a[kAlertEscalating] = alert.escalating ? 1 : 0;
            a[kAlertFixAlert] = alert.fixAlert ? 1 : 0;
            a[kAlertVibrationInterval] = alert.vibrationInterval ? 1 : 0;
            // No item chosen: the stored value stays.
            if (alert.alertMode >= 0) a[kAlertMode] = static_cast<std::uint8_t>(alert.alertMode);
            if (alert.alertPattern >= 0)
                a[kAlertPattern] = static_cast<std::uint8_t>(alert.alertPattern);
            if (alert.backlight >= 0)
                a[kAlertBacklight] = static_cast<std::uint8_t>(alert.backlight);
        }
    }
    // values_ changes only here, after the check passed; an early return leaves it untouched.
    values_ = v;
    return 1;
}

// ---- texts ----

std::u16string FolderRules::NameText(int folder) const {
    // A folder outside 0..kFolders-1 gives empty text.
    if (folder < 0 || folder >= kFolders) return {};
    return PagerTextToPage(values_.names[At(folder)], inputs_.characterSet);
}

bool FolderRules::LeadCodeTicked(int folder) const {
    if (folder < 0 || folder >= kFolders) return false;
    // Ticked when the high bit of the folder's first byte is clear, so the no-code byte 0x80 reads
    // as unticked.
    return (values_.leadCodes[At(2 * folder)] & 0x80) == 0;
}

std::u16string FolderRules::LeadCodeText(int folder) const {
    if (!LeadCodeTicked(folder)) return {};
    std::u16string text;
    for (int i = 0; i < 2; ++i) {
        // A zero byte ends the text early, so the bytes 0x41, 0x00 give "A".
        const auto ch = static_cast<char16_t>(values_.leadCodes[At(2 * folder + i)] & 0x7F);
        if (ch == 0) break;
        text += ch;
    }
    return text;
}

std::vector<FolderRow> FolderRules::ReportRows() const {
    // Only the row rules run here, not the reserved-folder rules or resets. The result is cut to
    // the shown rows.
    FolderControls c = ControlsOfValues();
    for (int n = 0; n < kFolders; ++n) RowRule(c, n);
    return {c.rows.begin(), c.rows.begin() + VisibleRows()};
}

}  // namespace q5
