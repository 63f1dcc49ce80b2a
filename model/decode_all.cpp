/*
 * Decodes an image into its working settings in a fixed order. Block A's version and identity come
 * first, then the model and country checks, the frequencies and block A. Block B's version, block
 * B, the codes, the text sections and block C follow. Any failure returns at once, so settings
 * already decoded stay changed and settingsDecoded keeps its value.
 */
#include "model/decode_all.h"

#include "model/block_a_codec.h"
#include "model/block_b_codec.h"
#include "model/block_c_codec.h"
#include "model/block_versions.h"
#include "model/code_codec.h"
#include "model/field_index.h"
#include "model/identity.h"
#include "model/status_codes.h"
#include "model/synthesizer.h"
#include "model/text_sections.h"

namespace q5 {

int DecodeAll(Codeplug& codeplug, CodeMessageSink& messages) {
    // Version results return without a message here; LoadCodeplugFile shows map too new or too
    // old.
    const int blockA = CheckBlockAVersion(codeplug);
    if (blockA != kOk) return blockA;

    DecodeIdentityFields(codeplug);
    WorkingSettings& s = codeplug.settings;

    // Older production types (0 "Basic", 4 "GSM") are only supported on pagers of this family.
    const int storedProduction = s.blockA.ModelCode >> 4;
    // The production type is the high nibble of the decoded model code, so 0x42 gives 4.
    if ((storedProduction == 0x0 || storedProduction == 0x4) &&
        FamilyProductionNibble(codeplug.image.ProductionByte()) == 0) {
        messages.ShowCodeMessage(kErrNotCodeplug, MessageStyle::Error);
        return kErrNotCodeplug;
    }
    // Only country codes 0..8 are accepted.
    if (s.blockA.cpbQel_Country_Code > 8) {
        messages.ShowCodeMessage(kErrCountryCode, MessageStyle::Error);
        return kErrCountryCode;
    }

    s.blockA.frequency = ReadFrequencyHz(codeplug, FrequencySlot::Primary, true);
    s.blockA.frequency2 = ReadFrequencyHz(codeplug, FrequencySlot::Secondary, false);
    KeepDecodedCounters(codeplug);
    s.blockA.sp_freq = ReadFrequencyHz(codeplug, FrequencySlot::SelfProgramming, false);
    DecodeBlockA(codeplug);

    const int blockB = CheckBlockBVersion(codeplug);
    if (blockB != kOk) return blockB;

    DecodeBlockB(codeplug);
    DecodeCodes(FieldDecoder(codeplug.image, codeplug.offsets), s.codes);
    if (DecodeTextSections(codeplug) != 0) {
        messages.ShowCodeMessage(kErrNotCodeplug, MessageStyle::Error);
        return kErrNotCodeplug;
    }
    DecodeBlockC(codeplug);

    // Done last, once block B has supplied the option.
    if (s.blockB.cpfUif_Self_Prgm_Option == 0) ClearSelfProgrammingCodes(s.codes);
    codeplug.settingsDecoded = true;
    return 0;
}

}  // namespace q5
