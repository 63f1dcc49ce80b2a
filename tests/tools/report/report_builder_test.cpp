// The report's rows come from the pages' rules classes, section by section in tree order.
#include <gtest/gtest.h>

#include "model/field_io.h"
#include "tests/tools/report/report_fixture.h"

namespace q5 {
namespace {

using test::LoadDefault;
using test::RowOf;
using test::Titles;

// For a default basic pager the eight titles come in tree order. The GSM section's absence is
// shown by one of its labels not being found.
TEST(ReportBuilder, BasicPagerHasTheEightSectionsInTreeOrderWithoutGsm) {
    const Codeplug codeplug = LoadDefault();
    const std::vector<ReportRow> rows = BuildReport(codeplug, {});
    EXPECT_EQ(Titles(rows), (std::vector<std::string>{
                                "[ General ]", "[ Code ]", "[ Folder ]", "[ Profile ]", "[ Alert ]",
                                "[ Password / OTA ]", "[ Features ]", "[ Rapid Call ]"}));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], ReportRow{"[ General ]"});
    // Labels are looked up with the two trailing tabs the builder appends to every setting label.
    EXPECT_EQ(RowOf(rows, "Support GSM Message Receive\t\t"), -1);
}

// productionType 0xC from GsmPager adds GSM and Canned Message as sections 9 and 10, after Rapid
// Call.
TEST(ReportBuilder, GsmPagerAddsGsmThenCannedMessageAfterRapidCall) {
    const Codeplug codeplug = LoadDefault(test::GsmPager());
    const std::vector<std::string> titles = Titles(BuildReport(codeplug, {}));
    ASSERT_EQ(titles.size(), 10u);
    EXPECT_EQ(titles[7], "[ Rapid Call ]");
    EXPECT_EQ(titles[8], "[ GSM ]");
    EXPECT_EQ(titles[9], "[ Canned Message ]");
    const std::vector<ReportRow> rows = BuildReport(codeplug, {});
    const int receive = RowOf(rows, "Support GSM Message Receive\t\t");
    ASSERT_GE(receive, 0);
    // Column 1 holds the displayed value, here the default Disable.
    EXPECT_EQ(rows[static_cast<std::size_t>(receive)][1], "Disable");
}

TEST(ReportBuilder, SettingRowsCarryTheLabelsTwoTabsAndTheShownValue) {
    const Codeplug codeplug = LoadDefault();
    const std::vector<ReportRow> rows = BuildReport(codeplug, {});
    struct Case {
        std::string label;
        ReportRow expected;
    };
    // Each expected row starts with its label. Frequency carries a third cell for the band width,
    // so rows are not always two cells.
    const Case cases[] = {
        {"Frequency\t\t", {"Frequency\t\t", "142.5125", "Narrow Band"}},
        {"Pager Model :\t\t", {"Pager Model :\t\t", "Q5 Basic Type"}},
        {"Pager Type :\t\t", {"Pager Type :\t\t", "32 RICs"}},
        {"Data Inversion\t\t", {"Data Inversion\t\t", "No"}},
        {"Alert Duration\t\t", {"Alert Duration\t\t", "8 sec"}},
        {"Enable Profile\t\t", {"Enable Profile\t\t", "1"}},
    };
    for (const Case& c : cases) {
        const int at = RowOf(rows, c.label);
        ASSERT_GE(at, 0) << c.label;
        EXPECT_EQ(rows[static_cast<std::size_t>(at)], c.expected) << c.label;
    }
    // Group captions stand alone in column 1.
    EXPECT_GE(RowOf(rows, "Sound Control"), 0);
    EXPECT_GE(RowOf(rows, "General Settings"), 0);
    // An empty edit is still a setting row, not a group caption.
    EXPECT_GE(RowOf(rows, "Dynamic Priority Alert Leading Code\t\t"), 0);
}

