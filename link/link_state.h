#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/codeplug_image.h"
#include "link/link_frames.h"
#include "model/pager_handshake.h"

namespace q5 {

// Identification of a pager: format byte, model code and band byte; -1, 255, -1 when unknown.
struct PagerIdent {
    int formatByte = -1;
    int modelCode = 255;
    int bandByte = -1;
    friend bool operator==(const PagerIdent&, const PagerIdent&) = default;
};
inline constexpr PagerIdent kUnknownPagerIdent{};

inline constexpr int kPagerPasswordLength = 10;
inline constexpr int kPagerTextLength = 26;
inline constexpr int kFirmwareVersionLength = 6;

// State of the link that outlives one exchange. The program keeps one for its whole run; tests
// and the command line make their own.
struct LinkState {
    // Per procedure (reset by RunLinkProcedure).
    int lastStatus = 0;  // last status byte received; 0 = none yet
    bool passwordEntered = false;

    bool readRefused = false;  // the pager answered "U" to a read command
    bool passwordDialogShown = false;
    bool passwordCancelled = false;
    bool passwordEdited = false;  // the codeplug's programming password was typed in this run
    std::array<std::uint8_t, kPagerPasswordLength> pagerPassword{};  // scrambled; never traced

    PagerIdent pagerIdent;
    PagerIdent lastReadIdent;  // of the codeplug last read, taken over by the next window

    std::string firmwareVersion;  // bytes 5..10 of the last command answer, up to a zero
    std::array<std::uint8_t, kPagerTextLength> pagerText1{};
    std::array<std::uint8_t, kPagerTextLength> pagerText2{};

    bool readingNewCodeplug = false;  // set by Read, cleared by Write
    bool verifyMode = false;          // the first exchange of a write

    // What the verify pass learned from the pager, for the encoder.
    PagerHandshake handshake;

    // Head block, then body block: what every head or body transfer moves.
    std::array<std::uint8_t, kWriteBufferSize> transferBuffer{};
    std::array<std::uint8_t, kHeadBlockSize> verifyBuffer{};
    // The user guide for a guide exchange.
    std::vector<std::uint8_t> guideBuffer;

    // Decimal separator of the user's locale, for the frequency texts of a write.
    char decimalSeparator = '.';
};

}  // namespace q5
