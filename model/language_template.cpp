/*
 * Points each language at its generated byte table, split into a character-set part and a prompt
 * block. The parts chosen by the character-set setting are then copied into an image, or into a
 * codeplug's image.
 */
#include "model/language_template.h"

#include <algorithm>

namespace q5 {

// Generated from model/templates at build time: the character-set part, then the prompt block.
extern const std::uint8_t kEnglishTemplateBytes[kTemplateCharsetSize + kTemplatePromptSize];
extern const std::uint8_t kGermanTemplateBytes[kTemplateCharsetSize + kTemplatePromptSize];

namespace {
// The prompt block starts right after the 238 character-set bytes of the same table.
const LanguageTemplate kEnglish{kEnglishTemplateBytes,
                                kEnglishTemplateBytes + kTemplateCharsetSize};
const LanguageTemplate kGerman{kGermanTemplateBytes, kGermanTemplateBytes + kTemplateCharsetSize};
}  // namespace

const LanguageTemplate& EnglishTemplate() {
    return kEnglish;
}
const LanguageTemplate& GermanTemplate() {
    return kGerman;
}

const LanguageTemplate& TemplateForCharacterSet(int characterSet) {
    // Character set 2 or -1, for example, still gets English.
    return characterSet == 1 ? kGerman : kEnglish;
}

void ApplyLanguageTemplate(CodeplugImage& image, int characterSet) {
    const LanguageTemplate& chosen = TemplateForCharacterSet(characterSet);
    auto& bytes = image.bytes();
    std::copy_n(chosen.charsetArea, kTemplateCharsetSize, bytes.begin() + kTemplateCharsetStart);
    std::copy_n(chosen.promptBlock, kTemplatePromptSize, bytes.begin() + kTemplatePromptStart);
}

void ApplyLanguageTemplate(Codeplug& codeplug) {
    // The value is read from the working settings at call time, so a changed character set takes
    // effect at this call.
    ApplyLanguageTemplate(codeplug.image, codeplug.settings.texts.cpbDis_Character_set);
}

}  // namespace q5
