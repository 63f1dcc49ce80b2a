#include "encode_all.h"

#include "block_versions.h"

namespace q5 {

void EncodeAllForPager(Codeplug& codeplug, const PagerHandshake&) {
    StampVersions(codeplug.image, true);
}

void EncodeAllForFile(Codeplug& codeplug) {
    StampVersions(codeplug.image, false);
}

}  // namespace q5
