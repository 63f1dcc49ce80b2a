#pragma once

#include <gtest/gtest.h>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/decode_all.h"
#include "model/encode_all.h"
#include "model/factory_default.h"

namespace q5::test {

// A codeplug loaded from an image as a file load does: field table, section pointers, decode.
// decodeResult receives DecodeAll's result.
inline Codeplug LoadImage(const CodeplugImage& image, int* decodeResult = nullptr) {
    Codeplug codeplug;
    codeplug.image = image;
    EXPECT_EQ(LoadFieldOffsets(codeplug, image.ModelCode()), 1);
    LoadSectionPointers(codeplug);
    SilentMessageSink messages;
    const int result = DecodeAll(codeplug, messages);
    if (decodeResult) {
        *decodeResult = result;
    } else {
        EXPECT_EQ(result, 0);
    }
    return codeplug;
}

inline Codeplug LoadDefault(const PagerIdentity& identity = {}) {
    return LoadImage(MakeFactoryDefaultImage(identity));
}

// Encodes for a file and loads the result again.
inline Codeplug SaveAndReload(Codeplug& codeplug) {
    EncodeAllForFile(codeplug);
    return LoadImage(codeplug.image);
}

}  // namespace q5::test
