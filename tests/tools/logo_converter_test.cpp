// The logo conversion on real pictures, PackLogo on files, and what a write's encoding does with
// a pending logo.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "model/encode_all.h"
#include "model/factory_default.h"
#include "model/status_codes.h"
#include "tests/cli/cli_run.h"
#include "tools/logo/logo_converter.h"

namespace q5 {
namespace {

// Records each message code and answers OK, so the code under test goes on as if the user had
// confirmed.
class RecordingSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int code, MessageStyle) override {
        codes.push_back(code);
        return kButtonOk;
    }
    std::vector<int> codes;
};

// A 200 x 100 colour picture: a dark red block in its top-left quarter on light yellow.
QString ColourPicture(const QTemporaryDir& dir, const char* name = "picture.png") {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(QColor(250, 240, 120));
    // The temporary painter ends its painting at the end of the statement, before the image is
    // saved.
    QPainter(&image).fillRect(0, 0, 100, 50, QColor(120, 0, 0));
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path));
    return path;
}

// Reads four bytes low byte first. The top byte is widened to 32 bits before the shift by 24, so a
// byte of 0x80 or more cannot overflow an int.
std::uint32_t U32(const QByteArray& b, int at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

// The 54 bytes are the 14-byte file header and the 40-byte info header, with the width at offset
// 18, the height at 22 and the bits per pixel at 28.
void ExpectLogoBmp(const QByteArray& bmp) {
    ASSERT_GE(bmp.size(), 54);
    EXPECT_EQ(U32(bmp, 18), 64u);
    EXPECT_EQ(U32(bmp, 22), 64u);
    EXPECT_EQ(static_cast<std::uint8_t>(bmp[28]), 8);
    const QImage read = QImage::fromData(bmp, "BMP");
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(64, 64));
    EXPECT_TRUE(read.allGray());
    // Two colours only: black and white.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb c = read.pixel(x, y);
            ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x << "," << y;
        }
}

TEST(ConvertPicture, AColourPictureBecomesA64By64TwoColour8BitBmp) {
    QTemporaryDir dir;
    ConvertedLogo logo;
    ASSERT_TRUE(ConvertPicture(ColourPicture(dir), logo));
    ExpectLogoBmp(logo.bmp);
    // Palette index 0 is black and index 1 is white.
    EXPECT_EQ(logo.picture.pixelIndex(0, 0), 0);    // dark red became black
    EXPECT_EQ(logo.picture.pixelIndex(63, 63), 1);  // light yellow became white

    // The picture's dark top-left quarter is the logo's top-left 32 x 32.
    LogoBufferBytes buffer{};
    RecordingSink messages;
    // PackLogo returns 1 on success and reports nothing.
    ASSERT_EQ(PackLogo(logo.bmp, buffer, messages), 1);
    EXPECT_TRUE(messages.codes.empty());
    EXPECT_EQ(buffer[0], 0xFF);   // band 0, column 0: all dark
    EXPECT_EQ(buffer[40], 0x00);  // band 0, column 40: all light
    // Each band is 64 bytes, one per column, covering eight rows. Band 5 covers rows 40 to 47,
    // below the 32 dark rows, so column 0 there is light.
    EXPECT_EQ(buffer[5 * 64], 0x00);
}

