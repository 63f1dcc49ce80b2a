// Reading user guide files: what is accepted, where the bytes land, and what is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/guide_file.h"

namespace q5 {
namespace {

// Builds one S2 line. The count defaults to the data bytes plus three, and an explicit count lets
// a record claim a length its data does not have.
std::string Record(unsigned address, const std::string& dataHex, int count = -1) {
    char head[16];
    const int n = count >= 0 ? count : static_cast<int>(dataHex.size() / 2 + 3);
    std::snprintf(head, sizeof head, "S2%02X%04X", n & 0xFF, address & 0xFFFF);
    return std::string(head) + dataHex + "00";  // the checksum is not checked
}

// Repeats one byte's two hex digits, so Hex(3, 0x1A) is "1A1A1A".
std::string Hex(int bytes, int value) {
    std::string out;
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", value & 0xFF);
    for (int i = 0; i < bytes; ++i) out += pair;
    return out;
}

// A guide of `total` bytes in records of 32 from `base`, language word `language`; record k's
// bytes hold k & 0xFF.
std::string GuideText(int total, int language, unsigned base = 0) {
    // An S0 header at the start and an S8 line at the end frame the data records.
    std::string text = "S0030000FC\r\n";
    for (int at = 0; at < total; at += 32) {
        const int n = std::min(32, total - at);
        std::string data = Hex(n, (at / 32) & 0xFF);
        // Characters 4 to 7 are data bytes 2 and 3, the language word, read low byte first, so
        // "0100" reads as 1.
        if (at == 0) data.replace(4, 4, language == 1 ? "0100" : "0000");
        text += Record(base + static_cast<unsigned>(at), data) + "\r\n";
    }
    return text + "S804000000FB\r\n";
}

TEST(GuideFile, SixtyFourKBytesWithLanguageOneIsAGermanGuide) {
    const std::string text = GuideText(65536, 1);
    GuideBytes guide;
    EXPECT_EQ(ParseGuideFile(text, 1, guide), GuideFileResult::Ok);
    EXPECT_EQ(guide[2], 1);
    // Record 1 is filled with 1, and byte 32 is its first byte.
    EXPECT_EQ(guide[32], 1);  // record 1
    // The last record is number 2047, whose low byte is 0xFF.
    EXPECT_EQ(guide[65535], 2047 & 0xFF);
    EXPECT_EQ(ParseGuideFile(text, 0, guide), GuideFileResult::LanguageMismatch);
    EXPECT_EQ(ParseGuideFile(GuideText(65536, 0), 0, guide), GuideFileResult::Ok);
}

// Bytes are placed relative to the lowest address in the file, whatever order the records come in.
// Record k, at 0x10 + 32k, fills guide bytes 32k to 32k + 31.
TEST(GuideFile, BytesGoToTheirAddressAboveTheLowest) {
    // Records from 0x0010 up, written last first; the top one reaches past 0xFFFF.
    std::string text;
    for (int k = 2047; k >= 0; --k)
        text += Record(0x0010u + 32u * static_cast<unsigned>(k), Hex(32, k == 1 ? 0x99 : k)) + "\n";
    GuideBytes guide;
    ASSERT_EQ(ParseGuideFile(text, 0, guide), GuideFileResult::Ok);
    // Record 0 holds zeros, so the language word reads 0 and matches the expected language.
    EXPECT_EQ(guide[31], 0);
    EXPECT_EQ(guide[32], 0x99);
    EXPECT_EQ(guide[63], 0x99);
    EXPECT_EQ(guide[64], 2);
    EXPECT_EQ(guide[65535], 2047 & 0xFF);
}

struct BadGuide {
    const char* name;
    std::string text;
};

class GuideFileRefuses : public ::testing::TestWithParam<BadGuide> {};

// The buffer is filled first, so a refusal can be seen clearing it to zeros.
TEST_P(GuideFileRefuses, AsInvalidAndLeavesNoStaleBytes) {
    GuideBytes guide;
    guide.fill(0xAB);
    EXPECT_EQ(ParseGuideFile(GetParam().text, 1, guide), GuideFileResult::Invalid);
    for (std::uint8_t b : guide) ASSERT_EQ(b, 0);
}

std::string WithLine(std::string text, const std::string& line) {
    return text + line + "\n";
}

// Each text either adds up to other than 65536 bytes or has a malformed record. The cases cover
// one byte short, one byte over, a five-byte record giving 65537, a count of 7 with only two data
// bytes, counts under three, and a control character among the hex digits.
INSTANTIATE_TEST_SUITE_P(
    Files, GuideFileRefuses,
    ::testing::Values(
        BadGuide{"oneByteShort", GuideText(65535, 1)},
        BadGuide{"oneByteMore", WithLine(GuideText(65536, 1), Record(0xFFF0, "00"))},
        BadGuide{"noS2Line", "S1130000000000000000000000000000000000EC\n"}, BadGuide{"empty", ""},
        BadGuide{"recordTooLong", WithLine(GuideText(65536 - 4, 1), Record(0xFFFC, "0000000000"))},
        BadGuide{"recordTooShort", WithLine(GuideText(65536 - 4, 1), Record(0xFFFC, "0000", 7))},
        BadGuide{"countBelowThree", WithLine(GuideText(65536, 1), "S2020000")},
        BadGuide{"countZero", WithLine(GuideText(65536, 1), "S20000")},
        BadGuide{"beyondTheBuffer",
                 // 65536 bytes in all, but the last record starts 65535 above the base.
                 WithLine(GuideText(65536 - 2, 1), Record(0xFFFF, "0000"))},
        BadGuide{"controlCharacterInARecord", WithLine(GuideText(65536 - 4, 1), Record(0xFFFC,
                                                                                       "00\x01"
                                                                                       "00000"))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuideFile, LongRecordsAreReadWhole) {
    // 252 data bytes per record: 514 characters a line.
    std::string text;
    // 65536 = 260 x 252 + 16, so the last record holds 16 bytes.
    for (unsigned at = 0; at < 65536; at += 252) {
        const int n = static_cast<int>(std::min(252u, 65536 - at));
        text += Record(at, Hex(n, 0x11)) + "\n";
    }
    GuideBytes guide;
    // With every byte 0x11, the language word reads 0x1111.
    EXPECT_EQ(ParseGuideFile(text, 0x1111, guide), GuideFileResult::Ok);
    EXPECT_EQ(guide[65535], 0x11);
}

}  // namespace
}  // namespace q5
