// Filling the settings report of a full 128-code GSM codeplug: the rows from the pages' rules
// classes, the saved file's bytes, and the report window's grid. Reports the median of several
// runs of each.
//
//   build/bin/bench_report [RUNS]
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/decode_all.h"
#include "model/factory_default.h"
#include "model/field_io.h"
#include "tools/report/print_form.h"
#include "tools/report/report_builder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the work the given number of times, sorts the timings and takes the middle one; for an even
// count this is the upper of the two middle values, and with 21 runs it is index 10. main never
// passes fewer than one run, so the vector is never empty.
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

// A GSM pager with 128 codes, every code in use with four alpha functions.
q5::Codeplug FullGsmCodeplug() {
    q5::PagerIdentity identity;
    identity.productionType = 0xC;
    identity.capacityIndex = 4;
    q5::Codeplug codeplug;
    codeplug.image = q5::MakeFactoryDefaultImage(identity);
    // Field offsets and section pointers must come from the image's model code before DecodeAll
    // can read the settings.
    q5::LoadFieldOffsets(codeplug, codeplug.image.ModelCode());
    q5::LoadSectionPointers(codeplug);
    q5::SilentMessageSink messages;
    q5::DecodeAll(codeplug, messages);
    q5::CodeSettings& codes = codeplug.settings.codes;
    // Code texts count up in steps of eight: code 0 is "1000" and code 127 is "2016".
    for (std::size_t c = 0; c < q5::kCodeCount; ++c)
        q5::SetSlotText(codes.CodeText[c], std::to_string(1000 + 8 * c));
    for (char& type : codes.FunctionType) type = 'A';
    return codeplug;
}

}  // namespace

int main(int argc, char** argv) {
    // The application object must exist before the report window can be built.
    QApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, which is raised to one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const q5::Codeplug codeplug = FullGsmCodeplug();

    std::vector<q5::ReportRow> rows;
    // Each run overwrites rows, so the file and grid timings use the last run's rows.
    const double build = MedianMs(runs, [&] { rows = q5::BuildReport(codeplug, {}); });
    std::size_t bytes = 0;
    const double file = MedianMs(runs, [&] { bytes = q5::ReportFileBytes(rows).size(); });
    q5::SilentMessageSink messages;
    const double grid = MedianMs(runs, [&] {
        // The window is built inside each timed run, so the grid figure includes its construction.
        q5::TPrintForm form({messages, {}}, rows, true, QStringLiteral("full.cp"));
        form.FillReport();
    });
    // The check runs after the timings. 512 equals 128 codes times four functions.
    if (rows.size() < 512 || bytes == 0) {
        std::fprintf(stderr, "bench_report: the report of a full codeplug has %zu rows\n",
                     rows.size());
        return 1;
    }
    std::printf("report of a full 128-code GSM codeplug: %zu rows, %zu bytes saved\n", rows.size(),
                bytes);
    std::printf("  rows from the rules classes  %8.2f ms (median of %d)\n", build, runs);
    std::printf("  file bytes (10000 lines)     %8.2f ms\n", file);
    std::printf("  grid fill of the window      %8.2f ms\n", grid);
    return 0;
}
