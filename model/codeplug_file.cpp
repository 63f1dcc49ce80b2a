#include "model/codeplug_file.h"

#include <array>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include "model/block_versions.h"
#include "model/decode_all.h"
#include "model/encode_all.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

constexpr std::size_t kRecordDataBytes = 16;
constexpr std::uint8_t kDataRecordCount = 0x13;  // 16 data bytes + 2 address bytes + checksum
constexpr std::size_t kMaxReadLength = 254;      // longer lines are read in pieces
// A complete file is about 180 KB; anything far beyond that is not a codeplug.
constexpr std::uintmax_t kMaxFileSize = 32u << 20;

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendHexByte(std::string& out, std::uint8_t value) {
    out.push_back(kHexDigits[value >> 4]);
    out.push_back(kHexDigits[value & 0xF]);
}

// Hexadecimal digit value; any other character counts as 0.
constexpr std::array<std::uint8_t, 256> MakeHexValues() {
    std::array<std::uint8_t, 256> values{};
    for (int c = '0'; c <= '9'; ++c) values[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) values[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) values[c] = static_cast<std::uint8_t>(c - 'a' + 10);
    return values;
}
constexpr auto kHexValues = MakeHexValues();

// Byte from the two characters at pos; characters beyond the text count as 0.
std::uint8_t HexByteAt(std::string_view text, std::size_t pos) {
    const auto digit = [&](std::size_t i) {
        return i < text.size() ? kHexValues[static_cast<unsigned char>(text[i])] : 0;
    };
    return static_cast<std::uint8_t>((digit(pos) << 4) | digit(pos + 1));
}

bool IsPrinting(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != 0x7F;
}

// Calls visit(line) for every line of text as the file reader sees it: lines end at CR LF, LF
// or CR, and a line longer than 254 characters is read in pieces of at most 254.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        while (line.size() > kMaxReadLength) {
            visit(line.substr(0, kMaxReadLength));
            line.remove_prefix(kMaxReadLength);
        }
        visit(line);
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        pos = end + 1;
    }
}

bool IsS1Line(std::string_view line) {
    return line.size() >= 2 && line[0] == 'S' && line[1] == '1';
}

std::uint16_t RecordAddress(std::string_view line) {
    return static_cast<std::uint16_t>((HexByteAt(line, 4) << 8) | HexByteAt(line, 6));
}

// Places one S1 record into the staging buffer. False when the record is bad.
bool StageRecord(std::string_view rawLine, std::uint16_t base, CodeplugImage::Bytes& staging,
                 std::size_t& total) {
    const std::uint8_t count = HexByteAt(rawLine, 2);
    const std::uint16_t address = RecordAddress(rawLine);
    if (count < 3) return false;  // no room even for the address and checksum
    const std::size_t n = count - 3u;

    char cleaned[kMaxReadLength];
    std::size_t length = 0;
    for (char c : rawLine)
        if (IsPrinting(c)) cleaned[length++] = c;
    const std::string_view line(cleaned, length);
    if (length != 2 * (n + 5)) return false;

    const std::size_t first = static_cast<std::size_t>(address - base);
    if (first + n > kImageSize) return false;  // would land beyond the image

    unsigned sum = count + (address >> 8) + (address & 0xFF);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t value = HexByteAt(line, 8 + 2 * i);
        staging[first + i] = value;
        sum += value;
    }
    const std::uint8_t checksum = static_cast<std::uint8_t>(~sum & 0xFF);
    if (HexByteAt(line, 8 + 2 * n) != checksum) return false;
    total += n;
    return true;
}

// Model code of a file's identity for the pager check of a later write.
std::uint8_t FileIdentityModelCode(const CodeplugImage::Bytes& bytes) {
    const std::uint8_t nibble = FamilyProductionNibble(bytes[kProductionByteOffset]);
    if (nibble != 0)
        return static_cast<std::uint8_t>((nibble << 4) | (bytes[kModelCodeOffset] & 0x0F));
    return static_cast<std::uint8_t>(bytes[kModelCodeOffset] & ~kDualFrequencyBit);
}

}  // namespace

std::string FormatCodeplugRecords(const CodeplugImage& image) {
    const auto& bytes = image.bytes();
    std::string out;
    out.reserve(kCodeplugHeaderRecord.size() + 2 + (kImageSize / kRecordDataBytes) * 46 +
                kCodeplugEndRecord.size() + 2);
    out.append(kCodeplugHeaderRecord).append("\r\n");
    for (std::size_t address = 0; address < kImageSize; address += kRecordDataBytes) {
        const auto high = static_cast<std::uint8_t>(address >> 8);
        const auto low = static_cast<std::uint8_t>(address & 0xFF);
        unsigned sum = kDataRecordCount + high + low;
        out.append("S113");
        AppendHexByte(out, high);
        AppendHexByte(out, low);
        for (std::size_t i = 0; i < kRecordDataBytes; ++i) {
            AppendHexByte(out, bytes[address + i]);
            sum += bytes[address + i];
        }
        AppendHexByte(out, static_cast<std::uint8_t>(~sum & 0xFF));
        out.append("\r\n");
    }
    out.append(kCodeplugEndRecord).append("\r\n");
    return out;
}

bool WriteFileReplacing(const std::filesystem::path& path, std::string_view text) {
    namespace fs = std::filesystem;
    std::random_device random;
    const fs::path temporary = path.parent_path() / (path.filename().string() + ".tmp" +
                                                     std::to_string(random() % 1000000));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

int SaveCodeplugFile(Codeplug& codeplug, const std::filesystem::path& path) {
    // Refuse before encoding when the folder cannot take the file at all.
    std::error_code error;
    const auto folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    if (!std::filesystem::is_directory(folder, error)) return 0;

    EncodeAllForFile(codeplug);
    CheckBlockAVersion(codeplug);
    return WriteFileReplacing(path, FormatCodeplugRecords(codeplug.image)) ? 1 : 0;
}

int WriteCodeplugImageFile(const CodeplugImage& image, const std::filesystem::path& path) {
    return WriteFileReplacing(path, FormatCodeplugRecords(image)) ? 1 : 0;
}

int ParseS1Records(std::string_view text, Codeplug& codeplug, OpenCodeplugIdentity& openIdentity) {
    // Data are placed relative to the smallest record address, so a file whose records start
    // above 0 still fills the image from its first byte.
    bool anyRecord = false;
    std::uint16_t base = 0xFFFF;
    ForEachLine(text, [&](std::string_view line) {
        if (!IsS1Line(line)) return;
        anyRecord = true;
        base = std::min(base, RecordAddress(line));
    });
    if (!anyRecord) return kErrNotCodeplug;

    auto staging = std::make_unique<CodeplugImage::Bytes>();
    staging->fill(0);
    std::size_t total = 0;
    bool bad = false;
    ForEachLine(text, [&](std::string_view line) {
        if (bad || !IsS1Line(line)) return;
        if (!StageRecord(line, base, *staging, total)) bad = true;
    });
    if (bad || total != kImageSize) return kErrNotCodeplug;

    // The identity is judged on the staged file alone, so whether a file is accepted never
    // depends on which codeplug was in memory before.
    const CodeplugImage::Bytes& staged = *staging;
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
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
