// q5qel-cli read and write against q5qel-sim, each a separate process on a pseudo-terminal.
#include <gtest/gtest.h>

#include <ostream>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "model/codeplug_file.h"
#include "model/encode_all.h"
#include "model/factory_default.h"
#include "model/frequency.h"
#include "model/synthesizer.h"
#include "model/text_settings.h"
#include "sim/pager_memory.h"
#include "sim/pager_password.h"
#include "tests/e2e/process_harness.h"

namespace q5::e2e {
namespace {

// The memory of a GSM pager with 128 codes on band 2: not the simulator's default identity.
CodeplugImage TestPagerImage() {
    // The served image is the factory default for this identity, passed through
    // sim::AsPagerHoldsIt, and each test writes it to a file and hands that file to the simulator
    // with --image.
    PagerIdentity identity;
    identity.productionType = kProductionGsm;
    identity.capacityIndex = 4;
    identity.band = 2;
    return sim::AsPagerHoldsIt(MakeFactoryDefaultImage(identity));
}

// A file that cannot be opened reads as an empty QByteArray, so a missing output file fails its
// comparison with a non-empty served image.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Success means LoadCodeplugFile returned exactly 1. The identity it fills is discarded, and its
// messages go to a SilentMessageSink, so a failed load only shows as a false result.
bool LoadImage(const QString& path, Codeplug& codeplug) {
    OpenCodeplugIdentity identity;
    SilentMessageSink messages;
    return LoadCodeplugFile(codeplug, identity, path.toStdString(), messages) == 1;
}

class LinkEndToEnd : public ::testing::Test {
  protected:
    // Runs once for each suite, and PagerFaultEndToEnd inherits it, so the instance() check stops
    // a second QCoreApplication being built in the same process. argc and argv are static because
    // QCoreApplication keeps using them for as long as it exists.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "e2e_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    QString Path(const char* name) const { return dir_.filePath(name); }

    // A failed write is recorded with EXPECT rather than ASSERT, so the path is still returned and
    // the test goes on to fail later against the missing or bad file.
    QString WriteImage(const char* name, const CodeplugImage& image) const {
        const QString path = Path(name);
        EXPECT_EQ(WriteCodeplugImageFile(image, path.toStdString()), 1);
        return path;
    }

    // Each test gets a fresh fixture and so its own temporary directory, which is why every test
    // can reuse names such as "served.cp" and "trace.txt".
    QTemporaryDir dir_;
};

TEST_F(LinkEndToEnd, ReadReturnsTheSimulatorsImage) {
    const QString served = WriteImage("served.cp", TestPagerImage());
    SimulatedPager pager(dir_, {"--image", served});
    ASSERT_TRUE(pager.Started());
    const QString out = Path("read.cp");
    const CliRun run =
        RunCli({"read", "--port", pager.Device(), "-o", out, "--trace", Path("trace.txt")},
               pager.InventoryPath());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The read counts only if its output file matches the served file byte for byte.
    EXPECT_EQ(FileBytes(out), FileBytes(served));
    EXPECT_TRUE(pager.Stop());
    // The simulator's log is read after Stop and must hold no line containing "protocol:".
    EXPECT_FALSE(pager.Log().contains("protocol:")) << pager.Log().toStdString();
}

TEST_F(LinkEndToEnd, WriteLeavesTheEncodedImageWithTheClockInThePager) {
    const CodeplugImage original = TestPagerImage();
    const QString served = WriteImage("served.cp", original);

    // The file to write: the same pager type with one setting changed.
    Codeplug edited;
    ASSERT_TRUE(LoadImage(served, edited));
    // The flag is flipped from 0 to 1 or from 1 to 0, so the file sent differs from what the pager
    // held. The check at the end shows the new value came from the write.
    const Flag inverted = edited.settings.blockA.cpfPsd_Data_Inverse ? 0 : 1;
    edited.settings.blockA.cpfPsd_Data_Inverse = inverted;
    const QString input = Path("edited.cp");
    ASSERT_EQ(SaveCodeplugFile(edited, input.toStdString()), 1);

    const QString saved = Path("pager-after-write.cp");
    // --save-image names the file the simulator dumps its memory to after the write.
    SimulatedPager pager(dir_, {"--image", served, "--save-image", saved});
    ASSERT_TRUE(pager.Started());
    const CliRun run = RunCli({"write", "--port", pager.Device(), input}, pager.InventoryPath());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(pager.Stop());
    EXPECT_FALSE(pager.Log().contains("protocol:")) << pager.Log().toStdString();
    // The simulator saves only once clock, head and body have all arrived.
    ASSERT_TRUE(QFile::exists(saved)) << pager.Log().toStdString();

    // What the pager must hold: the file encoded for the pager, as the write prepares it.
    Codeplug expected;
    ASSERT_TRUE(LoadImage(input, expected));
    // The expected memory is built from the saved input file: its primary frequency is read and
    // synthesized, then every block is encoded with a default PagerHandshake.
    const std::int64_t hz = ReadFrequencyHz(expected, FrequencySlot::Primary, true);
    ASSERT_EQ(SynthesizeFrequency(expected, hz, FrequencySlot::Primary), 1);
    EncodeAllForPager(expected, PagerHandshake{});
    std::string savedText;
    ASSERT_TRUE(ReadWholeFile(saved.toStdString(), savedText));
    Codeplug inPager;
    OpenCodeplugIdentity identity;
    // The saved dump is S1 text, and any positive record count is taken as a successful parse.
    ASSERT_GT(ParseS1Records(savedText, inPager, identity), 0);
    const auto& got = inPager.image.bytes();
    const auto& want = expected.image.bytes();
    // Two ranges are compared with the encoded file: the head block, and everything from
    // kBlockBStart up to kBlockCEnd.
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + kHeadBlockSize, want.begin()));
    EXPECT_TRUE(std::equal(got.begin() + kBlockBStart, got.begin() + kBlockCEnd,
                           want.begin() + kBlockBStart));
    // What the link does not move stays as the pager had it.
    EXPECT_TRUE(std::equal(got.begin() + kCharsetAreaStart, got.begin() + kCharsetAreaEnd,
                           original.bytes().begin() + kCharsetAreaStart));
    // Everything from kBlockCEnd to the end of memory must still equal the original served image.
    EXPECT_TRUE(
        std::equal(got.begin() + kBlockCEnd, got.end(), original.bytes().begin() + kBlockCEnd));

