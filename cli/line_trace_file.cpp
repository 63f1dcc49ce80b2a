/*
 * LineTraceFile writes its trace to a file that Open creates or truncates. Each OnBytes call then
 * adds one line, timed from the first call. Without an open file, every call is ignored.
 */
#include "cli/line_trace_file.h"

namespace q5::cli {

LineTraceFile::~LineTraceFile() {
    if (file_) std::fclose(file_);
}

bool LineTraceFile::Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void LineTraceFile::OnBytes(LineDirection direction, const std::uint8_t* bytes, int count,
                            std::int64_t timeMs, Payload payload) {
    if (!file_) return;
    // The first transfer sets time zero, so the trace's first line shows 0 ms.
    if (!started_) {
        started_ = true;
        startMs_ = timeMs;
    }
    std::fprintf(file_, "%7lld ms  %s ", static_cast<long long>(timeMs - startMs_),
                 direction == LineDirection::Sent ? "PC>" : "<PG");
    for (int i = 0; i < count; ++i) {
        if (payload == Payload::Secret)
            std::fputs(" **", file_);
        else
            std::fprintf(file_, " %02X", bytes[i]);
    }
    std::fputc('\n', file_);
}

}  // namespace q5::cli
