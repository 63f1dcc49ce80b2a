#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/codeplug_image.h"

namespace q5::sim {

// Faults the simulated pager can be told to show.
enum class PagerFault {
    None,
    Silent,         // answers nothing at all
    BadChecksum,    // every chunk it sends carries a wrong byte sum
    RefuseChunk,    // acknowledges no chunk of a head or body block it is sent
    WrongPassword,  // asks for a password and refuses every one
};

// Status bytes the pager reports in its query and command answers.
inline constexpr std::uint8_t kStatusPasswordWanted = 'Y';
inline constexpr std::uint8_t kStatusNoPassword = 'N';
inline constexpr std::uint8_t kStatusReadRefused = 'U';
inline constexpr std::uint8_t kStatusBusy = 'B';
inline constexpr std::uint8_t kStatusDisabled = 'D';

// What the simulated pager is: its memory, its firmware and how it behaves.
struct PagerConfig {
    CodeplugImage image;
    std::string firmware = "130509";  // six characters, bytes 5..10 of the command answer
    // The password the pager is protected by; none means it asks for none (unless status or
    // fault say otherwise, when it expects ten blanks).
    std::optional<std::string> password;
    // Forced status byte; by default "Y" with a password, else "N".
    std::optional<std::uint8_t> status;
    PagerFault fault = PagerFault::None;
};

// The status byte the pager reports for a configuration.
std::uint8_t EffectiveStatus(const PagerConfig& config);

}  // namespace q5::sim
