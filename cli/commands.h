#pragma once

#include <string>
#include <vector>

namespace q5 {
struct Codeplug;
}

namespace q5::cli {

using Arguments = std::vector<std::string>;

// Each verb returns the process exit code: 0 success, 1 failure, 2 usage error.
int RunVerify(const Arguments& args);
int RunInfo(const Arguments& args);
int RunResave(const Arguments& args);
int RunDump(const Arguments& args);

// Loads a file into a fresh codeplug; on failure the error line has been printed.
bool LoadForCommand(const std::string& path, Codeplug& codeplug);

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

bool WantsHelp(const Arguments& args);
// Prints text to stdout for --help (exit 0), else to stderr as a usage error (exit 2).
int Usage(const Arguments& args, const char* text);

int RunNew(const Arguments& args);
int RunSet(const Arguments& args);
int RunDiff(const Arguments& args);
// Enters NAME=VALUE edits into codeplug through the pages (set, write --set). Prints what went
// wrong and returns the exit code: 0, 1 for a failed check, 2 for a usage error.
int ApplyEditArguments(const std::string& verb, const Arguments& pairs, Codeplug& codeplug);

int RunPorts(const Arguments& args);
int RunRead(const Arguments& args);
int RunWrite(const Arguments& args);

int RunReport(const Arguments& args);

}  // namespace q5::cli
