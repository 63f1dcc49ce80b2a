/*
 * Converts the canned messages between three forms: the working settings, the page values held as
 * pager bytes, and the UTF-16 text the controls show. It also builds the page's report rows.
 * TakeSettings fills values_ from the settings and GiveSettings writes them back. Shown turns
 * values_ into controls in the current character set. Store reads edited controls back and keeps
 * the stored bytes of any text that was left unchanged.
 */
#include "pages/canned/canned_rules.h"

#include <algorithm>

#include "model/character_sets.h"
#include "model/working_settings.h"

namespace q5 {

namespace {

// Encodes each UTF-16 unit on its own into one to three bytes; for example 0xE9 becomes C3 A9.
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

void CannedRules::TakeSettings(const WorkingSettings& settings) {
    const TextSettings& t = settings.texts;
    CannedValues v;
    // The slot count is kept within the array, and the message count is kept below it so that
    // messages fit after slot 0. For example, a slot count of 5 with a message count of 9 gives 4
    // messages.
    v.slotCount = std::clamp<int>(t.CannedSlotCount, 0, kCannedSlotCount);
    v.messageCount = std::clamp<int>(t.CannedMessageCount, 0, std::max(0, v.slotCount - 1));
    // Only the first slotCount slots are copied; the rest stay empty with length 0.
    for (int i = 0; i < v.slotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        v.texts[slot] = std::string(SlotText(t.CannedMessages[slot]));
        v.lengths[slot] = t.CannedMessageLength[slot];
    }
    v.revision = settings.blockC.cannedMessageOptions;
    values_ = v;
}

void CannedRules::GiveSettings(WorkingSettings& settings) const {
    TextSettings& t = settings.texts;
    for (std::size_t i = 0; i < values_.texts.size(); ++i) {
        // Zero-filling first stops bytes of a longer earlier text from staying behind the new one;
        // the copy stops at kCannedStoredLength bytes.
        t.CannedMessages[i].fill('\0');
        const std::string& text = values_.texts[i];
        std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kCannedStoredLength),
                    t.CannedMessages[i].begin());
        t.CannedMessageLength[i] = values_.lengths[i];
    }
    t.CannedMessageCount = static_cast<std::uint16_t>(values_.messageCount);
    t.CannedSlotCount = static_cast<std::uint16_t>(values_.slotCount);
    settings.blockC.cannedMessageOptions = values_.revision;
}

int CannedRules::GridRows() const {
    // For example, 20 stored messages give 20 rows and 5 give the usual 12.
    return std::max(kCannedGridRows, values_.messageCount);
}

std::u16string CannedRules::PageText(int slot) const {
    return PagerTextToPage(values_.texts[static_cast<std::size_t>(slot)], characterSet_);
}

std::string CannedRules::PagerText(const std::u16string& text) const {
    return PageTextToPager(text, characterSet_);
}

CannedControls CannedRules::Shown() const {
    CannedControls c;
    c.errorMessage = PageText(0);
    // Rows past messageCount stay empty, and row i-1 shows slot i.
    c.rows.assign(static_cast<std::size_t>(GridRows()), std::u16string());
    for (int i = 1; i <= values_.messageCount; ++i)
        c.rows[static_cast<std::size_t>(i - 1)] = PageText(i);
    return c;
}

int CannedRules::Store(CannedControls& controls) {
    // Shown is taken before the over-long rows are cut, so a cut text no longer matches and is
    // stored again.
    const CannedControls shown = Shown();
    CannedValues v = values_;
    for (std::u16string& row : controls.rows)
        if (row.size() > kCannedStoredLength) row.resize(kCannedStoredLength);
    if (controls.errorMessage.size() > kCannedStoredLength)
        controls.errorMessage.resize(kCannedStoredLength);

    // A store of controls nobody changed keeps everything as stored: a mere visit must not
    // change the pager's texts.
    if (controls == shown) return 1;

    // An untouched text keeps its stored bytes: the character-set conversion is not a round
    // trip for every byte.
    if (controls.errorMessage != shown.errorMessage || controls.errorMessage.empty()) {
        std::u16string error = controls.errorMessage;
        if (error.empty()) error = kDefaultErrorMessage;
        v.texts[0] = PagerText(error);
        // A length is the byte count plus one, for example 5 bytes give 6.
        v.lengths[0] = static_cast<std::uint16_t>(v.texts[0].size() + 1);
    }

    // Clearing every message slot first means a removed message leaves no old text behind.
    for (int i = 1; i < kCannedSlotCount; ++i) {
        v.texts[static_cast<std::size_t>(i)].clear();
        v.lengths[static_cast<std::size_t>(i)] = 0;
    }
    int n = 0;
    for (std::size_t row = 0; row < controls.rows.size(); ++row) {
        const std::u16string& text = controls.rows[row];
        // Empty rows are skipped and rows beyond kCannedMessageSlots are dropped. For example,
        // rows "A", "", "B" become slots 1 and 2 with messageCount 2.
        if (text.empty() || n == kCannedMessageSlots) continue;
        ++n;
        auto& slot = v.texts[static_cast<std::size_t>(n)];
        // The check uses the row's old position, so a text that moves up after an emptied row
        // still keeps its original bytes from slot row + 1.
        const bool untouched = row < shown.rows.size() && text == shown.rows[row] &&
                               static_cast<int>(row) < values_.messageCount;
        slot = untouched ? values_.texts[row + 1] : PagerText(text);
        v.lengths[static_cast<std::size_t>(n)] = static_cast<std::uint16_t>(slot.size() + 1);
    }
    v.messageCount = n;
    v.slotCount = n + 1;
    values_ = v;
    return 1;
}

bool CannedRules::AcceptKey(const std::u16string& cellText, bool backspace) {
    // Backspace is always accepted; any other key only while the cell holds fewer than
    // kCannedTypedLength units.
    return backspace || cellText.size() < static_cast<std::size_t>(kCannedTypedLength);
}

std::string CannedRules::RevisionText() const {
    std::string text = "R0.";
    // Each revision byte is shown as a character, so the bytes '1' and '2' give "R0.1.2".
    text += static_cast<char>(values_.revision[0]);
    text += '.';
    text += static_cast<char>(values_.revision[1]);
    return text;
}

std::vector<std::vector<std::string>> CannedRules::ReportRows(
    const std::string& errorCaption) const {
    std::vector<std::vector<std::string>> rows;
    // The first row is the error message; the "Text" row is a heading for the numbered message
    // rows that follow.
    rows.push_back({errorCaption + "\t\t", Utf8(PageText(0))});
    rows.push_back({"", "Text"});
    for (int i = 1; i <= values_.messageCount; ++i)
        rows.push_back({" " + std::to_string(i), Utf8(PageText(i))});
    return rows;
}

}  // namespace q5
