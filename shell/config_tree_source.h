#pragma once

// Where the configuration tree reads what its RIC and profile nodes show, from the pages of its
// codeplug window.

#include <QString>
#include <array>

#include "shell/config_tree_model.h"

namespace q5 {

class CodeplugPageHost;

// What the Profile page offers the tree: prompts, the active marks with the page's own
// activation rule, and the stored special-profile flags.
class ProfileTreeValues {
  public:
    virtual ~ProfileTreeValues() = default;
    virtual QString ProfilePromptText(int slot) const = 0;
    virtual bool ProfileActive(int slot) const = 0;
    // The user changed a profile's mark in the tree; the page applies its activation rule.
    virtual void CheckProfileNode(int slot, bool active) = 0;
    virtual bool SelfProgrammingProfileFlag() const = 0;
    virtual bool OtaProfileFlag() const = 0;
};

// Profile values kept by the tree itself while its window has no Profile page. It keeps the
// one rule the tree relies on: with multi-profile off a mark is exclusive, and the last active
// profile cannot be cleared.
class ProfileTreeFallback final : public ProfileTreeValues {
  public:
    explicit ProfileTreeFallback(bool multiProfile) : multiProfile_(multiProfile) {
        active_[0] = true;
    }
    QString ProfilePromptText(int slot) const override;
    bool ProfileActive(int slot) const override;
    void CheckProfileNode(int slot, bool active) override;
    bool SelfProgrammingProfileFlag() const override { return false; }
    bool OtaProfileFlag() const override { return false; }

  private:
    bool multiProfile_;
    std::array<bool, kProfileSlots> active_{};
};

// The tree's source in a codeplug window: RIC facts from the shared code values, profiles from
// the Profile page when there is one.
class HostTreeSource final : public ConfigTreeSource {
  public:
    explicit HostTreeSource(CodeplugPageHost& host);

    RicNodeFacts RicFacts(int code) const override;
    int CodeCount() const override;
    QString ProfilePromptText(int slot) const override;
    bool ProfileActive(int slot) const override;
    void SetProfileActive(int slot, bool active) override;

    // The profile branch states for a build with the given count and production type.
    ProfileBranchState BranchState(int profileCount, int productionType) const;

  private:
    ProfileTreeValues& Profiles() const;

    CodeplugPageHost& host_;
    mutable ProfileTreeFallback fallback_;
};

}  // namespace q5
