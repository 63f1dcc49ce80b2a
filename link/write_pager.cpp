/*
 * Writes a codeplug into the pager. WritePager opens the line, resets the handshake and runs a
 * head read in verify mode, and turns away a pager whose firmware differs from kSupportedFirmware.
 * EncodeAndWrite then checks the pager identification against the codeplug window and synthesizes
 * the frequencies. It encodes the codeplug with the handshake, copies the image into the transfer
 * buffer, and runs the clock, head and body exchanges with kBlockGap pauses between them. Once
 * OpenPort succeeds, the port is closed on every outcome and the first error code is returned.
 */
#include "link/write_pager.h"

#include <algorithm>

#include "model/encode_all.h"
#include "link/exchange.h"
#include "model/frequency.h"
#include "model/status_codes.h"
#include "model/synthesizer.h"

namespace q5 {

// The language check on the band byte and the refused-read flag come before the comparison, so
// their codes take precedence over a mismatch.
int CheckWindowIdent(const LinkContext& context, const CodeplugIdentity& windowIdent) {
    const LinkState& state = context.state;
    const int language = CheckPromptLanguage(static_cast<std::uint8_t>(state.pagerIdent.bandByte));
    if (language != kOk) return language;
    if (state.readRefused) return kErrReadRefused;

    const std::uint8_t imageNibble =
        FamilyProductionNibble(context.codeplug.image.ProductionByte());
    // When the image has a production nibble, both model codes get it as their high nibble, so
    // only their low nibbles are compared; nibble 0x5 turns 0x2A into 0x5A. Without one, only the
    // dual-frequency bit is ignored.
    const auto normalised = [imageNibble](int modelCode) {
        if (imageNibble != 0) return ((modelCode & 0x0F) | (imageNibble << 4)) & 0xFF;
        return modelCode & ~kDualFrequencyBit & 0xFF;
    };
    const bool matches =
        state.pagerIdent.formatByte == windowIdent.formatByte &&
        normalised(state.pagerIdent.modelCode) == normalised(windowIdent.modelCode) &&
        state.pagerIdent.bandByte == windowIdent.bandByte;
    return matches ? kOk : kErrPagerIdentMismatch;
}

// Only the separator character is replaced: with ',' the text "152,5" becomes "152.5" before
// parsing.
std::optional<std::int64_t> FrequencyTextToHz(const std::string& text, char decimalSeparator) {
    std::string decimal = text;
    std::replace(decimal.begin(), decimal.end(), decimalSeparator, '.');
    return ParseFrequency(decimal, '.');
}

// The texts are formatted with '.', which FrequencyTextToHz leaves unchanged. Synthesize stays
// empty, so the model's SynthesizeFrequency is used.
WriteRequest MakeWriteRequest(const Codeplug& codeplug, const CodeplugIdentity& windowIdent) {
    const BlockASettings& settings = codeplug.settings.blockA;
    WriteRequest request;
    request.windowIdent = windowIdent;
    request.primaryFrequency = FormatFrequency(settings.frequency, '.');
    request.secondaryFrequency = FormatFrequency(settings.frequency2, '.');
    request.dualFrequency = settings.cpbPsd_Support_FreqCnt == 1;
    return request;
}

namespace {

// Unparsable text counts as 0, the same as a frequency that cannot be synthesized. The secondary
// is tried only after the primary succeeded, and only with dual frequency.
int SynthesizeFrequencies(LinkContext& context, const WriteRequest& request) {
    const auto synthesize = [&](std::int64_t hz, bool primary) {
        if (request.synthesize) return request.synthesize(hz, primary);
        return SynthesizeFrequency(context.codeplug, hz,
                                   primary ? FrequencySlot::Primary : FrequencySlot::Secondary);
    };
    const char separator = context.state.decimalSeparator;
    const auto primary = FrequencyTextToHz(request.primaryFrequency, separator);
    int r = primary ? synthesize(*primary, true) : 0;
    if (r == kOk && request.dualFrequency) {
        const auto secondary = FrequencyTextToHz(request.secondaryFrequency, separator);
        r = secondary ? synthesize(*secondary, false) : 0;
    }
    return r;
}

// Steps after the verify pass, with the port open: 1 or an error code.
int EncodeAndWrite(LinkContext& context, const WriteRequest& request) {
    LinkState& state = context.state;
    int r = CheckWindowIdent(context, request.windowIdent);
    if (r != kOk) return r;

    // The same code is shown and returned whichever of the two frequencies failed.
    if (SynthesizeFrequencies(context, request) != kOk) {
        context.host.Messages().ShowCodeMessage(kErrFrequency, MessageStyle::Error);
        return kErrFrequency;
    }

    // Encoding must come before the copy, or the transfer buffer would get the unencoded image.
    EncodeAllForPager(context.codeplug, state.handshake);
    CopyImageForWrite(context.codeplug.image, state.transferBuffer);

    // A failed clock exchange skips both writes, and a failed head skips the body.
    context.line.DelayMs(kBlockGap);
    r = RunExchange(context, LinkCommand::Clock, LinkTag::Clock);
    if (r == kOk) {
        context.line.DelayMs(kBlockGap);
        r = RunExchange(context, LinkCommand::Write, LinkTag::Head);
        context.line.DelayMs(kBlockGap);
        if (r == kOk) r = RunExchange(context, LinkCommand::Write, LinkTag::Body);
    }
    // The edited-password flag is cleared only after the body was written.
    if (r == kOk) state.passwordEdited = false;
    return r;
}

}  // namespace

int WritePager(LinkContext& context, const WriteRequest& request) {
    LinkState& state = context.state;
    // An open failure returns at once, without ClosePort.
    int r = context.line.OpenPort();
    if (r != kOk) return r;

    // Reset before the verify read; EncodeBlockA takes values from the handshake only when it is
    // marked valid.
    state.handshake = PagerHandshake{};
    state.verifyMode = true;
    r = RunExchange(context, LinkCommand::Read, LinkTag::Head);
    // Only this case shows a message here; every other error goes back to the caller.
    if (state.pagerIdent.modelCode == 255 && r == kErrModelMismatch)
        context.host.Messages().ShowCodeMessage(kErrModelMismatch, MessageStyle::Error);
    // A different firmware replaces whatever the read returned, success included.
    if (state.firmwareVersion != kSupportedFirmware) r = kErrMapTooOld;
    state.verifyMode = false;

    if (r == kOk) r = EncodeAndWrite(context, request);
    // Runs whether the read or the write failed; its own result is dropped.
    context.line.ClosePort();
    return r;
}

}  // namespace q5
