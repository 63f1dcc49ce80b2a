#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/codeplug_image.h"
#include "model/field_offset_table.h"
#include "model/identity.h"
#include "model/synthesizer_state.h"
#include "model/working_settings.h"

namespace q5 {

// Starts of the six sections named by the block B directory (logo, folder names, profile
// prompts, code function names, canned messages, block C).
inline constexpr int kSectionCount = 6;

// One codeplug document: the image, its live field table and what was learned while loading it.
// The program holds one current instance; tests and the command line make their own.
struct Codeplug {
    CodeplugImage image;
    FieldOffsetTable offsets;
    std::array<std::uint16_t, kSectionCount> sectionStarts{};

    // "Codeplug Version" text of the General page, refreshed by CheckBlockAVersion.
    std::string versionText;

    // Identity of the last file loaded, for the write procedure's check against the pager.
    std::optional<CodeplugIdentity> fileIdentity;

    // One working value per field, filled by DecodeAll and written back by the encoders.
    WorkingSettings settings;
    SynthesizerState synthesizer;
    // Set by the first successful DecodeAll and never cleared: only then does a file save
    // replace the character-set area and the prompt block from the language template.
    bool settingsDecoded = false;
};

// Copies the static layout into the live table when the effective model code (code combined
// with the image's ProductionByte) is accepted. Returns 1, or -4 leaving the table unchanged.
int LoadFieldOffsets(Codeplug& codeplug, std::uint8_t modelCode);

// Takes the section and prompt-block starts from the image's directories into the live table.
int LoadSectionPointers(Codeplug& codeplug);

// Block A, then block B through block C: the 32768 bytes the write procedure sends.
void CopyImageForWrite(const CodeplugImage& image,
                       std::array<std::uint8_t, kWriteBufferSize>& buffer);

}  // namespace q5
