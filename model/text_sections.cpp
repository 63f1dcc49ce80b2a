#include "text_sections.h"

namespace q5 {

// First landing: the interface only; the section codecs follow.
int DecodeTextSections(const CodeplugImage&, const std::array<std::uint16_t, kSectionCount>&,
                       TextSettings&) {
    return 0;
}

void EncodeTextSections(CodeplugImage&, std::array<std::uint16_t, kSectionCount>&, TextSettings&) {}

}  // namespace q5
