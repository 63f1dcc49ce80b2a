#pragma once

#include "link/link_context.h"
#include "link/link_frames.h"

namespace q5 {

// States of one exchange (see NextState for the order they run in).
enum ExchangeState : int {
    kStateIdentify = 0,
    kStateCheckIdent = 1,
    kStateSendRequest = 2,
    kStateReadPause1 = 3,
    kStateReadPause2 = 4,
    kStateCommandAnswer = 6,
    kStateSendPassword = 7,
    kStateGoAhead = 8,
    kStateReadBlock = 9,
    kStateWriteBlock = 10,
    kStateWriteDone = 13,
    kStateReadPause0 = 14,
    kStateQueryAnswer = 16,
    kStateWriteClock = 17,
    kStateCancelled = 18,
};

// Moves state to the next one after a successful step. effective is the query command while no
// status has been received in this procedure, else the exchange's command; status is the status
// byte of the last command answer. Returns true when the exchange is finished.
bool NextState(int& state, int status, LinkCommand effective, int passwordFlag,
               const LinkState& linkState);

// One command on one block: open the link, identify the pager, ask its status, send the
// password when asked, transfer the block, close the link. Shows the message of any result but
// 1 and -74 before it returns it.
int RunExchange(LinkContext& context, LinkCommand command, LinkTag tag);

// The same for the user guide: a 12-byte command answer, no block read, the guide buffer
// written; the failure message appears before the link is closed.
int RunGuideExchange(LinkContext& context, LinkCommand command, LinkTag tag);

}  // namespace q5
