/*
 * Tests how ApplyScrambleAlphabetSetting reconciles an INI setting with the process-wide scramble
 * alphabet. A missing key is written only when the flag allows it. A stored valid alphabet is
 * applied. An invalid one is left in the file while the alphabet stays as it was. The fixture
 * restores the default alphabet after each test so the global state does not carry into the next.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "model/password_scrambler.h"
#include "link/scramble_alphabet_setting.h"

namespace q5 {
namespace {

class ScrambleAlphabetSetting : public ::testing::Test {
  protected:
    void TearDown() override { SetScrambleAlphabet(kDefaultScrambleAlphabet); }
    QTemporaryDir dir_;
};

TEST_F(ScrambleAlphabetSetting, MissingSettingIsWrittenWithTheAlphabetInUse) {
    QSettings settings(dir_.filePath("q5.ini"), QSettings::IniFormat);
    // With the flag false the missing key is not written, and the call returns false.
    EXPECT_FALSE(ApplyScrambleAlphabetSetting(settings, false));
    EXPECT_FALSE(settings.contains(kScrambleAlphabetKey));
    EXPECT_FALSE(ApplyScrambleAlphabetSetting(settings, true));
    EXPECT_EQ(settings.value(kScrambleAlphabetKey).toString().toStdString(),
              kDefaultScrambleAlphabet);
    // Only once the key exists in the file does the call report true.
    EXPECT_TRUE(ApplyScrambleAlphabetSetting(settings, true));
    EXPECT_EQ(ScrambleAlphabet(), kDefaultScrambleAlphabet);
}

TEST_F(ScrambleAlphabetSetting, StoredAlphabetIsUsedAndAnInvalidOneIgnored) {
    QSettings settings(dir_.filePath("q5.ini"), QSettings::IniFormat);
    const std::string reversed(kDefaultScrambleAlphabet.rbegin(), kDefaultScrambleAlphabet.rend());
    settings.setValue(kScrambleAlphabetKey, QString::fromStdString(reversed));
    EXPECT_TRUE(ApplyScrambleAlphabetSetting(settings, true));
    EXPECT_EQ(ScrambleAlphabet(), reversed);

    SetScrambleAlphabet(kDefaultScrambleAlphabet);
    // A three-character string is rejected as an alphabet: the call returns false and leaves both
    // the global alphabet and the stored value unchanged.
    settings.setValue(kScrambleAlphabetKey, QStringLiteral("ABC"));
    EXPECT_FALSE(ApplyScrambleAlphabetSetting(settings, true));
    EXPECT_EQ(ScrambleAlphabet(), kDefaultScrambleAlphabet);
    EXPECT_EQ(settings.value(kScrambleAlphabetKey).toString(), QStringLiteral("ABC"));
}

}  // namespace
}  // namespace q5