    Codeplug decoded;
    ASSERT_TRUE(LoadImage(saved, decoded));
    EXPECT_EQ(decoded.settings.blockA.cpfPsd_Data_Inverse, inverted);
}

// The served file is also the file being written. Comparing its bytes before and after shows that
// --set changed only what was sent, never the file on disk.
TEST_F(LinkEndToEnd, WriteWithSetSendsTheEditsAndLeavesTheFileAlone) {
    const QString served = WriteImage("served.cp", TestPagerImage());
    const QByteArray fileBefore = FileBytes(served);
    const QString saved = Path("pager-after-write.cp");
    SimulatedPager pager(dir_, {"--image", served, "--save-image", saved});
    ASSERT_TRUE(pager.Started());
    const CliRun run = RunCli({"write", "--port", pager.Device(), served, "--set",
                               "CodeText[5]=1234567", "FolderNames[0]=Fire"},
                              pager.InventoryPath());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(pager.Stop());
    ASSERT_TRUE(QFile::exists(saved)) << pager.Log().toStdString();
    EXPECT_EQ(FileBytes(served), fileBefore);

    Codeplug inPager;
    ASSERT_TRUE(LoadImage(saved, inPager));
    // Both --set edits, CodeText[5] and FolderNames[0], must appear in the memory the simulator
    // saved.
    EXPECT_EQ(SlotText(inPager.settings.codes.CodeText[5]), "1234567");
    EXPECT_EQ(SlotText(inPager.settings.texts.FolderNames[0]), "Fire");
}

// Each read is given 60'000 ms before RunCli stops waiting, and exit code 1 with "error -5:" must
// come well before that.
TEST_F(LinkEndToEnd, SilentPagerEndsWithNoAnswerAndFreesThePort) {
    SimulatedPager pager(dir_, {"--fault", "silent"});
    ASSERT_TRUE(pager.Started());
    const QString trace = Path("trace.txt");
    // Running the same read twice on one simulator shows that the first run released the
    // pseudo-terminal.
    for (int run = 0; run < 2; ++run) {  // the second run finds the port free again
        const CliRun result =
            RunCli({"read", "--port", pager.Device(), "-o", Path("never.cp"), "--trace", trace},
                   pager.InventoryPath(), {}, 60'000);
        ASSERT_TRUE(result.finished) << "the read did not end";
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.startsWith("error -5:")) << result.err.toStdString();
    }
    // Neither failed read may leave an output file behind.
    EXPECT_FALSE(QFile::exists(Path("never.cp")));
    // The procedure closed the link before it closed the port.
    const QStringList lines = QString::fromUtf8(FileBytes(trace)).trimmed().split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith("PC>  6F 63 00 00 00")) << lines.last().toStdString();
    EXPECT_TRUE(pager.Stop());
}

