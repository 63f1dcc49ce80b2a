#pragma once

#include "model/block_versions.h"
#include "model/codeplug.h"
#include "model/factory_default.h"
#include "tests/link/fake_pager_line.h"
#include "model/identity.h"
#include "link/link_context.h"
#include "link/link_state.h"
#include "tests/link/recording_host.h"

namespace q5::test {

// A Q5 Basic pager as it stores itself: production type 0 in its model code, 0xA in
// ProductionByte.
inline CodeplugImage BasicPagerImage() {
    CodeplugImage image = MakeFactoryDefaultImage({});
    image.SetByte(kModelCodeOffset, 0x01);
    BlockChecksum(image, kBlockA.start, kBlockA.checksum);
    return image;
}

inline void FixChecksums(CodeplugImage& image) {
    for (const BlockLayout& block : kAllBlocks) BlockChecksum(image, block.start, block.checksum);
}

// A fake pager with everything a procedure needs around it.
struct PagerBench {
    explicit PagerBench(FakePagerConfig config) : line(std::move(config)) {}
    LinkContext Context() { return {line, host, state, codeplug, openIdentity}; }

    FakePagerLine line;
    RecordingHost host;
    LinkState state;
    Codeplug codeplug;
    OpenCodeplugIdentity openIdentity;
};

inline FakePagerConfig BasicPager() {
    FakePagerConfig config;
    config.memory = BasicPagerImage();
    return config;
}

}  // namespace q5::test
