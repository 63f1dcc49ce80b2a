#pragma once

class QSettings;

namespace q5 {

inline constexpr char kScrambleAlphabetKey[] = "ScrambleAlphabet";

// Takes the password scramble alphabet from the program's settings. When the setting is missing
// and writeDefault is set, the alphabet in use is written there, so the key lives in the settings
// rather than only in the program. A stored value that is not a valid alphabet is ignored (the
// alphabet in use stays) and left as it is for the user to mend. Returns whether the stored
// value is in use.
bool ApplyScrambleAlphabetSetting(QSettings& settings, bool writeDefault);

}  // namespace q5
