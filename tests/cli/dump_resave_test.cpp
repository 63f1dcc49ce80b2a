/*
 * Runs the built command-line tool on codeplug files written into a temporary folder. Dump must
 * print the settings as JSON. Resave must write a file that verify accepts, while refusing one
 * whose frequency the pager's synthesizer cannot reach. Each test gets its own folder, which
 * TearDown removes.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "tests/cli/cli_run.h"

namespace q5 {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::RunCli;

class CliFiles : public testing::Test {
  protected:
    void SetUp() override {
        // The folder name joins the run's random seed with the fixture object's address, so tests
        // running side by side get distinct folders.
        folder_ =
            fs::temp_directory_path() /
            ("q5qel-cli-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path Write(const std::string& name, const CodeplugImage& image) {
        const fs::path path = folder_ / name;
        // A failed write is recorded as a test failure, but the path is still returned.
        EXPECT_EQ(WriteCodeplugImageFile(image, path), 1);
        return path;
    }
    fs::path folder_;
};

TEST_F(CliFiles, DumpPrintsTheWorkingSettingsAsJson) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    image.SetByte(6307, 0xC4);  // a pager byte above 0x7F in standby prompt line 1
    image.SetByte(6308, 0);
    const fs::path file = Write("dump.cp", image);
    // The path is single-quoted because RunCli hands the whole text to a shell.
    const CliRun run = RunCli("dump '" + file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out;

    QJsonParseError error;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(json["ed_frequency"].toString(), "142.5125");
    EXPECT_EQ(json["CodeText"].toArray().size(), 128);
    EXPECT_EQ(json["CodeText"].toArray()[0].toString(), "1000");
    EXPECT_EQ(json["FunctionType"].toArray().size(), 512);
    EXPECT_EQ(json["FunctionType"].toArray()[0].toString(), "A");
    EXPECT_EQ(json["cpwPfc_Rd_Msg_Ower_Pswd"].toString(), "UDLR");
    EXPECT_EQ(json["cplPsd_Profile_Enable"].toInt(), 1);
    // The byte 0xC4 must come out as the character with that same code point, neither dropped nor
    // decoded as UTF-8.
    EXPECT_EQ(json["cpbUif_Standby_Prompt_Line_1"].toString(), QString(QChar(0xC4)));
    EXPECT_FALSE(json.contains("cpbDlc_Password"));  // only its scrambled form is shown
    EXPECT_TRUE(json.contains("cpbDlc_Password_Scrambled"));
}

TEST_F(CliFiles, ResaveWritesWhatSaveAsWouldAndRefusesAnUnreachableFrequency) {
    PagerIdentity uhf;
    uhf.band = 3;
    const fs::path in = Write("in.cp", MakeFactoryDefaultImage(uhf));
    const fs::path out = folder_ / "out.cp";
    const CliRun ok = RunCli("resave '" + in.string() + "' '" + out.string() + "'");
    ASSERT_EQ(ok.exitCode, 0) << ok.out;
    EXPECT_EQ(RunCli("verify '" + out.string() + "'").exitCode, 0);

    // Old synthesizer, counter words that decode to 451.0025 MHz, which the old synthesizer
    // cannot reach in the UHF bands.
    CodeplugImage image = MakeFactoryDefaultImage(uhf);
    image.SetByte(883, 0x21);  // IF 21.4 MHz, M = 2
    image.SetByte(884, 0x12);  // low side, old synthesizer, Fref 20.95 MHz, exact
    // The words are stored high byte first into bytes 3–5 and 6–8. nWord = 123037 × 128 = 15748736
    // becomes 0xF0, 0x4E, 0x80, and rWord = 768017 becomes 0x0B, 0xB8, 0x11.
    const std::uint32_t nWord = 123037u * 128u, rWord = 3000u * 256u + 17u;
    for (int i = 0; i < 3; ++i) {
        image.SetByte(3 + i, static_cast<std::uint8_t>(nWord >> (16 - 8 * i)));
        image.SetByte(6 + i, static_cast<std::uint8_t>(rWord >> (16 - 8 * i)));
    }
    const fs::path bad = Write("bad.cp", image);
    // Dump still reads and shows this file, so the refusal below comes from resave's checks and
    // not from parsing.
    const CliRun refused = RunCli("dump '" + bad.string() + "'");
    ASSERT_EQ(refused.exitCode, 0);
    EXPECT_NE(refused.out.find("\"ed_frequency\": \"451.0025\""), std::string::npos);
    const CliRun failed =
        RunCli("resave '" + bad.string() + "' '" + (folder_ / "bad-out.cp").string() + "'");
    EXPECT_EQ(failed.exitCode, 1);
    // Resave must fail with code -19 and leave no output file behind.
    EXPECT_NE(failed.out.find("error -19"), std::string::npos) << failed.out;
    EXPECT_FALSE(fs::exists(folder_ / "bad-out.cp"));
}

}  // namespace
}  // namespace q5
