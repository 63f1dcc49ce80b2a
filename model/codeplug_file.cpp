#include "model/codeplug_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include "model/block_versions.h"
#include "model/decode_all.h"
#include "model/encode_all.h"
#include "model/srecord_staging.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

constexpr std::size_t kRecordDataBytes = 16;
constexpr std::uint8_t kDataRecordCount = 0x13;  // 16 data bytes + 2 address bytes + checksum
// A complete file is about 180 KB; anything far beyond that is not a codeplug.
constexpr std::uintmax_t kMaxFileSize = 32u << 20;

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Model code of a file's identity for the pager check of a later write.
std::uint8_t FileIdentityModelCode(const CodeplugImage::Bytes& bytes) {
    const std::uint8_t nibble = FamilyProductionNibble(bytes[kProductionByteOffset]);
    if (nibble != 0)
        return static_cast<std::uint8_t>((nibble << 4) | (bytes[kModelCodeOffset] & 0x0F));
    return static_cast<std::uint8_t>(bytes[kModelCodeOffset] & ~kDualFrequencyBit);
}

}  // namespace

std::string FormatCodeplugRecords(const CodeplugImage& image) {
    constexpr std::size_t kRecordLength = 4 + 4 + 2 * kRecordDataBytes + 2 + 2;  // with CR LF
    const auto& bytes = image.bytes();
    std::string out(kCodeplugHeaderRecord.size() + 2 +
                        (kImageSize / kRecordDataBytes) * kRecordLength +
                        kCodeplugEndRecord.size() + 2,
                    '\0');
    char* p = out.data();
    const auto put = [&p](std::string_view text) { p = std::copy(text.begin(), text.end(), p); };
    const auto putHex = [&p](std::uint8_t value) {
        *p++ = kHexDigits[value >> 4];
        *p++ = kHexDigits[value & 0xF];
    };
    put(kCodeplugHeaderRecord);
    put("\r\n");
    for (std::size_t address = 0; address < kImageSize; address += kRecordDataBytes) {
        const auto high = static_cast<std::uint8_t>(address >> 8);
        const auto low = static_cast<std::uint8_t>(address & 0xFF);
        unsigned sum = kDataRecordCount + high + low;
        put("S113");
        putHex(high);
        putHex(low);
        for (std::size_t i = 0; i < kRecordDataBytes; ++i) {
            putHex(bytes[address + i]);
            sum += bytes[address + i];
        }
        putHex(static_cast<std::uint8_t>(~sum & 0xFF));
        put("\r\n");
    }
    put(kCodeplugEndRecord);
    put("\r\n");
    return out;
}

namespace {

// The system's text for an error number, or a general one when the library left none.
std::string SystemReason(int error) {
    if (error == 0) return "input/output error";
    return std::generic_category().message(error);
}

bool Fail(std::string* failureReason, const std::string& reason) {
    if (failureReason) *failureReason = reason;
    return false;
}

}  // namespace

bool WriteFileReplacing(const std::filesystem::path& path, std::string_view text,
                        std::string* failureReason) {
    namespace fs = std::filesystem;
    // Several programs may save into one folder at once (a fleet of q5qel-cli runs): each
    // creates its temporary file exclusively under a fresh name, so it never writes into another
    // one's temporary file nor follows a link left under that name.
    std::random_device random;
    fs::path temporary;
    std::FILE* out = nullptr;
    for (int attempt = 0; out == nullptr && attempt < 100; ++attempt) {
        temporary = path.parent_path() /
                    (path.filename().string() + ".tmp" + std::to_string(random() % 1000000000u));
        errno = 0;
        out = std::fopen(temporary.string().c_str(), "wbx");
        if (out == nullptr && errno != EEXIST) return Fail(failureReason, SystemReason(errno));
    }
    if (out == nullptr) return Fail(failureReason, SystemReason(EEXIST));
    const auto discardTemporary = [&] {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    };
    errno = 0;
    const bool written =
        std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    const int writeError = errno;
    errno = 0;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        const int error = !written ? writeError : errno;
        discardTemporary();
        return Fail(failureReason, SystemReason(error));
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        discardTemporary();
        return Fail(failureReason, error.message());
    }
    return true;
}

