// Loading and saving a .cp file, side by side with srec_cat converting the same file's data
// records to binary. Reports the median of several runs of each and their ratio.
//
//   build/bin/bench_codeplug_file [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/block_versions.h"
#include "model/code_message_sink.h"
#include "model/codeplug_file.h"
#include "model/factory_default.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kSectionDirectoryStart = 6624;

template <typename Work>
double MedianMs(int runs, Work&& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    const fs::path folder = fs::temp_directory_path() / "q5qel-bench-file";
    fs::create_directories(folder);
    const fs::path file = folder / "bench.cp";
    const fs::path saved = folder / "saved.cp";
    const fs::path recordsOnly = folder / "records.s19";

    q5::PagerIdentity identity;
    identity.capacityIndex = 4;
    q5::Codeplug source;
    source.image = q5::MakeFactoryDefaultImage(identity);
    // Busy data so every digit pattern occurs, outside the section directory and the text
    // sections, whose sizes and offsets decoding checks.
    for (std::size_t i = 0; i < q5::kImageSize; ++i) {
        const bool checkedArea = i >= kSectionDirectoryStart && i < q5::kTextSectionsEnd;
        if (i % 7 == 3 && i > q5::kProductionByteOffset && !checkedArea)
            source.image.SetByte(i, static_cast<std::uint8_t>(i * 31));
    }
    q5::StampVersions(source.image, true);  // repair the version words the pattern hit
    q5::StampVersions(source.image, false);
    q5::WriteCodeplugImageFile(source.image, file);

    // srec_cat reads only checksummed records: drop the fixed header line.
    {
        std::ifstream in(file, std::ios::binary);
        std::ofstream out(recordsOnly, std::ios::binary);
        std::string line;
        std::getline(in, line);
        out << in.rdbuf();
    }

    q5::SilentMessageSink messages;
    const double loadMs = MedianMs(runs, [&] {
        q5::Codeplug codeplug;
        q5::OpenCodeplugIdentity open;
        if (q5::LoadCodeplugFile(codeplug, open, file, messages) != 1) std::abort();
    });
    q5::Codeplug loaded;
    q5::OpenCodeplugIdentity open;
    q5::LoadCodeplugFile(loaded, open, file, messages);
    const double saveMs = MedianMs(runs, [&] {
        if (q5::SaveCodeplugFile(loaded, saved) != 1) std::abort();
    });

    const std::string srecCommand = "srec_cat '" + recordsOnly.string() + "' -o '" +
                                    (folder / "out.bin").string() + "' -binary 2>/dev/null";
    if (std::system(srecCommand.c_str()) != 0) {
        std::fprintf(stderr, "srec_cat is not available (Debian package srecord)\n");
        return 1;
    }
    const double srecMs = MedianMs(runs, [&] {
        if (std::system(srecCommand.c_str()) != 0) std::abort();
    });

    // The same work as a process of our own, for a like-for-like comparison with srec_cat.
    const fs::path cli = fs::path(argv[0]).parent_path() / "q5qel-cli";
    double cliMs = 0;
    if (fs::exists(cli)) {
        const std::string cliCommand =
            "'" + cli.string() + "' resave '" + file.string() + "' '" + saved.string() + "'";
        cliMs = MedianMs(runs, [&] {
            if (std::system(cliCommand.c_str()) != 0) std::abort();
        });
    }

    std::printf("runs per figure:      %d (median)\n", runs);
    std::printf("load .cp (in-process): %8.3f ms\n", loadMs);
    std::printf("save .cp (in-process): %8.3f ms\n", saveMs);
    std::printf("load + save:           %8.3f ms\n", loadMs + saveMs);
    std::printf("srec_cat to binary:    %8.3f ms (one process, through the shell)\n", srecMs);
    std::printf("ratio (load + save) / srec_cat: %.3f\n", (loadMs + saveMs) / srecMs);
    if (cliMs > 0) {
        std::printf("q5qel-cli resave:      %8.3f ms (one process, through the shell)\n", cliMs);
        std::printf("ratio q5qel-cli resave / srec_cat: %.3f\n", cliMs / srecMs);
    }
    fs::remove_all(folder);
    return 0;
}
