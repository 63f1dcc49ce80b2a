#pragma once

// Shared pieces of the window tests: the language files of the build, a codeplug fixture on
// disk, and scripted answers for file choices.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>

#include "model/block_versions.h"
#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "shell/file_chooser.h"

namespace q5::test {

// The language and help files the build copies beside the programs.
inline QString BuiltDataFolder() {
    return QStringLiteral(Q5QEL_BIN_DIR);
}

// Copies the built language tree into folder, leaving out the files named.
inline bool CopyLanguageFiles(const QString& folder, const QStringList& leaveOut = {}) {
    const QDir source(BuiltDataFolder());
    QDirIterator it(source.filePath(QStringLiteral("lang")), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (leaveOut.contains(QFileInfo(path).fileName())) continue;
        const QString target = QDir(folder).filePath(source.relativeFilePath(path));
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) return false;
        if (!QFile::copy(path, target)) return false;
    }
    return true;
}

// A factory-default codeplug file of a basic pager, written as a pager backup would be.
inline QString WriteDefaultCodeplug(const QString& folder, const QString& name,
                                    const PagerIdentity& identity = {}) {
    const QString path = QDir(folder).filePath(name);
    const CodeplugImage image = MakeFactoryDefaultImage(identity);
    return WriteCodeplugImageFile(image, path.toStdString()) == 1 ? path : QString();
}

// The codeplug a Q5 Basic pager holds: the production type sits in ProductionByte, and the
// model code's own production nibble is 0.
inline QString WritePagerImage(const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    CodeplugImage image = MakeFactoryDefaultImage({});
    image.SetByte(kModelCodeOffset, image.ModelCode() & 0x0F);
    StampVersions(image, true);
    return WriteCodeplugImageFile(image, path.toStdString()) == 1 ? path : QString();
}

// Answers the main window's file questions from queues.
class ScriptedFileChooser final : public FileChooser {
  public:
    QStringList ChooseFilesToOpen(QWidget*) override {
        ++openAsked;
        if (openAnswers.empty()) return {};
        QStringList answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    QString ChooseSaveFile(QWidget*, const QString& suggestion) override {
        lastSuggestion = suggestion;
        ++saveAsked;
        if (saveAnswers.empty()) return {};
        QString answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    std::deque<QStringList> openAnswers;
    std::deque<QString> saveAnswers;
    QString lastSuggestion;
    int openAsked = 0;
    int saveAsked = 0;
};

}  // namespace q5::test
