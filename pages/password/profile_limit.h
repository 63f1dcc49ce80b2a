#pragma once

// The two menu switches that reserve a profile slot (OTA programming on the Password / OTA page,
// the self-programming menu on the Features page) can leave fewer ordinary profiles than are in
// use; the count then starts again at one.

namespace q5 {

struct ProfileContext {
    bool basicLite = false;
    bool selfProgrammingMenu = false;
    bool otaProgramming = false;
    int profileCount = 1;
    int codeCount = 16;
    int enabledCodeCount = 0;
};

struct ProfileChange {
    int profileCount = 1;
    bool profileCountReset = false;
    int enabledCodeCount = 0;

    friend bool operator==(const ProfileChange&, const ProfileChange&) = default;
};

// The profile count and the number of enabled codes after a switch, from the switches' new
// states in context.
ProfileChange LimitProfiles(const ProfileContext& context);

}  // namespace q5
