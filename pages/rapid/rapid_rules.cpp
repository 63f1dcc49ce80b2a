/*
 * Holds the Rapid call page's values apart from its widgets and checks them. TakeSettings copies
 * the two rapid call codes, the timeout, the frequency count and the pager's own codes from the
 * working settings. Shown and Derive turn these into control states. Store validates a set of
 * controls and only then replaces the values, which GiveSettings writes back. The pager codes and
 * frequency mode can be changed between calls through Codes and SetDualFrequency.
 */
#include "pages/rapid/rapid_rules.h"

#include <algorithm>

#include "model/code_codec.h"
#include "model/status_codes.h"
#include "pages/code/code_rules.h"
#include "pages/general/general_rules.h"

namespace q5 {

namespace {

// The duplicate checks against rapid codes compare two codes only when their attributes have one
// of these bits in common.
constexpr std::uint8_t kFrequencyBits = kCapcodeF1 | kCapcodeF2;
// Pager codes are compared with each other on these bits, which add the self-programming flag to
// the frequencies.
constexpr std::uint8_t kCodeFlagBits = kFrequencyBits | kCapcodeSelfProgramming;

std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

void RapidRules::TakeSettings(const WorkingSettings& s) {
    const CodeSettings& c = s.codes;
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        values_.codeText[r] = std::string(SlotText(c.RapidCallCodeText[r]));
        values_.attribute[r] = c.RapidCallCodeAttribute[r];
    }
    values_.timeout = s.blockA.cpwPsd_Rc_Addr_Drop_PatchNum_Index;
    dualFrequency_ = s.blockA.cpbPsd_Support_FreqCnt == 1;

    const int type = s.blockA.cpb_Production_Type;
    pagerCodes_.codeCount = GeneralRules::CodeCount(
        type, GeneralRules::PagerTypePosition(type, s.blockA.cpbQel_Capcode_Num_Index));
    for (std::size_t i = 0; i < kCodeCount; ++i) {
        pagerCodes_.text[i] = std::string(SlotText(c.CodeText[i]));
        pagerCodes_.attribute[i] = c.CodeAttribute[i];
    }
}

void RapidRules::GiveSettings(WorkingSettings& s) const {
    CodeSettings& c = s.codes;
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        SetSlotText(c.RapidCallCodeText[r], values_.codeText[r]);
        c.RapidCallCodeAttribute[r] = values_.attribute[r];
    }
    s.blockA.cpwPsd_Rc_Addr_Drop_PatchNum_Index = static_cast<ListIndex>(values_.timeout);
}

RapidControls RapidRules::Shown() const {
    RapidControls controls;
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        RapidCodeControls& c = controls.codes[r];
        const std::string& text = values_.codeText[r];
        std::uint8_t attribute = values_.attribute[r];
        c.inUse = (attribute & kRapidInUseBit) != 0;
        c.code = CodeRules::ShownCodeText(text);
        // An empty code shows no stored frequencies; with a single frequency it shows F1 checked.
        if (text.empty()) {
            attribute &= static_cast<std::uint8_t>(~kFrequencyBits);
            if (!dualFrequency_) attribute |= kCapcodeF1;
        }
        c.f1 = (attribute & kCapcodeF1) != 0;
        c.f2 = (attribute & kCapcodeF2) != 0;
    }
    controls.timeout =
        values_.timeout >= 0 && values_.timeout < kRapidTimeoutItemCount ? values_.timeout : -1;
    return controls;
}

RapidView RapidRules::Derive(const RapidControls& controls) const {
    RapidView view;
    view.frequencyPanelsVisible = dualFrequency_;
    const bool start = controls.codes[kRapidStart].inUse;
    view.startEnabled = start;
    view.alphaBoxEnabled = start;
    // The alpha code's controls need both in-use boxes checked, while the alpha box itself follows
    // only the start box.
    view.alphaEnabled = start && controls.codes[kRapidAlpha].inUse;
    return view;
}

