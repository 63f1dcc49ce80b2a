// Decodes and re-encodes images that differ from a valid one in a stretch chosen by the input:
// the first two input bytes give where the rest of the input lands. This reaches the codecs and
// the text sections far more often than whole files do, since file records must carry checksums.
#include <cstddef>
#include <cstdint>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/decode_all.h"
#include "model/encode_all.h"
#include "model/factory_default.h"
#include "model/identity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const q5::CodeplugImage kBase = [] {
        q5::PagerIdentity identity;
        identity.productionType = q5::kProductionGsm;
        identity.capacityIndex = 4;
        identity.dualFrequency = true;
        return q5::MakeFactoryDefaultImage(identity);
    }();
    static q5::Codeplug codeplug;
    if (size < 2) return 0;
    codeplug = q5::Codeplug{};
    codeplug.image = kBase;
    const std::size_t at = (std::size_t{data[0]} << 8) | data[1];
    for (std::size_t i = 2; i < size && at + i - 2 < q5::kImageSize; ++i)
        codeplug.image.SetByte(at + i - 2, data[i]);

    q5::SilentMessageSink messages;
    if (q5::LoadFieldOffsets(codeplug, codeplug.image.ModelCode()) != q5::kOk) return 0;
    q5::LoadSectionPointers(codeplug);
    if (q5::DecodeAll(codeplug, messages) != 0) return 0;
    q5::EncodeAllForFile(codeplug);
    q5::EncodeAllForPager(codeplug, q5::PagerHandshake{});
    return 0;
}
