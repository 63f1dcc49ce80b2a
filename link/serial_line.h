#pragma once

#include <cstdint>

namespace q5 {

// Which way bytes went on the line, for a trace.
enum class LineDirection { Sent, Received };

// What a written run of bytes carries: secret bytes (the scrambled pager password) must never
// appear in a trace.
enum class Payload { Plain, Secret };

// Sees every byte that crosses the line, with the line's monotonic time in milliseconds.
class LineTrace {
  public:
    virtual ~LineTrace() = default;
    virtual void OnBytes(LineDirection direction, const std::uint8_t* bytes, int count,
                         std::int64_t timeMs, Payload payload) = 0;
};

// The serial line to the pager as the link protocol uses it. TComm drives a real port; tests
// drive an in-process fake on a virtual clock.
class SerialLine {
  public:
    virtual ~SerialLine() = default;

    // 1 open and configured; -70 was already open (now closed); -68 or 0 port check failed;
    // -69 the device could not be opened.
    virtual int OpenPort() = 0;
    // Always 1; closing a closed port does nothing.
    virtual int ClosePort() = 0;
    virtual bool IsOpen() const = 0;

    // Each call returns when all bytes moved or the line's time-out expired, with the number of
    // bytes moved (truncated to 16 bits, as the protocol compares it with what it asked for).
    virtual std::uint16_t WriteBytes(const std::uint8_t* bytes, int count, Payload payload) = 0;
    std::uint16_t WriteBytes(const std::uint8_t* bytes, int count) {
        return WriteBytes(bytes, count, Payload::Plain);
    }
    virtual std::uint16_t ReadBytes(std::uint8_t* buffer, int count) = 0;

    // Returns when at least ms milliseconds have passed; it may sleep, but never returns early.
    virtual void DelayMs(std::int64_t ms) = 0;
    // Milliseconds on the line's monotonic clock.
    virtual std::int64_t NowMs() const = 0;

    // An optional observer of every byte; nullptr removes it. The line does not own it.
    void SetTrace(LineTrace* trace) { trace_ = trace; }

  protected:
    void Trace(LineDirection direction, const std::uint8_t* bytes, int count, Payload payload) {
        if (trace_ != nullptr && count > 0)
            trace_->OnBytes(direction, bytes, count, NowMs(), payload);
    }

  private:
    LineTrace* trace_ = nullptr;
};

}  // namespace q5
