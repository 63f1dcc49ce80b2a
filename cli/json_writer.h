#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q5::cli {

// One setting as `diff` compares it: "NAME" or "NAME[i]" and its JSON value.
using SettingEntry = std::pair<std::string, std::string>;

// A flat JSON object written key by key. Texts are 8-bit pager bytes: byte n becomes code point
// n (no character-set conversion), so every byte survives and the output is valid UTF-8. When
// given entries, it also records every setting and every list entry there, in order.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out, std::vector<SettingEntry>* entries = nullptr)
        : out_(out), entries_(entries) {
        out_ += "{\n";
    }

    void Finish() { out_ += "\n}\n"; }

    template <typename V>
    void Number(std::string_view key, V value) {
        Key(key);
        const std::size_t start = out_.size();
        out_ += std::to_string(value);
        Record(key, -1, -1, start);
    }
    void Text(std::string_view key, std::string_view text) {
        Key(key);
        const std::size_t start = out_.size();
        AppendString(text);
        Record(key, -1, -1, start);
    }
    template <typename V, std::size_t N>
    void Numbers(std::string_view key, const std::array<V, N>& values) {
        Key(key);
        AppendNumbers(values, key);
    }
    template <typename V, std::size_t N, std::size_t M>
    void NumberRows(std::string_view key, const std::array<std::array<V, N>, M>& rows) {
        Key(key);
        out_ += '[';
        for (std::size_t i = 0; i < M; ++i) {
            if (i) out_ += ',';
            AppendNumbers(rows[i], key, static_cast<int>(i));
        }
        out_ += ']';
    }
    // Any range of texts: each element converted by toText.
    template <typename Range, typename ToText>
    void TextList(std::string_view key, const Range& range, ToText toText) {
        Key(key);
        out_ += '[';
        int i = 0;
        for (const auto& element : range) {
            if (i) out_ += ',';
            const std::size_t start = out_.size();
            AppendString(toText(element));
            Record(key, i++, -1, start);
        }
        out_ += ']';
    }
    template <std::size_t N, std::size_t M>
    void Texts(std::string_view key, const std::array<std::array<char, N>, M>& slots) {
        TextList(key, slots, [](const std::array<char, N>& slot) {
            std::size_t length = 0;
            while (length < N && slot[length] != 0) ++length;
            return std::string_view(slot.data(), length);
        });
    }

  private:
    void Key(std::string_view key) {
        if (!first_) out_ += ",\n";
        first_ = false;
        out_ += "  ";
        AppendString(key);
        out_ += ": ";
    }
    // The value written since start, as the entry key, key[i] or key[row][i].
    void Record(std::string_view key, int index, int row, std::size_t start) {
        if (entries_ == nullptr) return;
        std::string name(key);
        if (row >= 0) name += "[" + std::to_string(row) + "]";
        if (index >= 0) name += "[" + std::to_string(index) + "]";
        entries_->emplace_back(std::move(name), out_.substr(start));
    }
    template <typename V, std::size_t N>
    void AppendNumbers(const std::array<V, N>& values, std::string_view key = {}, int row = -1) {
        out_ += '[';
        for (std::size_t i = 0; i < N; ++i) {
            if (i) out_ += ',';
            const std::size_t start = out_.size();
            out_ += std::to_string(values[i]);
            Record(key, static_cast<int>(i), row, start);
        }
        out_ += ']';
    }
    void AppendString(std::string_view text) {
        out_ += '"';
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte == '"' || byte == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (byte < 0x20 || byte == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
                out_ += escaped;
            } else if (byte < 0x80) {
                out_ += c;
            } else {
                out_ += static_cast<char>(0xC0 | (byte >> 6));
                out_ += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
        out_ += '"';
    }

    std::string& out_;
    std::vector<SettingEntry>* entries_;
    bool first_ = true;
};

}  // namespace q5::cli
