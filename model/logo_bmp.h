#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/text_settings.h"

namespace q5 {

using LogoBufferBytes = std::array<std::uint8_t, kLogoBufferSize>;

// Packs the pixels of an 8-bit BMP file into logo bytes: bands of 8 rows, top band first, one
// byte per column from the left, bit n = row 8 x band + n, set when the pixel's palette index is
// even (dark). The packed bytes are followed by a zero byte and the rest of the buffer is zero.
//
// Every header value is checked before it is used: the file must hold a Windows info header,
// 8 bits per pixel, a bottom-up picture (positive width and height) whose padded pixel rows lie
// inside the file behind the header, and whose packed bytes and their zero fit the buffer.
// Returns 1, or -82 (and the buffer untouched) for anything else.
int PackLogoBmp(const std::uint8_t* file, std::size_t size, LogoBufferBytes& buffer);

}  // namespace q5
