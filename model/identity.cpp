/*
 * Decodes and checks the identity bytes of a codeplug: the production nibble, capacity, band and
 * country fields, and their display names. A family ProductionByte can override the upper nibble
 * of ModelCode to give the effective code and type. OpenCodeplugIdentity records one identity,
 * without its dual-frequency bit, that later codeplugs must match.
 */
#include "model/identity.h"

#include "model/status_codes.h"

namespace q5 {

std::uint8_t FamilyProductionNibble(std::uint8_t productionByte) {
    const std::uint8_t nibble = productionByte >> 4;
    // Any other nibble, such as 0x5 from 0x5F, yields 0, meaning no override.
    return (nibble == kProductionBasic || nibble == kProductionGsm) ? nibble : 0;
}

std::uint8_t EffectiveModelCode(std::uint8_t modelCode, std::uint8_t productionByte) {
    const std::uint8_t nibble = FamilyProductionNibble(productionByte);
    if (nibble == 0) return modelCode;
    // For example, model 0x2B with production byte 0xC3 gives 0xCB: the low nibble is kept and the
    // upper one comes from the family.
    return static_cast<std::uint8_t>((modelCode & 0x0F) | (nibble << 4));
}

std::uint8_t EffectiveProductionType(std::uint8_t modelCode, std::uint8_t productionByte) {
    const std::uint8_t nibble = FamilyProductionNibble(productionByte);
    // Without a family nibble, the model code's own upper nibble is the type.
    return nibble != 0 ? nibble : static_cast<std::uint8_t>(modelCode >> 4);
}

bool IsAcceptedModelCode(std::uint8_t code) {
    if (code == 0x20) return true;  // Basic Lite: 16 codes, single frequency
    const int production = code >> 4;
    // Only bits 2..0 are read, so the dual-frequency bit 3 never affects acceptance, and capacity
    // 0 is refused (0xA8, for example).
    const int capacity = code & 0x07;
    const bool productionOk = production == 0 || production == 4 || production == 5 ||
                              production == kProductionBasic || production == kProductionGsm;
    return productionOk && capacity >= 1 && capacity <= 4;
}

bool IsAcceptedBandByte(std::uint8_t bandByte) {
    const int high = bandByte >> 4;
    const int low = bandByte & 0x0F;
    // This accepts band index 0..5 with either value of bit 7, and refuses band index 6 or 7.
    const bool bandOk = (high <= 0x5) || (high >= 0x8 && high <= 0xD);
    return bandOk && low <= 8;
}

int CheckPromptLanguage(std::uint8_t bandByte) {
    switch (CountryCode(bandByte)) {
        case 0:
        case 5:
        case 6:
        case 7:
        case 8:
            return kOk;
        default:
            return kErrPromptLanguage;
    }
}

int CodeCapacity(int capacityIndex) {
    static constexpr int kCapacities[] = {16, 32, 64, 96, 128};
    // Index 4 gives 128, and any index outside 0..4 gives 0.
    return (capacityIndex >= 0 && capacityIndex < 5) ? kCapacities[capacityIndex] : 0;
}

const char* BandName(int bandIndex) {
    static constexpr const char* kNames[] = {"VHF A (High)", "VHF B (High)", "VHF C (High)",
                                             "UHF A (Low)",  "UHF B (Low)",  "UHF C (Low)"};
    return (bandIndex >= 0 && bandIndex < 6) ? kNames[bandIndex] : "";
}

const char* ProductionTypeName(std::uint8_t nibble) {
    switch (nibble) {
        case 0x0:
            return "(No USE) Basic";
        case 0x2:
            return "(No USE) Basic Lite";
        case 0x4:
            return "(No USE) GSM";
        case 0x5:
            return "(No USE) SV";
        case kProductionGsm:
            return "Q5 GSM Type";
        default:
            return "Q5 Basic Type";
    }
}

CodeplugIdentity OpenCodeplugIdentity::Normalised(const CodeplugIdentity& identity) {
    CodeplugIdentity n = identity;
    // Clearing bit 3 makes, for example, 0xCA and 0xC2 compare equal.
    n.modelCode = static_cast<std::uint8_t>(n.modelCode & ~kDualFrequencyBit);
    return n;
}

bool OpenCodeplugIdentity::Matches(const CodeplugIdentity& identity) const {
    // When nothing is recorded, every identity matches.
    return !recorded_ || *recorded_ == Normalised(identity);
}

void OpenCodeplugIdentity::Record(const CodeplugIdentity& identity) {
    recorded_ = Normalised(identity);
}

}  // namespace q5
