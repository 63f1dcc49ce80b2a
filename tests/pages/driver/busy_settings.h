#pragma once

// A codeplug whose switches have something to reserve and free: the starting point of the
// switch tests.

#include <cstdint>
#include <vector>

#include "model/field_io.h"
#include "model/working_settings.h"
#include "tests/pages/folder/decoded_settings.h"

namespace q5::test {

constexpr std::uint32_t kAllFolders = 0xFFFFFFFFu;
constexpr int kProfileOn = 2;
// An SP code (its attribute has the self-programming bit 4): only with the menu on, as decoding
// drops SP codes when it is off.
constexpr int kSpCode = 5;

struct Start {
    bool basicLite = false;
    bool selfProgrammingMenu = false;
    bool otaProgramming = false;
    bool spProfileFlag = false;
    bool otaProfileFlag = false;
};

// Every folder on, folders 31 and 32 (10 on Basic Lite) with leading codes, every profile in use
// and active, the last code in use (in the OTA folder while OTA is on), and with the menu on an
// SP code in folder 31.
inline PagerIdentity IdentityOf(const Start& start) {
    PagerIdentity identity;
    if (start.basicLite) {
        identity.productionType = 2;
        identity.capacityIndex = 0;
    }
    return identity;
}

inline void MakeBusy(WorkingSettings& s, const Start& start) {
    s.blockB.cplPsd_Folder_Enable = kAllFolders;
    for (int folder : start.basicLite ? std::vector<int>{9} : std::vector<int>{9, 30, 31}) {
        s.blockB.cpbPsd_Dynamic_Folder_Leadcode[static_cast<std::size_t>(2 * folder)] = 'A';
        s.blockB.cpbPsd_Dynamic_Folder_Leadcode[static_cast<std::size_t>(2 * folder + 1)] =
            static_cast<std::uint8_t>('0' + folder % 10);
    }
    s.blockB.cplPsd_Profile_Enable = start.basicLite ? 0x7u : 0xFFFFFFFFu;
    s.blockB.cpfPfc_Multi_Profile_Active = start.basicLite ? 0 : 1;
    for (auto& active : s.blockB.ProfileActive) active = start.basicLite ? 0 : kProfileOn;
    s.blockB.ProfileActive[0] = kProfileOn;
    for (auto& sources : s.blockB.ProfileValidSources) sources.fill(0xFF);
    const int last = start.basicLite ? 15 : 31;
    SetSlotText(s.codes.CodeText[static_cast<std::size_t>(last)], "1234567");
    s.codes.CodeAttribute[static_cast<std::size_t>(last)] = 1;
    if (start.otaProgramming)
        for (int f = 0; f < 4; ++f)
            s.codes.FunctionFolder[static_cast<std::size_t>(4 * last + f)] =
                start.basicLite ? 9 : 31;
    if (start.selfProgrammingMenu) {
        SetSlotText(s.codes.CodeText[kSpCode], "1222222");
        s.codes.CodeAttribute[kSpCode] = 1 | 4;
        for (int f = 0; f < 4; ++f)
            s.codes.FunctionFolder[static_cast<std::size_t>(4 * kSpCode + f)] = 30;
    }
    s.blockB.cpfUif_Self_Prgm_Option = start.selfProgrammingMenu ? 1 : 0;
    s.blockA.cpfFma_Rf_Programming_Disabled = start.otaProgramming ? 1 : 0;
    s.blockA.SelfProgrammingProfileFlag = start.spProfileFlag ? 1 : 0;
    s.blockA.OtaProfileFlag = start.otaProfileFlag ? 1 : 0;
}

inline WorkingSettings Busy(const Start& start) {
    WorkingSettings s = DecodedSettings(IdentityOf(start));
    MakeBusy(s, start);
    return s;
}

}  // namespace q5::test
