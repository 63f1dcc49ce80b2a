#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace q5 {

// Conversion between the pager's 8-bit text and the Unicode text of the pages. Page text is
// UTF-16 (std::u16string, as QString holds it); pager text is a byte string (std::string, each
// char one pager byte). characterSet is the position in the "Prompt Character Set" list.
//
// Pager to page: a byte of the selected pair table becomes its national character, every other
// byte the character with the same code (0..255). Page to pager: a national character of the
// table becomes its pager byte, every other character its Windows-1252 byte; a character that
// Windows-1252 cannot hold becomes '?'.
std::u16string PagerTextToPage(std::string_view pagerText, int characterSet);
std::string PageTextToPager(std::u16string_view pageText, int characterSet);

char16_t PagerCharToPage(std::uint8_t pagerByte, int characterSet);
std::uint8_t PageCharToPager(char16_t pageChar, int characterSet);

}  // namespace q5
