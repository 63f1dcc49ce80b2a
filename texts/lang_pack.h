#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

namespace q5 {

class CodeMessageSink;
class MessageBoxPresenter;
class TonePlayer;

inline constexpr quint16 kLanguageEnglish = 1033;
inline constexpr int kStandardToneCount = 28;

// Shown when a page file is missing; there is no language file to take it from.
inline constexpr char kLanguageFileNotFound[] = "Error: Language file not found.";

// The language pack: reads the page files (one text per line) and help files (title and text per
// line) of the current language from the data folders, checks that all of them are present, and
// finds the manual and the standard alert tones.
class qelLangPack {
  public:
    qelLangPack();
    ~qelLangPack();
    qelLangPack(const qelLangPack&) = delete;
    qelLangPack& operator=(const qelLangPack&) = delete;

    // Folders that hold lang/ and tone/, searched in order for each file. By default the
    // executable's own folder, then the installed share folder; tests point it elsewhere.
    void SetBaseFolders(const QStringList& folders) { baseFolders_ = folders; }
    const QStringList& BaseFolders() const { return baseFolders_; }
    static QStringList DefaultBaseFolders();
    static QString ExecutableFolder();

    // Where a missing page file is announced (a plain box) and a missing help file reported (its
    // status code). Either may be null: nothing is shown then.
    void SetMessageOutputs(MessageBoxPresenter* boxes, CodeMessageSink* codes);
    // Replaces the MIDI player; by default a FluidSynth player is made on the first PlayTone.
    void SetTonePlayer(std::unique_ptr<TonePlayer> player);

    void SetLanguage(quint16 languageCode) { language_ = languageCode; }
    quint16 Language() const { return language_; }

    // True when all page files and then all help files of the language exist.
    bool CheckLanguageFiles(quint16 languageCode);
    bool LanguageFilesOk() const { return languageFilesOk_; }

    // Loads a page file of the current language; on failure the previous texts stay.
    bool LoadPage(const QString& fileName);
    // Text of line n of the page file loaded last; empty past its end.
    QString Text(int n) const;
    int PageLineCount() const { return static_cast<int>(pageTexts_.size()); }

    // Loads a help file of the given language; on failure the previous entries stay.
    bool LoadHelp(const QString& fileName, quint16 languageCode);
    // Title and text of 0-based line n of the help file loaded last; empty past its end.
    QString HelpTitle(int n) const;
    QString HelpText(int n) const;
    bool HasHelp() const { return hasHelp_; }

    // Folders of a language relative to a base folder, with a trailing separator; empty for a
    // language without a folder of its own.
    static QString LanguageFolder(quint16 languageCode);
    static QString HelpFolder(quint16 languageCode);
    static QString ManualFileName(int index);
    static QString ToneFileName(int index);

    // Full path of a file below the base folders, the first one that exists; empty if none does.
    QString FindDataFile(const QString& relativePath) const;

    // Starts the standard tone (index 0 plays "STD Tone 1.mid") and returns at once. A missing
    // file or a machine without sound plays nothing. True when playback started.
    bool PlayTone(int index);

    static const QStringList& PageFileNames();
    static const QStringList& HelpFileNames();

  private:
    QString FindLanguageFile(const QString& folder, const QString& fileName) const;

    QStringList baseFolders_;
    quint16 language_ = kLanguageEnglish;
    bool languageFilesOk_ = false;
    bool hasHelp_ = false;
    QStringList pageTexts_;
    QStringList helpTitles_;
    QStringList helpTexts_;
    MessageBoxPresenter* boxes_ = nullptr;
    CodeMessageSink* codes_ = nullptr;
    std::unique_ptr<TonePlayer> tonePlayer_;
};

}  // namespace q5
