/*
 * Turns what the user types as the pager password into the scrambled ten-byte form kept in
 * LinkState. AskPagerPassword asks the host and records whether the question was shown or
 * cancelled. On OK it hands the text to StorePassword, which filters it through
 * AcceptedPasswordText, pads and scrambles it, and overwrites every temporary copy.
 */
#include "link/pager_password.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "model/password_scrambler.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

constexpr int kAfterPasswordEntryMs = 1000;

// Overwrites a text that held a password before it is released.
void Wipe(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

}  // namespace

std::string AcceptedPasswordText(std::string_view typed) {
    std::string text;
    for (const char raw : typed) {
        const auto c = static_cast<unsigned char>(raw);
        // The c < 0x80 test keeps only ASCII letters and digits, even where the locale's isalnum
        // accepts more.
        const bool accepted = std::isalnum(c) != 0 && c < 0x80;
        if (!accepted && c != ' ') continue;
        // Once ten characters are accepted, the rest of the input is ignored, valid or not.
        if (text.size() == kPagerPasswordLength) break;
        text.push_back(static_cast<char>(std::toupper(c)));
    }
    return text;
}

void StorePassword(LinkState& state, std::string_view typed) {
    std::string text = AcceptedPasswordText(typed);
    std::string padded = PadPassword(text, kPagerPasswordLength);
    std::string scrambled = ScramblePassword(padded);
    for (int i = 0; i < kPagerPasswordLength; ++i)
        state.pagerPassword[i] = static_cast<std::uint8_t>(scrambled[i]);
    Wipe(text);
    Wipe(padded);
    Wipe(scrambled);
}

int AskPagerPassword(LinkState& state, LinkHost& host, SerialLine& line) {
    state.passwordDialogShown = true;
    state.passwordCancelled = false;
    std::optional<std::string> typed = host.AskPagerPassword(state.passwordEdited);
    if (!typed) {
        state.passwordCancelled = true;
        return kCancelled;
    }
    StorePassword(state, *typed);
    Wipe(*typed);
    line.DelayMs(kAfterPasswordEntryMs);
    state.passwordDialogShown = true;
    state.passwordCancelled = false;
    return kOk;
}

}  // namespace q5
