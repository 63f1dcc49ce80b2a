#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The bytes that encoding the working settings may change. Every other byte of an image is
// written back exactly as it was loaded; tests check that promise against this list.
namespace q5 {

struct RebuiltRegion {
    std::size_t first;
    std::size_t end;    // exclusive
    std::uint8_t mask;  // the bits encoding may change
    bool pagerOnly;     // changed only when encoding for the pager
    const char* why;
};

std::span<const RebuiltRegion> RegionsRebuiltByEncoding();

// The bits of the byte at offset that encoding for a file (or for the pager) may change.
std::uint8_t RebuiltBits(std::size_t offset, bool forPager);

}  // namespace q5
