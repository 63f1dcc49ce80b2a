#pragma once

// Codeplugs for the pages' visit tests: the factory default, and the same image with chosen
// bytes erased to 0xFF, decoded as a file load does.

#include <initializer_list>
#include <utility>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/decode_all.h"
#include "model/factory_default.h"
#include "model/field_index.h"

namespace q5::test {

// An image loaded as a file load does: field table, section pointers, decode. The pages' tests
// check the settings they get, so a load that fails leaves them as they were made.
inline Codeplug DecodedImage(const CodeplugImage& image) {
    Codeplug codeplug;
    codeplug.image = image;
    if (LoadFieldOffsets(codeplug, image.ModelCode()) == 1) {
        LoadSectionPointers(codeplug);
        SilentMessageSink messages;
        DecodeAll(codeplug, messages);
    }
    return codeplug;
}

// (field index, byte delta) pairs of the live table.
using FieldByte = std::pair<int, int>;

// The factory default with the three values the pages refuse on a visit made acceptable, as a
// user would: its end-of-message character "00" (-30), its out-of-range duration of 3 minutes
// for a 4-minute interval (-88) and its message password timeout of 0 (-51).
inline Codeplug AcceptedDefault(const PagerIdentity& identity = {}) {
    Codeplug codeplug = DecodedImage(MakeFactoryDefaultImage(identity));
    CodeplugImage& image = codeplug.image;
    auto at = [&](int field, int delta = 0) {
        return codeplug.offsets[field] + static_cast<std::size_t>(delta);
    };
    image.SetByte(at(kFieldRmmEotChar), 0x04);
    image.SetByte(at(kFieldOutOfRangeTimeout), 5);
    image.SetWordLE(at(kFieldReadMsgValidDuration), 43200);
    return DecodedImage(image);
}

inline WorkingSettings DefaultSettings(const PagerIdentity& identity = {}) {
    return AcceptedDefault(identity).settings;
}

inline WorkingSettings SettingsWithErased(std::initializer_list<FieldByte> bytes,
                                          std::initializer_list<std::pair<FieldByte, int>> set = {},
                                          const PagerIdentity& identity = {}) {
    Codeplug codeplug = AcceptedDefault(identity);
    for (const FieldByte& b : bytes)
        codeplug.image.SetByte(codeplug.offsets[b.first] + static_cast<std::size_t>(b.second),
                               0xFF);
    for (const auto& [b, value] : set)
        codeplug.image.SetByte(codeplug.offsets[b.first] + static_cast<std::size_t>(b.second),
                               static_cast<std::uint8_t>(value));
    return DecodedImage(codeplug.image).settings;
}

}  // namespace q5::test
