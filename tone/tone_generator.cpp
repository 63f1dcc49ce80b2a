// Writes the 28 standard alert tones, "STD Tone 1.mid" to "STD Tone 28.mid", as standard MIDI
// files (format 0, one track) into the folder given on the command line.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One alert tone: the instrument is set once at the start of the track, the tempo is written as a
// tempo meta event, and the note string is read word by word by ParseNote.
struct Tone {
    int program;  // General MIDI instrument, 0-based
    int tempo;    // quarter notes per minute
    // Notes as name, optional "#", octave, "/" and the note value (4 a quarter, 8 an eighth, ...),
    // "." for dotted; "R" is a rest.
    std::string_view notes;
};

constexpr int kSquareLead = 80, kSawLead = 81, kCelesta = 8, kGlockenspiel = 9, kMusicBox = 10,
              kVibraphone = 11, kMarimba = 12, kXylophone = 13, kTubularBells = 14, kHarp = 46,
              kTrumpet = 56, kOcarina = 79;

// Entry i becomes "STD Tone i+1.mid", so the order here fixes each tone's number.
constexpr Tone kTones[] = {
    {kSquareLead, 160, "A5/16 R/16 A5/16 R/16 A5/16 R/4 A5/16 R/16 A5/16 R/16 A5/16"},
    {kGlockenspiel, 140, "C5/8 E5/8 G5/8 C6/4."},
    {kVibraphone, 130, "G5/8 E5/8 C5/4."},
    {kTubularBells, 90, "E5/4 C5/2"},
    {kTubularBells, 110, "E5/4 C5/4 D5/4 G4/2"},
    {kSawLead, 150, "A5/8 E5/8 A5/8 E5/8 A5/8 E5/8"},
    {kXylophone, 180, "C6/16 D6/16 C6/16 D6/16 C6/16 D6/16 C6/4"},
    {kMusicBox, 150, "C5/16 E5/16 G5/16 C6/16 G5/16 E5/16 C5/8"},
    {kMarimba, 130, "A5/8 G5/8 E5/8 C5/8 A4/4"},
    {kTrumpet, 120, "G4/8 C5/8 E5/8 G5/4 E5/8 G5/2"},
    {kSquareLead, 200, "C5/16 C#5/16 D5/16 D#5/16 E5/16 F5/16 F#5/16 G5/4"},
    {kOcarina, 160, "E6/16 G6/16 R/8 E6/16 G6/16"},
    {kCelesta, 150, "C5/16 D5/16 E5/16 G5/16 A5/16 C6/8 A5/16 C6/4"},
    {kSawLead, 140, "C5/8 R/8 C5/8 R/8 G5/4"},
    {kGlockenspiel, 120, "C5/8 C6/8 C5/8 C6/4"},
    {kTrumpet, 130, "C5/8 C5/16 C5/16 E5/8 G5/4 E5/8 C5/4"},
    {kMarimba, 180, "C6/16 B5/16 A5/16 G5/16 F5/16 E5/16 D5/16 C5/4"},
    {kVibraphone, 120, "C5/8 D5/8 E5/8 D5/8 G5/4"},
    {kSquareLead, 170, "E5/16 A5/16 E6/8 R/8 E5/16 A5/16 E6/8"},
    {kTubularBells, 80, "G4/4 G4/4 G4/2"},
    {kMusicBox, 140, "G5/8 E5/16 G5/16 C6/8 B5/8 C6/4"},
    {kVibraphone, 100, "C6/4 G5/4 E5/4 C5/2"},
    {kXylophone, 140, "D5/8. D5/16 A5/8. A5/16 D6/4"},
    {kSquareLead, 160, "F6/16 R/16 F6/16 R/16 F6/4 R/8 F6/16 R/16 F6/16 R/16 F6/4"},
    {kHarp, 140, "A4/16 C5/16 E5/16 A5/16 C6/16 E6/4"},
    {kCelesta, 160, "C5/16 D5/16 E5/16 F#5/16 G#5/16 A#5/16 C6/4"},
    {kSawLead, 200, "G5/16 A5/16 G5/16 A5/16 G5/16 A5/16 B5/16 C6/4"},
    {kTrumpet, 140, "C5/8 G5/8 E5/8 C6/8 G5/8 C6/2"},
};
static_assert(std::size(kTones) == 28);

// Ticks per quarter note, written into the header as the time division; a whole note is 1920
// ticks.
constexpr int kTicksPerQuarter = 480;
constexpr int kVelocity = 100;

// MIDI variable-length quantity: 7 bits per byte, most significant group first, with the
// continuation bit set on all but the last byte. Example: 480 splits into the groups 3 and 96 and
// is written as 0x83 0x60.
void AppendVarLength(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[4];
    int n = 0;
    do {
        bytes[n++] = value & 0x7F;
        value >>= 7;
    } while (value != 0 && n < 4);
    while (n > 1) out.push_back(bytes[--n] | 0x80);
    out.push_back(bytes[0]);
}

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Most significant byte first, keeping only the low `bytes` bytes: 480 with 2 bytes gives 0x01
    // 0xE0.
    for (int i = bytes - 1; i >= 0; --i) out.push_back((value >> (8 * i)) & 0xFF);
}

