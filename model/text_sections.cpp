#include "model/text_sections.h"

#include <algorithm>
#include <cstddef>

#include "model/block_versions.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

// Section directory of block B: a (start, size) pair per section, little-endian.
constexpr std::size_t kDirectoryOffset = 6624;
constexpr std::size_t kLogoPayloadSizeOffset = 6646;
constexpr std::uint16_t kLogoPayloadSize = 1280;
constexpr std::size_t kChecksumSize = 2;

std::size_t DirectoryStartOffset(int section) {
    return kDirectoryOffset + 4 * section;
}
std::size_t DirectorySizeOffset(int section) {
    return kDirectoryOffset + 4 * section + 2;
}

// Bytes each section needs, rounded up to whole 256-byte pages: the size a section gets when
// the image gave none.
constexpr std::uint16_t kStandardSize[kTextSectionCount] = {1280, 768, 768, 17664, 4864};

// Bytes before the texts: the length bytes, or the canned messages' count byte and at least
// one offset.
constexpr std::size_t kHeaderSize[kTextSectionCount] = {0, kFolderCount, kProfilePromptCount,
                                                        kCodeFunctionNameCount, 3};

struct Span {
    std::size_t start;
    std::size_t size;
    std::size_t DataEnd() const { return start + size - kChecksumSize; }  // checksum position
    std::size_t End() const { return start + size; }
};

int Index(TextSection section) {
    return static_cast<int>(section);
}

// Sections must lie in the text-section region: below it are block B and the directory itself,
// above it block C, which the encoders would otherwise overwrite.
bool FitsTextRegion(const Span& span, int section) {
    return span.size >= kHeaderSize[section] + kChecksumSize && span.start >= kTextSectionsStart &&
           span.End() <= kTextSectionsEnd;
}

void StoreChecksum(CodeplugImage& image, const Span& span) {
    BlockChecksum(image, span.start, span.DataEnd());
}

// A section of n length bytes followed by n texts, each starting where the previous one ended.
template <std::size_t SlotSize, std::size_t Count>
struct LengthTable {
    std::array<std::array<char, SlotSize>, Count>& texts;
    std::array<std::uint16_t, Count>& lengths;
    std::array<std::uint16_t, Count>& positions;
    std::size_t limit;  // longest text in the image
    bool endsAtZero;    // a zero byte ends the text early
};

template <std::size_t SlotSize, std::size_t Count>
int DecodeLengthTable(const CodeplugImage& image, const Span& span,
                      LengthTable<SlotSize, Count> table) {
    std::size_t position = span.start + Count;
    for (std::size_t i = 0; i < Count; ++i) {
        const std::size_t length = std::min<std::size_t>(image.Byte(span.start + i), table.limit);
        if (position + length > span.DataEnd()) return kErrNotCodeplug;
        table.texts[i].fill('\0');
        for (std::size_t k = 0; k < length; ++k) {
            const std::uint8_t byte = image.Byte(position + k);
            if (table.endsAtZero && byte == 0) break;
            table.texts[i][k] = static_cast<char>(byte);
        }
        table.lengths[i] = static_cast<std::uint16_t>(length);
        table.positions[i] = static_cast<std::uint16_t>(position);
        position += length;
    }
    return kOk;
}

// Texts are laid out one after the other by their working lengths, which is where decoding
// looks for them; a text that would pass the checksum is cut to what still fits.
template <std::size_t SlotSize, std::size_t Count>
void EncodeLengthTable(CodeplugImage& image, const Span& span, LengthTable<SlotSize, Count> table) {
    image.Fill(span.start, span.End(), 0);
    std::size_t position = span.start + Count;
    for (std::size_t i = 0; i < Count; ++i) {
        const std::size_t room = span.DataEnd() - position;
        const std::size_t length =
            std::min({static_cast<std::size_t>(table.lengths[i]), table.limit, room});
        image.SetByte(span.start + i, static_cast<std::uint8_t>(length));
        for (std::size_t k = 0; k < length; ++k) {
            image.SetByte(position + k, static_cast<std::uint8_t>(table.texts[i][k]));
        }
        table.lengths[i] = static_cast<std::uint16_t>(length);
        table.positions[i] = static_cast<std::uint16_t>(position);
        position += length;
    }
    StoreChecksum(image, span);
}

LengthTable<kPromptTextLength + 1, kFolderCount> FolderTable(TextSettings& texts) {
    return {texts.FolderNames, texts.FolderNameLength, texts.FolderNamePosition, kPromptTextLength,
            true};
}
LengthTable<kPromptTextLength + 1, kProfilePromptCount> ProfileTable(TextSettings& texts) {
    return {texts.ProfilePrompt, texts.ProfilePromptLength, texts.ProfilePromptPosition,
            kPromptTextLength, true};
}
LengthTable<kFunctionNameLength + 1, kCodeFunctionNameCount> FunctionNameTable(
    TextSettings& texts) {
    return {texts.CodeFunctionNames, texts.CodeFunctionNameLength, texts.CodeFunctionNamePosition,
            kFunctionNameLength, false};
}