TEST_F(LinkEndToEnd, ProtectedPagerTakesTheRightPasswordAndNeverShowsIt) {
    const QString served = WriteImage("served.cp", TestPagerImage());
    // The password is given to the simulator only. The CLI receives it on stdin through
    // --password-stdin, so it never appears in the command line.
    SimulatedPager pager(dir_, {"--image", served, "--password", "Secret7"});
    ASSERT_TRUE(pager.Started());
    const QString trace = Path("trace.txt");
    const CliRun run = RunCli({"read", "--port", pager.Device(), "-o", Path("read.cp"),
                               "--password-stdin", "--trace", trace},
                              pager.InventoryPath(), "Secret7\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(FileBytes(Path("read.cp")), FileBytes(served));
    // Both output streams together are searched without regard to case.
    EXPECT_FALSE((run.out + run.err).contains("Secret7", Qt::CaseInsensitive));

    // The trace shows the password's ten bytes as "**", never the bytes themselves.
    const QString traceText = QString::fromUtf8(FileBytes(trace));
    EXPECT_TRUE(traceText.contains("PC>  ** ** ** ** ** ** ** ** ** **"));
    const sim::PasswordBytes sent = sim::ExpectedPasswordBytes("Secret7");
    QString hex;
    // The hex string is built in the trace's own layout, with a space before each two-digit
    // uppercase byte, so the raw password bytes would be found if they were logged.
    for (const std::uint8_t b : sent) hex += QString::asprintf(" %02X", b);
    EXPECT_FALSE(traceText.contains(hex));
    EXPECT_TRUE(pager.Stop());
}

TEST_F(LinkEndToEnd, ProtectedPagerRefusesAWrongPasswordEachTimeThePortIsOpened) {
    // No --image is given here, so the simulator serves its default memory behind this password.
    SimulatedPager pager(dir_, {"--password", "SECRET7"});
    ASSERT_TRUE(pager.Started());
    for (int run = 0; run < 2; ++run) {  // the pager keeps serving after the port was closed
        const CliRun result = RunCli(
            {"read", "--port", pager.Device(), "-o", Path("read.cp"), "--password", "SECRET8"},
            pager.InventoryPath());
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.startsWith("error -2:")) << result.err.toStdString();
        // Checking for "SECRET" covers both the pager's password and the one sent, since they
        // share that prefix.
        EXPECT_FALSE(result.err.contains("SECRET"));
    }
    EXPECT_FALSE(QFile::exists(Path("read.cp")));
    EXPECT_TRUE(pager.Stop());
}

// One fault scenario: the options that make the simulator misbehave, the command to run, and the
// prefix its error line must start with.
struct FaultCase {
    const char* name;
    QStringList simOptions;
    // "read" runs a read into r.cp, and any other value runs a write of the served file.
    const char* verb;
    const char* error;  // the start of the line the command ends with
    // Extra CLI arguments appended after the command; most cases need none.
    QStringList cliOptions = {};
    void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

// Reuses LinkEndToEnd's temporary directory, its image helpers and its QCoreApplication setup.
class PagerFaultEndToEnd : public LinkEndToEnd, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PagerFaultEndToEnd, EndsWithTheFaultsCode) {
    const FaultCase& c = GetParam();
    const QString served = WriteImage("served.cp", TestPagerImage());
    SimulatedPager pager(dir_, QStringList{"--image", served} + c.simOptions);
    ASSERT_TRUE(pager.Started());
    const QString verb = c.verb;
    const QStringList args = verb == "read"
                                 ? QStringList{"read", "--port", pager.Device(), "-o", Path("r.cp")}
                                 : QStringList{"write", "--port", pager.Device(), served};
    // Each fault run gets 120'000 ms, twice the time given to the silent-pager reads.
    const CliRun run = RunCli(args + c.cliOptions, pager.InventoryPath(), {}, 120'000);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(c.error)) << run.err.toStdString();
    // For read cases this shows that a failed read writes nothing. Write cases never name r.cp.
    EXPECT_FALSE(QFile::exists(Path("r.cp")));
    EXPECT_TRUE(pager.Stop());
}

// Each case's name field becomes its test name through the lambda, so every name has to be unique
// and usable as a gtest name. The passwordAskedWithoutATerminal case gives the CLI no password and
// passes no stdin text, and it expects "error -74:".
INSTANTIATE_TEST_SUITE_P(
    Faults, PagerFaultEndToEnd,
    ::testing::Values(
        FaultCase{"badChunkChecksum", {"--fault", "bad-checksum"}, "read", "error -11:"},
        FaultCase{"refusedChunk", {"--fault", "refuse-chunk"}, "write", "error -11:"},
        FaultCase{"wrongPasswordFault",
                  {"--fault", "wrong-password"},
                  "read",
                  "error -2:",
                  {"--password", "ANY"}},
        FaultCase{"passwordAskedWithoutATerminal", {"--password", "SECRET7"}, "read", "error -74:"},
        FaultCase{"readRefused", {"--status", "U"}, "read", "error -8:"},
        FaultCase{"busy", {"--status", "B"}, "read", "error -7:"},
        FaultCase{"disabled", {"--status", "D"}, "write", "error -9:"},
        FaultCase{"otherFirmware", {"--firmware", "130508"}, "write", "error -80:"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace q5::e2e
