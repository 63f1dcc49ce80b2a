#pragma once

#include <QString>

namespace q5 {

// Plays a standard MIDI file without waiting for its end.
class TonePlayer {
  public:
    virtual ~TonePlayer() = default;
    // Stops whatever plays and starts the file; false when nothing could be started (no audio
    // device, no sound font, a file that is not a MIDI file). Never blocks until the end.
    virtual bool Play(const QString& midiFilePath) = 0;
    virtual void Stop() = 0;
};

}  // namespace q5
