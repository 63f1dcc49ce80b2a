#pragma once

#include <cstdint>

namespace q5::bench {

// The least time a transfer can take on the real line: the fixed waits the protocol prescribes
// plus every byte it moves at 115200 baud (ten bits a byte). Nothing of the program is in it.
struct ProtocolMinimum {
    std::int64_t waitMs = 0;
    std::int64_t bytes = 0;
    double Seconds() const { return waitMs / 1000.0 + bytes * 10.0 / 115200.0; }
};

// A read of head and body from a pager without password (query pass first, as the first
// exchange of a procedure runs it).
ProtocolMinimum ReadProcedureMinimum();

// A write: verify pass, clock, head and body.
ProtocolMinimum WriteProcedureMinimum();

}  // namespace q5::bench
