/*
 * Reads a codeplug from the pager in two exchanges, head then body, separated by a block gap.
 * Between them, the pager's identity is matched against the open codeplug and its band byte
 * against the prompt language. After the body, the field layout and section pointers are loaded,
 * the checksums are checked and every setting is decoded. lastReadIdent is cleared first and
 * filled only once the checksums pass.
 */
#include "link/read_pager.h"

#include "model/block_versions.h"
#include "model/decode_all.h"
#include "link/exchange.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

CodeplugIdentity IdentityOf(const PagerIdent& ident) {
    return {static_cast<std::uint8_t>(ident.formatByte), static_cast<std::uint8_t>(ident.modelCode),
            static_cast<std::uint8_t>(ident.bandByte)};
}

}  // namespace

int ReadPager(LinkContext& context) {
    LinkState& state = context.state;
    SerialLine& line = context.line;
    state.lastReadIdent = kUnknownPagerIdent;

    int r = line.OpenPort();
    if (r != kOk) return r;

    r = RunExchange(context, LinkCommand::Read, LinkTag::Head);
    // A codeplug of another model, band or country code may already be open.
    if (r == kOk && !context.openIdentity.Matches(IdentityOf(state.pagerIdent)))
        r = kErrPagerIdentMismatch;
    if (r == kOk) r = CheckPromptLanguage(static_cast<std::uint8_t>(state.pagerIdent.bandByte));
    line.DelayMs(kBlockGap);
    if (r == kOk) r = RunExchange(context, LinkCommand::Read, LinkTag::Body);

    // A refused read leaves the pager identity as it is. Any other failure marks the model as
    // unknown (255).
    if (r != kErrReadRefused) {
        if (r == kOk) {
            r = LoadFieldOffsets(context.codeplug,
                                 static_cast<std::uint8_t>(state.pagerIdent.modelCode));
            if (r == kOk) r = LoadSectionPointers(context.codeplug);
            if (r == kOk) r = BlockChecksumsMatch(context.codeplug.image) ? kOk : kErrImageChecksum;
            if (r == kOk) {
                const int decoded = DecodeAll(context.codeplug, context.host.Messages());
                r = decoded == 0 ? kOk : decoded;
                state.lastReadIdent = state.pagerIdent;
            }
        } else {
            state.pagerIdent.modelCode = 255;
        }
    }

    // The close frame is sent only while the port is still open; a device error may already have
    // closed it.
    if (line.IsOpen()) {
        line.DelayMs(kSettleDelay);
        line.WriteBytes(kCloseFrame.data(), static_cast<int>(kCloseFrame.size()));
    }
    line.ClosePort();
    return r;
}

}  // namespace q5
