#pragma once

// The Canned messages page without widgets: the error message and the canned messages the
// pager offers as replies, held as pager text and shown in the pager's character set.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/text_settings.h"

namespace q5 {

struct WorkingSettings;

inline constexpr int kCannedGridRows = 12;       // message rows the grid offers
inline constexpr int kCannedTypedLength = 39;    // characters typed into a message or the error
inline constexpr int kCannedStoredLength = 139;  // longest text a slot holds
inline constexpr int kCannedMessageSlots = kCannedSlotCount - 1;  // texts 1..32

// The page values: the texts as the working settings hold them, as pager bytes.
struct CannedValues {
    std::array<std::string, kCannedSlotCount> texts{};      // slot 0 is the error message
    std::array<std::uint16_t, kCannedSlotCount> lengths{};  // text length + 1, 0 unused
    int messageCount = 0;                                   // messages in texts 1..n
    int slotCount = 0;                                      // n + 1
    std::array<std::uint8_t, 2> revision{};                 // cpbFma_can_revsion_check, shown only

    friend bool operator==(const CannedValues&, const CannedValues&) = default;
};

// What the controls show: page text (UTF-16, as the edit and grid hold it).
struct CannedControls {
    std::u16string errorMessage;
    std::vector<std::u16string> rows;  // grid rows 1..rows.size()

    friend bool operator==(const CannedControls&, const CannedControls&) = default;
};

class CannedRules {
  public:
    static constexpr const char16_t* kDefaultErrorMessage = u"Error canned message.";

    void TakeSettings(const WorkingSettings& settings);
    void GiveSettings(WorkingSettings& settings) const;

    const CannedValues& Values() const { return values_; }
    void SetCharacterSet(int characterSet) { characterSet_ = characterSet; }
    int CharacterSet() const { return characterSet_; }

    // Rows the grid needs: the usual 12, or every stored message when the pager holds more,
    // so that none is hidden from the user or dropped by a store.
    int GridRows() const;
    // The controls for the page values in the current character set.
    CannedControls Shown() const;
    // Reads the controls into the page values; always 1. Texts come back in the pager's
    // character set; empty rows leave no gap; an emptied error message gets the default text.
    // Cuts over-long texts in controls as it stores them. A store of controls that nothing
    // changed since Shown() keeps the values exactly as they were.
    int Store(CannedControls& controls);

    // Typing into a message cell: a key other than backspace is refused once the cell holds
    // the most characters that may be typed.
    static bool AcceptKey(const std::u16string& cellText, bool backspace);
    // "R0." + first + "." + second.
    std::string RevisionText() const;

    // The page's report rows: each row is its cells from column 1 on.
    std::vector<std::vector<std::string>> ReportRows(const std::string& errorCaption) const;

  private:
    std::u16string PageText(int slot) const;
    std::string PagerText(const std::u16string& text) const;

    CannedValues values_;
    int characterSet_ = 0;
};

}  // namespace q5