int SaveCodeplugFile(Codeplug& codeplug, const std::filesystem::path& path,
                     std::string* failureReason) {
    // Refuse before encoding when the folder cannot take the file at all.
    std::error_code error;
    const auto folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    if (!std::filesystem::is_directory(folder, error)) {
        if (!error) error = std::make_error_code(std::errc::not_a_directory);
        Fail(failureReason, error.message());
        return 0;
    }

    // Encoding changes the document; a save that fails must leave it as it was.
    Codeplug before = codeplug;
    EncodeAllForFile(codeplug);
    CheckBlockAVersion(codeplug);
    if (!WriteFileReplacing(path, FormatCodeplugRecords(codeplug.image), failureReason)) {
        codeplug = std::move(before);
        return 0;
    }
    return 1;
}

int WriteCodeplugImageFile(const CodeplugImage& image, const std::filesystem::path& path,
                           std::string* failureReason) {
    return WriteFileReplacing(path, FormatCodeplugRecords(image), failureReason) ? 1 : 0;
}

int ParseS1Records(std::string_view text, Codeplug& codeplug, OpenCodeplugIdentity& openIdentity) {
    auto rebased = std::make_unique<CodeplugImage::Bytes>();
    if (StageSRecords(text, kCodeplugRecords, *rebased) != StageResult::Staged)
        return kErrNotCodeplug;

    // The identity is judged on the staged file alone, so whether a file is accepted never
    // depends on which codeplug was in memory before.
    const CodeplugImage::Bytes& staged = *rebased;
    const std::uint8_t effective =
        EffectiveModelCode(staged[kModelCodeOffset], staged[kProductionByteOffset]);
    if (staged[kFormatByteOffset] != 0 || !IsAcceptedModelCode(effective) ||
        !IsAcceptedBandByte(staged[kBandByteOffset]))
        return kErrNotCodeplug;

    const CodeplugIdentity identity{staged[kFormatByteOffset], effective, staged[kBandByteOffset]};
    if (!openIdentity.Matches(identity)) return kErrNotCodeplug;
    if (!openIdentity.IsRecorded()) openIdentity.Record(identity);

    codeplug.image.bytes() = staged;
    codeplug.fileIdentity = CodeplugIdentity{
        staged[kFormatByteOffset], FileIdentityModelCode(staged), staged[kBandByteOffset]};
    return codeplug.image.ModelCode();
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.clear();
    std::error_code ignored;
    const auto size = std::filesystem::file_size(path, ignored);
    if (!ignored && size <= kMaxFileSize) text.reserve(static_cast<std::size_t>(size));
    char buffer[16384];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

int LoadCodeplugFile(Codeplug& codeplug, OpenCodeplugIdentity& openIdentity,
                     const std::filesystem::path& path, CodeMessageSink& messages) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxFileSize) {
        messages.ShowCodeMessage(kErrNotCodeplug, MessageStyle::Error);
        return 0;
    }
    std::string text;
    if (!ReadWholeFile(path, text)) return 0;

    // A file without any S1 record is refused by the parser like any other bad file.
    if (ParseS1Records(text, codeplug, openIdentity) == kErrNotCodeplug) {
        messages.ShowCodeMessage(kErrNotCodeplug, MessageStyle::Error);
        return 0;
    }
    if (CheckPromptLanguage(codeplug.image.BandByte()) != kOk) {
        messages.ShowCodeMessage(kErrPromptLanguage, MessageStyle::Error);
        return kErrPromptLanguage;
    }
    LoadFieldOffsets(codeplug, codeplug.image.ModelCode());
    LoadSectionPointers(codeplug);
    const int decoded = DecodeAll(codeplug, messages);
    if (decoded == kErrMapTooNew || decoded == kErrMapTooOld)
        messages.ShowCodeMessage(decoded, MessageStyle::Error);
    return decoded == 0 ? 1 : 0;
}

}  // namespace q5
