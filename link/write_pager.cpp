#include "write_pager.h"

#include <cctype>

#include "encode_all.h"
#include "exchange.h"
#include "status_codes.h"

namespace q5 {

int CheckWindowIdent(const LinkContext& context, const CodeplugIdentity& windowIdent) {
    const LinkState& state = context.state;
    const int language = CheckPromptLanguage(static_cast<std::uint8_t>(state.pagerIdent.bandByte));
    if (language != kOk) return language;
    if (state.readRefused) return kErrReadRefused;

    const std::uint8_t imageNibble =
        FamilyProductionNibble(context.codeplug.image.ProductionByte());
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

std::optional<std::int64_t> FrequencyTextToHz(const std::string& text, char decimalSeparator) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && text[first] == ' ') ++first;
    while (end > first && text[end - 1] == ' ') --end;
    if (first == end) return std::nullopt;

    std::int64_t whole = 0;
    std::int64_t micro = 0;  // the first six fraction digits
    bool roundUp = false;    // a non-zero digit beyond the sixth
    bool separator = false;
    int fractionDigits = 0;
    int digits = 0;
    for (std::size_t i = first; i < end; ++i) {
        const char c = text[i];
        if ((c == decimalSeparator || c == '.') && !separator) {
            separator = true;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
        ++digits;
        const int digit = c - '0';
        if (!separator) {
            if (whole > 100000) return std::nullopt;  // far beyond any pager band
            whole = whole * 10 + digit;
        } else if (fractionDigits < 6) {
            micro = micro * 10 + digit;
            ++fractionDigits;
        } else if (digit != 0) {
            roundUp = true;
        }
    }
    if (digits == 0) return std::nullopt;
    for (; fractionDigits < 6; ++fractionDigits) micro *= 10;
    return whole * 1000000 + micro + (roundUp ? 1 : 0);
}

namespace {

int SynthesizeFrequencies(const LinkContext& context, const WriteRequest& request) {
    if (!request.synthesize) return 0;
    const char separator = context.state.decimalSeparator;
    const auto primary = FrequencyTextToHz(request.primaryFrequency, separator);
    int r = primary ? request.synthesize(*primary, true) : 0;
    if (r == kOk && request.dualFrequency) {
        const auto secondary = FrequencyTextToHz(request.secondaryFrequency, separator);
        r = secondary ? request.synthesize(*secondary, false) : 0;
    }
    return r;
}

// Steps after the verify pass, with the port open: 1 or an error code.
int EncodeAndWrite(LinkContext& context, const WriteRequest& request) {
    LinkState& state = context.state;
    int r = CheckWindowIdent(context, request.windowIdent);
    if (r != kOk) return r;

    if (SynthesizeFrequencies(context, request) != kOk) {
        context.host.Messages().ShowCodeMessage(kErrFrequency, MessageStyle::Error);
        return kErrFrequency;
    }

    EncodeAllForPager(context.codeplug, state.handshake);
    CopyImageForWrite(context.codeplug.image, state.transferBuffer);

    context.line.DelayMs(kBlockGap);
    r = RunExchange(context, LinkCommand::Clock, LinkTag::Clock);
    if (r == kOk) {
        context.line.DelayMs(kBlockGap);
        r = RunExchange(context, LinkCommand::Write, LinkTag::Head);
        context.line.DelayMs(kBlockGap);
        if (r == kOk) r = RunExchange(context, LinkCommand::Write, LinkTag::Body);
    }
    if (r == kOk) state.passwordEdited = false;
    return r;
}

}  // namespace

int WritePager(LinkContext& context, const WriteRequest& request) {
    LinkState& state = context.state;
    int r = context.line.OpenPort();
    if (r != kOk) return r;

    state.handshake = PagerHandshake{};
    state.verifyMode = true;
    r = RunExchange(context, LinkCommand::Read, LinkTag::Head);
    if (state.pagerIdent.modelCode == 255 && r == kErrModelMismatch)
        context.host.Messages().ShowCodeMessage(kErrModelMismatch, MessageStyle::Error);
    if (state.firmwareVersion != kSupportedFirmware) r = kErrMapTooOld;
    state.verifyMode = false;

    if (r == kOk) r = EncodeAndWrite(context, request);
    context.line.ClosePort();
    return r;
}

}  // namespace q5
