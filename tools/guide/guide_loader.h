#pragma once

#include <QString>

#include "model/guide_file.h"

namespace q5 {

// The user guide writer's own box texts (not messages of the message file).
inline constexpr char kGuideNoFileText[] = "File name not found. \nPlease select a file again.";
inline constexpr char kGuideInvalidText[] = "Invalid User Guide file.";
inline constexpr char kGuideMismatchText[] = "Invalid User Guide file. (Language mismatch)";
inline constexpr char kGuideWrittenText[] = "Write user guide successfully.";

// The user guide writer's program-wide choices; they outlive its window.
struct GuideSettings {
    QString EnglishGuidePath;
    QString GermanGuidePath;
    QString GuideLanguageDigit;  // "0" English, "1" German; set when a file is chosen to write
    bool GuideWithCodeplug = false;
    GuideBytes GuideBuffer{};
};
GuideSettings& ProgramGuide();

// The guide file for a prompt character set (0 English, 1 German) and its language digit;
// an empty path for any other character set.
struct GuideChoice {
    QString path;
    QString languageDigit;
};
GuideChoice ChooseGuideFile(int promptCharacterSet, const QString& englishPath,
                            const QString& germanPath);

// Reads and checks a guide file for languageDigit into guide. Empty on success, else the text
// of the error box ("Invalid User Guide file." or its language-mismatch form).
QString LoadGuideFile(const QString& path, const QString& languageDigit, GuideBytes& guide);

// "Prompt Character Set : English" / "German" / "NULL" (no codeplug window: -1).
QString PromptCharacterSetText(int promptCharacterSet);

}  // namespace q5
