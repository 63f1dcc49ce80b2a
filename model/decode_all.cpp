#include "decode_all.h"

#include "block_versions.h"
#include "identity.h"
#include "status_codes.h"

namespace q5 {

int DecodeAll(Codeplug& codeplug, CodeMessageSink& messages) {
    const int blockA = CheckBlockAVersion(codeplug);
    if (blockA != kOk) return blockA;

    const CodeplugImage& image = codeplug.image;
    // Older production types (0 "Basic", 4 "GSM") are only supported on pagers of this family.
    const int storedProduction = image.ModelCode() >> 4;
    if ((storedProduction == 0x0 || storedProduction == 0x4) &&
        FamilyProductionNibble(image.ProductionByte()) == 0) {
        messages.ShowCodeMessage(kErrNotCodeplug, MessageStyle::Error);
        return kErrNotCodeplug;
    }
    if (CountryCode(image.BandByte()) > 8) {
        messages.ShowCodeMessage(kErrCountryCode, MessageStyle::Error);
        return kErrCountryCode;
    }

    const int blockB = CheckBlockBVersion(codeplug);
    if (blockB != kOk) return blockB;
    return 0;
}

}  // namespace q5
