// q5qel-cli write --logo against q5qel-sim: the simulated pager ends up holding the logo.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "sim/pager_memory.h"
#include "tests/e2e/process_harness.h"
#include "tools/logo/logo_converter.h"

namespace q5::e2e {
namespace {

// The logo block's offset in the codeplug image. The checks below expect its first two bytes to
// read 64 and the packed logo to start two bytes in.
constexpr std::size_t kLogoBlock = 6656;

// Parses the S1 records of a saved image file. EXPECT rather than ASSERT lets a failed read or
// parse still return an image, so the test goes on and fails on the byte checks instead of
// stopping here.
CodeplugImage SavedImage(const QString& path) {
    std::string text;
    EXPECT_TRUE(ReadWholeFile(path.toStdString(), text));
    Codeplug codeplug;
    OpenCodeplugIdentity identity;
    EXPECT_GT(ParseS1Records(text, codeplug, identity), 0);
    return codeplug.image;
}

class LogoWrite : public ::testing::Test {
  protected:
    // The Qt application object is created once per test process and never deleted. argc and argv
    // are static because QCoreApplication keeps references to them for as long as it lives.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "logo_e2e";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Writes the factory default image, in the form the pager holds it, to served.cp. The same
    // file is loaded into the simulated pager and passed to the write command.
    // WriteCodeplugImageFile reports success as 1.
    QString Served() const {
        const QString path = Path("served.cp");
        EXPECT_EQ(WriteCodeplugImageFile(sim::AsPagerHoldsIt(MakeFactoryDefaultImage({})),
                                         path.toStdString()),
                  1);
        return path;
    }
    // Each test gets its own temporary folder, which is removed with the fixture, so served.cp,
    // pager.cp and the picture never leak between tests.
    QTemporaryDir dir_;
};

// Computes the expected packed bytes in-process from the same picture, then compares them with
// what the simulated pager saved after a real CLI write.
TEST_F(LogoWrite, TheWrittenPagerHoldsTheConvertedLogo) {
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The temporary QPainter is destroyed at the end of this statement, which ends painting before
    // the picture is saved.
    QPainter(&picture).fillRect(0, 0, 60, 40, Qt::black);
    const QString picturePath = Path("logo.png");
    ASSERT_TRUE(picture.save(picturePath));
    ConvertedLogo logo;
    ASSERT_TRUE(ConvertPicture(picturePath, logo));
    LogoBufferBytes expected{};
    SilentMessageSink silent;
    ASSERT_EQ(PackLogo(logo.bmp, expected, silent), 1);

    const QString served = Served();
    const QString saved = Path("pager.cp");
    // The simulator starts from served.cp and writes what it holds to pager.cp, which the test
    // then parses.
    SimulatedPager pager(dir_, {"--image", served, "--save-image", saved});
    ASSERT_TRUE(pager.Started());
    const CliRun run = RunCli({"write", "--port", pager.Device(), served, "--logo", picturePath},
                              pager.InventoryPath());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(pager.Stop());
    // pager.cp is checked only after Stop, and the pager's log is printed if it is missing.
    ASSERT_TRUE(QFile::exists(saved)) << pager.Log().toStdString();

    const CodeplugImage inPager = SavedImage(saved);
    EXPECT_EQ(inPager.Byte(kLogoBlock), 64);
    EXPECT_EQ(inPager.Byte(kLogoBlock + 1), 64);
    EXPECT_EQ(inPager.Byte(kLogoBlock + 2), 0xFF);
    for (std::size_t i = 0; i < 1276; ++i)  // up to the checksum
        ASSERT_EQ(inPager.Byte(kLogoBlock + 2 + i), expected[i]) << i;
}

// A missing picture must be refused with exit code 1 and error -79. The save file is absent after
// Stop, which shows no write reached the pager.
TEST_F(LogoWrite, AnUnreadablePictureWritesNothing) {
    const QString served = Served();
    const QString saved = Path("pager.cp");
    SimulatedPager pager(dir_, {"--image", served, "--save-image", saved});
    ASSERT_TRUE(pager.Started());
    const CliRun run =
        RunCli({"write", "--port", pager.Device(), served, "--logo", Path("missing.png")},
               pager.InventoryPath());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("error -79:")) << run.err.toStdString();
    EXPECT_TRUE(pager.Stop());
    EXPECT_FALSE(QFile::exists(saved));
    // --logo with no value is a usage error, exit code 2, and this run needs no inventory.
    EXPECT_EQ(RunCli({"write", "--port", pager.Device(), served, "--logo"}, {}).exitCode, 2);
}

}  // namespace
}  // namespace q5::e2e
