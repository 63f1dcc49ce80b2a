// The saved report: 10000 lines of the grid's columns 1 to 20, tab-joined, UTF-8 with a BOM,
// CR LF line ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/report/report_builder.h"

namespace q5 {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "text after the last line end";
    return lines;
}

std::size_t Tabs(const std::string& line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
}

TEST(ReportFile, TenThousandLinesBelowAByteOrderMark) {
    const std::vector<ReportRow> rows = {{"[ General ]"}, {"Coding Format\t\t", "POCSAG 1200"}};
    const std::string bytes = ReportFileBytes(rows);
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    const std::vector<std::string> lines = Lines(bytes.substr(3));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kReportGridRows));
    // Row 0 stays empty; the rows start at row 1.
    EXPECT_EQ(lines[0], std::string(19, '\t'));
    EXPECT_EQ(lines[1], "[ General ]" + std::string(19, '\t'));
    // The label's two tabs put the value three tab stops right of the label.
    EXPECT_EQ(lines[2], "Coding Format\t\t\tPOCSAG 1200" + std::string(18, '\t'));
    EXPECT_EQ(Tabs(lines[2]), 21u);
    for (std::size_t i = 3; i < lines.size(); ++i) ASSERT_EQ(lines[i], std::string(19, '\t')) << i;
    EXPECT_EQ(bytes.find('\n', 0), bytes.find("\r\n") + 1);
}

TEST(ReportFile, RowsAndCellsBeyondTheGridAreLeftOut) {
    std::vector<ReportRow> rows(kReportGridRows + 50, ReportRow{"x"});
    rows[0] = ReportRow(kReportGridColumns + 5, "c");  // 21 cells, the grid holds 15
    const std::vector<std::string> lines = Lines(ReportFileBytes(rows).substr(3));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kReportGridRows));
    EXPECT_EQ(lines[1], "c\tc\tc\tc\tc\tc\tc\tc\tc\tc\tc\tc\tc\tc\tc\t\t\t\t\t");
    EXPECT_EQ(lines.back(), "x" + std::string(19, '\t'));
}

TEST(ReportFile, TextIsWrittenAsUtf8) {
    const std::vector<ReportRow> rows = {
        {"Pr\xC3\xBC"
         "fung\t\t",
         "\xE2\x82\xAC"}};
    const std::string bytes = ReportFileBytes(rows);
    EXPECT_NE(bytes.find("Pr\xC3\xBC"
                         "fung\t\t\t\xE2\x82\xAC\t"),
              std::string::npos);
}

}  // namespace
}  // namespace q5
