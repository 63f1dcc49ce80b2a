#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/decode_all.h"
#include "model/factory_default.h"

namespace q5::test {

// The working settings of a factory-default image, with byte runs [first, last] set to fill
// first (0xFF stands for erased bytes).
inline WorkingSettings DecodedSettings(
    const PagerIdentity& identity = {},
    const std::vector<std::pair<std::size_t, std::size_t>>& erased = {}, std::uint8_t fill = 0xFF) {
    Codeplug codeplug;
    codeplug.image = MakeFactoryDefaultImage(identity);
    for (const auto& [first, last] : erased)
        for (std::size_t at = first; at <= last; ++at) codeplug.image.SetByte(at, fill);
    LoadFieldOffsets(codeplug, codeplug.image.ModelCode());
    LoadSectionPointers(codeplug);
    SilentMessageSink sink;
    DecodeAll(codeplug, sink);
    return codeplug.settings;
}

}  // namespace q5::test
