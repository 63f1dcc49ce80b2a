#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "shell/setting_page.h"

namespace q5 {

// Who owns each shared value and which pages receive it. An owner of none means the codeplug
// window itself (the file names).
using PageSet = std::uint32_t;  // bit n = page index n

constexpr PageSet PagesOf(std::initializer_list<PageKind> pages) {
    PageSet set = 0;
    for (PageKind page : pages) set |= 1u << static_cast<int>(page);
    return set;
}
constexpr bool Contains(PageSet set, PageKind page) {
    return (set & (1u << static_cast<int>(page))) != 0;
}

struct SharedValueRoute {
    SharedValue value;
    std::optional<PageKind> owner;
    PageSet receivers;
};

extern const std::array<SharedValueRoute, 19> kSharedValueRoutes;

}  // namespace q5
