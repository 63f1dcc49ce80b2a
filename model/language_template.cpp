#include "language_template.h"

#include <algorithm>
#include <array>

namespace q5 {

// First landing: empty templates; the generated ones follow.
namespace {
const std::array<std::uint8_t, kTemplateCharsetSize> kEmptyCharset{};
const std::array<std::uint8_t, kTemplatePromptSize> kEmptyPrompt{};
const LanguageTemplate kEmpty{kEmptyCharset.data(), kEmptyPrompt.data()};
}  // namespace

const LanguageTemplate& EnglishTemplate() {
    return kEmpty;
}
const LanguageTemplate& GermanTemplate() {
    return kEmpty;
}

const LanguageTemplate& TemplateForCharacterSet(int characterSet) {
    return characterSet == 1 ? GermanTemplate() : EnglishTemplate();
}

void ApplyLanguageTemplate(CodeplugImage& image, int characterSet) {
    const LanguageTemplate& chosen = TemplateForCharacterSet(characterSet);
    auto& bytes = image.bytes();
    std::copy_n(chosen.charsetArea, kTemplateCharsetSize, bytes.begin() + kTemplateCharsetStart);
    std::copy_n(chosen.promptBlock, kTemplatePromptSize, bytes.begin() + kTemplatePromptStart);
}

}  // namespace q5
