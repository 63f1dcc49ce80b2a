/*
 * Checks the standard tone MIDI files the build places in its tone folder and the FluidSynth tone
 * player built on them. Render drives FluidSynth's MIDI player directly, pulling sample blocks
 * itself under sample timing, so the tones can be measured without any audio device. The player
 * tests point it at an ALSA device name that cannot open, so every Play is expected to return
 * false while the player stays usable.
 */
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>

#include "texts/fluidsynth_tone_player.h"
#include "texts/lang_pack.h"

namespace q5 {
namespace {

// Ends in a slash because TonePath joins file names to it by plain concatenation.
const QString kToneFolder = QStringLiteral(Q5QEL_BIN_DIR "/tone/");
// The rendering test is skipped when no sound font exists at this path.
const QString kSoundFont = QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");

QString TonePath(int index) {
    return kToneFolder + qelLangPack::ToneFileName(index);
}

// A player whose audio driver cannot open a device, as on a machine without sound.
FluidSynthTonePlayer::Options NoDevice() {
    FluidSynthTonePlayer::Options options;
    // ALSA with a device name that does not exist, so opening audio output fails.
    options.audioDriver = QStringLiteral("alsa");
    options.alsaDevice = QStringLiteral("q5qel_no_such_device");
    return options;
}

struct Rendering {
    double seconds = 0;  // until the player is done, ringing notes included
    // Largest absolute sample seen in either channel.
    float peak = 0;
    double audible = 0;  // until the level falls below a tenth of the peak for good
};

// Plays a MIDI file through FluidSynth without an audio device, as fast as it renders.
Rendering Render(fluid_synth_t* synth, const QString& path) {
    Rendering result;
    // If the player cannot be made, the file cannot be added or playback cannot start, an all-zero
    // Rendering is returned, which fails the audible and peak checks.
    fluid_player_t* player = new_fluid_player(synth);
    const QByteArray name = QFile::encodeName(path);
    if (player == nullptr || fluid_player_add(player, name.constData()) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
        if (player != nullptr) delete_fluid_player(player);
        return result;
    }
    // At 44100 Hz, a block of 512 frames is about 11.6 ms, and the 30 s cap below is 1,323,000
    // frames.
    constexpr int kBlock = 512;
    constexpr double kRate = 44100.0;
    float left[kBlock];
    float right[kBlock];
    long frames = 0;
    // Bounded, so a tone that never ends fails the length check instead of hanging the test.
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < kRate * 30) {
        // Fills the separate left and right buffers from offset 0 with a stride of 1, which also
        // advances the player under sample timing.
        fluid_synth_write_float(synth, kBlock, left, 0, 1, right, 0, 1);
        float blockPeak = 0;
        for (int i = 0; i < kBlock; ++i)
            blockPeak = std::max({blockPeak, std::fabs(left[i]), std::fabs(right[i])});
        result.peak = std::max(result.peak, blockPeak);
        // Compared with the running peak, so audible is the start time of the last block louder
        // than a tenth of the loudest so far; with a peak of 0.5, the threshold is 0.05.
        if (blockPeak > 0.1f * result.peak) result.audible = frames / kRate;
        frames += kBlock;
    }
    // Whole blocks rendered, so seconds is never less than audible.
    result.seconds = frames / kRate;
    delete_fluid_player(player);
    // Cuts any ringing notes, so the next file starts from silence on the same synth.
    fluid_synth_all_sounds_off(synth, -1);
    return result;
}

TEST(StandardTones, TwentyEightDistinctMidiFiles) {
    QSet<QByteArray> digests;
    for (int index = 0; index < kStandardToneCount; ++index) {
        const QString path = TonePath(index);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        // Every standard MIDI file begins with the MThd header chunk.
        EXPECT_TRUE(bytes.startsWith("MThd")) << index;
        EXPECT_TRUE(fluid_is_midifile(QFile::encodeName(path).constData())) << index;
        // Hashes from the first FF 51 byte pair onward, so the bytes before it do not take part in
        // the comparison.
        digests.insert(QCryptographicHash::hash(bytes.mid(bytes.indexOf("\xFF\x51")),
                                                QCryptographicHash::Sha1));
    }
    // Compared without the track name, which alone would make every file differ.
    EXPECT_EQ(digests.size(), kStandardToneCount);
}

TEST(StandardTones, EachSoundsBrieflyAndAudibly) {
    if (!QFile::exists(kSoundFont)) GTEST_SKIP() << "no General MIDI sound font installed";
    fluid_settings_t* settings = new_fluid_settings();
    // A sample timing source advances the player by rendered samples rather than wall-clock time,
    // so Render runs as fast as the CPU allows.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    // sfload returns a font id on success or FLUID_FAILED.
    ASSERT_NE(fluid_synth_sfload(synth, QFile::encodeName(kSoundFont).constData(), 1),
              FLUID_FAILED);
    for (int index = 0; index < kStandardToneCount; ++index) {
        const Rendering r = Render(synth, TonePath(index));
        // Each tone must be audible for more than 0.3 s and less than 4 s.
        EXPECT_GT(r.audible, 0.3) << index;
        EXPECT_LT(r.audible, 4.0) << index;
        // Below 30 s means the player stopped by itself before the render cap was reached.
        EXPECT_LT(r.seconds, 30.0) << index;
        EXPECT_GT(r.peak, 0.01f) << index;
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

TEST(FluidSynthTonePlayer, WithoutAnAudioDevicePlaysNothingAndStaysUsable) {
    FluidSynthTonePlayer player(NoDevice());
    // Both the first and the last index fail to play, and Stop followed by another Play still
    // returns false without failing otherwise.
    EXPECT_FALSE(player.Play(TonePath(0)));
    EXPECT_FALSE(player.Play(TonePath(27)));
    player.Stop();
    EXPECT_FALSE(player.Play(TonePath(5)));
}

TEST(FluidSynthTonePlayer, RefusesWhatItCannotPlay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file named like a tone but holding plain text.
    QFile text(dir.filePath("STD Tone 1.mid"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a MIDI file");
    text.close();

    FluidSynthTonePlayer player;
    // A missing file, a file that is not MIDI, and a player whose sound font is missing each make
    // Play return false.
    EXPECT_FALSE(player.Play(dir.filePath("absent.mid")));
    EXPECT_FALSE(player.Play(text.fileName()));
    FluidSynthTonePlayer::Options noFont;
    noFont.soundFont = dir.filePath("absent.sf2");
    FluidSynthTonePlayer withoutFont(noFont);
    EXPECT_FALSE(withoutFont.Play(TonePath(0)));
}

TEST(PlayTone, OnAMachineWithoutSoundReturnsWithoutPlaying) {
    qelLangPack pack;
    pack.SetBaseFolders({QStringLiteral(Q5QEL_BIN_DIR)});
    pack.SetTonePlayer(std::make_unique<FluidSynthTonePlayer>(NoDevice()));
    // PlayTone goes through the player set on the pack, so with no device it returns false for
    // both indices.
    EXPECT_FALSE(pack.PlayTone(27));
    EXPECT_FALSE(pack.PlayTone(0));

    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // A folder holding no tone files makes PlayTone return false as well.
    pack.SetBaseFolders({empty.path()});
    EXPECT_FALSE(pack.PlayTone(0));
}

}  // namespace
}  // namespace q5
