#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "texts/tone_player.h"

namespace q5 {

// Plays MIDI files through FluidSynth and a General MIDI sound font. Where there is no audio
// device (servers, CI) the driver cannot be made and Play quietly does nothing.
class FluidSynthTonePlayer final : public TonePlayer {
  public:
    struct Options {
        QString soundFont = QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");
        QString audioDriver;  // FluidSynth's "audio.driver"; empty keeps its default
        QString alsaDevice;   // "audio.alsa.device"; empty keeps its default
    };

    FluidSynthTonePlayer();
    explicit FluidSynthTonePlayer(Options options);
    ~FluidSynthTonePlayer() override;

    bool Play(const QString& midiFilePath) override;
    void Stop() override;

  private:
    struct Engine;
    Options options_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace q5
