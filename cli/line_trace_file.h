#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "link/serial_line.h"

namespace q5::cli {

// Writes every byte that crosses the line to a text file, one line per transfer:
//   "    123 ms  PC>  6F 77 00 00 01"   or   "    138 ms  <PG  00 A1 00"
// with the time since the trace began. Secret bytes (the pager password) appear as "**".
class LineTraceFile final : public LineTrace {
  public:
    LineTraceFile() = default;
    ~LineTraceFile() override;
    LineTraceFile(const LineTraceFile&) = delete;
    LineTraceFile& operator=(const LineTraceFile&) = delete;

    bool Open(const std::string& path);
    void OnBytes(LineDirection direction, const std::uint8_t* bytes, int count, std::int64_t timeMs,
                 Payload payload) override;

  private:
    std::FILE* file_ = nullptr;
    bool started_ = false;
    std::int64_t startMs_ = 0;
};

}  // namespace q5::cli
