/*
 * Connects the codeplug page host to ConfigTreeSource. RIC facts and the code count come from the
 * host's shared values. Profile prompts and marks come from the Profile page when it implements
 * ProfileTreeValues, otherwise from a ProfileTreeFallback. BranchState builds the
 * ProfileBranchState that decides the profile branch.
 */
#include "shell/config_tree_source.h"

#include "shell/setting_page.h"

namespace q5 {

namespace {
bool ValidSlot(int slot) {
    return slot >= 0 && slot < kProfileSlots;
}
constexpr std::uint8_t kSelfProgrammingCodeFlag = 0x04;  // cpbPsd_Capcode_F3
}  // namespace

QString ProfileTreeFallback::ProfilePromptText(int) const {
    return {};
}

bool ProfileTreeFallback::ProfileActive(int slot) const {
    return ValidSlot(slot) && active_[static_cast<std::size_t>(slot)];
}

void ProfileTreeFallback::CheckProfileNode(int slot, bool active) {
    if (!ValidSlot(slot)) return;
    // In single-profile mode, checking a profile clears all others first.
    if (!multiProfile_ && active) active_.fill(false);
    active_[static_cast<std::size_t>(slot)] = active;
    bool any = false;
    for (bool a : active_) any = any || a;
    // No call leaves every profile inactive. Unchecking the only active slot, say slot 4, sets it
    // active again.
    if (!any) active_[static_cast<std::size_t>(slot)] = true;
}

HostTreeSource::HostTreeSource(CodeplugPageHost& host)
    : host_(host), fallback_(host.Shared().multiProfile) {}

ProfileTreeValues& HostTreeSource::Profiles() const {
    // Falls back to the local fallback_ when the host has no Profile page, or when that page does
    // not implement ProfileTreeValues.
    if (auto* page = dynamic_cast<ProfileTreeValues*>(host_.Page(PageKind::Profile))) return *page;
    return fallback_;
}

RicNodeFacts HostTreeSource::RicFacts(int code) const {
    if (code < 0 || code >= kSharedCodeCount) return {};
    const SharedValues& shared = host_.Shared();
    const auto i = static_cast<std::size_t>(code);
    // A code is self-programming when bit 0x04 of its attributes is set.
    return {shared.codeTexts[i], (shared.codeAttributes[i] & kSelfProgrammingCodeFlag) != 0};
}

int HostTreeSource::CodeCount() const {
    return host_.Shared().codeCount;
}

QString HostTreeSource::ProfilePromptText(int slot) const {
    return ValidSlot(slot) ? Profiles().ProfilePromptText(slot) : QString();
}

bool HostTreeSource::ProfileActive(int slot) const {
    return ValidSlot(slot) && Profiles().ProfileActive(slot);
}

void HostTreeSource::SetProfileActive(int slot, bool active) {
    if (ValidSlot(slot)) Profiles().CheckProfileNode(slot, active);
}

ProfileBranchState HostTreeSource::BranchState(int profileCount, int productionType) const {
    const SharedValues& shared = host_.Shared();
    ProfileBranchState s;
    s.profileCount = profileCount;
    s.basicLite = productionType == kProductionTypeBasicLite;
    s.multiProfile = shared.multiProfile;
    // The SP profile is never reserved on basic lite models, and it counts as present only when
    // reserved and flagged on the Profile page. OTA follows the same rule without the model check.
    s.spReserved = shared.selfProgrammingMenu && !s.basicLite;
    s.spPresent = s.spReserved && Profiles().SelfProgrammingProfileFlag();
    s.otaReserved = shared.otaProgramming;
    s.otaPresent = s.otaReserved && Profiles().OtaProfileFlag();
    return s;
}

}  // namespace q5
