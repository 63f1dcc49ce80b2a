/*
 * Rebuilds what a file keeps for a pager that was just read. The identity fields are decoded from
 * the linked image, a factory default is built for that identity, and the default's character-set
 * area and prompt block are copied over the image.
 */
#include "model/image_as_read.h"

#include "model/identity.h"

namespace q5 {

PagerIdentity PagerIdentityOfImage(const CodeplugImage& image) {
    PagerIdentity identity;
    const std::uint8_t model = image.ModelCode();
    const std::uint8_t band = image.BandByte();
    identity.productionType = EffectiveProductionType(model, image.ProductionByte());
    identity.capacityIndex = CapacityIndex(model);
    identity.dualFrequency = (model & kDualFrequencyBit) != 0;
    identity.band = BandIndex(band);
    identity.wideNarrow = (band & kNarrowBandBit) != 0;
    identity.countryCode = CountryCode(band);
    return identity;
}

CodeplugImage ImageAsRead(const CodeplugImage& linkedBlocks) {
    CodeplugImage image = linkedBlocks;
    // The identity comes from the bytes the link moved, before any byte is overwritten.
    const CodeplugImage defaults = MakeFactoryDefaultImage(PagerIdentityOfImage(image));
    for (std::size_t i = kCharsetAreaStart; i < kCharsetAreaEnd; ++i)
        image.SetByte(i, defaults.Byte(i));
    for (std::size_t i = kPromptBlockStart; i < kPromptBlockEnd; ++i)
        image.SetByte(i, defaults.Byte(i));
    return image;
}

}  // namespace q5
