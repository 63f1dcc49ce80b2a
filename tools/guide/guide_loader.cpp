/*
 * Supports the user guide writer. Its program-wide settings live in one function-local static made
 * on first use. It picks the guide file for the pager's prompt character set, reads the chosen
 * file into the guide buffer through ParseGuideFile, and turns the parser's result into the text
 * of an error box.
 */
#include "tools/guide/guide_loader.h"

#include <QFile>

namespace q5 {
namespace {

// A guide file of 65536 bytes is about 170 KB of text; far more is no guide.
constexpr qint64 kMaxGuideFileSize = 16 << 20;

}  // namespace

GuideSettings& ProgramGuide() {
    static GuideSettings settings;
    return settings;
}

GuideChoice ChooseGuideFile(int promptCharacterSet, const QString& englishPath,
                            const QString& germanPath) {
    if (promptCharacterSet == 0) return {englishPath, QStringLiteral("0")};
    if (promptCharacterSet == 1) return {germanPath, QStringLiteral("1")};
    return {};
}

QString LoadGuideFile(const QString& path, const QString& languageDigit, GuideBytes& guide) {
    // Zeroed first, so a file that cannot be opened or is too large leaves the buffer all zeros.
    guide.fill(0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxGuideFileSize)
        return QString::fromLatin1(kGuideInvalidText);
    const QByteArray text = file.readAll();
    bool numeric = false;
    // A digit that is not a number reaches the parser as -1.
    const int digit = languageDigit.toInt(&numeric);
    switch (
        ParseGuideFile(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                       numeric ? digit : -1, guide)) {
        case GuideFileResult::Ok:
            return {};
        case GuideFileResult::LanguageMismatch:
            return QString::fromLatin1(kGuideMismatchText);
        case GuideFileResult::Invalid:
            break;
    }
    return QString::fromLatin1(kGuideInvalidText);
}

QString PromptCharacterSetText(int promptCharacterSet) {
    // Any set other than 0 or 1, including -1, shows "NULL".
    const char* name = promptCharacterSet == 0   ? "English"
                       : promptCharacterSet == 1 ? "German"
                                                 : "NULL";
    return QStringLiteral("Prompt Character Set : %1").arg(QString::fromLatin1(name));
}

}  // namespace q5
