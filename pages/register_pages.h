#pragma once

namespace q5 {

class PageRegistry;

// Makes every built page known to the codeplug windows.
void RegisterSettingPages(PageRegistry& registry);

}  // namespace q5
