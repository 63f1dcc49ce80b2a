#pragma once

// What the page widget tests share: a data folder with the English language files and
// stand-in tone files, and a tone player that records what it was asked to play.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "texts/lang_pack.h"
#include "texts/tone_player.h"

namespace q5::test {

inline bool MakeDataFolder(const QString& root) {
    const QDir source(QStringLiteral(Q5QEL_LANG_SOURCE_DIR));
    for (const QString& sub : {QStringLiteral("english"), QStringLiteral("help/english")}) {
        QDir().mkpath(root + "/lang/" + sub);
        const QDir from(source.filePath(sub));
        for (const QString& name : from.entryList(QDir::Files))
            if (!QFile::copy(from.filePath(name), root + "/lang/" + sub + "/" + name)) return false;
    }
    QDir().mkpath(root + "/tone");
    for (int i = 0; i < kStandardToneCount; ++i) {
        QFile tone(root + "/tone/" + qelLangPack::ToneFileName(i));
        if (!tone.open(QIODevice::WriteOnly)) return false;
    }
    return true;
}

class RecordingTonePlayer final : public TonePlayer {
  public:
    explicit RecordingTonePlayer(QStringList& played) : played_(played) {}
    bool Play(const QString& midiFilePath) override {
        played_.append(QFileInfo(midiFilePath).fileName());
        return true;
    }
    void Stop() override {}

  private:
    QStringList& played_;
};

}  // namespace q5::test
