/*
 * Identifies the pager over the link and builds its clock stamp. IdentifyPager sends the one-byte
 * request and receives the three identification bytes with a running sum. Unless a new codeplug is
 * being read, it rejects a pager whose model family differs from the codeplug in memory.
 * CheckIdentification then vets the bytes through the identity module. MakeClockStamp turns the
 * PC's local time into the seven bytes the pager takes.
 */
#include "link/pager_identification.h"

#include <ctime>

#include "link/byte_transfer.h"
#include "model/identity.h"
#include "link/link_frames.h"
#include "model/status_codes.h"

namespace q5 {

int CheckIdentification(std::uint8_t formatByte, std::uint8_t modelCode, std::uint8_t bandByte) {
    return (formatByte == 0 && IsAcceptedModelCode(modelCode) && IsAcceptedBandByte(bandByte)) ? 1
                                                                                               : 0;
}

int IdentifyPager(LinkContext& context, IdentificationBytes& ident) {
    std::uint8_t sum = 0;
    const std::uint8_t request = kIdentifyRequest;
    if (SendBytes(context.line, context.host, &request, 1, sum) != 1) return kErrNoGoAhead;

    const int received = ReceiveBytes(context.line, context.host, ident.data(), 3, sum);
    if (received == 0) return kErrNoGoAhead;
    // A receive result other than 0 or 1 is a failure code and is passed on unchanged.
    if (received != 1) return received;

    // Only the high nibble of the model code is compared, so model codes 0x41 and 0x4F count as
    // the same family.
    if (!context.state.readingNewCodeplug &&
        (ident[1] >> 4) != (context.codeplug.image.ModelCode() >> 4))
        return kErrModelMismatch;
    if (CheckIdentification(ident[0], ident[1], ident[2]) != 1) return kErrModelMismatch;
    return kOk;
}

ClockStamp MakeClockStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_mon counts from 0, hence the +1. The year 2026 becomes 26 after modulo 1000. tm_wday 0
    // (Sunday) gives bit value 1, and 6 (Saturday) gives 64.
    return {static_cast<std::uint8_t>(local.tm_min),
            static_cast<std::uint8_t>(local.tm_hour),
            static_cast<std::uint8_t>(local.tm_mday),
            static_cast<std::uint8_t>(local.tm_mon + 1),
            static_cast<std::uint8_t>((local.tm_year + 1900) % 1000),
            static_cast<std::uint8_t>(1u << local.tm_wday),
            static_cast<std::uint8_t>(local.tm_sec)};
}

}  // namespace q5
