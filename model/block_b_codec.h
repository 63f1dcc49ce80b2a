#pragma once

#include <array>
#include <cstdint>

#include "model/codeplug.h"

// Block B settings (2560..6655) apart from the code data and the text sections.
namespace q5 {

// Where each feature flag 1..17 (index 0..16) and each message prompt flag lives: the field
// index of its byte and the bit. Feature flags 12 and 13 sit in block A byte 23.
struct FlagBit {
    int field;
    int bit;
};
extern const std::array<FlagBit, 17> kFeatureFlagBits;
extern const std::array<std::array<FlagBit, 2>, 8> kMessagePromptFlagBits;

// Coded byte lists (list position = working value).
extern const std::array<std::uint8_t, 9> kOutOfRangeTimeList;   // 3989
extern const std::array<std::uint8_t, 4> kMaxMsgsInFolderList;  // 4050
extern const std::array<std::uint8_t, 4> kAlertDurationList;    // 6291
extern const std::array<std::uint8_t, 10> kAlertSecondsList;    // 6375..6379

// The profile valid-source bits are addressed at a fixed offset, not through the table.
inline constexpr std::size_t kProfileValidSourcesOffset = 4064;
inline constexpr std::size_t kProfileValidSourceBytes = 64;

void DecodeBlockB(Codeplug& codeplug);
void EncodeBlockB(Codeplug& codeplug);

}  // namespace q5
