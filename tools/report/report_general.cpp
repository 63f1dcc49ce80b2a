/*
 * Turns the General page's settings into report rows. The page's rules class takes the working
 * settings, and its shown values plus the view derived from them decide which rows appear.
 * Captions come from "general.l", with the design texts as fallback. A row is either a heading of
 * one cell or a setting row: a caption cell ending in two tabs, followed by its value cells.
 */
#include "tools/report/report_general.h"

#include "model/codeplug.h"
#include "pages/general/general_rules.h"
#include "tools/report/report_text.h"

namespace q5 {

namespace {

const char* const kCodingFormats[] = {"POCSAG 512", "POCSAG 1200", "POCSAG 2400"};
const char* const kPagerTypes[] = {"32 RICs", "64 RICs", "96 RICs", "128 RICs"};
const char* const kBands[] = {"VHF A (High)", "VHF B (High)", "VHF C (High)",
                              "UHF A (Low)",  "UHF B (Low)",  "UHF C (Low)"};
const char* const kProductionTypes[] = {"(No USE) Basic", "(No USE) Basic Lite", "(No USE) GSM",
                                        "(No USE) SV",    "Q5 Basic Type",       "Q5 GSM Type"};
const char* const kChannelSpacings[] = {"Narrow Band", "Wide Band"};
const char* const kDisableEnable[] = {"Disable", "Enable"};

// Any position outside the table, negative ones included, gives an empty cell rather than an index
// past the array; for example, position 3 in kCodingFormats gives "".
template <std::size_t N>
std::string Item(const char* const (&items)[N], int position) {
    return position >= 0 && position < static_cast<int>(N) ? items[position] : "";
}

}  // namespace

std::vector<ReportRow> GeneralReportRows(const Codeplug& codeplug, const ReportTexts& t) {
    GeneralRules rules;
    rules.TakeSettings(codeplug.settings);
    const GeneralValues c = rules.Shown();
    // Any nonzero self-programming option counts as on, and Derive uses it to decide the
    // visibility of the self-programming section.
    const bool spMenu = codeplug.settings.blockB.cpfUif_Self_Prgm_Option != 0;
    const GeneralView view = GeneralRules::Derive(c, spMenu);
    auto cap = [&](int line, const char* design) { return t.Line("general.l", line, design); };

    std::vector<ReportRow> rows;
    auto setting = [&](const std::string& caption, ReportRow values) {
        ReportRow row = {caption + "\t\t"};
        row.insert(row.end(), values.begin(), values.end());
        rows.push_back(std::move(row));
    };
    auto spacing = [&](int position) {
        return position == 0 || position == 1 ? cap(8 + position, kChannelSpacings[position])
                                              : std::string();
    };
    const std::string frequencyTypes[] = {cap(40, "Single Freq"), cap(41, "Dual Freq")};
    // A Basic Lite pager always shows "16 RICs", whatever its capcode index, and this text is not
    // looked up in the language file.
    const std::string pagerType =
        view.basicLite ? std::string("16 RICs") : Item(kPagerTypes, c.capcodeIndex);
    std::string model = Item(kProductionTypes, c.productionType);
    if (c.productionType >= 0 && c.productionType < 4)
        model = cap(31 + c.productionType, model.c_str());

    rows.push_back({cap(0, "General Settings")});
    setting(cap(1, "Serial No."), {c.pagerSerialNumber});
    setting(cap(36, "Pager Inventory Number"), {c.customerSerialNumber});
    setting(cap(3, "Coding Format"), {Item(kCodingFormats, c.codingFormat)});
    setting(cap(22, "Frequency Type"),
            {c.frequencyType == 0 || c.frequencyType == 1 ? frequencyTypes[c.frequencyType] : ""});
    setting(cap(4, "Data Inversion"), {t.Check(c.dataInverse)});
    setting(cap(25, "Alert By Folder"), {t.Check(c.alertByFolder)});
    // The frequency groups: the edit and the channel spacing shown beside it.
    setting(view.frequencyGroupCaptionLine == 6 ? cap(6, "Primary Frequency") : cap(5, "Frequency"),
            {c.frequency, spacing(c.channelSpace1)});
    if (view.secondaryVisible)
        setting(cap(7, "Secondary Frequency"), {c.frequency2, spacing(c.channelSpace2)});
    // This caption has no language line, so it is always the design text.
    if (GeneralRules::IsGsmType(c.productionType))
        setting("Support GSM Message Receive", {Item(kDisableEnable, c.gsmMessageReceive)});

    rows.push_back({cap(26, "Info")});
    setting(cap(30, "Pager Model :"), {model});
    setting(cap(37, "Pager Type :"), {pagerType});
    setting(cap(38, "Band Split :"), {Item(kBands, c.band)});
    setting(cap(39, "Codeplug Version : "), {codeplug.versionText});

    // The self-programming heading and its two rows appear only when the derived view shows that
    // group.
    if (view.spInfoVisible) {
        rows.push_back({cap(27, "Self Programming Configuration")});
        setting(cap(28, "Frequency"), {c.spFrequency});
        setting(cap(29, "Coding Format"), {Item(kCodingFormats, c.spCodingFormat)});
    }
    return rows;
}

}  // namespace q5
