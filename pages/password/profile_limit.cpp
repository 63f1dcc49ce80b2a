/*
 * After a reservation switch, resets the profile count to one when it exceeds the most ordinary
 * profiles the new switches allow, and caps enabled codes at the code count.
 */
#include "pages/password/profile_limit.h"

#include <algorithm>

#include "pages/general/general_rules.h"

namespace q5 {

ProfileChange LimitProfiles(const ProfileContext& c) {
    const bool spReserved = c.selfProgrammingMenu && !c.basicLite;
    const int most = GeneralRules::MaxOrdinaryProfiles(c.basicLite, spReserved, c.otaProgramming);
    ProfileChange change;
    change.profileCount = c.profileCount;
    if (most < c.profileCount) {
        change.profileCount = 1;
        change.profileCountReset = true;
    }
    change.enabledCodeCount = std::min(c.enabledCodeCount, c.codeCount);
    return change;
}

}  // namespace q5
