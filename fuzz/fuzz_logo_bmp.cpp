// Feeds arbitrary bytes to the logo packer as a "tmp.bmp" file.
#include <cstddef>
#include <cstdint>

#include "model/logo_bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    q5::LogoBufferBytes buffer{};
    q5::PackLogoBmp(data, size, buffer);
    return 0;
}
