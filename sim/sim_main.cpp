// q5qel-sim: a simulated Q5 pager on a pseudo-terminal, for tests, demos and benchmarks.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "sim/pager_engine.h"
#include "sim/pager_memory.h"
#include "sim/port_inventory_file.h"
#include "sim/pseudo_terminal.h"
#include "sim/serve_loop.h"
#include "sim/sim_options.h"

namespace {

// Written only by the signal handler and read by ServePager's loop. The volatile sig_atomic_t type
// makes that single write visible to the loop.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// SIGINT and SIGTERM both end the serve loop normally, so the link clean-up after it still runs.
void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a pending poll returns at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Fills image only when the file reads and parses. On failure it prints the reason to stderr and
// leaves image as it was.
bool LoadImage(const std::string& path, q5::CodeplugImage& image) {
    std::string text;
    if (!q5::ReadWholeFile(path, text)) {
        std::fprintf(stderr, "q5qel-sim: cannot read %s\n", path.c_str());
        return false;
    }
    q5::Codeplug codeplug;
    q5::OpenCodeplugIdentity identity;
    if (q5::ParseS1Records(text, codeplug, identity) < 0) {
        std::fprintf(stderr, "q5qel-sim: %s is not a valid codeplug file\n", path.c_str());
        return false;
    }
    image = codeplug.image;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace q5::sim;
    // First of all, so that a stop request during start-up is not lost.
    InstallStopHandlers();
    SimOptions options;
    // Exit code 2 means a bad command line, 1 means any later failure, and 0 means help was
    // printed.
    if (const auto error =
            ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "q5qel-sim: %s\n%s", error->c_str(), kSimUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kSimUsage, stdout);
        return 0;
    }

    PagerConfig config;
    config.image = AsPagerHoldsIt(q5::MakeFactoryDefaultImage(q5::PagerIdentity{}));
    // A loaded image replaces the whole default, exactly as read from the file.
    if (!options.imagePath.empty() && !LoadImage(options.imagePath, config.image)) return 1;
    config.password = options.password;
    config.firmware = options.firmware;
    config.status = options.status;
    config.fault = options.fault;

    PseudoTerminal terminal;
    if (const std::string error = terminal.Open(); !error.empty()) {
        std::fprintf(stderr, "q5qel-sim: cannot create a pseudo-terminal: %s\n", error.c_str());
        return 1;
    }
    std::string device = terminal.DevicePath();
    if (!options.linkPath.empty()) {
        std::error_code ec;
        // Whatever is already at the link path is removed first, so a link left by an earlier run
        // does not block create_symlink.
        std::filesystem::remove(options.linkPath, ec);
        std::filesystem::create_symlink(terminal.DevicePath(), options.linkPath, ec);
        if (ec) {
            std::fprintf(stderr, "q5qel-sim: cannot create the link %s: %s\n",
                         options.linkPath.c_str(), ec.message().c_str());
            return 1;
        }
        // When a link is requested, the inventory names the link rather than the pseudo-terminal.
        device = options.linkPath;
    }
    if (!options.inventoryPath.empty() && !WritePortInventory(options.inventoryPath, device)) {
        std::fprintf(stderr, "q5qel-sim: cannot write the inventory %s\n",
                     options.inventoryPath.c_str());
        return 1;
    }
    // The real device path goes to stdout and is flushed at once, so a process reading the
    // simulator through a pipe learns it before serving starts.
    std::printf("%s\n", terminal.DevicePath().c_str());
    std::fflush(stdout);

    PagerEngine engine(std::move(config));
    const int result = ServePager(terminal.MasterFd(), engine, options.saveImagePath,
                                  options.saveGuidePath, stopRequested);

    if (!options.linkPath.empty()) {
        std::error_code ec;
        // The link is removed only if it still points at this terminal, so a link that another
        // simulator has since replaced is left alone.
        if (std::filesystem::read_symlink(options.linkPath, ec) == terminal.DevicePath())
            std::filesystem::remove(options.linkPath, ec);
    }
    return result;
}
