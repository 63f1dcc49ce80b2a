#pragma once

#include <optional>
#include <string>

#include "cli/commands.h"

namespace q5 {
struct Codeplug;
}

namespace q5::cli {

// q5qel-cli logo PICTURE -o OUT.bmp
int RunLogo(const Arguments& args);

// Removes "--logo PICTURE" from args into picture; false when --logo has no value.
bool TakeLogoOption(Arguments& args, std::optional<std::string>& picture);

// Converts the picture as the logo converter does and marks it for the codeplug's next
// encoding. False, with the error line printed, when the picture cannot be converted or packed.
bool PlaceLogoForWrite(const std::string& picture, Codeplug& codeplug);

}  // namespace q5::cli
