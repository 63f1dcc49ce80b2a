/*
 * Turns an image into the form the pager stores. When the production nibble is nonzero, the model
 * code's high nibble becomes 4 for GSM production and 0 otherwise, keeping its low nibble. Block
 * A's checksum is then recomputed.
 */
#include "sim/pager_memory.h"

#include "model/block_versions.h"
#include "model/identity.h"

namespace q5::sim {

CodeplugImage AsPagerHoldsIt(CodeplugImage image) {
    const std::uint8_t production = FamilyProductionNibble(image.ProductionByte());
    if (production == 0) return image;
    const std::uint8_t pagerNibble = production == kProductionGsm ? 0x4 : 0x0;
    image.SetByte(kModelCodeOffset,
                  static_cast<std::uint8_t>((pagerNibble << 4) | (image.ModelCode() & 0x0F)));
    BlockChecksum(image, kBlockA.start, kBlockA.checksum);
    return image;
}

}  // namespace q5::sim
