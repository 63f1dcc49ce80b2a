/*
 * Writes the guide to the pager inside the frame set up by RunLinkProcedure.
 */
#include "tools/guide/guide_procedure.h"

#include "link/exchange.h"
#include "link/link_procedure.h"
#include "model/status_codes.h"

namespace q5 {

int WriteGuide(LinkContext& context, const GuideBytes& guide) {
    return RunLinkProcedure(context, [&guide](LinkContext& c) {
        // Copied into the link state before the port opens, so the exchange reads its data from
        // there.
        c.state.guideBuffer.assign(guide.begin(), guide.begin() + kGuideSize);
        const int opened = c.line.OpenPort();
        if (opened != kOk) {
            c.host.Messages().ShowCodeMessage(opened, MessageStyle::Error);
            return opened;
        }
        // The exchange shows its own failures.
        const int r = RunGuideExchange(c, LinkCommand::Write, LinkTag::Guide);
        // Closed whatever the exchange returned.
        c.line.ClosePort();
        return r;
    });
}

}  // namespace q5