// A note word as MIDI note number (-1 for a rest) and length in ticks; false when malformed.
bool ParseNote(const std::string& word, int& note, int& ticks) {
    // Semitones above C for each letter, indexed from A.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const size_t slash = word.find('/');
    if (slash == std::string::npos || slash == 0) return false;
    const std::string pitch = word.substr(0, slash);
    std::string value = word.substr(slash + 1);
    const bool dotted = !value.empty() && value.back() == '.';
    if (dotted) value.pop_back();
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return false;
    const int denominator = std::stoi(value);
    // Only note values that divide a whole note (1920 ticks) evenly are accepted: /16 gives 120
    // ticks, /3 gives 640, and /7 is refused.
    if (denominator <= 0 || 4 * kTicksPerQuarter % denominator != 0) return false;
    ticks = 4 * kTicksPerQuarter / denominator;
    // A dot adds half the length: "/8." is 240 + 120 = 360 ticks.
    if (dotted) ticks += ticks / 2;
    if (pitch == "R") {
        note = -1;
        return true;
    }
    // Rests were handled above, so only the letters A to G remain; lowercase letters are refused.
    if (pitch[0] < 'A' || pitch[0] > 'G') return false;
    const bool sharp = pitch.size() == 3 && pitch[1] == '#';
    if (pitch.size() != (sharp ? 3u : 2u)) return false;
    const int octave = pitch.back() - '0';
    if (octave < 0 || octave > 8) return false;
    // MIDI numbering puts C of octave -1 at 0: C5 is 12*6 + 0 = 72, A5 is 81 and C#5 is 73.
    note = 12 * (octave + 1) + kSemitone[pitch[0] - 'A'] + (sharp ? 1 : 0);
    return true;
}

bool BuildTrack(const Tone& tone, int number, std::vector<uint8_t>& track) {
    const std::string name = "STD Tone " + std::to_string(number);
    // Every event starts with its delta time; the name, tempo and program events all sit at tick
    // 0.
    track = {0x00, 0xFF, 0x03};  // track name
    AppendVarLength(track, static_cast<uint32_t>(name.size()));
    track.insert(track.end(), name.begin(), name.end());
    track.insert(track.end(), {0x00, 0xFF, 0x51, 0x03});  // tempo, microseconds per quarter
    // Microseconds per quarter note: tempo 160 gives 375000, stored in three bytes.
    AppendBigEndian(track, 60'000'000 / tone.tempo, 3);
    // Program change on channel 0, the channel that all the note events below also use.
    track.insert(track.end(), {0x00, 0xC0, static_cast<uint8_t>(tone.program)});

    std::istringstream words{std::string(tone.notes)};
    std::string word;
    uint32_t pending = 0;  // ticks since the last event
    while (words >> word) {
        int note = 0;
        int ticks = 0;
        if (!ParseNote(word, note, ticks)) {
            std::fprintf(stderr, "tone %d: bad note '%s'\n", number, word.c_str());
            return false;
        }
        // A rest writes no event; its length only delays the start of the next note.
        if (note < 0) {
            pending += ticks;
            continue;
        }
        // A short gap after each note keeps repeated notes apart, as an alert should sound.
        const int sounding = ticks * 9 / 10;
        AppendVarLength(track, pending);
        // Note on for channel 0 at a fixed velocity; the matching note off below uses release
        // velocity 0x40.
        track.insert(track.end(), {0x90, static_cast<uint8_t>(note), kVelocity});
        AppendVarLength(track, static_cast<uint32_t>(sounding));
        track.insert(track.end(), {0x80, static_cast<uint8_t>(note), 0x40});
        // The gap is carried into the next event's delta: a /16 note sounds for 108 of its 120
        // ticks and leaves 12 pending.
        pending = static_cast<uint32_t>(ticks - sounding);
    }
    // A trailing gap or rest delays the end-of-track event, so the file keeps the tone's full
    // length.
    AppendVarLength(track, pending);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    return true;
}

// The track is built first, so a bad note writes no file; the header declares format 0, one track
// and 480 ticks per quarter.
bool WriteTone(const std::string& folder, const Tone& tone, int number) {
    std::vector<uint8_t> track;
    if (!BuildTrack(tone, number, track)) return false;
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
    AppendBigEndian(file, kTicksPerQuarter, 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    // The chunk length counts only the track bytes, not the "MTrk" tag or the length field itself.
    AppendBigEndian(file, static_cast<uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());

    const std::string path = folder + "/STD Tone " + std::to_string(number) + ".mid";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    out.close();
    // Checked after close, so a failure while flushing the buffered write is caught too.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Returns 2 on wrong usage, 1 at the first tone that fails (tones written before it stay on disk),
// and 0 when all 28 are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: q5qel-tone-generator OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    int number = 1;
    for (const Tone& tone : kTones)
        if (!WriteTone(argv[1], tone, number++)) return 1;
    return 0;
}
