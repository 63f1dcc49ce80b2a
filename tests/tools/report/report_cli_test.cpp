// q5qel-cli report on real files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/codeplug_file.h"
#include "model/encode_all.h"
#include "model/factory_default.h"
#include "model/field_index.h"
#include "tests/cli/cli_run.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

using test::RunCli;

// A failed open only records a failure and returns empty bytes, so the content checks that follow
// fail too.
QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Paths are single-quoted inside the one command string, so a temporary path with spaces stays one
// argument.
TEST(ReportCli, WritesTheReportOfAGsmCodeplug) {
    QTemporaryDir dir;
    const std::string in = dir.filePath("gsm.cp").toStdString();
    const std::string out = dir.filePath("gsm.csv").toStdString();
    ASSERT_EQ(RunCli("new '" + in + "' --type gsm").exitCode, 0);
    const test::CliRun run = RunCli("report '" + in + "' -o '" + out + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const QByteArray bytes = Read(QString::fromStdString(out));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Equal counts of CR LF and of bare LF mean every line ends in CR LF. There are 10000 lines,
    // one per grid row.
    EXPECT_EQ(bytes.count("\r\n"), 10000);
    EXPECT_EQ(bytes.count('\n'), 10000);
    EXPECT_TRUE(bytes.contains("\r\n[ General ]\t"));
    EXPECT_TRUE(bytes.contains("\r\n[ GSM ]\t"));
    EXPECT_TRUE(bytes.contains("\r\n[ Canned Message ]\t"));
    // The label's own two tabs plus the column separator put three tabs between the label and its
    // value.
    EXPECT_TRUE(bytes.contains("\r\nPager Model :\t\t\tQ5 GSM Type\t"));
}

TEST(ReportCli, RefusesAFrequencyThatCannotBeUsedWithMinus19) {
    QTemporaryDir dir;
    PagerIdentity uhf;
    uhf.band = 3;
    Codeplug codeplug = test::LoadDefault(uhf);
    EncodeAllForFile(codeplug);
    // A UHF frequency in a VHF band, as a damaged or hand-edited file may hold it.
    const int bandByte = codeplug.offsets[kFieldBandByte];
    // After EncodeAllForFile has filled the image and offsets, masking with 0x8F clears bits 4 to
    // 6 of the band byte, so the stored band no longer fits the stored frequency.
    codeplug.image.SetByte(bandByte, codeplug.image.Byte(bandByte) & 0x8F);
    const std::string in = dir.filePath("bad.cp").toStdString();
    ASSERT_EQ(WriteCodeplugImageFile(codeplug.image, in), 1);
    const std::string out = dir.filePath("bad.csv").toStdString();
    const test::CliRun run = RunCli("report '" + in + "' -o '" + out + "'");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("error -19:"), std::string::npos) << run.out;
    // When the report is refused, no output file is created.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

TEST(ReportCli, UsageAndHelp) {
    EXPECT_EQ(RunCli("report --help").exitCode, 0);
    EXPECT_NE(RunCli("report --help").out.find("report IN.cp -o OUT.csv"), std::string::npos);
    // Without -o OUT.csv the command is a usage error, exit code 2.
    EXPECT_EQ(RunCli("report only-input.cp").exitCode, 2);
}

// A missing folder for the output gives exit code 1 and error -107, followed by the reason.
TEST(ReportCli, AnUnwritableOutputIsAFailureWithTheReason) {
    QTemporaryDir dir;
    const std::string in = dir.filePath("b.cp").toStdString();
    ASSERT_EQ(RunCli("new '" + in + "'").exitCode, 0);
    const test::CliRun run =
        RunCli("report '" + in + "' -o '" + dir.filePath("no/such/r.csv").toStdString() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("error -107: cannot save"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace q5
