/*
 * Holds the pager's 64 KB configuration image with offset-checked byte and word access. It also
 * holds the constants that split the image into blocks and the offsets of the identity bytes.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace q5 {

inline constexpr std::size_t kImageSize = 65536;

// Regions of the image (inclusive first, exclusive end).
inline constexpr std::size_t kBlockAStart = 0;
inline constexpr std::size_t kBlockAEnd = 2048;
inline constexpr std::size_t kCharsetAreaStart = 2048;
inline constexpr std::size_t kCharsetAreaEnd = 2560;
inline constexpr std::size_t kBlockBStart = 2560;
inline constexpr std::size_t kBlockBEnd = 6656;
inline constexpr std::size_t kTextSectionsStart = 6656;
inline constexpr std::size_t kTextSectionsEnd = 32000;
inline constexpr std::size_t kBlockCStart = 32000;
inline constexpr std::size_t kBlockCEnd = 33280;
inline constexpr std::size_t kPromptBlockStart = 33280;
inline constexpr std::size_t kPromptBlockEnd = 65536;

// What the link moves: block A, then block B through block C.
inline constexpr std::size_t kHeadBlockSize = kBlockAEnd - kBlockAStart;  // 2048
// Block B, the text sections and block C lie end to end, so they travel as one 30720-byte run;
// with block A the write buffer is 32768.
inline constexpr std::size_t kBodyBlockSize = kBlockCEnd - kBlockBStart;  // 30720
inline constexpr std::size_t kWriteBufferSize = kHeadBlockSize + kBodyBlockSize;

// Identity bytes.
inline constexpr std::size_t kFormatByteOffset = 0;
inline constexpr std::size_t kModelCodeOffset = 1;
inline constexpr std::size_t kBandByteOffset = 2;
inline constexpr std::size_t kProductionByteOffset = 576;

// The pager's 64 KB configuration memory. Accessors never touch memory outside the image:
// reads past the end give 0 and writes past the end are dropped.
class CodeplugImage {
  public:
    using Bytes = std::array<std::uint8_t, kImageSize>;

    std::uint8_t Byte(std::size_t offset) const { return offset < kImageSize ? bytes_[offset] : 0; }
    void SetByte(std::size_t offset, std::uint8_t value) {
        if (offset < kImageSize) bytes_[offset] = value;
    }

    // Little endian: bytes 0x34, 0x12 read 0x1234; at offset 65535 the high byte reads 0.
    std::uint16_t WordLE(std::size_t offset) const {
        return static_cast<std::uint16_t>(Byte(offset) | (Byte(offset + 1) << 8));
    }
    void SetWordLE(std::size_t offset, std::uint16_t value) {
        SetByte(offset, static_cast<std::uint8_t>(value & 0xFF));
        SetByte(offset + 1, static_cast<std::uint8_t>(value >> 8));
    }
    // Big endian: the same bytes 0x34, 0x12 read 0x3412.
    std::uint16_t WordBE(std::size_t offset) const {
        return static_cast<std::uint16_t>((Byte(offset) << 8) | Byte(offset + 1));
    }
    void SetWordBE(std::size_t offset, std::uint16_t value) {
        SetByte(offset, static_cast<std::uint8_t>(value >> 8));
        SetByte(offset + 1, static_cast<std::uint8_t>(value & 0xFF));
    }

    void Fill(std::size_t first, std::size_t end, std::uint8_t value);

    // These read bytes_ directly; the identity offsets are constants inside the image.
    std::uint8_t ModelCode() const { return bytes_[kModelCodeOffset]; }
    std::uint8_t BandByte() const { return bytes_[kBandByteOffset]; }
    std::uint8_t ProductionByte() const { return bytes_[kProductionByteOffset]; }

    Bytes& bytes() { return bytes_; }
    const Bytes& bytes() const { return bytes_; }

    // Compares all 65536 bytes.
    friend bool operator==(const CodeplugImage&, const CodeplugImage&) = default;

  private:
    // Zero initialised, so a new image reads as all zero.
    Bytes bytes_{};
};

}  // namespace q5
