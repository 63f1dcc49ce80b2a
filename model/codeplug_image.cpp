/*
 * Fill clamps end to the image size and writes nothing when first is not below end.
 */
#include "model/codeplug_image.h"

#include <algorithm>

namespace q5 {

void CodeplugImage::Fill(std::size_t first, std::size_t end, std::uint8_t value) {
    end = std::min(end, kImageSize);
    if (first < end) std::fill(bytes_.begin() + first, bytes_.begin() + end, value);
}

}  // namespace q5
