#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/identity.h"
#include "link/link_context.h"

namespace q5 {

// The firmware the codeplug format is made for; a pager reporting another one is not written.
inline constexpr const char* kSupportedFirmware = "130509";

// What the write needs besides the codeplug.
struct WriteRequest {
    // Identification of the codeplug window being written (from the read or file it came from).
    CodeplugIdentity windowIdent;
    // The frequency texts of the General page, in MHz with the user's decimal separator; the
    // secondary one counts only with "Dual Freq".
    std::string primaryFrequency;
    std::string secondaryFrequency;
    bool dualFrequency = false;
    // Computes the synthesizer counters of a frequency (primary or secondary) into the codeplug
    // for the encoder: 1 when the frequency can be synthesized, else 0. Empty: the model's
    // SynthesizeFrequency.
    std::function<int(std::int64_t hz, bool primary)> synthesize;
};

// A request for the codeplug as its working settings stand (the command line's write): the
// frequency texts and "Dual Freq" from the settings, the window identification given.
WriteRequest MakeWriteRequest(const Codeplug& codeplug, const CodeplugIdentity& windowIdent);

// Compares the pager of the verify pass with the codeplug window: 1, -76, -8 or -78.
int CheckWindowIdent(const LinkContext& context, const CodeplugIdentity& windowIdent);

// The frequency text in whole Hz: the user's decimal separator becomes ".", and the decimal MHz
// value times 1,000,000 is rounded up. Empty when the text is not a number.
std::optional<std::int64_t> FrequencyTextToHz(const std::string& text, char decimalSeparator);

// Verifies the pager against the codeplug, synthesizes the frequencies, encodes the codeplug for
// the pager, sets the pager's clock and writes the head and body blocks. Opens the port first
// and always closes it. 1 or an error code.
int WritePager(LinkContext& context, const WriteRequest& request);

}  // namespace q5
