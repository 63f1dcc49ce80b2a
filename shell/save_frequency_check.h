#pragma once

namespace q5 {

struct Codeplug;

// Before a codeplug is saved or printed: the primary frequency (and the secondary one with
// "Dual Freq") must be synthesisable, which also computes their counters for the encoder, and
// so must the band's three manufacturing frequencies, which are only checked. 1 or 0.
int CheckCodeplugFrequencies(Codeplug& codeplug);

}  // namespace q5