TEST(ConvertPicture, WhatIsNoPictureIsNotConverted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    ConvertedLogo logo;
    QString error;
    EXPECT_FALSE(ConvertPicture(path, logo, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(logo.bmp.isEmpty());
}

TEST(PackLogoFile, MissingFileIs79DamagedFileIs82) {
    QTemporaryDir dir;
    LogoBufferBytes buffer{};
    RecordingSink messages;
    // A missing file gives 0 and a single kErrPictureOpen message.
    EXPECT_EQ(PackLogo(dir.filePath(QStringLiteral("none.bmp")), buffer, messages), 0);
    EXPECT_EQ(messages.codes, std::vector<int>{kErrPictureOpen});

    // A "tmp.bmp" whose height was changed so its rows would run before the file's start.
    ConvertedLogo logo;
    ASSERT_TRUE(ConvertPicture(ColourPicture(dir), logo));
    QByteArray damaged = logo.bmp;
    // Byte 23 is the second byte of the little-endian height at offset 22, so 0x10 there adds
    // 0x1000 to it.
    damaged[23] = 0x10;  // height 64 + 4096
    const QString path = dir.filePath(QStringLiteral("tmp.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    messages.codes.clear();
    EXPECT_EQ(PackLogo(path, buffer, messages), 0);
    // The damaged header is reported as a depth error, not as an open error.
    EXPECT_EQ(messages.codes, std::vector<int>{kErrPictureDepth});
}

TEST(LogoPreview, IsKeptInAWritableFolderNotBesideTheProgram) {
    const QString path = LogoPreviewPath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/tmp.bmp")));
    QTemporaryDir dir;
    ConvertedLogo logo;
    ASSERT_TRUE(ConvertPicture(ColourPicture(dir), logo));
    // The preview saved to that path reads back byte for byte.
    ASSERT_TRUE(SaveLogoBmp(logo, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), logo.bmp);
}

// --- The pending logo and the image encoding --------------------------------------------

constexpr std::size_t kLogoBlock = 6656;

// Writes a factory image to disk and loads it back, so the codeplug is decoded as it would be from
// a user's file. Both steps return 1 on success.
Codeplug DecodedFactoryCodeplug(const QTemporaryDir& dir) {
    const std::string path = dir.filePath(QStringLiteral("factory.cp")).toStdString();
    EXPECT_EQ(WriteCodeplugImageFile(MakeFactoryDefaultImage(PagerIdentity{}), path), 1);
    Codeplug codeplug;
    OpenCodeplugIdentity identity;
    SilentMessageSink messages;
    EXPECT_EQ(LoadCodeplugFile(codeplug, identity, path, messages), 1);
    return codeplug;
}

class PendingLogoTest : public ::testing::Test {
  protected:
    // ProgramLogo() is shared by the whole process, so it is reset before and after each test to
    // keep a pending logo from reaching the next one.
    void SetUp() override { ProgramLogo() = PendingLogo{}; }
    void TearDown() override { ProgramLogo() = PendingLogo{}; }
    QTemporaryDir dir_;
};

TEST_F(PendingLogoTest, AWriteAfterAConversionHolds64By64AndTheLogoBytes) {
    Codeplug codeplug = DecodedFactoryCodeplug(dir_);
    ConvertedLogo logo;
    ASSERT_TRUE(ConvertPicture(ColourPicture(dir_), logo));
    RecordingSink messages;
    // The logo becomes pending only if PackLogo succeeded in packing straight into the program's
    // logo buffer.
    ProgramLogo().LogoPending = PackLogo(logo.bmp, ProgramLogo().LogoBuffer, messages) == 1;
    ASSERT_TRUE(ProgramLogo().LogoPending);

    // The order is hand over, encode, then drop. The encoding places the logo, and the drop clears
    // the pending flag both in the program and in the codeplug's texts.
    HandPendingLogoTo(codeplug);
    EncodeAllForPager(codeplug, PagerHandshake{});
    DropPendingLogo(codeplug);
    const CodeplugImage& image = codeplug.image;
    // The logo block holds width 64, height 64, the 512 packed bytes, then zeros up to 1276 bytes
    // of picture.
    EXPECT_EQ(image.Byte(kLogoBlock), 64);
    EXPECT_EQ(image.Byte(kLogoBlock + 1), 64);
    for (std::size_t i = 0; i < 512; ++i)
        ASSERT_EQ(image.Byte(kLogoBlock + 2 + i), ProgramLogo().LogoBuffer[i]) << i;
    // The top-left corner is dark, so the first packed byte has all bits set.
    EXPECT_EQ(image.Byte(kLogoBlock + 2), 0xFF);
    for (std::size_t i = 512; i < 1276; ++i) ASSERT_EQ(image.Byte(kLogoBlock + 2 + i), 0) << i;
    EXPECT_FALSE(ProgramLogo().LogoPending);
    EXPECT_FALSE(codeplug.settings.texts.LogoPending);

    // The next write keeps the placed logo.
    const CodeplugImage placed = codeplug.image;
    HandPendingLogoTo(codeplug);
    EncodeAllForPager(codeplug, PagerHandshake{});
    EXPECT_TRUE(std::equal(image.bytes().begin() + kLogoBlock,
                           image.bytes().begin() + kLogoBlock + 1280,
                           placed.bytes().begin() + kLogoBlock));
}

TEST_F(PendingLogoTest, WithoutAConversionTheLogoBlockStaysAsRead) {
    Codeplug codeplug = DecodedFactoryCodeplug(dir_);
    // With nothing pending, the factory logo block passes through a pager encode unchanged.
    const CodeplugImage before = codeplug.image;
    HandPendingLogoTo(codeplug);
    EncodeAllForPager(codeplug, PagerHandshake{});
    EXPECT_TRUE(std::equal(before.bytes().begin() + kLogoBlock,
                           before.bytes().begin() + kLogoBlock + 1280,
                           codeplug.image.bytes().begin() + kLogoBlock));
}

TEST_F(PendingLogoTest, SaveAsDropsThePendingLogoSoTheFileKeepsItsOldLogo) {
    Codeplug codeplug = DecodedFactoryCodeplug(dir_);
    const CodeplugImage before = codeplug.image;
    ProgramLogo().LogoPending = true;
    // A pending logo of 0xA5 bytes would differ from the factory block if it were placed.
    ProgramLogo().LogoBuffer.fill(0xA5);
    HandPendingLogoTo(codeplug);  // even a document that already holds it drops it
    DropPendingLogo(codeplug);
    // Dropping the pending logo before the file encode is what keeps the old block.
    EncodeAllForFile(codeplug);
    EXPECT_FALSE(ProgramLogo().LogoPending);
    EXPECT_TRUE(std::equal(before.bytes().begin() + kLogoBlock,
                           before.bytes().begin() + kLogoBlock + 1280,
                           codeplug.image.bytes().begin() + kLogoBlock));
}

// --- q5qel-cli logo ----------------------------------------------------------------------

TEST(CliLogo, WritesTheConverted8BitPicture) {
    QTemporaryDir dir;
    // A JPEG input must also come out as the same two-colour 64 x 64 BMP.
    const QString picture = ColourPicture(dir, "photo.jpg");
    const QString out = dir.filePath(QStringLiteral("out.bmp"));
    const auto run =
        test::RunCli("logo '" + picture.toStdString() + "' -o '" + out.toStdString() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectLogoBmp(file.readAll());
}

TEST(CliLogo, RefusalsAndUsage) {
    QTemporaryDir dir;
    const std::string out = dir.filePath(QStringLiteral("out.bmp")).toStdString();
    auto run = test::RunCli("logo '" + dir.filePath(QStringLiteral("none.png")).toStdString() +
                            "' -o '" + out + "'");
    EXPECT_EQ(run.exitCode, 1);
    // A missing picture is refused with code -79, and no output file is made.
    EXPECT_EQ(run.out.rfind("error -79:", 0), 0u) << run.out;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));

    EXPECT_EQ(test::RunCli("logo picture.png").exitCode, 2);  // no -o
    run = test::RunCli("logo --help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("usage: q5qel-cli logo PICTURE -o OUT.bmp"), std::string::npos);
    // The write command's help offers a --logo option.
    run = test::RunCli("write --help");
    EXPECT_NE(run.out.find("--logo PICTURE"), std::string::npos);
}

}  // namespace
}  // namespace q5
