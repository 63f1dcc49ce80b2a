#pragma once

#include <array>
#include <cstdint>

namespace q5 {

// Commands and memory tags of the link; plain integers inside the program, only the frame bytes
// reach the pager.
enum class LinkCommand : int { Read = 0x102, Write = 0x103, Query = 0x106, Clock = 0x110 };
enum class LinkTag : int { Guide = 0x666, Clock = 0x777, Head = 0x888, Body = 0x999 };

inline constexpr int kHeadSize = 2048;
inline constexpr int kBodySize = 30720;
inline constexpr int kClockStampSize = 7;
inline constexpr int kGuideSize = 49920;
inline constexpr int kChunkSize = 64;

using ControlFrame = std::array<std::uint8_t, 5>;
using RequestFrame = std::array<std::uint8_t, 10>;

inline constexpr ControlFrame kOpenFrame{0x6F, 0x70, 0, 0, 0};   // "op"
inline constexpr ControlFrame kCloseFrame{0x6F, 0x63, 0, 0, 0};  // "oc"
// "or": the pager is to send n bytes now; "ow": n bytes follow at once.
ControlFrame ReadPollFrame(std::uint8_t n);
ControlFrame WriteAnnounceFrame(std::uint8_t n);

// Single bytes of the protocol.
inline constexpr std::uint8_t kIdentifyRequest = 0xAA;
inline constexpr std::uint8_t kGoAhead = 0xBB;
inline constexpr std::uint8_t kContinue = 0xC5;
inline constexpr std::uint8_t kChunkAck = 6;
inline constexpr std::uint8_t kProgrammed = 10;

// Status bytes of the pager.
inline constexpr std::uint8_t kStatusPassword = 'Y';
inline constexpr std::uint8_t kStatusNoPassword = 'N';
inline constexpr std::uint8_t kStatusOpen = 'O';
inline constexpr std::uint8_t kStatusUnreadable = 'U';
inline constexpr std::uint8_t kStatusBusy = 'B';
inline constexpr std::uint8_t kStatusDenied = 'D';

// Link timing in milliseconds.
inline constexpr int kPollDelay = 15;           // after "or", before reading the answer
inline constexpr int kSettleDelay = 20;         // after the data of "ow"; before "op" and "oc"
inline constexpr int kBlockGap = 2000;          // between the exchanges of a procedure
inline constexpr int kAckDelay = 3;             // after a chunk's checksum, before polling its ack
inline constexpr int kOpenDelay = 5;            // after "op"
inline constexpr int kPasswordDelay = 800;      // after the password was sent
inline constexpr int kProgramDelayPerKb = 150;  // per started kilobyte before the confirmation

// The ten-byte request frame of a command on a block. Query frames carry zeros in bytes 2..4.
RequestFrame BuildRequest(LinkCommand command, LinkTag tag);

// 8-bit sum of 1..255 bytes.
std::uint8_t ByteSum(const std::uint8_t* bytes, int count);

}  // namespace q5
