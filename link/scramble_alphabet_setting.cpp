/*
 * Loads the password scramble alphabet from QSettings. When the setting is missing and
 * writeDefault is set, it seeds the setting with the alphabet in use.
 */
#include "link/scramble_alphabet_setting.h"

#include <QSettings>

#include "model/password_scrambler.h"

namespace q5 {

bool ApplyScrambleAlphabetSetting(QSettings& settings, bool writeDefault) {
    if (!settings.contains(kScrambleAlphabetKey)) {
        if (writeDefault) {
            settings.setValue(kScrambleAlphabetKey, QString::fromStdString(ScrambleAlphabet()));
            settings.sync();
        }
        return false;
    }
    // The stored text is converted to Latin-1 bytes before SetScrambleAlphabet checks it.
    const QByteArray stored = settings.value(kScrambleAlphabetKey).toString().toLatin1();
    return SetScrambleAlphabet(
        std::string_view(stored.constData(), static_cast<std::size_t>(stored.size())));
}

}  // namespace q5
