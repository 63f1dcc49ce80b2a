// q5qel-cli guide: the file checks and refusals, before any pager is reached.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <QTemporaryDir>

#include "tests/cli/cli_run.h"

namespace q5 {
namespace {

// Writes total bytes as S2 records of up to 32 data bytes, all zero except the language byte. For
// a total of 65536 that is 2048 lines.
std::string WriteGuide(const QTemporaryDir& dir, const char* name, int total, int language) {
    const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
    std::ofstream out(path, std::ios::binary);
    for (int at = 0; at < total; at += 32) {
        const int n = std::min(32, total - at);
        char head[16];
        // The count is the data bytes plus three, so a full record at address 64 starts
        // "S2230040".
        std::snprintf(head, sizeof head, "S2%02X%04X", n + 3, at);
        std::string data;
        // For language 1, only byte 2 of the first record becomes 01, so that file carries
        // language word 1.
        for (int i = 0; i < n; ++i) data += (at == 0 && i == 2 && language == 1) ? "01" : "00";
        out << head << data << "FF\r\n";
    }
    return path;
}

class GuideCli : public ::testing::Test {
  protected:
    void SetUp() override {
        codeplug_ = dir_.filePath(QStringLiteral("english.cp")).toStdString();
        // Each test starts from a codeplug made by the tool's own new command.
        ASSERT_EQ(test::RunCli("new '" + codeplug_ + "'").exitCode, 0);
    }
    test::CliRun Guide(const std::string& english, const std::string& german) {
        // /dev/null serves as the port, so any run that gets past the file checks fails on the
        // port instead.
        std::string args = "guide --port /dev/null";
        // An empty name leaves the option out, which is how the missing-file case is made.
        if (!english.empty()) args += " --english '" + english + "'";
        if (!german.empty()) args += " --german '" + german + "'";
        return test::RunCli(args + " '" + codeplug_ + "'");
    }
    QTemporaryDir dir_;
    std::string codeplug_;
};

TEST_F(GuideCli, RefusedFilesExitOneWithTheWindowsBoxText) {
    const std::string german = WriteGuide(dir_, "de.s2", 65536, 1);
    const std::string shortFile = WriteGuide(dir_, "short.s2", 65535, 0);
    struct Case {
        std::string english, german, expected;
    };
    // The short English file with no German file gets the file-name message, not the invalid-file
    // one, so a missing file is reported before the English file's content is judged.
    const Case cases[] = {
        {german, german, "error: Invalid User Guide file. (Language mismatch)\n"},
        {shortFile, german, "error: Invalid User Guide file.\n"},
        {shortFile, "", "error: File name not found. Please select a file again.\n"},
    };
    for (const Case& c : cases) {
        const auto run = Guide(c.english, c.german);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_EQ(run.out, c.expected);
    }
}

TEST_F(GuideCli, ASoundFileGoesOnToThePort) {
    // The English file of an English codeplug passes its checks; /dev/null is no pager port.
    const auto run =
        Guide(WriteGuide(dir_, "en.s2", 65536, 0), WriteGuide(dir_, "de.s2", 65536, 1));
    EXPECT_EQ(run.exitCode, 1);
    // The failure comes from the port: a generic error line and no guide-file message.
    EXPECT_EQ(run.out.rfind("error -", 0), 0u) << run.out;
    EXPECT_EQ(run.out.find("User Guide file"), std::string::npos) << run.out;
}

TEST(GuideCliUsage, HelpAndMissingPort) {
    const auto help = test::RunCli("guide --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(
        help.out.find("usage: q5qel-cli guide --port DEV --english EN.s2 --german DE.s2 IN.cp"),
        std::string::npos);
    // Without --port the arguments are refused with exit code 2.
    EXPECT_EQ(test::RunCli("guide --english a.s2 --german b.s2 in.cp").exitCode, 2);
}

}  // namespace
}  // namespace q5
