#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/codeplug_image.h"

namespace q5 {

// The user guide image: 65536 bytes, of which the guide exchange sends the first 49920. Its
// little-endian word at bytes 2-3 is the guide's language (0 English, 1 German).
inline constexpr std::size_t kGuideBufferSize = kImageSize;
using GuideBytes = std::array<std::uint8_t, kGuideBufferSize>;

enum class GuideFileResult { Ok, Invalid, LanguageMismatch };

// Reads a user guide file's S2 records into guide, which is cleared first so no stale bytes
// remain. Invalid: no S2 record, a record of the wrong length or with a count below 3, data that
// do not add up to exactly 65536 bytes or would land 65536 or more bytes above the lowest
// address (guide then stays all zero). LanguageMismatch: a sound file whose language word is not
// languageDigit (guide then holds the file).
GuideFileResult ParseGuideFile(std::string_view text, int languageDigit, GuideBytes& guide);

}  // namespace q5
