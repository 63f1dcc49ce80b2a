/*
 * Finds, loads and serves the program's language texts. Files are looked up by bare name under a
 * per-language folder in each base folder in turn, and the first existing file wins. Page files
 * become one list of display lines, and help files become two index-aligned lists of titles and
 * texts. A failed load clears languageFilesOk_ and reports through whichever outputs
 * SetMessageOutputs gave, while the texts loaded before stay. Tones are MIDI files from the tone
 * folder, played by a tone player made on first use unless one was set.
 */
#include "texts/lang_pack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <optional>

#include "model/code_message_sink.h"
#include "texts/fluidsynth_tone_player.h"
#include "texts/language_file_text.h"
#include "texts/language_line_rules.h"
#include "texts/message_box_presenter.h"
#include "model/status_codes.h"

namespace q5 {

namespace {

QString NativeFolder(const char* folder) {
    QString path = QString::fromLatin1(folder);
#ifndef Q_OS_WIN
    path.replace(u'\\', u'/');
#endif
    return path;
}

// Callers name a file; any folder part they add is dropped, so a name can never lead the
// lookup out of the language folder.
QString FileNamePart(const QString& name) {
    // lastIndexOf gives -1 when there is no separator, so the whole name is kept. For a\b/c.l the
    // cut falls at the last separator, c.l remains, and . or .. gives an empty name.
    const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const QString file = name.sliced(cut + 1);
    return (file == u"." || file == u"..") ? QString() : file;
}

// Returns nothing only when the file cannot be opened; an opened file is decoded and split however
// short it is.
std::optional<QStringList> ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return SplitLanguageFileLines(DecodeLanguageFileBytes(file.readAll()));
}

// Any index outside the list, negative ones included, yields an empty string.
QString At(const QStringList& list, int n) {
    return (n >= 0 && n < list.size()) ? list[n] : QString();
}

}  // namespace

qelLangPack::qelLangPack() : baseFolders_(DefaultBaseFolders()) {}

qelLangPack::~qelLangPack() = default;

// Uses the application's own folder when an application object exists. Otherwise it uses the
// resolved target of /proc/self/exe on Linux, and the current folder as a last resort.
QString qelLangPack::ExecutableFolder() {
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
    // Programs without an application object (the command line) still find their folder.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists()) return QFileInfo(self.canonicalFilePath()).absolutePath();
#endif
    return QDir::currentPath();
}

QStringList qelLangPack::DefaultBaseFolders() {
    const QString exe = ExecutableFolder();
    // The list order is the search order. removeDuplicates keeps the first of equal entries, so
    // the executable folder is still tried first.
    QStringList folders{exe, QDir::cleanPath(exe + QStringLiteral("/../share/q5qel"))};
#ifdef Q5QEL_INSTALLED_DATA_PATH
    folders.append(QDir::cleanPath(QStringLiteral(Q5QEL_INSTALLED_DATA_PATH)));
#endif
    folders.removeDuplicates();
    return folders;
}

// Either output may be null, and then the matching load failure shows nothing.
void qelLangPack::SetMessageOutputs(MessageBoxPresenter* boxes, CodeMessageSink* codes) {
    boxes_ = boxes;
    codes_ = codes;
}

void qelLangPack::SetTonePlayer(std::unique_ptr<TonePlayer> player) {
    tonePlayer_ = std::move(player);
}