// Canned messages: count byte (messages - 1), a little-endian image offset per message, then
// the zero-terminated messages.
int DecodeCannedMessages(const CodeplugImage& image, const Span& span, TextSettings& texts) {
    const std::size_t count = image.Byte(span.start) + 1u;
    if (span.start + 1 + 2 * count > span.DataEnd()) return kErrNotCodeplug;
    // Only 33 slots exist; further messages cannot be edited and are not kept.
    const std::size_t slots = std::min<std::size_t>(count, kCannedSlotCount);
    for (auto& slot : texts.CannedMessages) slot.fill('\0');
    texts.CannedMessageLength.fill(0);
    for (std::size_t i = 0; i < slots; ++i) {
        const std::size_t offset = image.WordLE(span.start + 1 + 2 * i);
        // Offset 0 is a blank entry (a section never written holds only zeros): an empty message.
        if (offset == 0) {
            texts.CannedMessageLength[i] = 1;
            continue;
        }
        if (offset < span.start || offset > span.DataEnd()) return kErrNotCodeplug;
        std::size_t length = 0;
        for (std::size_t at = offset; at < span.DataEnd() && image.Byte(at) != 0; ++at) {
            if (length < kCannedSlotLength - 1) {
                texts.CannedMessages[i][length] = static_cast<char>(image.Byte(at));
                ++length;
            }
        }
        texts.CannedMessageLength[i] = static_cast<std::uint16_t>(length + 1);
    }
    texts.CannedSlotCount = static_cast<std::uint16_t>(slots);
    texts.CannedMessageCount = static_cast<std::uint16_t>(slots - 1);
    return kOk;
}

// Bytes a message takes in the image, terminator included: its working length, at least the
// terminator and at most its slot.
std::size_t StoredMessageLength(const TextSettings& texts, std::size_t slot) {
    return std::clamp<std::size_t>(texts.CannedMessageLength[slot], 1, kCannedSlotLength);
}

void EncodeCannedMessages(CodeplugImage& image, const Span& span, const TextSettings& texts) {
    image.Fill(span.start, span.End(), 0);
    // The error message is always there, so the count byte never wraps to 255.
    std::size_t slots = std::clamp<std::size_t>(texts.CannedSlotCount, 1, kCannedSlotCount);
    auto bytesNeeded = [&](std::size_t n) {
        std::size_t total = 1 + 2 * n;
        for (std::size_t i = 0; i < n; ++i) total += StoredMessageLength(texts, i);
        return total;
    };
    const std::size_t room = span.size - kChecksumSize;
    while (slots > 1 && bytesNeeded(slots) > room) --slots;

    image.SetByte(span.start, static_cast<std::uint8_t>(slots - 1));
    std::size_t offset = span.start + 1 + 2 * slots;
    for (std::size_t i = 0; i < slots; ++i) {
        // Only a section too small for even the error message cuts a message here.
        const std::size_t length = std::min(StoredMessageLength(texts, i), span.DataEnd() - offset);
        image.SetWordLE(span.start + 1 + 2 * i, static_cast<std::uint16_t>(offset));
        for (std::size_t k = 0; k + 1 < length; ++k) {
            image.SetByte(offset + k, static_cast<std::uint8_t>(texts.CannedMessages[i][k]));
        }
        if (length > 0) image.SetByte(offset + length - 1, 0);
        offset += length;
    }
    StoreChecksum(image, span);
}

// The logo section goes back as decoded, unless a converted logo waits to be placed: then it
// holds width 64, height 64 and the logo buffer, cut before the checksum.
void EncodeLogo(CodeplugImage& image, const Span& span, TextSettings& texts) {
    image.Fill(span.start, span.End(), 0);
    const std::size_t room = span.size - kChecksumSize;
    if (texts.LogoPending) {
        image.SetByte(span.start, 64);
        if (room > 1) image.SetByte(span.start + 1, 64);
        const std::size_t count = std::min(texts.LogoBuffer.size(), room > 2 ? room - 2 : 0);
        for (std::size_t k = 0; k < count; ++k)
            image.SetByte(span.start + 2 + k, texts.LogoBuffer[k]);
        texts.LogoPending = false;
        // The placed logo is now the section's content: later encodings keep it.
        texts.LogoSection.assign(image.bytes().begin() + span.start,
                                 image.bytes().begin() + span.DataEnd());
    } else {
        const std::size_t count = std::min(texts.LogoSection.size(), room);
        for (std::size_t k = 0; k < count; ++k) image.SetByte(span.start + k, texts.LogoSection[k]);
    }
    StoreChecksum(image, span);
}

