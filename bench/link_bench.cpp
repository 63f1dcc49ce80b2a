// Read and write through q5qel-sim: wall time against the protocol's own minimum, and the CPU
// time the q5qel-cli process used. Run from the build folder's bin/ (it starts ./q5qel-sim and
// ./q5qel-cli beside itself):  ./bench_link [--runs N] [--image FILE.cp]
//
// ./bench_link --smoke runs one short exchange instead (a read from a pager that reports itself
// busy, which ends after the first exchange), so CI can see that the benchmark still works
// without spending the protocol's half minute of real waits.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/link_protocol_minimum.h"
#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "sim/pager_memory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ChildRun {
    int exitCode = -1;
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// Runs a program to its end; CPU time is user plus system time of that process alone. Its
// standard error goes to errorFile when one is named.
ChildRun Run(std::vector<std::string> args, const std::string& errorFile = {}) {
    ChildRun run;
    std::vector<char*> argv = Argv(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// q5qel-sim in the background; its device path is the first line it prints.
struct Simulator {
    pid_t pid = 0;
    std::string device;

    bool Start(const std::string& program, const std::string& image, const std::string& inventory,
               std::vector<std::string> extra = {}) {
        int out[2];
        if (pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {program, "--image", image, "--inventory", inventory};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv = Argv(args);
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) return false;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') device.push_back(c);
        close(out[0]);
        return !device.empty();
    }
    ~Simulator() {
        if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
    }
};

void Report(const char* what, const ChildRun& run, const q5::bench::ProtocolMinimum& minimum) {
    const double floor = minimum.Seconds();
    std::printf(
        "%-5s exit %d  wall %7.3f s  protocol minimum %7.3f s (waits %.3f s + %lld bytes)  "
        "ratio %.3f (goal <= 1.05; over the waits alone %.3f)  CPU %.3f s = %.2f %% of wall "
        "(goal <= 5 %%)\n",
        what, run.exitCode, run.wallSeconds, floor, minimum.waitMs / 1000.0,
        static_cast<long long>(minimum.bytes), run.wallSeconds / floor,
        run.wallSeconds * 1000.0 / minimum.waitMs, run.cpuSeconds,
        100.0 * run.cpuSeconds / run.wallSeconds);
    std::fflush(stdout);
}

std::string ReadText(const fs::path& path) {
    std::string text;
    q5::ReadWholeFile(path, text);
    return text;
}

// One read from a busy pager: the first exchange runs and the read ends with -7.
int Smoke(const fs::path& bin, const std::string& image, const std::string& inventory,
          const fs::path& work) {
    Simulator sim;
    if (!sim.Start((bin / "q5qel-sim").string(), image, inventory, {"--status", "B"})) {
        std::fprintf(stderr, "cannot start q5qel-sim\n");
        return 1;
    }
    const fs::path errors = work / "read-errors.txt";
    const ChildRun read = Run({(bin / "q5qel-cli").string(), "read", "--port", sim.device, "-o",
                               (work / "read.cp").string()},
                              errors.string());
    const std::string said = ReadText(errors);
    std::printf("smoke: one exchange with a busy pager: exit %d, wall %.3f s, CPU %.3f s: %s",
                read.exitCode, read.wallSeconds, read.cpuSeconds, said.c_str());
    const bool expected = read.exitCode == 1 && said.starts_with("error -7:");
    if (!expected) std::fprintf(stderr, "smoke: expected exit 1 with error -7\n");
    return expected ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 1;
    bool smoke = false;
    std::string image;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--smoke") smoke = true;
        if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
        if (a == "--image" && i + 1 < argc) image = argv[++i];
    }
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    const fs::path work =
        fs::temp_directory_path() / ("q5qel-link-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    if (image.empty()) {
        image = (work / "served.cp").string();
        q5::WriteCodeplugImageFile(
            q5::sim::AsPagerHoldsIt(q5::MakeFactoryDefaultImage(q5::PagerIdentity{})), image);
    }
    const std::string inventory = (work / "ports.json").string();
    setenv("Q5QEL_PORT_INVENTORY", inventory.c_str(), 1);
    // The read keeps its backup under the benchmark's own folder, not among the user's backups.
    setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);

    if (smoke) {
        const int result = Smoke(bin, image, inventory, work);
        fs::remove_all(work);
        return result;
    }

    int failures = 0;
    {
        Simulator sim;
        if (!sim.Start((bin / "q5qel-sim").string(), image, inventory)) {
            std::fprintf(stderr, "cannot start q5qel-sim\n");
            return 1;
        }
        const std::string cli = (bin / "q5qel-cli").string();
        const std::string readFile = (work / "read.cp").string();
        for (int i = 0; i < runs; ++i) {
            const ChildRun read = Run({cli, "read", "--port", sim.device, "-o", readFile});
            Report("read", read, q5::bench::ReadProcedureMinimum());
            const ChildRun write = Run({cli, "write", "--port", sim.device, readFile});
            Report("write", write, q5::bench::WriteProcedureMinimum());
            failures += (read.exitCode != 0) + (write.exitCode != 0);
        }
    }
    fs::remove_all(work);
    return failures == 0 ? 0 : 1;
}