// Tries each base folder in order and returns the first path naming an existing regular file. An
// empty name or no match gives an empty path.
QString qelLangPack::FindDataFile(const QString& relativePath) const {
    if (relativePath.isEmpty()) return {};
    for (const QString& base : baseFolders_) {
        const QString path = QDir(base).filePath(relativePath);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

QString qelLangPack::FindLanguageFile(const QString& folder, const QString& fileName) const {
    const QString file = FileNamePart(fileName);
    return file.isEmpty() ? QString() : FindDataFile(folder + file);
}

// A code not in this switch gives an empty folder, so FindLanguageFile then looks for the bare
// file name directly in the base folders.
QString qelLangPack::LanguageFolder(quint16 languageCode) {
    switch (languageCode) {
        case 1031:
            return NativeFolder("lang\\german\\");
        case 1033:
            return NativeFolder("lang\\english\\");
        case 1036:
            return NativeFolder("lang\\french\\");
        case 1040:
            return NativeFolder("lang\\italian\\");
        case 1043:
            return NativeFolder("lang\\dutch\\");
        case 1044:
            return NativeFolder("lang\\swedish\\");
        case 1045:
            return NativeFolder("lang\\danish\\");
        case 1046:
            return NativeFolder("lang\\swedish\\");
        case 1047:
            return NativeFolder("lang\\spanish\\");
        default:
            return {};
    }
}

QString qelLangPack::HelpFolder(quint16 languageCode) {
    switch (languageCode) {
        case 1031:
            return NativeFolder("lang\\help\\german\\");
        case 1033:
            return NativeFolder("lang\\help\\english\\");
        case 1036:
            return NativeFolder("lang\\help\\french\\");
        case 1040:
            return NativeFolder("lang\\help\\italian\\");
        case 1043:
            return NativeFolder("lang\\help\\dutch\\");
        case 1044:
            return NativeFolder("lang\\help\\swedish\\");
        case 1045:
            return NativeFolder("lang\\help\\danish\\");
        case 1046:
            return NativeFolder("lang\\help\\swedish\\");
        case 1047:
            return NativeFolder("lang\\help\\spanish\\");
        default:
            return {};
    }
}

const QStringList& qelLangPack::PageFileNames() {
    static const QStringList kNames = {
        QStringLiteral("alert.l"),   QStringLiteral("canned.l"),   QStringLiteral("code.l"),
        QStringLiteral("feature.l"), QStringLiteral("folder.l"),   QStringLiteral("general.l"),
        QStringLiteral("gsm.l"),     QStringLiteral("menu.l"),     QStringLiteral("msg.l"),
        QStringLiteral("ota.l"),     QStringLiteral("print.l"),    QStringLiteral("profile.l"),
        QStringLiteral("rapid.l"),   QStringLiteral("security.l"), QStringLiteral("vt.l"),
    };
    return kNames;
}

const QStringList& qelLangPack::HelpFileNames() {
    static const QStringList kNames = {
        QStringLiteral("alert_hlp.l"),       QStringLiteral("code_hlp.l"),
        QStringLiteral("code_option_hlp.l"), QStringLiteral("feature_hlp.l"),
        QStringLiteral("folder_hlp.l"),      QStringLiteral("general_hlp.l"),
        QStringLiteral("gsm_hlp.l"),         QStringLiteral("ota_hlp.l"),
        QStringLiteral("profile_hlp.l"),     QStringLiteral("profile_option_hlp.l"),
        QStringLiteral("rapid_hlp.l"),
    };
    return kNames;
}

// Page files are checked before help files, and the check stops at the first missing one. The
// result is also kept in languageFilesOk_.
bool qelLangPack::CheckLanguageFiles(quint16 languageCode) {
    const auto allPresent = [this](const QString& folder, const QStringList& names) {
        for (const QString& name : names)
            if (FindLanguageFile(folder, name).isEmpty()) return false;
        return true;
    };
    languageFilesOk_ = allPresent(LanguageFolder(languageCode), PageFileNames()) &&
                       allPresent(HelpFolder(languageCode), HelpFileNames());
    return languageFilesOk_;
}

// Uses the current language_. On success the page texts are replaced wholesale, each line passed
// through PageLineText, and Text(n) then reads them by index.
bool qelLangPack::LoadPage(const QString& fileName) {
    const QString path = FindLanguageFile(LanguageFolder(language_), fileName);
    std::optional<QStringList> lines;
    if (!path.isEmpty()) lines = ReadLines(path);
    if (!lines) {
        languageFilesOk_ = false;
        if (boxes_ != nullptr)
            boxes_->Show({QString::fromLatin1(kLanguageFileNotFound), QStringLiteral("Q5 QEL"),
                          MessageIcon::Error, MessageButtons::Ok});
        return false;
    }
    for (QString& line : *lines) line = PageLineText(line);
    pageTexts_ = std::move(*lines);
    return true;
}

QString qelLangPack::Text(int n) const {
    return At(pageTexts_, n);
}

// Unlike LoadPage, this takes its language as an argument and reports failure as kErrLanguageFile
// through the code sink instead of a box.
bool qelLangPack::LoadHelp(const QString& fileName, quint16 languageCode) {
    const QString path = FindLanguageFile(HelpFolder(languageCode), fileName);
    std::optional<QStringList> lines;
    if (!path.isEmpty()) lines = ReadLines(path);
    if (!lines) {
        languageFilesOk_ = false;
        if (codes_ != nullptr) codes_->ShowCodeMessage(kErrLanguageFile, MessageStyle::Error);
        return false;
    }
    QStringList titles;
    QStringList texts;
    titles.reserve(lines->size());
    texts.reserve(lines->size());
    for (const QString& line : *lines) {
        HelpEntry entry = HelpLineEntry(line);
        titles.append(std::move(entry.title));
        texts.append(std::move(entry.text));
    }
    helpTitles_ = std::move(titles);
    helpTexts_ = std::move(texts);
    // A failed load returns before this point, leaving hasHelp_ and the earlier title and text
    // lists as they were.
    hasHelp_ = true;
    return true;
}

QString qelLangPack::HelpTitle(int n) const {
    return At(helpTitles_, n);
}

QString qelLangPack::HelpText(int n) const {
    return At(helpTexts_, n);
}

QString qelLangPack::ManualFileName(int index) {
    static const char* const kLanguages[] = {"English", "German",  "Dutch",  "Italian", "French",
                                             "Spanish", "Swedish", "Danish", "Swedish"};
    // Bounds come from the table's size of nine names; any index outside them gives an empty name.
    if (index < 0 || index >= static_cast<int>(std::size(kLanguages))) return {};
    return QStringLiteral("Q5 Programming Manual_%1.pdf").arg(QLatin1String(kLanguages[index]));
}

// Tone files are numbered from 1, so index 0 names STD Tone 1.mid.
QString qelLangPack::ToneFileName(int index) {
    return QStringLiteral("STD Tone %1.mid").arg(index + 1);
}

bool qelLangPack::PlayTone(int index) {
    // Only indexes below kStandardToneCount are played, and Play's own answer is returned. With
    // the FluidSynth player, a missing sound device makes this false.
    if (index < 0 || index >= kStandardToneCount) return false;
    const QString path = FindDataFile(QStringLiteral("tone/") + ToneFileName(index));
    if (path.isEmpty()) return false;
    if (!tonePlayer_) tonePlayer_ = std::make_unique<FluidSynthTonePlayer>();
    return tonePlayer_->Play(path);
}

}  // namespace q5
