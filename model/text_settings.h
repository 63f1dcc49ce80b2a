#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace q5 {

inline constexpr int kFolderCount = 32;
inline constexpr int kProfilePromptCount = 32;
inline constexpr int kCodeFunctionNameCount = 512;  // 128 codes x functions A..D

// Bytes of one text in the image: folder names and profile prompts end early at a zero byte,
// code function names always take their full length.
inline constexpr int kPromptTextLength = 22;
inline constexpr int kFunctionNameLength = 33;

// Slot 0 holds the error message, slots 1..32 the canned messages. A slot holds at most 139
// bytes of text and its terminating zero.
inline constexpr int kCannedSlotCount = 33;
inline constexpr int kCannedSlotLength = 140;

inline constexpr std::size_t kLogoBufferSize = 1280;

// The five text sections, in directory order.
enum class TextSection : int {
    Logo = 0,
    FolderNames,
    ProfilePrompts,
    CodeFunctionNames,
    CannedMessages
};
inline constexpr int kTextSectionCount = 5;

// Working values of the text sections. Texts are 8-bit pager text (the pager's character set,
// convert with PagerTextToPage/PageTextToPager), zero-terminated; every slot has room for the
// longest text its encoder writes plus the terminator. Positions are image offsets kept from
// decoding: encoding writes each text back where it was found.
struct TextSettings {
    // Position in the "Prompt Character Set" list (0 "US", 1 "German", ...). Not stored in the
    // image; it chooses the conversion of page texts and the language template of a saved file.
    std::uint16_t cpbDis_Character_set = 0;

    std::array<std::array<char, kPromptTextLength + 1>, kFolderCount> FolderNames{};
    std::array<std::uint16_t, kFolderCount> FolderNameLength{};
    std::array<std::uint16_t, kFolderCount> FolderNamePosition{};

    std::array<std::array<char, kPromptTextLength + 1>, kProfilePromptCount> ProfilePrompt{};
    std::array<std::uint16_t, kProfilePromptCount> ProfilePromptLength{};
    std::array<std::uint16_t, kProfilePromptCount> ProfilePromptPosition{};

    // Function slot i = 4 x code + function (A..D).
    std::array<std::array<char, kFunctionNameLength + 1>, kCodeFunctionNameCount>
        CodeFunctionNames{};
    std::array<std::uint16_t, kCodeFunctionNameCount> CodeFunctionNameLength{};
    std::array<std::uint16_t, kCodeFunctionNameCount> CodeFunctionNamePosition{};

    // Lengths count the terminating zero (text length + 1); 0 marks an unused slot.
    std::array<std::array<char, kCannedSlotLength>, kCannedSlotCount> CannedMessages{};
    std::array<std::uint16_t, kCannedSlotCount> CannedMessageLength{};
    std::uint16_t CannedMessageCount = 0;  // canned messages in slots 1..n
    std::uint16_t CannedSlotCount = 0;     // n + 1: slots in use including the error message

    // The logo section as decoded, without its checksum; written back unchanged unless a
    // converted logo is pending.
    std::vector<std::uint8_t> LogoSection;
    bool LogoPending = false;
    std::array<std::uint8_t, kLogoBufferSize> LogoBuffer{};

    // Section sizes read from the directory when the image was decoded (starts live in
    // Codeplug::sectionStarts).
    std::array<std::uint16_t, kTextSectionCount> SectionSize{};

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// The text of a zero-terminated slot, up to its first zero (or the whole slot without one).
template <std::size_t N>
std::string_view SlotText(const std::array<char, N>& slot) {
    std::size_t length = 0;
    while (length < N && slot[length] != '\0') ++length;
    return std::string_view(slot.data(), length);
}

}  // namespace q5
