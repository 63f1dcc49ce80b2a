#include "shell/save_frequency_check.h"

#include "model/codeplug.h"
#include "model/frequency.h"
#include "model/synthesizer.h"

namespace q5 {

int CheckCodeplugFrequencies(Codeplug& codeplug) {
    const BlockASettings& a = codeplug.settings.blockA;
    if (SynthesizeFrequency(codeplug, a.frequency, FrequencySlot::Primary) != 1) return 0;
    if (a.cpbPsd_Support_FreqCnt == 1 &&
        SynthesizeFrequency(codeplug, a.frequency2, FrequencySlot::Secondary) != 1)
        return 0;
    // The manufacturing frequencies must not replace the counters of the primary or secondary.
    const BandFrequencies& mfg = ManufacturingFrequencies(a.freqBand);
    for (const std::int64_t hz : {mfg.low, mfg.middle, mfg.high})
        if (CheckFrequencySynthesizable(codeplug, hz) != 1) return 0;
    return 1;
}

}  // namespace q5
