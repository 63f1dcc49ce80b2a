#pragma once

#include <string>

#include "tools/report/report_builder.h"

namespace q5 {

// The report's texts: a language file line when the lookup has one, else the design text.
class ReportTexts {
  public:
    explicit ReportTexts(ReportCaptionLookup lookup) : lookup_(std::move(lookup)) {}

    std::string Line(const std::string& file, int line, const std::string& design) const {
        if (lookup_ && line >= 0) {
            std::string text = lookup_(file, line);
            if (!text.empty()) return text;
        }
        return design;
    }
    // A check box's value: "print.l" line 4 when checked, line 3 when not.
    std::string Check(bool checked) const {
        return checked ? Line("print.l", 4, "Yes") : Line("print.l", 3, "No");
    }

  private:
    ReportCaptionLookup lookup_;
};

std::string Utf8(const std::u16string& text);

}  // namespace q5
