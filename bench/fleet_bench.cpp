// Several pagers at once: q5qel-cli write to N simulated pagers in parallel (default 4), each
// with its own q5qel-sim, port and port inventory, against one write alone. The pager protocol
// is mostly fixed waits, so parallel writes should take about the time of one.
// Run from the build folder's bin/:  ./bench_fleet [--pagers N]
//
// ./bench_fleet --smoke does the same with pagers that report themselves busy, so each write
// ends after its first exchange: it shows the benchmark still works without four full writes.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "sim/pager_memory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& t : texts) pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

// q5qel-sim in the background with its own inventory file; its device is the first line it
// prints.
struct Simulator {
    pid_t pid = 0;
    std::string device;
    std::string inventory;

    bool Start(const fs::path& bin, const std::string& image, const fs::path& work, int n,
               bool busy) {
        inventory = (work / ("ports-" + std::to_string(n) + ".json")).string();
        int out[2];
        if (pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {(bin / "q5qel-sim").string(), "--image", image,
                                         "--inventory", inventory};
        if (busy) args.insert(args.end(), {"--status", "B"});
        std::vector<char*> argv = Pointers(args);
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

// Starts q5qel-cli write to one simulator, with that simulator's inventory as the only one.
pid_t StartWrite(const fs::path& bin, const Simulator& sim, const std::string& file,
                 const std::string& errors) {
    std::vector<std::string> args = {(bin / "q5qel-cli").string(), "write", "--port", sim.device,
                                     file};
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (!std::string(*e).starts_with("Q5QEL_PORT_INVENTORY=")) env.emplace_back(*e);
    env.push_back("Q5QEL_PORT_INVENTORY=" + sim.inventory);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

struct Batch {
    double wallSeconds = 0;
    std::vector<int> exitCodes;
};

// Writes to every simulator at once and waits for all of them.
Batch WriteAll(const fs::path& bin, const std::vector<std::unique_ptr<Simulator>>& sims,
               const std::string& file, const fs::path& work) {
    Batch batch;
    const auto start = Clock::now();
    std::vector<pid_t> pids;
    for (std::size_t i = 0; i < sims.size(); ++i)
        pids.push_back(StartWrite(bin, *sims[i], file,
                                  (work / ("errors-" + std::to_string(i) + ".txt")).string()));
    for (pid_t pid : pids) {
        int status = 0;
        const bool ended = pid > 0 && waitpid(pid, &status, 0) == pid;
        batch.exitCodes.push_back(ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    batch.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return batch;
}

std::string Errors(const fs::path& work, std::size_t i) {
    std::string text;
    q5::ReadWholeFile(work / ("errors-" + std::to_string(i) + ".txt"), text);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int pagers = 4;
    bool smoke = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--smoke") smoke = true;
        if (a == "--pagers" && i + 1 < argc) pagers = std::max(1, std::atoi(argv[++i]));
    }
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    const fs::path work =
        fs::temp_directory_path() / ("q5qel-fleet-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    const std::string image = (work / "served.cp").string();
    q5::WriteCodeplugImageFile(
        q5::sim::AsPagerHoldsIt(q5::MakeFactoryDefaultImage(q5::PagerIdentity{})), image);

    int failures = 0;
    {
        std::vector<std::unique_ptr<Simulator>> sims;
        for (int n = 0; n < pagers; ++n) {
            sims.push_back(std::make_unique<Simulator>());
            if (!sims.back()->Start(bin, image, work, n, smoke)) {
                std::fprintf(stderr, "cannot start q5qel-sim %d\n", n);
                fs::remove_all(work);
                return 1;
            }
        }
        // A busy pager ends the write after the first exchange with -7; a normal one takes it.
        const int expected = smoke ? 1 : 0;
        const auto check = [&](const Batch& batch, const char* what) {
            for (std::size_t i = 0; i < batch.exitCodes.size(); ++i) {
                const std::string said = Errors(work, i);
                const bool ok =
                    batch.exitCodes[i] == expected && (!smoke || said.starts_with("error -7:"));
                if (!ok) {
                    ++failures;
                    std::fprintf(stderr, "%s, pager %zu: exit %d: %s", what, i, batch.exitCodes[i],
                                 said.c_str());
                }
            }
        };
        std::vector<std::unique_ptr<Simulator>> first;
        first.push_back(std::move(sims.front()));
        const Batch one = WriteAll(bin, first, image, work);
        check(one, "one write");
        sims.front() = std::move(first.front());
        const Batch all = WriteAll(bin, sims, image, work);
        check(all, "parallel writes");
        std::printf(
            "%s%d pagers at once: wall %.3f s; one pager: wall %.3f s; ratio %.3f "
            "(goal <= 1.1)\n",
            smoke ? "smoke (busy pagers, first exchange only): " : "", pagers, all.wallSeconds,
            one.wallSeconds, all.wallSeconds / one.wallSeconds);
    }
    fs::remove_all(work);
    return failures == 0 ? 0 : 1;
}
