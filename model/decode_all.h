#pragma once

#include "model/code_message_sink.h"
#include "model/codeplug.h"

namespace q5 {

// Decodes the whole image into the working settings. Returns 0 on success, else -15, -48, -72
// or -80; shows the message itself for -15 and -48.
int DecodeAll(Codeplug& codeplug, CodeMessageSink& messages);

}  // namespace q5
