// Feeds arbitrary text to the user guide file reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/guide_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static q5::GuideBytes guide;  // 64 KB; one buffer reused across inputs
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    q5::ParseGuideFile(text, 1, guide);
    return 0;
}
