#include "model/srecord_staging.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace q5 {
namespace {

constexpr std::size_t kMaxReadLength = 254;  // the codeplug reader's longest line piece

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
// or CR, and a line longer than maxPiece characters is read in pieces of at most maxPiece.
// visit returns false to stop.
template <typename Visit>
void ForEachLine(std::string_view text, std::size_t maxPiece, Visit&& visit) {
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
        while (line.size() > maxPiece) {
            if (!visit(line.substr(0, maxPiece))) return;
            line.remove_prefix(maxPiece);
        }
        if (!visit(line)) return;
        if (end < textEnd && *end == '\r' && end + 1 < textEnd && end[1] == '\n') ++end;
        pos = end + 1;
    }
}

bool IsRecordLine(std::string_view line, char type) {
    return line.size() >= 2 && line[0] == 'S' && line[1] == type;
}

std::uint16_t RecordAddress(std::string_view line) {
    return static_cast<std::uint16_t>((HexByteAt(line, 4) << 8) | HexByteAt(line, 6));
}

// Records are staged at their own addresses while the smallest address (the base) is not yet
// known; the image is then the kImageSize bytes from the base. A record holds at most 252 data
// bytes (its count is one byte), so the buffer's tail takes one that starts at 0xFFFF.
constexpr std::size_t kStagingSize = kImageSize + 256;

struct Staging {
    std::unique_ptr<std::uint8_t[]> bytes = std::make_unique<std::uint8_t[]>(kStagingSize);
    std::size_t total = 0;        // data bytes of all records
    std::size_t highestEnd = 0;   // largest record address + data bytes
    std::uint16_t base = 0xFFFF;  // smallest record address
};

// Checks one record and places its data at its address. False when the record is bad.
bool StageRecord(std::string_view rawLine, SRecordKind kind, Staging& staging) {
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
                if (kind.checksumChecked && value != static_cast<std::uint8_t>(~sum & 0xFF))
                    return false;
                break;
            }
            out[i] = value;
            sum += value;
        }
    } else {
        // Without its non-printing characters the line may still have the right length.
        if (!kind.lenientLines || rawLine.size() > kMaxReadLength) return false;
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
        if (kind.checksumChecked && HexPair(digits) != static_cast<std::uint8_t>(~sum & 0xFF))
            return false;
    }
    staging.total += n;
    staging.highestEnd = std::max(staging.highestEnd, address + n);
    return true;
}

}  // namespace

StageResult StageSRecords(std::string_view text, SRecordKind kind,
                          std::array<std::uint8_t, kImageSize>& out) {
    out.fill(0);
    // One pass: every record is checked and staged at its own address; data are then taken
    // relative to the smallest record address, so a file whose records start above 0 still
    // fills the image from its first byte. Any bad record refuses the whole file.
    Staging staging;
    bool anyRecord = false;
    bool bad = false;
    const std::size_t maxPiece = kind.lenientLines ? kMaxReadLength : text.size();
    ForEachLine(text, maxPiece, [&](std::string_view line) {
        if (!IsRecordLine(line, kind.type)) return true;
        anyRecord = true;
        bad = !StageRecord(line, kind, staging);
        return !bad;
    });
    if (!anyRecord) return StageResult::NoRecord;
    if (bad || staging.total != kImageSize ||
        staging.highestEnd - staging.base > kImageSize)  // data would land beyond the image
        return StageResult::Bad;
    const std::size_t available = kStagingSize - staging.base;
    std::copy_n(staging.bytes.get() + staging.base, std::min(kImageSize, available), out.begin());
    return StageResult::Staged;
}

}  // namespace q5
