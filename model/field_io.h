#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/codeplug_image.h"
#include "model/field_offset_table.h"

// The two directions of a codec. A codec is written once as a template over FieldDecoder and
// FieldEncoder, so each field's decode and encode are the same line and cannot drift apart.
// Decoding reads the image into a working value; encoding writes the working value back and
// keeps the bits of a byte that the call does not name. Fields are named by their offset table
// index plus a byte delta; the live table supplies the offset.
namespace q5 {

// Working text slot: the bytes a codec writes, plus room for the terminating zero in memory.
template <std::size_t N>
using TextSlot = std::array<char, N>;

// Replaces a slot's text: at most N - 1 bytes, the rest of the slot zero.
template <std::size_t N>
void SetSlotText(TextSlot<N>& slot, std::string_view text) {
    slot.fill(0);
    std::copy_n(text.begin(), std::min(text.size(), N - 1), slot.begin());
}

namespace field_io_detail {
inline std::uint8_t Mask(int width) {
    return static_cast<std::uint8_t>((1u << width) - 1u);
}
}  // namespace field_io_detail

class FieldDecoder {
  public:
    static constexpr bool kDecoding = true;

    FieldDecoder(const CodeplugImage& image, const FieldOffsetTable& table)
        : image_(image), table_(table) {}

    std::size_t At(int field, std::size_t delta = 0) const { return table_[field] + delta; }
    std::uint8_t Peek(int field, std::size_t delta = 0) const {
        return image_.Byte(At(field, delta));
    }

    template <typename V>
    void Byte(int field, std::size_t delta, V& value) const {
        value = static_cast<V>(Peek(field, delta));
    }
    // value = (byte >> shift) AND mask(width)
    template <typename V>
    void Bits(int field, std::size_t delta, int shift, int width, V& value) const {
        value = static_cast<V>((Peek(field, delta) >> shift) & field_io_detail::Mask(width));
    }
    template <typename V>
    void Bit(int field, std::size_t delta, int bit, V& value) const {
        Bits(field, delta, bit, 1, value);
    }
    // Shown only: decoded as stored, encoded as the constant.
    template <typename V>
    void Constant(int field, std::size_t delta, std::uint8_t, V& value) const {
        Byte(field, delta, value);
    }
    template <typename V>
    void WordLE(int field, std::size_t delta, V& value) const {
        value = static_cast<V>(image_.WordLE(At(field, delta)));
    }
    template <typename V>
    void ConstantWordLE(int field, std::size_t delta, std::uint16_t, V& value) const {
        WordLE(field, delta, value);
    }
    void DWordLE(int field, std::size_t delta, std::uint32_t& value) const {
        value = 0;
        for (int i = 3; i >= 0; --i) value = (value << 8) | Peek(field, delta + i);
    }
    void Triple(int field, std::size_t delta, std::uint32_t& value) const {
        value = (std::uint32_t{Peek(field, delta)} << 16) | (Peek(field, delta + 1) << 8) |
                Peek(field, delta + 2);
    }
    // n consecutive bytes copied both ways.
    template <std::size_t N>
    void Bytes(int field, std::size_t delta, std::array<std::uint8_t, N>& value) const {
        for (std::size_t i = 0; i < N; ++i) value[i] = Peek(field, delta + i);
    }
    // All N - 1 bytes of the slot, kept as stored (a zero ends the text in memory but the bytes
    // after it survive for the encoder).
    template <std::size_t N>
    void Text(int field, std::size_t delta, TextSlot<N>& value) const {
        for (std::size_t i = 0; i + 1 < N; ++i)
            value[i] = static_cast<char>(Peek(field, delta + i));
        value[N - 1] = 0;
    }
    // Up to readLimit bytes, ending at the first zero; the rest of the slot is zero.
    template <std::size_t N>
    void TextToZero(int field, std::size_t delta, std::size_t readLimit, TextSlot<N>& value) const {
        value.fill(0);
        const std::size_t limit = std::min(readLimit, N - 1);
        for (std::size_t i = 0; i < limit; ++i) {
            const std::uint8_t b = Peek(field, delta + i);
            if (b == 0) break;
            value[i] = static_cast<char>(b);
        }
    }
    // Position of the byte in a code list; defaultPosition when it is not listed.
    template <typename V>
    void Coded(int field, std::size_t delta, std::span<const std::uint8_t> list,
               int defaultPosition, int, V& value) const {
        const std::uint8_t b = Peek(field, delta);
        const auto it = std::find(list.begin(), list.end(), b);
        value = static_cast<V>(it == list.end() ? defaultPosition : it - list.begin());
    }
    // Encode-only steps do nothing when decoding.
    void Fill(int, std::size_t, std::size_t, std::uint8_t) const {}
    void ClearBits(int, std::size_t, std::uint8_t) const {}

