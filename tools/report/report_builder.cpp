/*
 * Builds the settings report as rows of text cells and lays those rows out as file text.
 * BuildReport writes the sections in a fixed order; for each it adds a bracketed title row and
 * lets that page's rules object, fed the codeplug's working settings, yield the rows, which
 * ReportWriter appends to the caller's vector with captions from the language files. The GSM and
 * Canned Message sections follow only for GSM production types. CheckReportable runs the General
 * page's store step and the frequency synthesis and reduces their results to 1, -35 or -19.
 * ReportFileBytes writes a UTF-8 text with a byte order mark, one CRLF line per grid row and
 * tab-separated cells.
 */
#include "tools/report/report_builder.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "model/codeplug.h"
#include "model/synthesizer.h"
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
#include "tools/report/report_general.h"
#include "tools/report/report_text.h"

namespace q5 {

namespace {

// Section titles: the line of "vt.l" and the designer text of the tree caption.
struct SectionTitle {
    int line;
    const char* design;
};
constexpr SectionTitle kGeneralTitle{1, "General"};
constexpr SectionTitle kCodeTitle{2, "Code"};
constexpr SectionTitle kFolderTitle{7, "Folder"};
constexpr SectionTitle kProfileTitle{6, "Profile"};
constexpr SectionTitle kAlertTitle{3, "Alert"};
constexpr SectionTitle kPasswordTitle{4, "Password / OTA"};
constexpr SectionTitle kFeaturesTitle{5, "Features"};
constexpr SectionTitle kRapidTitle{8, "Rapid Call"};
constexpr SectionTitle kGsmTitle{10, "GSM"};
constexpr SectionTitle kCannedTitle{11, "Canned Message"};

// Appends to a vector it holds by reference, so that vector must outlive the writer; captions come
// through the ReportTexts built from the lookup.
class ReportWriter {
  public:
    ReportWriter(const ReportCaptionLookup& captions, std::vector<ReportRow>& rows)
        : texts_(captions), rows_(rows) {}

    void Title(const SectionTitle& title) {
        rows_.push_back({"[ " + texts_.Line("vt.l", title.line, title.design) + " ]"});
    }
    // A page's rows: a group caption alone, or a label with its two tabs and the value. Group
    // captions are the rows of the page's group lines; any other row is a setting, even when
    // its edit is empty.
    void PageRows(const std::string& file, const std::vector<PageReportRow>& rows,
                  std::initializer_list<int> groupLines) {
        for (const PageReportRow& r : rows) {
            const std::string caption = texts_.Line(file, r.captionLine, r.caption);
            const bool group =
                !r.checkBox && r.value.empty() &&
                std::find(groupLines.begin(), groupLines.end(), r.captionLine) != groupLines.end();
            if (r.checkBox)
                Setting(caption, texts_.Check(r.value == kReportChecked));
            else if (group)
                rows_.push_back({caption});
            else
                Setting(caption, r.value);
        }
    }
    void Setting(const std::string& caption, const std::string& value) {
        // The two tabs end up inside the caption cell, so the saved tab-separated line gets two
        // extra column breaks before the value.
        rows_.push_back({caption + "\t\t", value});
    }
    void Row(ReportRow row) { rows_.push_back(std::move(row)); }
    void Rows(const std::vector<ReportRow>& rows) {
        rows_.insert(rows_.end(), rows.begin(), rows.end());
    }
    const ReportTexts& Texts() const { return texts_; }

