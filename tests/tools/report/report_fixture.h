/*
 * Helpers shared by the report tests: a pager identity that selects the GSM model, and lookups
 * over built report rows by a row's first cell or by section title.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/model/settings_fixture.h"
#include "tools/report/report_builder.h"

namespace q5::test {

// Only productionType is changed, to 0xC, which the report tests treat as the GSM pager.
inline PagerIdentity GsmPager() {
    PagerIdentity identity;
    identity.productionType = 0xC;
    return identity;
}

// Index of the first row whose first cell is text, or -1.
inline int RowOf(const std::vector<ReportRow>& rows, const std::string& first) {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const ReportRow& r) { return !r.empty() && r[0] == first; });
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

// A section title is a one-cell row starting with "[ ". rfind at position 0 is a starts-with test.
inline std::vector<std::string> Titles(const std::vector<ReportRow>& rows) {
    std::vector<std::string> titles;
    for (const ReportRow& r : rows)
        if (r.size() == 1 && r[0].rfind("[ ", 0) == 0) titles.push_back(r[0]);
    return titles;
}

}  // namespace q5::test
