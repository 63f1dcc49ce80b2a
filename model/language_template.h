#pragma once

#include <cstddef>
#include <cstdint>

#include "model/codeplug.h"
#include "model/codeplug_image.h"

namespace q5 {

// A language template fills the character-set area and the pager prompt block of a saved file.
inline constexpr std::size_t kTemplateCharsetStart = 2322;
inline constexpr std::size_t kTemplateCharsetSize = 238;  // 2322..2559
inline constexpr std::size_t kTemplatePromptStart = kPromptBlockStart;
inline constexpr std::size_t kTemplatePromptSize = kPromptBlockEnd - kPromptBlockStart;  // 32256

struct LanguageTemplate {
    const std::uint8_t* charsetArea;  // kTemplateCharsetSize bytes
    const std::uint8_t* promptBlock;  // kTemplatePromptSize bytes
};

const LanguageTemplate& EnglishTemplate();
const LanguageTemplate& GermanTemplate();

// The German template for character set 1 ("German"), the English one for every other value.
const LanguageTemplate& TemplateForCharacterSet(int characterSet);

// Copies the template of the character set into 2322..2559 and 33280..65535.
void ApplyLanguageTemplate(CodeplugImage& image, int characterSet);

// The same for the codeplug document, whose working settings hold the character set.
void ApplyLanguageTemplate(Codeplug& codeplug);

}  // namespace q5
