#pragma once

#include <vector>

#include "tools/report/report_builder.h"

namespace q5 {

class ReportTexts;

// The General page's rows: its rules class holds the values and what the controls show; the
// rows follow the page's visible labels and lists (the hidden manufacturing groups are left
// out, as the page always hides them).
std::vector<ReportRow> GeneralReportRows(const Codeplug& codeplug, const ReportTexts& texts);

}  // namespace q5
