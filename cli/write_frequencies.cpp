/*
 * Copies the primary frequency into the request as text with '.' as separator. The secondary is
 * copied only when cpbPsd_Support_FreqCnt is 1. A synthesis callback is also attached.
 */
#include "cli/write_frequencies.h"

#include "model/frequency.h"
#include "model/synthesizer.h"

namespace q5::cli {

void FillWriteFrequencies(Codeplug& codeplug, WriteRequest& request) {
    request.primaryFrequency =
        FormatFrequency(ReadFrequencyHz(codeplug, FrequencySlot::Primary, true), '.');
    request.dualFrequency = codeplug.settings.blockA.cpbPsd_Support_FreqCnt == 1;
    if (request.dualFrequency)
        request.secondaryFrequency =
            FormatFrequency(ReadFrequencyHz(codeplug, FrequencySlot::Secondary, false), '.');
    // The callback captures codeplug by reference, so the codeplug must outlive every use of the
    // request.
    request.synthesize = [&codeplug](std::int64_t hz, bool primary) {
        return SynthesizeFrequency(codeplug, hz,
                                   primary ? FrequencySlot::Primary : FrequencySlot::Secondary);
    };
}

}  // namespace q5::cli