bool Overlap(const Span& a, const Span& b) {
    return a.start < b.End() && b.start < a.End();
}

}  // namespace

int DecodeTextSections(const CodeplugImage& image,
                       const std::array<std::uint16_t, kSectionCount>& sectionStarts,
                       TextSettings& texts) {
    Span spans[kTextSectionCount];
    for (int s = 0; s < kTextSectionCount; ++s) {
        spans[s] = {sectionStarts[s], image.WordLE(DirectorySizeOffset(s))};
        if (!FitsTextRegion(spans[s], s)) return kErrNotCodeplug;
        for (int earlier = 0; earlier < s; ++earlier) {
            if (Overlap(spans[earlier], spans[s])) return kErrNotCodeplug;
        }
    }

    // Decode into a copy so that a refused image leaves the working texts as they were.
    TextSettings decoded = texts;
    const Span& logo = spans[Index(TextSection::Logo)];
    decoded.LogoSection.assign(image.bytes().begin() + logo.start,
                               image.bytes().begin() + logo.DataEnd());
    int result =
        DecodeLengthTable(image, spans[Index(TextSection::FolderNames)], FolderTable(decoded));
    if (result == kOk) {
        result = DecodeLengthTable(image, spans[Index(TextSection::ProfilePrompts)],
                                   ProfileTable(decoded));
    }
    if (result == kOk) {
        result = DecodeLengthTable(image, spans[Index(TextSection::CodeFunctionNames)],
                                   FunctionNameTable(decoded));
    }
    if (result == kOk) {
        result = DecodeCannedMessages(image, spans[Index(TextSection::CannedMessages)], decoded);
    }
    if (result != kOk) return result;
    for (int s = 0; s < kTextSectionCount; ++s) {
        decoded.SectionSize[s] = static_cast<std::uint16_t>(spans[s].size);
    }
    texts = std::move(decoded);
    return 0;
}

void EncodeTextSections(CodeplugImage& image,
                        std::array<std::uint16_t, kSectionCount>& sectionStarts,
                        TextSettings& texts) {
    Span spans[kTextSectionCount];
    bool usable[kTextSectionCount];
    for (int s = 0; s < kTextSectionCount; ++s) {
        const std::uint16_t size =
            texts.SectionSize[s] != 0 ? texts.SectionSize[s] : kStandardSize[s];
        spans[s] = {sectionStarts[s], size};
        // Decoding refuses such sections; working values that never came from a decoded image
        // may still hold them, and then the section is left alone rather than written astray.
        usable[s] = FitsTextRegion(spans[s], s);
        for (int earlier = 0; earlier < s && usable[s]; ++earlier) {
            if (usable[earlier] && Overlap(spans[earlier], spans[s])) usable[s] = false;
        }
    }

    if (usable[Index(TextSection::Logo)]) EncodeLogo(image, spans[Index(TextSection::Logo)], texts);
    if (usable[Index(TextSection::FolderNames)]) {
        EncodeLengthTable(image, spans[Index(TextSection::FolderNames)], FolderTable(texts));
    }
    if (usable[Index(TextSection::ProfilePrompts)]) {
        EncodeLengthTable(image, spans[Index(TextSection::ProfilePrompts)], ProfileTable(texts));
    }
    if (usable[Index(TextSection::CodeFunctionNames)]) {
        EncodeLengthTable(image, spans[Index(TextSection::CodeFunctionNames)],
                          FunctionNameTable(texts));
    }
    if (usable[Index(TextSection::CannedMessages)]) {
        EncodeCannedMessages(image, spans[Index(TextSection::CannedMessages)], texts);
    }

    // The directory names where the sections were written. The canned-message start and the
    // block C pointer are never rewritten.
    for (int s = 0; s < kTextSectionCount; ++s) {
        if (!usable[s]) continue;
        if (s != Index(TextSection::CannedMessages)) {
            image.SetWordLE(DirectoryStartOffset(s), static_cast<std::uint16_t>(spans[s].start));
        }
        image.SetWordLE(DirectorySizeOffset(s), static_cast<std::uint16_t>(spans[s].size));
        sectionStarts[s] = static_cast<std::uint16_t>(spans[s].start);
    }
    image.SetWordLE(kLogoPayloadSizeOffset, kLogoPayloadSize);
}

int DecodeTextSections(Codeplug& codeplug) {
    return DecodeTextSections(codeplug.image, codeplug.sectionStarts, codeplug.settings.texts);
}

void EncodeTextSections(Codeplug& codeplug) {
    EncodeTextSections(codeplug.image, codeplug.sectionStarts, codeplug.settings.texts);
}

}  // namespace q5
