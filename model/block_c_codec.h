#pragma once

#include "model/codeplug.h"

// Block C settings (32000..33279: GSM, GPRS, rapid call) and the GSM fields kept in the pager
// prompt block.
namespace q5 {

// The SMS number is stored from 32159 (after a leading "+" that is not stored) when the SMS
// format is 1 and the international flag is set, else from 32158; 32157 holds its length.
bool SmsNumberIsInternational(const BlockCSettings& settings);

void DecodeBlockC(Codeplug& codeplug);
void EncodeBlockC(Codeplug& codeplug);

}  // namespace q5
