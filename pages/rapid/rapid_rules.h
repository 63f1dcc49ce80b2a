#pragma once

// The Rapid call page without widgets: the rapid call start code and the alphanumeric rapid
// call code with their in-use flags and frequencies, the rapid call timeout, and the checks
// against the pager's own codes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/working_settings.h"

namespace q5 {

inline constexpr int kRapidStart = 0;             // rcRicDelimiter, "Rapid Call Start RIC"
inline constexpr int kRapidAlpha = 1;             // rcRicAlpha, "RIC Alpha"
inline constexpr int kRapidTimeoutItemCount = 5;  // "1 min" .. "10 min"
inline constexpr std::uint8_t kRapidInUseBit = 0x04;

// Page values: the two codes as stored (bit 2 of an attribute byte is its in-use flag) and the
// timeout list value.
struct RapidValues {
    std::array<std::string, kRapidCallCodeCount> codeText{};
    std::array<std::uint8_t, kRapidCallCodeCount> attribute{};
    int timeout = 3;  // cpwPsd_Rc_Addr_Drop_PatchNum_Index

    friend bool operator==(const RapidValues&, const RapidValues&) = default;
};

// One code's controls.
struct RapidCodeControls {
    bool inUse = false;  // ck_rcDelimterDisable / ck_rcAlphaDisable
    std::string code;    // ed_rcRicDelimiter / ed_rcRicAlpha
    bool f1 = false;
    bool f2 = false;

    friend bool operator==(const RapidCodeControls&, const RapidCodeControls&) = default;
};

struct RapidControls {
    std::array<RapidCodeControls, kRapidCallCodeCount> codes{};
    int timeout = 3;  // list position, -1 no item

    friend bool operator==(const RapidControls&, const RapidControls&) = default;
};

// Which controls are visible and enabled for a controls state.
struct RapidView {
    bool frequencyPanelsVisible = false;  // F1 panels; each F2 box with its label too
    bool startEnabled = false;            // start code edit, frame, F1/F2
    bool alphaBoxEnabled = false;         // "Rapid Call RIC Alpha"
    bool alphaEnabled = false;            // alpha code edit, frame, F1/F2
    bool timeoutEnabled = true;

    friend bool operator==(const RapidView&, const RapidView&) = default;
};

// The pager's codes as the Code page hands them over.
struct PagerCodes {
    int codeCount = 16;  // NC
    std::array<std::string, kCodeCount> text{};
    std::array<std::uint8_t, kCodeCount> attribute{};
};

struct RapidReportRow {
    int captionLine = 0;  // line of "rapid.l"
    std::string value;
};

class RapidRules {
  public:
    void TakeSettings(const WorkingSettings& settings);
    void GiveSettings(WorkingSettings& settings) const;

    const RapidValues& Values() const { return values_; }
    bool DualFrequency() const { return dualFrequency_; }
    void SetDualFrequency(bool dual) { dualFrequency_ = dual; }
    PagerCodes& Codes() { return pagerCodes_; }
    const PagerCodes& Codes() const { return pagerCodes_; }

    RapidControls Shown() const;
    RapidView Derive(const RapidControls& controls) const;
    // "Frame": the code modulo 8, empty for an empty (or unreadable) code.
    static std::string FrameText(const std::string& code);
    // 1, -67, -13 or -22; on 1 the controls become the page values (codes with seven digits).
    int Store(const RapidControls& controls);

    std::vector<RapidReportRow> ReportRows() const;

  private:
    RapidValues values_;
    bool dualFrequency_ = false;
    PagerCodes pagerCodes_;
};

}  // namespace q5
