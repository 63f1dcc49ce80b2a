#include "character_sets.h"

namespace q5 {

// First landing: no conversion yet; the pair tables follow.
char16_t PagerCharToPage(std::uint8_t pagerByte, int) {
    return pagerByte;
}
std::uint8_t PageCharToPager(char16_t pageChar, int) {
    return pageChar < 0x100 ? static_cast<std::uint8_t>(pageChar) : '?';
}

std::u16string PagerTextToPage(std::string_view pagerText, int characterSet) {
    std::u16string page;
    for (char c : pagerText) page += PagerCharToPage(static_cast<std::uint8_t>(c), characterSet);
    return page;
}

std::string PageTextToPager(std::u16string_view pageText, int characterSet) {
    std::string pager;
    for (char16_t c : pageText) pager += static_cast<char>(PageCharToPager(c, characterSet));
    return pager;
}

}  // namespace q5
