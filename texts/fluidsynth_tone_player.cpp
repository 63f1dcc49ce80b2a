#include "texts/fluidsynth_tone_player.h"

#include <fluidsynth.h>

#include <QFileInfo>

namespace q5 {

// One playback: settings, synthesizer with its sound font, player and audio driver. The driver
// is made last and deleted first: its thread drives the player, and a player without a driver
// never advances (joining one would wait forever, so nothing here ever joins).
struct FluidSynthTonePlayer::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    fluid_audio_driver_t* driver = nullptr;

    ~Engine() {
        if (driver != nullptr) delete_fluid_audio_driver(driver);
        if (player != nullptr) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (synth != nullptr) delete_fluid_synth(synth);
        if (settings != nullptr) delete_fluid_settings(settings);
    }
};

namespace {

// FluidSynth logs failures such as a missing audio device itself; a tone preview that cannot
// sound is not worth a line on the console.
void QuietFluidSynthLog() {
    static const bool done = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)done;
}

}  // namespace

FluidSynthTonePlayer::FluidSynthTonePlayer() : FluidSynthTonePlayer(Options{}) {}

FluidSynthTonePlayer::FluidSynthTonePlayer(Options options) : options_(std::move(options)) {}

FluidSynthTonePlayer::~FluidSynthTonePlayer() {
    Stop();
}

void FluidSynthTonePlayer::Stop() {
    engine_.reset();
}

bool FluidSynthTonePlayer::Play(const QString& midiFilePath) {
    Stop();
    const QByteArray midi = QFile::encodeName(midiFilePath);
    const QByteArray soundFont = QFile::encodeName(options_.soundFont);
    if (!QFileInfo(midiFilePath).isFile() || !QFileInfo(options_.soundFont).isFile()) return false;
    if (!fluid_is_midifile(midi.constData()) || !fluid_is_soundfont(soundFont.constData()))
        return false;
    QuietFluidSynthLog();

    auto engine = std::make_unique<Engine>();
    engine->settings = new_fluid_settings();
    if (engine->settings == nullptr) return false;
    if (!options_.audioDriver.isEmpty())
        fluid_settings_setstr(engine->settings, "audio.driver",
                              options_.audioDriver.toUtf8().constData());
    if (!options_.alsaDevice.isEmpty())
        fluid_settings_setstr(engine->settings, "audio.alsa.device",
                              options_.alsaDevice.toUtf8().constData());
    engine->synth = new_fluid_synth(engine->settings);
    if (engine->synth == nullptr) return false;
    if (fluid_synth_sfload(engine->synth, soundFont.constData(), 1) == FLUID_FAILED) return false;
    engine->player = new_fluid_player(engine->synth);
    if (engine->player == nullptr) return false;
    if (fluid_player_add(engine->player, midi.constData()) != FLUID_OK) return false;
    if (fluid_player_play(engine->player) != FLUID_OK) return false;
    engine->driver = new_fluid_audio_driver(engine->settings, engine->synth);
    if (engine->driver == nullptr) return false;  // no sound device: play nothing
    engine_ = std::move(engine);
    return true;
}

}  // namespace q5
