// The command line names the port or file it failed on and the system's reason, with the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "tests/cli/cli_run.h"

namespace q5 {
namespace {

namespace fs = std::filesystem;
using test::RunCli;

TEST(CliFailureMessages, NameThePortOrFileAndTheSystemsReason) {
    // The folder is removed first, so leftovers from a run with the same seed do not change the
    // outcome.
    const fs::path folder =
        fs::temp_directory_path() /
        ("q5qel-cli-failures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    // taken.cp is created as a folder, so saving onto that name fails with the system's "Is a
    // directory".
    fs::create_directories(folder / "taken.cp");
    const fs::path input = folder / "in.cp";
    ASSERT_EQ(WriteCodeplugImageFile(MakeFactoryDefaultImage({}), input), 1);
    const std::string taken = (folder / "taken.cp").string();
    // The missing subfolder is never created, so saves under it fail with "No such file or
    // directory".
    const std::string missingFolder = (folder / "missing" / "out.cp").string();

    // Each case gives the arguments and the text the output must start with. A trailing newline
    // pins the whole first line, while the first case pins only its start.
    const struct {
        const char* name;
        std::string arguments;
        std::string line;
    } cases[] = {
        {"a device that does not exist", "read --port /dev/q5qel-no-such-port -o out.cp",
         "error -68: /dev/q5qel-no-such-port: No such file or directory (no such device"},
        {"a device that is not the pager's port", "read --port /dev/null -o out.cp",
         "error -68: /dev/null is not the pager's USB port"},
        {"a write to a port that does not exist",
         "write --port /dev/q5qel-no-such-port '" + input.string() + "'",
         "error -68: /dev/q5qel-no-such-port: No such file or directory"},
        {"a save onto a folder", "resave '" + input.string() + "' '" + taken + "'",
         "error -103: cannot save " + taken + ": Is a directory\n"},
        {"a save into a missing folder", "resave '" + input.string() + "' '" + missingFolder + "'",
         "error -103: cannot save " + missingFolder + ": No such file or directory\n"},
        {"a new file in a missing folder", "new '" + missingFolder + "'",
         "error -103: cannot save " + missingFolder + ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const test::CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.out;
        // rfind at position 0 succeeds only when the output begins with c.line.
        EXPECT_EQ(run.out.rfind(c.line, 0), 0u) << c.name << ": " << run.out;
        EXPECT_EQ(run.out.find("Com Port"), std::string::npos) << c.name << ": " << run.out;
    }
    // Reached only after the loop. A failed ASSERT above leaves the folder for the next run's
    // remove_all.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace q5
