/*
 * Checks that ClassifyRequest names the kind of a ten-byte request frame from its exact bytes,
 * with each case run as one named instance of a single parameterised test. The near misses carry
 * the weight: a guide write with area byte 0, a body read with area byte 0, a body write whose
 * first byte is 0x42 instead of 0x5A, a query whose length byte is 0x10, length bytes in the other
 * order and a nine-byte frame all come back Unknown. A query is still accepted with other area
 * bytes.
 */
#include "sim/request_frame.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace q5::sim {
namespace {

struct FrameCase {
    const char* name;
    std::vector<std::uint8_t> frame;
    RequestKind kind;
};
// gtest prints a failing parameter through this, so a failure shows the case name rather than the
// raw frame bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class RequestFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(RequestFrames, AreClassifiedByTheirExactBytes) {
    EXPECT_EQ(ClassifyRequest(GetParam().frame), GetParam().kind);
}

// The last argument names each instance after its case, so every name must stay unique and be made
// only of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, RequestFrames,
    ::testing::Values(
        FrameCase{"readHead", {0x42, 1, 0, 4, 0, 0, 0, 0, 8, 0}, RequestKind::ReadHead},
        FrameCase{"readBody", {0x42, 1, 7, 0x0A, 0, 0, 0, 0, 0x78, 0}, RequestKind::ReadBody},
        FrameCase{"writeHead", {0x42, 2, 0, 0, 0, 0, 0, 0, 8, 0}, RequestKind::WriteHead},
        FrameCase{"writeBody", {0x5A, 2, 0, 0x0A, 0, 0, 0, 0, 0x78, 0}, RequestKind::WriteBody},
        FrameCase{"writeGuide", {0x42, 2, 1, 0, 0, 0, 0, 0, 0xC3, 0}, RequestKind::WriteGuide},
        FrameCase{
            "writeGuideWrongArea", {0x42, 2, 0, 0, 0, 0, 0, 0, 0xC3, 0}, RequestKind::Unknown},
        FrameCase{"clock", {0, 3, 0, 0, 0, 0, 0x0D, 0, 0, 7}, RequestKind::Clock},
        FrameCase{"queryHead", {1, 1, 0, 0, 0, 0, 0, 0, 8, 0}, RequestKind::Query},
        FrameCase{"queryAnyArea", {1, 1, 7, 0x0A, 9, 0, 0, 0, 0x78, 0}, RequestKind::Query},
        FrameCase{"queryGuide", {1, 1, 0, 0, 0, 0, 0, 0, 0xC3, 0}, RequestKind::Query},
        FrameCase{"queryOddLength", {1, 1, 0, 0, 0, 0, 0, 0, 0x10, 0}, RequestKind::Unknown},
        FrameCase{
            "readBodyWrongArea", {0x42, 1, 0, 0x0A, 0, 0, 0, 0, 0x78, 0}, RequestKind::Unknown},
        FrameCase{"writeBodyWithReadOperation",
                  {0x42, 2, 0, 0x0A, 0, 0, 0, 0, 0x78, 0},
                  RequestKind::Unknown},
        FrameCase{"lengthLittleEndian", {0x42, 1, 0, 4, 0, 0, 0, 0, 0, 8}, RequestKind::Unknown},
        FrameCase{"tooShort", {0x42, 1, 0, 4, 0, 0, 0, 0, 8}, RequestKind::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace q5::sim
