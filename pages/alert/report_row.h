#pragma once

#include <string>

namespace q5 {

// A check box's value in a report row; the report replaces them by its own texts.
inline constexpr char kReportChecked[] = "Yes";
inline constexpr char kReportUnchecked[] = "No";

// One row of a page's section in the settings report: the label as the page shows it (the
// English default, and the line of the page's caption file that replaces it when there is one)
// and the value as its control shows it. A row with an empty value is a group heading.
struct PageReportRow {
    int captionLine = -1;
    std::string caption;
    std::string value;
    bool checkBox = false;

    friend bool operator==(const PageReportRow&, const PageReportRow&) = default;
};

}  // namespace q5
