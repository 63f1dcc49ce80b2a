#include "pages/driver/switch_hand_over.h"

#include "model/working_settings.h"
#include "pages/code/code_rules.h"
#include "pages/features/features_rules.h"
#include "pages/folder/folder_rules.h"
#include "pages/general/general_rules.h"
#include "pages/password/password_rules.h"
#include "pages/profile/profile_rules.h"
#include "pages/profile_option/profile_option_rules.h"

namespace q5::page_driver {

namespace {

// The pages a switch reaches, as the codeplug window holds them. General also receives both
// switches, but only for what its controls show: its values do not depend on them.
struct SwitchPages {
    CodeRules code;
    FeaturesRules features;
    PasswordRules password;
    FolderRules folder;
    ProfileOptionRules profileOption;
    ProfileRules profile;

    bool basicLite = false;
    int codeCount = 0;
    bool selfProgrammingMenu = false;
    bool otaProgramming = false;
    int profileCount = 1;  // as the Profile option page handed it

    // Opening the window: every page takes its settings, the shared values are handed, and
    // every page shows its values once (the Code page its first code, the Profile page no
    // profile), which sets the marks a later switch acts on.
    explicit SwitchPages(const WorkingSettings& s) {
        code.TakeSettings(s);
        features.TakeSettings(s);
        password.TakeSettings(s);
        folder.TakeSettings(s);
        profileOption.TakeSettings(s);
        profile.TakeSettings(s);
        const int type = s.blockA.cpb_Production_Type;
        features.SetProductionType(type);
        features.SetCharacterSet(s.texts.cpbDis_Character_set);
        basicLite = GeneralRules::IsBasicLite(type);
        codeCount = code.Context().codeCount;
        selfProgrammingMenu = features.Values().selfProgramming == 1;
        otaProgramming = password.Values().otaProgramming == 1;
        profileCount = profileOption.ProfileCount();
        code.MarkShown();
        folder.Show();
        profile.NoteShown();
        profileOption.Show();
    }

    // The receivers of the self-programming menu and of OTA programming.
    void HandSelfProgramming() {
        code.Context().selfProgrammingMenu = selfProgrammingMenu;
        folder.Inputs().selfProgrammingMenu = selfProgrammingMenu;
        profile.SetReservations(selfProgrammingMenu, profile.Inputs().otaProgramming);
        profileOption.Inputs().selfProgrammingMenu = selfProgrammingMenu;
    }
    void HandOtaProgramming() {
        code.Context().otaEnabled = otaProgramming;
        folder.Inputs().otaProgramming = otaProgramming;
        profile.SetReservations(profile.Inputs().selfProgrammingMenu, otaProgramming);
        profileOption.Inputs().otaProgramming = otaProgramming;
    }

    ProfileContext Context() const {
        ProfileContext c;
        c.basicLite = basicLite;
        c.selfProgrammingMenu = selfProgrammingMenu;
        c.otaProgramming = otaProgramming;
        c.profileCount = profileCount;
        c.codeCount = codeCount;
        c.enabledCodeCount = codeCount;  // only the tree uses it
        return c;
    }

    // After a click the switch is handed on and the tree rebuilt; a ProfileCount the switch
    // reset goes to the Profile option page first, which hands its count to the Profile page,
    // and both switches are handed again.
    void AfterClick(const ProfileChange& change) {
        if (!change.profileCountReset) return;
        profileOption.TakeProfileCount(change.profileCount);
        profileCount = profileOption.ProfileCount();
        profile.SetProfileCount(profileCount);
        HandOtaProgramming();
        HandSelfProgramming();
    }

    // Save As gives every page back, in the window's order.
    void Give(WorkingSettings& s) {
        code.GiveSettings(s);
        features.GiveSettings(s);
        password.GiveSettings(s);
        folder.GiveSettings(s);
        profile.GiveSettings(s);
        profileOption.GiveSettings(s);
    }
};

}  // namespace

bool EnterSwitches(Entry& in, WorkingSettings& s, const SettingEdit* ota,
                   const SettingEdit* selfProgramming, bool codeShownAfter,
                   std::optional<ProfileOptionRules>& profileOption) {
    SwitchPages pages(s);
    bool clicked = false;
    // Pages in tree order: Password / OTA, then Features. Choosing the item already chosen is
    // no click.
    if (ota != nullptr) {
        const std::optional<int> v = in.Choice(*ota, 2);
        if (!v) return false;
        if ((*v == 1) != pages.otaProgramming) {
            clicked = true;
            const ProfileChange change =
                pages.password.OtaProgrammingClicked(*v == 1, pages.Context());
            pages.otaProgramming = *v == 1;
            pages.HandOtaProgramming();
            pages.AfterClick(change);
            // Leaving the page stores it.
            PasswordValues controls = pages.password.Shown();
            std::vector<int> notices;
            if (!in.Check(pages.password.Store(controls, notices))) return false;
            for (int notice : notices) in.Result().notices.push_back(notice);
            pages.HandOtaProgramming();
        }
    }
    if (selfProgramming != nullptr) {
        if (!pages.features.Derive(pages.features.Shown()).selfProgrammingVisible)
            return in.Usage(*selfProgramming, "the box is not shown for a Basic Lite pager");
        const std::optional<int> v = in.Choice(*selfProgramming, 2);
        if (!v) return false;
        if ((*v == 1) != pages.selfProgrammingMenu) {
            clicked = true;
            const ProfileChange change =
                pages.features.SelfProgrammingClicked(*v == 1, pages.Context());
            pages.selfProgrammingMenu = *v == 1;
            pages.HandSelfProgramming();
            pages.AfterClick(change);
            if (!in.Check(pages.features.Store(pages.features.Shown()))) return false;
            pages.HandSelfProgramming();
        }
    }
    if (clicked) {
        if (codeShownAfter) pages.code.MarkShown();
        pages.Give(s);
        profileOption = pages.profileOption;
    }
    return true;
}

}  // namespace q5::page_driver
