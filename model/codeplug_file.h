#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/identity.h"

namespace q5 {

// A .cp file: the whole image as Motorola S-record text with 16-bit addresses.
inline constexpr std::string_view kCodeplugHeaderRecord = "S00A4355535F43500000";
inline constexpr std::string_view kCodeplugEndRecord = "S9030000FC";

// The complete file text of an image: header, 4096 data records of 16 bytes, end record.
std::string FormatCodeplugRecords(const CodeplugImage& image);

// Writes text to a temporary file beside path and renames it over path only when complete, so
// a failed write never destroys the previous file. Returns false when anything failed, with the
// system's reason ("Permission denied", "No space left on device", ...) in failureReason.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view text,
                        std::string* failureReason = nullptr);

// Encodes all settings for a file, refreshes the version text and writes the file. Returns 1,
// or 0 when the file cannot be written, with the system's reason in failureReason; the
// document is then left exactly as it was before the call.
int SaveCodeplugFile(Codeplug& codeplug, const std::filesystem::path& path,
                     std::string* failureReason = nullptr);

// Writes the image exactly as it stands, without encoding (a faithful backup of a pager).
int WriteCodeplugImageFile(const CodeplugImage& image, const std::filesystem::path& path,
                           std::string* failureReason = nullptr);

// Parses the S1 records of a file's text into a staging buffer and checks it. On success the
// staged data replace the codeplug's image, the file identity is recorded and byte 1 is
// returned; otherwise -15 and the image is unchanged.
int ParseS1Records(std::string_view text, Codeplug& codeplug, OpenCodeplugIdentity& openIdentity);

// Loads, checks and decodes a .cp file. Returns 1 when it was loaded and decoded, 0 or -76 when
// not; the reason has then been shown through messages, except when the file cannot be read.
int LoadCodeplugFile(Codeplug& codeplug, OpenCodeplugIdentity& openIdentity,
                     const std::filesystem::path& path, CodeMessageSink& messages);

// Reads a whole file into text; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& text);

}  // namespace q5
