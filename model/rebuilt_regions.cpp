/*
 * Lists, as a static table of half-open byte ranges with bit masks, the parts of an image that
 * encoding may change, and reports for each byte which bits are open. Regions may overlap, and the
 * answer ORs the masks of every region covering the offset. Entries flagged pagerOnly count only
 * when encoding for the pager, so a file save never opens the ModelCode byte or the identity texts
 * through them.
 */
#include "model/rebuilt_regions.h"

namespace q5 {
namespace {

// Offsets are those of the static layout; a directory may move the text sections, which are
// listed as their whole region.
constexpr RebuiltRegion kRegions[] = {
    // Block A
    {1, 2, 0x08, false, "dual-frequency bit of ModelCode"},
    {1, 2, 0xFF, true, "ModelCode from the pager's handshake"},
    {3, 15, 0xFF, false, "counter words of a synthesized frequency"},
    {22, 23, 0x08, false, "data inverse bit"},
    {23, 24, 0x0E, false, "feature byte 23: bit 1 cleared, feature flags 12 and 13"},
    {24, 25, 0xFF, false, "coding format, written with bit 1 set"},
    {27, 29, 0xFF, false, "radio constants 0x32, 0x58"},
    {29, 30, 0xFF, false, "radio byte 29 rebuilt, a value above 5 becomes 0"},
    {30, 32, 0xFF, false, "radio constant word 576"},
    {34, 40, 0xFF, false, "radio constants 32, 64, 480, 496"},
    {44, 46, 0xFF, false, "coding timing pair"},
    {46, 558, 0x07, false, "function types: inactive types written as 0"},
    {558, 560, 0xFF, false, "rc drop patch word: an unlisted word becomes the 5-minute word"},
    {576, 577, 0xFF, false, "ProductionByte rebuilt"},
    {577, 616, 0xFF, true, "pager identity texts from the handshake"},
    {617, 681, 0xFF, false, "encryption bits"},
    {681, 880, 0xFF, false, "zero fill after ProductionByte"},
    {880, 881, 0xFF, false, "OTA programming byte"},
    {881, 882, 0x1F, false, "decode error bits"},
    {882, 883, 0xFF, false, "end-of-message character"},
    {883, 885, 0xFF, false, "synthesizer bytes"},
    {910, 2040, 0xFF, false, "fills 0x00 and 0xF3"},
    {2040, 2048, 0xFF, false, "block A version words and checksum"},
    // Character-set area and prompt block: the language template of a saved file.
    {2322, 2560, 0xFF, false, "language template, character-set part"},
    // Block B
    {2562, 2563, 0x80, false, "option group 1 flags: bit 7 written 0"},
    {2565, 2566, 0x80, false, "option group 2 flags: bit 7 written 0"},
    {2566, 2956, 0xFF, false, "codes: empty or self-programming codes written as zeros"},
    {3984, 3985, 0xF8, false, "reminder value at least 19"},
    {3987, 3988, 0x1C, false, "alert volume at most 4"},
    {3988, 3989, 0xF0, false, "chirp byte value at least 1"},
    {3989, 3990, 0xFF, false, "out-of-range time, coded"},
    {3993, 3994, 0xFF, false, "byte 3993 at least 19"},
    {4001, 4011, 0xFF, false, "OTA password without blanks, padded with 0"},
    {4023, 4033, 0xFF, false, "programming password, scrambled"},
    {4037, 4038, 0xFF, false, "out-of-range timeout: 0 becomes 3"},
    {4045, 4046, 0xF0, false, "top nibble of the admin password word"},
    {4049, 4051, 0xFF, false, "constant 68, messages per folder coded"},
    {4055, 4056, 0x80, false, "bit 7 written 0"},
    {4056, 4057, 0x43, false, "display format 3 becomes 0, bit 6 written 0"},
    {4057, 4058, 0xF0, false, "bits 7..4 written 0"},
    {4058, 4059, 0xFF, false, "optimal contrast, coded"},
    {4059, 4060, 0x1F, false, "turn-on option, coded"},
    {6116, 6120, 0xFF, false, "profile active bits"},
    {6280, 6283, 0x42, false, "today and self-programming options off for Basic Lite"},
    {6283, 6284, 0xFF, false, "constant 255"},
    {6291, 6292, 0xFF, false, "alert duration, coded"},
    {6296, 6297, 0xFF, false, "byte 6296 at least 19"},
    {6302, 6304, 0xFF, false, "bytes 6302, 6303 at least 19"},
    {6305, 6306, 0xF8, false, "bits 7..3 written 0"},
    {6306, 6307, 0x0F, false, "toolbar prompt timeout: 0 becomes 1"},
    {6375, 6380, 0xFF, false, "alert durations, coded"},
    {6402, 6403, 0xFF, false, "zero after the serial number"},
    {6427, 6624, 0xFF, false, "zero fill"},
    {6624, 6648, 0xFF, false, "section directory"},
    {6648, 6656, 0xFF, false, "block B version words and checksum"},
    {6656, 32000, 0xFF, false, "text sections"},
    // Block C
    {32031, 32115, 0xFF, false, "GPRS texts read to their first zero"},
    {32157, 32179, 0xFF, false, "SMS number area cleared and rewritten"},
    {33061, 33165, 0xFF, false, "emergency ACK text: 103 bytes and a zero"},
    {33189, 33213, 0xFF, false, "GSM ACK format: 24 bytes"},
    {33215, 33216, 0x87, false, "bits 2..0 and 7 written 0"},
    {33272, 33280, 0xFF, false, "block C version words and checksum"},
    {33280, 65536, 0xFF, false, "language template, prompt block"},
};

}  // namespace

// Returns the whole table as a span over static storage, valid for the whole run. Entries keep
// table order: block A, the character-set area, block B, then block C.
std::span<const RebuiltRegion> RegionsRebuiltByEncoding() {
    return kRegions;
}

// Every call scans the whole table, so checking a full image costs one table pass per byte.
std::uint8_t RebuiltBits(std::size_t offset, bool forPager) {
    // An offset that no region covers yields 0: none of its bits may change.
    std::uint8_t bits = 0;
    // Offset 1 for a file gets only 0x08 from the first entry; for the pager the second entry adds
    // 0xFF. Offset 600 gives 0 for a file and 0xFF for the pager, from the identity-text entry.
    // Offset 46 gets 0x07 from the function-type entry.
    for (const RebuiltRegion& region : kRegions)
        if (offset >= region.first && offset < region.end && (forPager || !region.pagerOnly))
            bits |= region.mask;
    // Offset 2, the BandByte, lies past the exclusive end of both ModelCode entries and inside no
    // other region, so it returns 0, as does any offset of 65536 or more.
    return bits;
}

}  // namespace q5
