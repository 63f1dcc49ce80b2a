// verify, info and resave: the verbs that work on .cp files alone.
#include <cstdio>
#include <cstring>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "model/block_versions.h"
#include "model/codeplug_file.h"
#include "model/identity.h"
#include "model/status_codes.h"
#include "model/synthesizer.h"

namespace q5::cli {

// Loads the file with a fresh open identity, and the loader's own messages go to standard error.
// When loading fails and the loader reported nothing, the failure is taken to be a file-system one
// and errno's text is shown instead, so the user sees exactly one error either way.
bool LoadForCommand(const std::string& path, Codeplug& codeplug) {
    OpenCodeplugIdentity openIdentity;
    StderrMessageSink messages;
    const int result = LoadCodeplugFile(codeplug, openIdentity, path, messages);
    if (result == kOk) return true;
    if (!messages.Reported()) ReportError(0, "cannot read " + path + ": " + std::strerror(errno));
    return false;
}

namespace {

// Always gives "0x" plus at least two uppercase hex digits, e.g. 5 gives "0x05". The shown calls
// pass only byte values, so the text is at most "0xFF", well inside the 8-byte buffer.
std::string Hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

void PrintInfo(const std::string& path, Codeplug& codeplug) {
    const CodeplugImage& image = codeplug.image;
    const std::uint8_t model = image.ModelCode();
    const std::uint8_t band = image.BandByte();
    // The effective model code depends on the production byte as well as the model code, so both
    // codes are printed and any difference between them shows.
    const std::uint8_t effective = EffectiveModelCode(model, image.ProductionByte());
    std::printf("file:            %s\n", path.c_str());
    std::printf("pager model:     %s (model code %s, effective %s)\n",
                ProductionTypeName(EffectiveProductionType(model, image.ProductionByte())),
                Hex(model).c_str(), Hex(effective).c_str());
    // The code capacity comes from the model byte's capacity index, and the dual-frequency bit of
    // that same byte picks the frequency text.
    std::printf("codes:           %d (capacity index %d), %s\n", CodeCapacity(CapacityIndex(model)),
                CapacityIndex(model), (model & kDualFrequencyBit) ? "Dual Freq" : "Single Freq");
    // The band byte carries three things: the band index, the narrow-band bit and the country
    // code.
    std::printf("band:            %s, %s, country code %d\n", BandName(BandIndex(band)),
                (band & kNarrowBandBit) ? "Wide / Narrow" : "Wide", CountryCode(band));
    std::printf("codeplug version: %s\n", codeplug.versionText.c_str());
    // The names follow the order of kAllBlocks, so index i names block kAllBlocks[i] for i from 0
    // to 2.
    static constexpr const char* kBlockNames[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        const BlockLayout& block = kAllBlocks[i];
        // Each block's program, save and map version words are read big-endian at the offsets its
        // layout gives.
        std::printf("block %s:         program %s, save %s, map %s\n", kBlockNames[i],
                    FormatVersionWord(image.WordBE(block.programWord)).c_str(),
                    FormatVersionWord(image.WordBE(block.saveWord)).c_str(),
                    FormatVersionWord(image.WordBE(block.mapWord)).c_str());
    }
    // A checksum mismatch is only reported here; it does not change the exit code of info.
    std::printf("checksums:       %s\n", BlockChecksumsMatch(image) ? "all match" : "do not match");
}

}  // namespace

// Takes exactly one argument. Success means the file loaded and decoded; any load error has
// already been printed by LoadForCommand.
int RunVerify(const Arguments& args) {
    if (WantsHelp(args) || args.size() != 1)
        return Usage(args,
                     "usage: q5qel-cli verify FILE.cp\n"
                     "Loads and decodes a codeplug file; exit 0 when it is valid.\n");
    Codeplug codeplug;
    if (!LoadForCommand(args[0], codeplug)) return kExitFailure;
    std::printf("%s: ok\n", args[0].c_str());
    return kExitOk;
}

int RunInfo(const Arguments& args) {
    if (WantsHelp(args) || args.size() != 1)
        return Usage(args,
                     "usage: q5qel-cli info FILE.cp\n"
                     "Shows a codeplug's identity, model, band and versions.\n");
    Codeplug codeplug;
    if (!LoadForCommand(args[0], codeplug)) return kExitFailure;
    PrintInfo(args[0], codeplug);
    return kExitOk;
}

int RunResave(const Arguments& args) {
    if (WantsHelp(args) || args.size() != 2)
        return Usage(args,
                     "usage: q5qel-cli resave IN.cp OUT.cp\n"
                     "Loads a codeplug and saves it again as the program's Save As does.\n");
    Codeplug codeplug;
    if (!LoadForCommand(args[0], codeplug)) return kExitFailure;
    // As Save As does: new counters for the frequencies, and the band's frequencies checked.
    if (SynthesizeFrequenciesForSave(codeplug) != kOk) {
        ReportError(kErrFrequency, "a frequency of the codeplug cannot be synthesized");
        return kExitFailure;
    }
    // SaveCodeplugFile fills this text only when the save fails, and ReportSaveFailure then shows
    // it.
    std::string reason;
    if (SaveCodeplugFile(codeplug, args[1], &reason) != kOk) {
        ReportSaveFailure(args[1], reason);
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace q5::cli
