/*
 * A forced status wins; otherwise a password or the WrongPassword fault makes the pager ask for
 * one ('Y'), and else it reports 'N'.
 */
#include "sim/pager_config.h"

namespace q5::sim {

std::uint8_t EffectiveStatus(const PagerConfig& config) {
    if (config.status) return *config.status;
    if (config.password || config.fault == PagerFault::WrongPassword) return kStatusPasswordWanted;
    return kStatusNoPassword;
}

}  // namespace q5::sim
