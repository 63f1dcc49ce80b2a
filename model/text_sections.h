#pragma once

#include <array>
#include <cstdint>

#include "model/codeplug.h"
#include "model/text_settings.h"

namespace q5 {

// Text sections of the image (logo, folder names, profile prompts, code function names, canned
// messages), each placed through the section directory of block B and ended by its own checksum.
//
// Decoding reads the sections at the working starts (Codeplug::sectionStarts, filled from the
// directory by LoadSectionPointers) with the sizes the directory gives. Starts, sizes and message
// offsets are outside input: a section that does not lie inside the text-section region
// (6656..31999, so it can neither reach block B nor block C or the image's end), that overlaps
// another section, or that holds a text or message outside itself is refused with -15 and nothing
// is read outside it. A zero message offset, as in a section that was never written, stands for
// an empty message. No message is shown; the caller shows -15. A refused image leaves the
// working texts unchanged.
int DecodeTextSections(const CodeplugImage& image,
                       const std::array<std::uint16_t, kSectionCount>& sectionStarts,
                       TextSettings& texts);

// Rebuilds the five sections at their working starts and sizes, each with its checksum, then
// rewrites the section directory (the canned-message start and the block C pointer stay) and
// the working starts. A pending converted logo is placed and the pending mark cleared. Working
// texts that were never decoded (default TextSettings) give valid empty sections of the
// standard sizes at the working starts, so a new image whose directory holds the starts (and
// whose starts were loaded from it) can be given its sections this way.
void EncodeTextSections(CodeplugImage& image,
                        std::array<std::uint16_t, kSectionCount>& sectionStarts,
                        TextSettings& texts);

// The same for the codeplug document, whose working settings hold the texts.
int DecodeTextSections(Codeplug& codeplug);
void EncodeTextSections(Codeplug& codeplug);

}  // namespace q5