std::string RapidRules::FrameText(const std::string& code) {
    const long number = CapcodeNumber(code);
    // For example, 1234567 gives 1234567 % 8 = 7; a negative result from CapcodeNumber gives empty
    // text.
    return number < 0 ? std::string() : std::to_string(number % 8);
}

int RapidRules::Store(const RapidControls& controls) {
    // Store works on a copy, so a store that returns an error leaves the page values untouched.
    RapidValues next = values_;
    if (controls.timeout >= 0) next.timeout = controls.timeout;

    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        const RapidCodeControls& c = controls.codes[r];
        const std::uint8_t inUse = c.inUse ? kRapidInUseBit : 0;
        if (c.code.empty()) {
            // An empty code is written as zero bytes; its stored frequencies stay as they are.
            next.attribute[r] =
                static_cast<std::uint8_t>((values_.attribute[r] & kFrequencyBits) | inUse);
            continue;
        }
        // With two frequencies, a code in use must be active on at least one of them.
        if (c.inUse && dualFrequency_ && !c.f1 && !c.f2) return kErrCodeNotActivated;
        next.attribute[r] =
            static_cast<std::uint8_t>((c.f1 ? kCapcodeF1 : 0) | (c.f2 ? kCapcodeF2 : 0) | inUse);
    }

    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        std::string text = controls.codes[r].code;
        if (ValidateCapcode(text) != 0) return kErrCodeNumberRange;
        // A code that SameCapcode matches with the stored one keeps the stored text, so a store
        // that changes nothing keeps the text as it was.
        next.codeText[r] = SameCapcode(text, values_.codeText[r]) ? values_.codeText[r] : text;
    }

    // NC is kept between 1 and kCodeCount before it indexes the arrays.
    const int nc = std::clamp(pagerCodes_.codeCount, 1, kCodeCount);
    const PagerCodes& p = pagerCodes_;
    for (int i = 0; i < nc; ++i) {
        const std::size_t a = U(i);
        // Empty pager codes take part in no comparison.
        if (p.text[a].empty()) continue;
        for (int j = 0; j < i; ++j) {
            const std::size_t b = U(j);
            if ((p.attribute[a] & p.attribute[b] & kCodeFlagBits) &&
                SameCapcode(p.text[a], p.text[b]))
                return kErrDuplicateCode;
        }
        for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
            // A pager code clashes with a rapid code only on a shared F1 or F2 bit; the
            // self-programming bit does not count here.
            if ((p.attribute[a] & next.attribute[r] & kFrequencyBits) &&
                SameCapcode(p.text[a], next.codeText[r]))
                return kErrDuplicateCode;
        }
    }
    // The two rapid codes are also checked against each other on their frequencies.
    if ((next.attribute[0] & next.attribute[1] & kFrequencyBits) &&
        SameCapcode(next.codeText[0], next.codeText[1]))
        return kErrDuplicateCode;

    values_ = next;
    return kOk;
}

std::vector<RapidReportRow> RapidRules::ReportRows() const {
    static const char* const kTimeouts[] = {"1 min", "2 min", "3 min", "5 min", "10 min"};
    const RapidControls c = Shown();
    std::vector<RapidReportRow> rows;
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    rows.push_back({1, flag(c.codes[kRapidStart].inUse)});
    rows.push_back({4, c.codes[kRapidStart].code});
    rows.push_back({5, FrameText(c.codes[kRapidStart].code)});
    if (dualFrequency_) {
        rows.push_back({6, flag(c.codes[kRapidStart].f1)});
        rows.push_back({7, flag(c.codes[kRapidStart].f2)});
    }
    rows.push_back({2, flag(c.codes[kRapidAlpha].inUse)});
    rows.push_back({8, c.codes[kRapidAlpha].code});
    rows.push_back({9, FrameText(c.codes[kRapidAlpha].code)});
    if (dualFrequency_) {
        rows.push_back({10, flag(c.codes[kRapidAlpha].f1)});
        rows.push_back({11, flag(c.codes[kRapidAlpha].f2)});
    }
    // No timeout item gives an empty value.
    rows.push_back({3, c.timeout >= 0 ? kTimeouts[c.timeout] : ""});
    return rows;
}

}  // namespace q5
