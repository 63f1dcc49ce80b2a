#include "model/codeplug_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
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

std::uint8_t HexPair(const char* digits) {
    return static_cast<std::uint8_t>((kHexValues[static_cast<unsigned char>(digits[0])] << 4) |
                                     kHexValues[static_cast<unsigned char>(digits[1])]);
}

// Digit value as kHexValues, with kNonPrinting added for the characters a record loses when it
// is cleaned, so one pass over a line both decodes it and tells whether it was clean.
constexpr unsigned kNonPrinting = 0x100;
constexpr std::array<std::uint16_t, 256> MakeDigitClasses() {
    std::array<std::uint16_t, 256> classes{};
    for (int c = 0; c < 256; ++c)
        classes[c] = static_cast<std::uint16_t>(kHexValues[c] |
                                                ((c < 0x20 || c == 0x7F) ? kNonPrinting : 0));
    return classes;
}
constexpr auto kDigitClasses = MakeDigitClasses();

// Calls visit(line) for every line of text as the file reader sees it: lines end at CR LF, LF
// or CR, and a line longer than 254 characters is read in pieces of at most 254. visit returns
// false to stop.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    if (text.empty()) return;
    const char* pos = text.data();
    const char* const textEnd = pos + text.size();
    // The next CR and the next LF at or after pos (textEnd when there is none), each searched
    // again only once pos has passed it, so a file without CR or without LF is not rescanned.
    const auto find = [textEnd](const char* from, char c) {
        const void* hit = std::memchr(from, c, static_cast<std::size_t>(textEnd - from));
        return hit ? static_cast<const char*>(hit) : textEnd;
    };
    const char* nextCr = find(pos, '\r');
    const char* nextLf = find(pos, '\n');
    while (pos < textEnd) {
        if (nextCr < pos) nextCr = find(pos, '\r');
        if (nextLf < pos) nextLf = find(pos, '\n');
        const char* end = std::min(nextCr, nextLf);
        std::string_view line(pos, static_cast<std::size_t>(end - pos));
        while (line.size() > kMaxReadLength) {
            if (!visit(line.substr(0, kMaxReadLength))) return;
            line.remove_prefix(kMaxReadLength);
        }
        if (!visit(line)) return;
        if (end < textEnd && *end == '\r' && end + 1 < textEnd && end[1] == '\n') ++end;
        pos = end + 1;
    }
}

bool IsS1Line(std::string_view line) {
    return line.size() >= 2 && line[0] == 'S' && line[1] == '1';
}

std::uint16_t RecordAddress(std::string_view line) {
    return static_cast<std::uint16_t>((HexByteAt(line, 4) << 8) | HexByteAt(line, 6));
}

// Records are staged at their own addresses while the smallest address (the base) is not yet
// known; the image is then the kImageSize bytes from the base. A record is at most 122 data
// bytes long (a line piece is at most 254 characters), so the buffer's tail takes one that
// starts at 0xFFFF.
constexpr std::size_t kStagingSize = kImageSize + kMaxReadLength;

struct Staging {
    std::unique_ptr<std::uint8_t[]> bytes = std::make_unique<std::uint8_t[]>(kStagingSize);
    std::size_t total = 0;        // data bytes of all records
    std::size_t highestEnd = 0;   // largest record address + data bytes
    std::uint16_t base = 0xFFFF;  // smallest record address
};

// Checks one S1 record and places its data at its address. False when the record is bad.
bool StageRecord(std::string_view rawLine, Staging& staging) {
    // Count and address are taken from the line as read, data and checksum from the line with
    // its non-printing characters removed (usually there are none).
    const std::uint8_t count = HexByteAt(rawLine, 2);
    const std::uint16_t address = RecordAddress(rawLine);
    staging.base = std::min(staging.base, address);
    if (count < 3) return false;  // no room even for the address and checksum
    const std::size_t n = count - 3u;

    const std::size_t length = 2 * (n + 5);
    std::uint8_t* out = staging.bytes.get() + address;
    const unsigned addressSum = count + (address >> 8) + (address & 0xFF);
    if (rawLine.size() == length) {
        // Usually the line is clean: decode it as it stands.
        const char* digits = rawLine.data() + 8;
        unsigned sum = addressSum;
        unsigned classes = 0;
        for (const char* c = rawLine.data(); c < digits; ++c)
            classes |= kDigitClasses[static_cast<unsigned char>(*c)];
        for (std::size_t i = 0; i <= n; ++i, digits += 2) {
            const unsigned high = kDigitClasses[static_cast<unsigned char>(digits[0])];
            const unsigned low = kDigitClasses[static_cast<unsigned char>(digits[1])];
            classes |= high | low;
            const auto value = static_cast<std::uint8_t>(((high & 0xF) << 4) | (low & 0xF));
            if (i == n) {
                if (classes & kNonPrinting) return false;  // cleaned, it would be too short
                if (value != static_cast<std::uint8_t>(~sum & 0xFF)) return false;
                break;
            }
            out[i] = value;
            sum += value;
        }
    } else {
        // Without its non-printing characters the line may still have the right length.
        char cleaned[kMaxReadLength];
        std::size_t cleanedLength = 0;
        for (char c : rawLine)
            if (IsPrinting(c)) cleaned[cleanedLength++] = c;
        if (cleanedLength != length) return false;
        const char* digits = cleaned + 8;
        unsigned sum = addressSum;
        for (std::size_t i = 0; i < n; ++i, digits += 2) {
            const std::uint8_t value = HexPair(digits);
            out[i] = value;
            sum += value;
        }
        if (HexPair(digits) != static_cast<std::uint8_t>(~sum & 0xFF)) return false;
    }
    staging.total += n;
    staging.highestEnd = std::max(staging.highestEnd, address + n);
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
    std::random_device random;
    const fs::path temporary = path.parent_path() / (path.filename().string() + ".tmp" +
                                                     std::to_string(random() % 1000000));
    const auto discardTemporary = [&] {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    };
    {
        // The streams leave the system's reason in errno, on every platform we build for.
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Fail(failureReason, SystemReason(errno));
        errno = 0;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (out) out.close();
        if (!out) {
            const int error = errno;
            if (out.is_open()) out.close();
            discardTemporary();
            return Fail(failureReason, SystemReason(error));
        }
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
    // One pass: every record is checked and staged at its own address; data are then taken
    // relative to the smallest record address, so a file whose records start above 0 still
    // fills the image from its first byte. Any bad record refuses the whole file.
    Staging staging;
    bool anyRecord = false;
    bool bad = false;
    ForEachLine(text, [&](std::string_view line) {
        if (!IsS1Line(line)) return true;
        anyRecord = true;
        bad = !StageRecord(line, staging);
        return !bad;
    });
    if (!anyRecord || bad || staging.total != kImageSize ||
        staging.highestEnd - staging.base > kImageSize)  // data would land beyond the image
        return kErrNotCodeplug;

    auto rebased = std::make_unique<CodeplugImage::Bytes>();
    const std::size_t available = kStagingSize - staging.base;
    const std::size_t copied = std::min(kImageSize, available);
    std::copy_n(staging.bytes.get() + staging.base, copied, rebased->begin());
    std::fill(rebased->begin() + static_cast<std::ptrdiff_t>(copied), rebased->end(), 0);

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
