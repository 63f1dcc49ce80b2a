// q5qel-cli guide against q5qel-sim: the simulated pager ends up holding the chosen guide.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "sim/pager_memory.h"
#include "tests/e2e/process_harness.h"

namespace q5::e2e {
namespace {

constexpr int kGuideFileBytes = 65536;
constexpr int kGuideSentBytes = 49920;  // the pager's guide area; the rest is never sent

// The guide's bytes: a position pattern that differs per language, the language word at 2-3.
std::vector<std::uint8_t> GuideBytes(int language) {
    std::vector<std::uint8_t> bytes(kGuideFileBytes);
    for (int i = 0; i < kGuideFileBytes; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * (language == 1 ? 11 : 7) + i / 256);
    bytes[2] = static_cast<std::uint8_t>(language);
    bytes[3] = 0;
    return bytes;
}

// The bytes as S2 records of 32 data bytes from address 0.
bool WriteGuideFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QByteArray text = "S0030000FC\r\n";
    char pair[16];
    for (int at = 0; at < kGuideFileBytes; at += 32) {
        std::snprintf(pair, sizeof pair, "S2%02X%04X", 32 + 3, at);
        text += pair;
        for (int i = 0; i < 32; ++i) {
            std::snprintf(pair, sizeof pair, "%02X", bytes[at + i]);
            text += pair;
        }
        text += "FF\r\n";  // the checksum is not checked
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

TEST(GuideWrite, TheSimulatedPagerHoldsTheGuideOfTheCodeplugsLanguage) {
    static int argc = 1;
    static char name[] = "guide_e2e";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    QTemporaryDir dir;
    const auto path = [&dir](const char* file) { return dir.filePath(QString::fromLatin1(file)); };

    // A factory-default codeplug has the English prompt character set.
    const QString codeplug = path("pager.cp");
    ASSERT_EQ(WriteCodeplugImageFile(sim::AsPagerHoldsIt(MakeFactoryDefaultImage({})),
                                     codeplug.toStdString()),
              1);
    const std::vector<std::uint8_t> english = GuideBytes(0);
    ASSERT_TRUE(WriteGuideFile(path("en.s2"), english));
    ASSERT_TRUE(WriteGuideFile(path("de.s2"), GuideBytes(1)));

    const QString saved = path("guide.bin");
    SimulatedPager pager(dir, {"--image", codeplug, "--save-guide", saved});
    ASSERT_TRUE(pager.Started());
    const CliRun run = RunCli({"guide", "--port", pager.Device(), "--english", path("en.s2"),
                               "--german", path("de.s2"), codeplug},
                              pager.InventoryPath());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(pager.Stop());

    QFile kept(saved);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << pager.Log().toStdString();
    const QByteArray inPager = kept.readAll();
    ASSERT_EQ(inPager.size(), kGuideSentBytes);
    EXPECT_EQ(inPager, QByteArray(reinterpret_cast<const char*>(english.data()), kGuideSentBytes));
    EXPECT_FALSE(pager.Log().contains(QStringLiteral("protocol:"))) << pager.Log().toStdString();
}

}  // namespace
}  // namespace q5::e2e