  private:
    ReportTexts texts_;
    std::vector<ReportRow>& rows_;
};

// ---- Code: one table row per function, the code's own cells on its first function ----

void CodeSection(ReportWriter& w, const WorkingSettings& s) {
    CodeRules rules;
    rules.TakeSettings(s);
    const CodeContext& x = rules.Context();
    const ReportTexts& t = w.Texts();
    auto cap = [&](int line, const char* design) { return t.Line("code.l", line, design); };

    // The header's first cell is empty, above the "RIC nn" labels of the rows below.
    ReportRow header = {"", "RIC"};
    if (x.dualFrequency) {
        header.push_back(cap(1, "Activate in Primary Frequency"));
        header.push_back(cap(2, "Activate in Secondary Frequency"));
    }
    header.push_back("Function");
    // Function cells in the order the rules yield them, with their design captions.
    const std::vector<std::pair<int, const char*>> functionColumns = {
        {3, "Function Prompt"},     {5, "Function Type"}, {4, "Folder"},
        {15, "Priority"},           {18, "Escalating"},   {16, "Fix Alert"},
        {19, "Vibration Interval"}, {20, "Alert Mode"},   {21, "Alert Pattern"},
        {6, "Paging Backlight"},
    };
    for (const auto& [line, design] : functionColumns) {
        // When alerts are set per folder, only the prompt, type and folder columns stay in the
        // header.
        if (x.alertByFolder && line != 3 && line != 5 && line != 4) continue;
        header.push_back(cap(line, design));
    }
    w.Row(header);

    auto flagLine = [](int line) { return line == 1 || line == 2 || (line >= 15 && line <= 19); };
    ReportRow codeCells;
    ReportRow row;
    // -2 means no row seen yet; -1 means the code's own cells were read last, so the next function
    // row always starts a new table row.
    int currentFunction = -2;
    auto flush = [&] {
        if (!row.empty()) w.Row(std::move(row));
        row.clear();
    };
    for (const CodeReportRow& r : rules.ReportRows()) {
        std::string value = Utf8(r.value);
        if (flagLine(r.captionLine)) value = t.Check(r.value == u"1");
        // Rows with a negative function belong to the code itself; one with a negative caption
        // line starts a new code, e.g. code 0 gives the label "RIC 01" with its value as the
        // second cell.
        if (r.function < 0) {
            if (r.captionLine < 0) {
                flush();
                char label[32];
                std::snprintf(label, sizeof label, "RIC %02d", r.code + 1);
                codeCells = {label, value};
            } else {
                codeCells.push_back(value);
            }
            currentFunction = -1;
            continue;
        }
        // A new function starts a new row: function 0 carries the code's cells, later functions
        // start with as many empty cells so their columns line up, and then comes the letter, e.g.
        // function 2 gives "C".
        if (r.function != currentFunction) {
            flush();
            if (r.function == 0) {
                row = codeCells;
            } else {
                row.assign(codeCells.size(), std::string());
            }
            row.push_back(std::string(1, static_cast<char>('A' + r.function)));
            currentFunction = r.function;
        }
        row.push_back(value);
    }
    // The last code's last function is still pending after the loop.
    flush();
}

// ---- Folder: one row per folder the page shows ----

void FolderSection(ReportWriter& w, const WorkingSettings& s) {
    FolderRules rules;
    rules.TakeSettings(s);
    const bool alerts = rules.Inputs().alertByFolder;
    const ReportTexts& t = w.Texts();
    auto cap = [&](int line, const char* design) { return t.Line("folder.l", line, design); };

    // The empty header cell sits above the lead code column that follows the Leading check.
    ReportRow header = {"", cap(0, "Folder"), cap(1, "Leading"), "", cap(2, "Folder Prompt")};
    if (alerts)
        for (const auto& [line, design] :
             std::vector<std::pair<int, const char*>>{{3, "Priority"},
                                                      {4, "Fix Alert"},
                                                      {6, "Escalating"},
                                                      {7, "Vibration Interval"},
                                                      {8, "Alert Mode"},
                                                      {9, "Alert Pattern"},
                                                      {18, "Paging Backlight"}})
            header.push_back(cap(line, design));
    w.Row(header);

    static const char* const kModes[] = {"Alert", "Vibrate",         "Silent",
                                         "Chrip", "Vibrate + Alert", "Alert + Vibrate"};
    static const char* const kBacklights[] = {"No Backlight", "Red",  "Green", "Yellow",
                                              "Blue",         "Pink", "Cyan",  "White"};
    const std::vector<FolderRow> folders = rules.ReportRows();
    for (std::size_t n = 0; n < folders.size(); ++n) {
        const FolderRow& f = folders[n];
        // Folders are numbered by their place in the list the rules yield: the first is "F1".
        ReportRow row = {"F" + std::to_string(n + 1), t.Check(f.enabled), t.Check(f.leadTicked),
                         Utf8(f.leadCode), Utf8(f.prompt)};
        if (alerts) {
            const FolderAlert& a = f.alert;
            row.push_back(t.Check(a.priority));
            row.push_back(t.Check(a.fixAlert));
            row.push_back(t.Check(a.escalating));
            row.push_back(t.Check(a.vibrationInterval));
            row.push_back(a.alertMode >= 0 && a.alertMode < 6
                              ? t.Line("folder.l", 10 + a.alertMode, kModes[a.alertMode])
                              : std::string());
            // Patterns count from 1 in the text: pattern 0 reads "STD Tone 1"; a negative pattern
            // leaves the cell empty.
            row.push_back(a.alertPattern >= 0 ? t.Line("folder.l", 17, "STD Tone") + " " +
                                                    std::to_string(a.alertPattern + 1)
                                              : std::string());
            row.push_back(a.backlight >= 0 && a.backlight < 8
                              ? t.Line("folder.l", 19 + a.backlight, kBacklights[a.backlight])
                              : std::string());
        }
        w.Row(row);
    }
}

// ---- Profile: the Profile option settings, then the profile table ----

void ProfileSection(ReportWriter& w, const WorkingSettings& s) {
    const ReportTexts& t = w.Texts();
    // Finds the design text of a known "profile.l" line; other lines get an empty design text.
    auto cap = [&](int line) {
        static const std::pair<int, const char*> kDesigns[] = {
            {0, "Enable Profile"},     {2, "Profile Prompt"}, {16, "Multi-Profile"},
            {17, "Valid Source List"}, {19, "Off"},           {20, "On"}};
        const char* design = "";
        for (const auto& [l, d] : kDesigns)
            if (l == line) design = d;
        return t.Line("profile.l", line, design);
    };

    ProfileOptionRules option;
    option.TakeSettings(s);
    for (const ProfileOptionReportRow& r : option.ReportRows())
        w.Setting(cap(r.captionLine), r.valueLine >= 0 ? cap(r.valueLine) : r.text);

    ProfileRules rules;
    rules.TakeSettings(s);
    w.Row({"", cap(2), "Active", cap(17)});
    for (const ProfileReportRow& r : rules.ReportRows()) {
        std::string sources;
        // Each source index splits into a code and a function: index kFunctionsPerCode + 1 reads
        // "RIC 02 B"; several sources are joined with ", ".
        for (int k : r.sources) {
            char name[32];
            std::snprintf(name, sizeof name, "RIC %02d %c", k / kFunctionsPerCode + 1,
                          static_cast<char>('A' + k % kFunctionsPerCode));
            if (!sources.empty()) sources += ", ";
            sources += name;
        }
        w.Row({Utf8(r.caption), Utf8(r.prompt), t.Check(r.active), sources});
    }
}

// ---- Rapid call: settings with their rapid.l captions ----

void RapidSection(ReportWriter& w, const WorkingSettings& s) {
    static const char* const kDesigns[] = {"",
                                           "Rapid Call",
                                           "Rapid Call RIC Alpha",
                                           "Rapid Call Max Timeout",
                                           "Rapid Call Start RIC",
                                           "Frame",
                                           "Activate in Primary Frequency",
                                           "Activate in Secondary Frequency",
                                           "RIC Alpha",
                                           "Frame",
                                           "Activate in Primary Frequency",
                                           "Activate in Secondary Frequency"};
    RapidRules rules;
    rules.TakeSettings(s);
    const ReportTexts& t = w.Texts();
    for (const RapidReportRow& r : rules.ReportRows()) {
        // These caption lines are check boxes, shown as checked only for the value "1".
        const bool box = r.captionLine == 1 || r.captionLine == 2 || r.captionLine == 6 ||
                         r.captionLine == 7 || r.captionLine == 10 || r.captionLine == 11;
        const char* design =
            r.captionLine >= 0 && r.captionLine < 12 ? kDesigns[r.captionLine] : "";
        w.Setting(t.Line("rapid.l", r.captionLine, design),
                  box ? t.Check(r.value == "1") : r.value);
    }
}

// ---- GSM and canned messages ----

std::string Latin1(const std::u16string& text) {
    std::string out;
    // Keeps each UTF-16 unit below 0x100 as one byte and writes '?' for the rest, so "é" stays one
    // byte while "€" becomes '?'.
    for (char16_t c : text) out += c < 0x100 ? static_cast<char>(c) : '?';
    return out;
}

void GsmSection(ReportWriter& w, const WorkingSettings& s) {
    // The shared values the GSM page receives, taken from the Folder page as the window does.
    FolderRules folder;
    folder.TakeSettings(s);
    GsmShared shared;
    shared.characterSet = s.texts.cpbDis_Character_set;
    shared.folderEnable = folder.Values().enable;
    for (int f = 0; f < kGsmFolderCount; ++f) {
        shared.folderNames[static_cast<std::size_t>(f)] = Latin1(folder.NameText(f));
        shared.folderLeadingCodes[static_cast<std::size_t>(f)] = Latin1(folder.LeadCodeText(f));
    }
    shared.messageReceiving = s.blockA.cpfQel_Support_GSM_Message_Receives == 1;

    GsmRules rules;
    rules.TakeSettings(s);
    rules.SetShared(shared);
    const ReportTexts& t = w.Texts();
    // GSM captions are looked up with no design text.
    w.Rows(rules.ReportRows([&](int line) { return t.Line("gsm.l", line, ""); }));
}

void CannedSection(ReportWriter& w, const WorkingSettings& s) {
    CannedRules rules;
    rules.TakeSettings(s);
    rules.SetCharacterSet(s.texts.cpbDis_Character_set);
    w.Rows(rules.ReportRows(w.Texts().Line("canned.l", 1, "Error Message :")));
}

}  // namespace

std::vector<ReportRow> BuildReport(const Codeplug& codeplug, const ReportCaptionLookup& captions) {
    const WorkingSettings& s = codeplug.settings;
    std::vector<ReportRow> rows;
    ReportWriter w(captions, rows);

    w.Title(kGeneralTitle);
    w.Rows(GeneralReportRows(codeplug, w.Texts()));

    w.Title(kCodeTitle);
    CodeSection(w, s);

    w.Title(kFolderTitle);
    FolderSection(w, s);

    w.Title(kProfileTitle);
    ProfileSection(w, s);

    w.Title(kAlertTitle);
    AlertRules alert;
    alert.TakeSettings(s);
    // Group captions: "Sound Control" and "Reminder".
    w.PageRows("alert.l", alert.ReportRows(), {43, 0});

    w.Title(kPasswordTitle);
    PasswordRules password;
    password.TakeSettings(s);
    // Group captions: programming, OTA and message security options.
    w.PageRows("ota.l", password.ReportRows(), {0, 5, 15});

    w.Title(kFeaturesTitle);
    FeaturesRules features;
    features.TakeSettings(s);
    features.SetProductionType(s.blockA.cpb_Production_Type);
    // Group captions: message prompts and their eight groups, standby prompt, features, error
    // correction, menu options, relay switch, POCSAG.
    w.PageRows("feature.l", features.ReportRows(),
               {0, 3, 4, 5, 6, 7, 8, 9, 10, 57, 11, 42, 49, 77, 46});

    w.Title(kRapidTitle);
    RapidSection(w, s);

    // The GSM and Canned Message sections follow only for GSM production types; the report window
    // chooses its spare rows by the same test.
    if (GeneralRules::IsGsmType(s.blockA.cpb_Production_Type)) {
        w.Title(kGsmTitle);
        GsmSection(w, s);
        w.Title(kCannedTitle);
        CannedSection(w, s);
    }
    return rows;
}

// Returns 1 when the General page stores and the frequencies synthesize; -35 from the store passes
// through, and every other failure becomes -19. Synthesis runs only after a successful store.
int CheckReportable(Codeplug& codeplug) {
    GeneralRules general;
    general.TakeSettings(codeplug.settings);
    const int stored = general.Store(general.Shown());
    if (stored == -35) return -35;
    if (stored != 1) return -19;

    return SynthesizeFrequenciesForSave(codeplug) == 1 ? 1 : -19;
}

std::string ReportFileBytes(const std::vector<ReportRow>& rows) {
    // The UTF-8 byte order mark, so programs that look for it read the text as UTF-8.
    std::string out = "\xEF\xBB\xBF";
    out.reserve(static_cast<std::size_t>(kReportGridRows) * (kReportFileColumns + 1) + 4096);
    // Every grid row becomes a line, so the file always has kReportGridRows lines of
    // kReportFileColumns cells; lines above kReportFirstRow are empty, and line kReportFirstRow
    // holds rows[0].
    for (int r = 0; r < kReportGridRows; ++r) {
        const int index = r - kReportFirstRow;
        const ReportRow* row = index >= 0 && index < static_cast<int>(rows.size())
                                   ? &rows[static_cast<std::size_t>(index)]
                                   : nullptr;
        for (int c = 0; c < kReportFileColumns; ++c) {
            // Cells are separated, not ended, by tabs: kReportFileColumns - 1 tabs per line.
            if (c > 0) out += '\t';
            // Cells beyond the grid's columns are empty in the file too.
            if (row && c < kReportGridColumns - 1 && static_cast<std::size_t>(c) < row->size())
                out += (*row)[static_cast<std::size_t>(c)];
        }
        // Each line ends with CRLF, the last one included.
        out += "\r\n";
    }
    return out;
}

}  // namespace q5
