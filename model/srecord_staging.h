#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/codeplug_image.h"

namespace q5 {

// How the data records of one kind of S-record file are read.
struct SRecordKind {
    char type;             // '1' for "S1" lines, '2' for "S2" lines
    bool checksumChecked;  // a record whose checksum pair is wrong refuses the file
    // Lines are read in pieces of at most 254 characters and a record may carry non-printing
    // characters that are dropped (the codeplug file reader); otherwise a record must be
    // exactly as long as its count says.
    bool lenientLines;
};

inline constexpr SRecordKind kCodeplugRecords{'1', true, true};
inline constexpr SRecordKind kGuideRecords{'2', false, false};

enum class StageResult { Staged, NoRecord, Bad };

// Reads the data records of text: characters 2-3 the count n, 4-7 a 16-bit address, then n - 3
// data bytes and a checksum pair; the line is 2n + 4 characters long. Records are staged at
// their own addresses; the lowest address is the base. Staged: every record was sound, their
// data add up to exactly 65536 bytes and none lands 65536 or more bytes above the base; out
// then holds the bytes from the base on. NoRecord: no line of the kind. Bad: anything else.
// out is cleared before anything is staged.
StageResult StageSRecords(std::string_view text, SRecordKind kind,
                          std::array<std::uint8_t, kImageSize>& out);

}  // namespace q5
