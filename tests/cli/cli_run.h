#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace q5::test {

struct CliRun {
    int exitCode = -1;
    std::string out;  // standard output and standard error together
};

// Runs the built q5qel-cli with arguments as a shell would pass them.
inline CliRun RunCli(const std::string& arguments) {
    const std::string command = std::string(Q5QEL_BIN_DIR) + "/q5qel-cli " + arguments + " 2>&1";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace q5::test
