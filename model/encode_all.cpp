#include "model/encode_all.h"

#include "model/block_a_codec.h"
#include "model/block_b_codec.h"
#include "model/block_c_codec.h"
#include "model/block_versions.h"
#include "model/code_codec.h"
#include "model/field_index.h"
#include "model/language_template.h"
#include "model/text_sections.h"

namespace q5 {
namespace {

// The live table stays all zero until a model check has loaded it; without it there are no
// field places to encode into, and writing every field at offset 0 would wreck the image.
bool FieldTableLoaded(const FieldOffsetTable& table) {
    return table[kFieldModelCode] != 0;
}

void EncodeAll(Codeplug& codeplug, const PagerHandshake* handshake, bool forPager) {
    if (!FieldTableLoaded(codeplug.offsets)) {
        StampVersions(codeplug.image, forPager);
        return;
    }
    EncodeBlockA(codeplug, handshake);
    // The template areas travel only in files, and only settings decoded from an image in this
    // run replace them (the prompt block's GSM fields are written over it below).
    if (!forPager && codeplug.settingsDecoded) ApplyLanguageTemplate(codeplug);
    EncodeBlockB(codeplug);
    FieldEncoder codes(codeplug.image, codeplug.offsets);
    EncodeCodes(codes, codeplug.settings.codes);
    EncodeTextSections(codeplug);
    EncodeBlockC(codeplug);
    // Stamping touches only the version words, so stamping all three blocks once at the end
    // gives the same bytes as stamping block A before blocks B and C are encoded.
    StampVersions(codeplug.image, forPager);
}

}  // namespace

void EncodeAllForPager(Codeplug& codeplug, const PagerHandshake& handshake) {
    EncodeAll(codeplug, &handshake, true);
}

void EncodeAllForFile(Codeplug& codeplug) {
    EncodeAll(codeplug, nullptr, false);
}

}  // namespace q5
