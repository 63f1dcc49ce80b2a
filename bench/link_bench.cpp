// Read and write through q5qel-sim: wall time against the protocol's own minimum, and the CPU
// time the q5qel-cli process used. Run from the build folder's bin/ (it starts ./q5qel-sim and
// ./q5qel-cli beside itself):  ./bench_link [--runs N] [--image FILE.cp]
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

#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "bench/link_protocol_minimum.h"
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

// Runs a program to its end; CPU time is user plus system time of that process alone.
ChildRun Run(std::vector<std::string> args) {
    ChildRun run;
    std::vector<char*> argv = Argv(args);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return run;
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

    bool Start(const std::string& program, const std::string& image, const std::string& inventory) {
        int out[2];
        if (pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {program, "--image", image, "--inventory", inventory};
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

}  // namespace

int main(int argc, char** argv) {
    int runs = 1;
    std::string image;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--runs") runs = std::atoi(argv[i + 1]);
        if (std::string(argv[i]) == "--image") image = argv[i + 1];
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