// The code table's header row sits directly above RIC 01. Only a code's first function row carries
// the code label; its following function rows leave column 0 empty.
TEST(ReportBuilder, CodesAreATableOfOneRowPerFunction) {
    const Codeplug codeplug = LoadDefault();
    const std::vector<ReportRow> rows = BuildReport(codeplug, {});
    const int first = RowOf(rows, "RIC 01");
    ASSERT_GE(first, 1);
    const ReportRow& header = rows[static_cast<std::size_t>(first - 1)];
    ASSERT_GE(header.size(), 4u);
    EXPECT_EQ(header[1], "RIC");
    EXPECT_EQ(header[2], "Function");
    const ReportRow& ric = rows[static_cast<std::size_t>(first)];
    EXPECT_EQ(ric[1], "0001000");
    EXPECT_EQ(ric[2], "A");
    EXPECT_EQ(ric[4], "Alpha");
    EXPECT_EQ(rows[static_cast<std::size_t>(first + 1)][2], "B");
    EXPECT_EQ(rows[static_cast<std::size_t>(first + 1)][0], "");
    // In the window, cells go into grid columns from 1 onward, so a table row may have at most
    // kReportGridColumns - 1 cells.
    EXPECT_LE(header.size(), static_cast<std::size_t>(kReportGridColumns - 1));
    // 32 codes of four functions each.
    EXPECT_GE(RowOf(rows, "RIC 32"), 0);
    // RIC 32 present and RIC 33 absent bound the table at 32 codes.
    EXPECT_EQ(RowOf(rows, "RIC 33"), -1);
}

// With dualFrequency set, the single Frequency row splits into primary and secondary rows, and the
// code header's column 2 names the frequency the code is active in.
TEST(ReportBuilder, DualFrequencyShowsTheSecondaryAndTheCodesFrequencyColumns) {
    PagerIdentity identity;
    identity.dualFrequency = true;
    const std::vector<ReportRow> rows = BuildReport(LoadDefault(identity), {});
    EXPECT_GE(RowOf(rows, "Primary Frequency\t\t"), 0);
    EXPECT_GE(RowOf(rows, "Secondary Frequency\t\t"), 0);
    const int first = RowOf(rows, "RIC 01");
    ASSERT_GE(first, 1);
    EXPECT_EQ(rows[static_cast<std::size_t>(first - 1)][2], "Activate in Primary Frequency");
}

// The lookup returns an empty string where a file has no line, and the builder then keeps the
// English text. So the Data Inversion label stays English while its value turns into "Nein".
TEST(ReportBuilder, CaptionsComeFromTheLanguageFilesWhereTheyHaveALine) {
    const ReportCaptionLookup german = [](const std::string& file, int line) -> std::string {
        if (file == "vt.l" && line == 1) return "Allgemein";
        if (file == "print.l" && line == 3) return "Nein";
        if (file == "general.l" && line == 3) return "Kodierung";
        return "";
    };
    const std::vector<ReportRow> rows = BuildReport(LoadDefault(), german);
    EXPECT_EQ(rows[0], ReportRow{"[ Allgemein ]"});
    const int coding = RowOf(rows, "Kodierung\t\t");
    ASSERT_GE(coding, 0);
    const int inversion = RowOf(rows, "Data Inversion\t\t");
    ASSERT_GE(inversion, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(inversion)][1], "Nein");
}

// All four secrets are searched for in every cell of every row. The two values checked show the
// mask matches the secret's length: "8642" becomes four asterisks and "PROG7531" eight.
TEST(ReportBuilder, SecretsAppearMasked) {
    Codeplug codeplug = LoadDefault(test::GsmPager());
    SetSlotText(codeplug.settings.blockC.cpbGsc_Pin_Code, "8642");
    SetSlotText(codeplug.settings.blockC.cpbGss_GPRS_Password, "apnsecret");
    SetSlotText(codeplug.settings.blockB.cpbDlc_Password, "PROG7531");
    SetSlotText(codeplug.settings.blockB.otaPassword, "OTA9753");
    const std::vector<ReportRow> rows = BuildReport(codeplug, {});
    for (const ReportRow& row : rows)
        for (const std::string& cell : row)
            for (const char* secret : {"8642", "apnsecret", "PROG7531", "OTA9753"})
                EXPECT_EQ(cell.find(secret), std::string::npos) << cell;
    const int pin = RowOf(rows, "SIM Card PIN Code Number\t\t");
    ASSERT_GE(pin, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(pin)][1], "****");
    const int programming = RowOf(rows, "Programming Password\t\t");
    ASSERT_GE(programming, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(programming)][1], "********");
}

// CheckReportable returns 1 for a usable codeplug and -19 for a frequency outside its band, the
// same code the report command prints.
TEST(ReportBuilder, CheckRefusesAFrequencyOutsideItsBand) {
    Codeplug good = LoadDefault();
    EXPECT_EQ(CheckReportable(good), 1);
    Codeplug bad = LoadDefault();
    bad.settings.blockA.frequency = 450'000'000;  // a UHF frequency in a VHF band
    EXPECT_EQ(CheckReportable(bad), -19);
}

}  // namespace
}  // namespace q5
