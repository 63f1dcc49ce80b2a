#include "link/link_procedure.h"

#include "link/read_pager.h"
#include "model/status_codes.h"

namespace q5 {

int RunLinkProcedure(LinkContext& context, const std::function<int(LinkContext&)>& procedure) {
    context.host.SetProcedureRunning(true);
    context.state.lastStatus = 0;
    context.state.passwordEntered = false;
    // A password question cancelled in an earlier procedure must not end this one: the query
    // pass of a pager that wants no password would otherwise finish with -74.
    context.state.passwordDialogShown = false;
    context.state.passwordCancelled = false;
    context.state.decimalSeparator = context.host.DecimalSeparator();
    const int r = procedure(context);
    context.host.SetProcedureRunning(false);
    return r;
}

int RunReadProcedure(LinkContext& context) {
    return RunLinkProcedure(context, ReadPager);
}

int RunWriteProcedure(LinkContext& context, const WriteRequest& request) {
    return RunLinkProcedure(context, [&request](LinkContext& c) {
        const int r = WritePager(c, request);
        if (r != kOk && r != kCancelled) c.host.Messages().ShowCodeMessage(r, MessageStyle::Error);
        return r;
    });
}

int ReadPagerCommand(LinkContext& context) {
    LinkState& state = context.state;
    state.readingNewCodeplug = true;
    state.pagerText1.fill(0);
    state.pagerText2.fill(0);
    state.firmwareVersion.clear();
    return RunReadProcedure(context);
}

int WritePagerCommand(LinkContext& context, const WriteRequest& request) {
    context.state.readingNewCodeplug = false;
    return RunWriteProcedure(context, request);
}

}  // namespace q5
