#pragma once

// The settings report without widgets: every page's rules class is run on a codeplug's working
// settings as its codeplug window runs it, and its report rows are laid out section by section
// in the order of the configuration tree. The report window and `q5qel-cli report` both use it.

#include <functional>
#include <string>
#include <vector>

namespace q5 {

struct Codeplug;

// One grid row: its cells from column 1 on, as UTF-8.
using ReportRow = std::vector<std::string>;

// The text of line n of a language file ("vt.l", "print.l", "alert.l", ...). An empty text
// keeps the design text; a lookup that is not set gives the design texts throughout.
using ReportCaptionLookup = std::function<std::string(const std::string& file, int line)>;

// The grid the report is filled into: 16 columns (column 0 stays empty), 10000 rows, the
// first filled row is 1.
inline constexpr int kReportGridColumns = 16;
inline constexpr int kReportGridRows = 10000;
inline constexpr int kReportFirstRow = 1;
// Cells of a saved line: columns 1 to 20 joined by tabs.
inline constexpr int kReportFileColumns = 20;

// The rows of the whole report, from grid row 1 on. GSM and Canned Message sections only for
// a pager of the GSM type.
std::vector<ReportRow> BuildReport(const Codeplug& codeplug, const ReportCaptionLookup& captions);

// The checks of the Printer command for a codeplug whose working settings hold the pages'
// values: 1, -35 (a General page value its store refuses as unreadable) or -19 (a frequency
// outside its band or one that cannot be synthesised).
int CheckReportable(Codeplug& codeplug);

// The saved file: 10000 lines, each the cells of columns 1 to 20 of one grid row joined by
// tabs, UTF-8 with a byte-order mark and CR LF line ends. Rows beyond the grid are dropped.
std::string ReportFileBytes(const std::vector<ReportRow>& rows);

}  // namespace q5
