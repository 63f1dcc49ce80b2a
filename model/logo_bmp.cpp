#include "model/logo_bmp.h"

#include "model/status_codes.h"

namespace q5 {
namespace {

// BMP file header (14 bytes) then the info header; only these fields are read.
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kInfoHeaderSizeField = 14;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kBitsPerPixelField = 28;
constexpr std::size_t kInfoHeaderEnd = 14 + 40;

std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

int PackLogoBmp(const std::uint8_t* file, std::size_t size, LogoBufferBytes& buffer) {
    if (file == nullptr || size < kInfoHeaderEnd || file[0] != 'B' || file[1] != 'M')
        return kErrPictureDepth;
    if (U32(file + kInfoHeaderSizeField) < 40) return kErrPictureDepth;  // an OS/2 core header
    if (U16(file + kBitsPerPixelField) != 8) return kErrPictureDepth;

    // Signed in the file: a negative height is a top-down picture, which is not packed.
    const auto width = static_cast<std::int32_t>(U32(file + kWidthField));
    const auto height = static_cast<std::int32_t>(U32(file + kHeightField));
    if (width <= 0 || height <= 0) return kErrPictureDepth;
    const std::uint64_t bands = (static_cast<std::uint64_t>(height) + 7) / 8;
    const std::uint64_t packed = bands * static_cast<std::uint64_t>(width);
    if (packed + 1 > buffer.size()) return kErrPictureDepth;  // width and height are now small

    // Rows are padded to four bytes and stored bottom row first.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) + 3) & ~std::uint64_t{3};
    const std::uint64_t pixelOffset = U32(file + kPixelOffsetField);
    if (pixelOffset < kInfoHeaderEnd || pixelOffset > size ||
        stride * static_cast<std::uint64_t>(height) > size - pixelOffset)
        return kErrPictureDepth;

    const auto pixel = [&](std::int32_t x, std::int32_t y) -> unsigned {
        // Rows below the picture's last one count as light.
        if (y >= height) return 1;
        return file[pixelOffset + stride * static_cast<std::uint64_t>(height - 1 - y) +
                    static_cast<std::uint64_t>(x)];
    };
    LogoBufferBytes packedBytes{};
    std::size_t next = 0;
    for (std::int32_t band = 0; band < height; band += 8) {
        for (std::int32_t x = 0; x < width; ++x) {
            unsigned byte = 0;
            for (int n = 0; n < 8; ++n) byte |= (pixel(x, band + n) & 1u) << n;
            packedBytes[next++] = static_cast<std::uint8_t>(~byte);
        }
    }
    buffer = packedBytes;  // the zero behind the last byte is already there
    return kOk;
}

}  // namespace q5
