#pragma once

#include <optional>

#include "model/status_codes.h"
#include "shell/pager_link.h"

namespace q5::test {

// Stands in for the pager: Write Pager answers with a chosen result, Read Pager has nothing to
// read, and a typed programming password is remembered.
class ScriptedPagerLink final : public PagerLink {
  public:
    int Read(ProgressWindow&, Codeplug&) override { return kErrNothingToWorkOn; }
    std::optional<CodeplugIdentity> LastReadIdentity() const override { return std::nullopt; }
    int Write(ProgressWindow&, Codeplug&, const std::optional<CodeplugIdentity>&) override {
        ++writes;
        return writeResult;
    }
    void MarkPasswordEdited() override { passwordEdited = true; }

    int writeResult = 1;
    int writes = 0;
    bool passwordEdited = false;
};

}  // namespace q5::test
