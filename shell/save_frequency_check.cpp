/*
 * Maps the synthesizer's status to 1 for kOk and 0 for any other code.
 */
#include "shell/save_frequency_check.h"

#include "model/codeplug.h"
#include "model/status_codes.h"
#include "model/synthesizer.h"

namespace q5 {

int CheckCodeplugFrequencies(Codeplug& codeplug) {
    return SynthesizeFrequenciesForSave(codeplug) == kOk ? 1 : 0;
}

}  // namespace q5
