// Packing an 8-bit BMP into the logo bytes, from crafted files: what is packed where, and what
// a damaged or replaced file is refused for.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "model/logo_bmp.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A bottom-up 8-bit BMP with a two-colour palette; index(x, y) gives each pixel, y = 0 on top.
std::vector<std::uint8_t> Bmp(int width, int height,
                              const std::function<std::uint8_t(int, int)>& index) {
    const int stride = (width + 3) & ~3;
    const std::size_t offset = 14 + 40 + 8;
    std::vector<std::uint8_t> b(offset + static_cast<std::size_t>(stride * height), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, offset);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(width));
    Put32(b, 22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = 8;
    Put32(b, 54, 0xFF000000);  // index 0 black
    Put32(b, 58, 0xFFFFFFFF);  // index 1 white
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b[offset + static_cast<std::size_t>(stride * (height - 1 - y) + x)] = index(x, y);
    return b;
}

std::vector<std::uint8_t> WhiteLogo() {
    return Bmp(64, 64, [](int, int) { return 1; });
}

int Pack(const std::vector<std::uint8_t>& file, LogoBufferBytes& buffer) {
    return PackLogoBmp(file.data(), file.size(), buffer);
}

TEST(PackLogo, DarkTopLeftPixelSetsBitZeroOfTheFirstByte) {
    const auto file = Bmp(64, 64, [](int x, int y) { return x == 0 && y == 0 ? 0 : 1; });
    LogoBufferBytes buffer;
    buffer.fill(0xEE);
    ASSERT_EQ(Pack(file, buffer), kOk);
    EXPECT_EQ(buffer[0], 0x01);
    for (std::size_t i = 1; i < 512; ++i) ASSERT_EQ(buffer[i], 0) << i;
    // Behind the 512 packed bytes: a zero, and no stale bytes.
    for (std::size_t i = 512; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0) << i;
}

TEST(PackLogo, BandsRunTopDownAndColumnsLeftToRight) {
    // Dark pixels: column 3 of row 9 (band 1, bit 1) and column 63 of row 63 (band 7, bit 7).
    const auto file = Bmp(64, 64, [](int x, int y) {
        return (x == 3 && y == 9) || (x == 63 && y == 63) ? 2 : 5;  // even is dark
    });
    LogoBufferBytes buffer{};
    ASSERT_EQ(Pack(file, buffer), kOk);
    EXPECT_EQ(buffer[64 + 3], 0x02);
    EXPECT_EQ(buffer[7 * 64 + 63], 0x80);
    int setBytes = 0;
    for (std::size_t i = 0; i < 512; ++i) setBytes += buffer[i] != 0;
    EXPECT_EQ(setBytes, 2);
}

TEST(PackLogo, PaddedRowsAndAPartialBandAreRead) {
    // Width 5 pads each row to 8 bytes; height 10 leaves a band of two rows.
    const auto file = Bmp(5, 10, [](int x, int y) { return x == 4 && y == 9 ? 0 : 1; });
    LogoBufferBytes buffer{};
    ASSERT_EQ(Pack(file, buffer), kOk);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(buffer[x], 0) << x;
    EXPECT_EQ(buffer[5 + 4], 0x02);  // band 1, row 9 is its bit 1; the missing rows are light
    EXPECT_EQ(buffer[10], 0);
}

struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
};

class PackLogoRefuses : public ::testing::TestWithParam<Damage> {};

TEST_P(PackLogoRefuses, WithMinus82AndLeavesTheBufferAlone) {
    auto file = WhiteLogo();
    GetParam().apply(file);
    LogoBufferBytes buffer;
    buffer.fill(0x5A);
    EXPECT_EQ(Pack(file, buffer), kErrPictureDepth);
    for (std::uint8_t b : buffer) ASSERT_EQ(b, 0x5A);
}

INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, PackLogoRefuses,
    ::testing::Values(
        Damage{"not8Bits", [](auto& f) { f[28] = 1; }},
        Damage{"notBmp", [](auto& f) { f[0] = 'X'; }},
        Damage{"negativeHeight", [](auto& f) { Put32(f, 22, static_cast<std::uint32_t>(-64)); }},
        Damage{"zeroHeight", [](auto& f) { Put32(f, 22, 0); }},
        Damage{"zeroWidth", [](auto& f) { Put32(f, 18, 0); }},
        Damage{"negativeWidth", [](auto& f) { Put32(f, 18, 0x80000000u); }},
        Damage{"tooWideForTheBuffer", [](auto& f) { Put32(f, 18, 1280); }},
        Damage{"tooTallForTheBuffer", [](auto& f) { Put32(f, 22, 161); }},
        Damage{"hugeDimensions",
               [](auto& f) {
                   Put32(f, 18, 0x7FFFFFFF);
                   Put32(f, 22, 0x7FFFFFFF);
               }},
        Damage{"rowsBeyondTheFile", [](auto& f) { f.resize(f.size() - 1); }},
        Damage{"pixelOffsetBeyondTheFile", [](auto& f) { Put32(f, 10, 0xFFFFFFF0u); }},
        Damage{"pixelOffsetPushesRowsOut", [](auto& f) { Put32(f, 10, 14 + 40 + 9); }},
        Damage{"pixelOffsetInsideTheHeader", [](auto& f) { Put32(f, 10, 20); }},
        Damage{"coreHeader", [](auto& f) { Put32(f, 14, 12); }},
        Damage{"onlyAHeaderPart", [](auto& f) { f.resize(30); }},
        Damage{"empty", [](auto& f) { f.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackLogo, AcceptsTheSmallestAndLargestPicturesThatFit) {
    LogoBufferBytes buffer{};
    EXPECT_EQ(Pack(Bmp(1, 1, [](int, int) { return 0; }), buffer), kOk);
    EXPECT_EQ(buffer[0], 0x01);
    // 1279 columns of one band, and the zero behind them, fill the buffer exactly.
    EXPECT_EQ(Pack(Bmp(1279, 8, [](int, int) { return 0; }), buffer), kOk);
    EXPECT_EQ(buffer[1278], 0xFF);
    EXPECT_EQ(buffer[1279], 0);
}

}  // namespace
}  // namespace q5
