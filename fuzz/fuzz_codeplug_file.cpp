// Feeds arbitrary text to the .cp parser and, when it is accepted, through the whole load.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "model/decode_all.h"
#include "model/encode_all.h"
#include "model/identity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static q5::Codeplug codeplug;  // large; one instance reused across inputs
    q5::OpenCodeplugIdentity openIdentity;
    q5::SilentMessageSink messages;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int model = q5::ParseS1Records(text, codeplug, openIdentity);
    if (model < 0) return 0;
    if (q5::CheckPromptLanguage(codeplug.image.BandByte()) != q5::kOk) return 0;
    if (q5::LoadFieldOffsets(codeplug, static_cast<std::uint8_t>(model)) != q5::kOk) return 0;
    q5::LoadSectionPointers(codeplug);
    if (q5::DecodeAll(codeplug, messages) == 0) q5::EncodeAllForFile(codeplug);
    return 0;
}
