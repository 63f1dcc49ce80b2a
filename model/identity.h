#pragma once

#include <cstdint>
#include <optional>

namespace q5 {

// ModelCode (byte 1): bits 7..4 production type, bit 3 dual frequency, bits 2..0 capacity index.
inline constexpr std::uint8_t kDualFrequencyBit = 0x08;
// BandByte (byte 2): bit 7 wide/narrow, bits 6..4 band index, bits 3..0 country code.
inline constexpr std::uint8_t kNarrowBandBit = 0x80;

inline constexpr std::uint8_t kProductionBasic = 0xA;
inline constexpr std::uint8_t kProductionGsm = 0xC;

// The production nibble of ProductionByte when it names this pager family (0xA or 0xC), else 0.
std::uint8_t FamilyProductionNibble(std::uint8_t productionByte);

// ModelCode with its production nibble taken from ProductionByte when that names the family.
std::uint8_t EffectiveModelCode(std::uint8_t modelCode, std::uint8_t productionByte);

// The production type a codeplug really has (the "Pager Model" of the General page).
std::uint8_t EffectiveProductionType(std::uint8_t modelCode, std::uint8_t productionByte);

bool IsAcceptedModelCode(std::uint8_t effectiveCode);
bool IsAcceptedBandByte(std::uint8_t bandByte);

// 1 when the country code (prompt language) in the low nibble is 0, 5, 6, 7 or 8, else -76.
int CheckPromptLanguage(std::uint8_t bandByte);

inline int CapacityIndex(std::uint8_t modelCode) {
    return modelCode & 0x07;
}
// Number of codes for a capacity index, or 0 for an invalid index.
int CodeCapacity(int capacityIndex);
inline int BandIndex(std::uint8_t bandByte) {
    return (bandByte >> 4) & 0x07;
}
inline int CountryCode(std::uint8_t bandByte) {
    return bandByte & 0x0F;
}

const char* BandName(int bandIndex);                  // "VHF A (High)" ... or "" when invalid
const char* ProductionTypeName(std::uint8_t nibble);  // "Q5 Basic Type", ...

// Format byte, model code and band byte of a codeplug, as compared between open codeplugs.
struct CodeplugIdentity {
    std::uint8_t formatByte = 0;
    std::uint8_t modelCode = 0;
    std::uint8_t bandByte = 0;
    friend bool operator==(const CodeplugIdentity&, const CodeplugIdentity&) = default;
};

// All codeplugs open at the same time share one identity: the first one opened records it, and
// the shell clears it whenever no codeplug window is left open.
class OpenCodeplugIdentity {
  public:
    void Clear() { recorded_.reset(); }
    bool IsRecorded() const { return recorded_.has_value(); }
    const std::optional<CodeplugIdentity>& Recorded() const { return recorded_; }

    // modelCode is compared and recorded without its dual-frequency bit.
    bool Matches(const CodeplugIdentity& identity) const;
    void Record(const CodeplugIdentity& identity);

  private:
    static CodeplugIdentity Normalised(const CodeplugIdentity& identity);
    std::optional<CodeplugIdentity> recorded_;
};

}  // namespace q5