  private:
    const CodeplugImage& image_;
    const FieldOffsetTable& table_;
};

class FieldEncoder {
  public:
    static constexpr bool kDecoding = false;

    FieldEncoder(CodeplugImage& image, const FieldOffsetTable& table)
        : image_(image), table_(table) {}

    std::size_t At(int field, std::size_t delta = 0) const { return table_[field] + delta; }
    std::uint8_t Peek(int field, std::size_t delta = 0) const {
        return image_.Byte(At(field, delta));
    }
    void Poke(int field, std::size_t delta, std::uint8_t b) { image_.SetByte(At(field, delta), b); }

    template <typename V>
    void Byte(int field, std::size_t delta, const V& value) {
        Poke(field, delta, static_cast<std::uint8_t>(value));
    }
    template <typename V>
    void Bits(int field, std::size_t delta, int shift, int width, const V& value) {
        const std::uint8_t mask = static_cast<std::uint8_t>(field_io_detail::Mask(width) << shift);
        const auto bits = static_cast<std::uint8_t>((static_cast<unsigned>(value) << shift) & mask);
        Poke(field, delta, static_cast<std::uint8_t>((Peek(field, delta) & ~mask) | bits));
    }
    template <typename V>
    void Bit(int field, std::size_t delta, int bit, const V& value) {
        Bits(field, delta, bit, 1, value);
    }
    template <typename V>
    void Constant(int field, std::size_t delta, std::uint8_t constant, const V&) {
        Poke(field, delta, constant);
    }
    template <typename V>
    void WordLE(int field, std::size_t delta, const V& value) {
        image_.SetWordLE(At(field, delta), static_cast<std::uint16_t>(value));
    }
    template <typename V>
    void ConstantWordLE(int field, std::size_t delta, std::uint16_t constant, const V&) {
        image_.SetWordLE(At(field, delta), constant);
    }
    void DWordLE(int field, std::size_t delta, const std::uint32_t& value) {
        for (int i = 0; i < 4; ++i)
            Poke(field, delta + i, static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Triple(int field, std::size_t delta, const std::uint32_t& value) {
        Poke(field, delta, static_cast<std::uint8_t>(value >> 16));
        Poke(field, delta + 1, static_cast<std::uint8_t>(value >> 8));
        Poke(field, delta + 2, static_cast<std::uint8_t>(value));
    }
    template <std::size_t N>
    void Bytes(int field, std::size_t delta, const std::array<std::uint8_t, N>& value) {
        for (std::size_t i = 0; i < N; ++i) Poke(field, delta + i, value[i]);
    }
    // Writes the slot's N - 1 bytes; the slot is sized so that this never reads past it.
    template <std::size_t N>
    void Text(int field, std::size_t delta, const TextSlot<N>& value) {
        for (std::size_t i = 0; i + 1 < N; ++i)
            Poke(field, delta + i, static_cast<std::uint8_t>(value[i]));
    }
    template <std::size_t N>
    void TextToZero(int field, std::size_t delta, std::size_t, const TextSlot<N>& value) {
        Text(field, delta, value);
    }
    template <typename V>
    void Coded(int field, std::size_t delta, std::span<const std::uint8_t> list, int,
               int encodeDefault, const V& value) {
        const auto position = static_cast<std::size_t>(value);
        Poke(field, delta,
             position < list.size() ? list[position]
                                    : list[static_cast<std::size_t>(encodeDefault)]);
    }
    void Fill(int field, std::size_t delta, std::size_t count, std::uint8_t value) {
        for (std::size_t i = 0; i < count; ++i) Poke(field, delta + i, value);
    }
    void ClearBits(int field, std::size_t delta, std::uint8_t mask) {
        Poke(field, delta, static_cast<std::uint8_t>(Peek(field, delta) & ~mask));
    }

  private:
    CodeplugImage& image_;
    const FieldOffsetTable& table_;
};

}  // namespace q5
