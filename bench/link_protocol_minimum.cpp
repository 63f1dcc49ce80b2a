#include "bench/link_protocol_minimum.h"

namespace q5::bench {
namespace {

// Fixed waits, in milliseconds.
constexpr int kPoll = 15;    // after a read poll frame
constexpr int kSettle = 20;  // after announced data; before the open and close frames
constexpr int kOpen = 5;     // after the open frame
constexpr int kGap = 2000;   // between exchanges
constexpr int kAck = 3;      // after a written chunk's checksum
constexpr int kProgramPerKb = 150;
constexpr int kFrame = 5;
constexpr int kHead = 2048;
constexpr int kBody = 30720;
constexpr int kChunk = 64;

struct Tally {
    ProtocolMinimum m;
    void Send(int n) { m.bytes += kFrame + n, m.waitMs += kSettle; }   // announce, data
    void Receive(int n) { m.bytes += kFrame + n, m.waitMs += kPoll; }  // poll, answer
    void Wait(int ms) { m.waitMs += ms; }

    void Open() { Wait(kSettle), m.bytes += kFrame, Wait(kOpen); }
    void Close() { Wait(kSettle), m.bytes += kFrame; }
    void Identify() { Send(1), Receive(3); }
    void QueryPass() { Identify(), Send(10), Receive(1); }
    // Identification, request, command answer (64 bytes, 1 for the clock) and go-ahead.
    void CommandPass(int answer) { Identify(), Send(10), Receive(answer), Receive(1); }

    void ReadChunks(int size) {
        for (int done = 0; done < size; done += kChunk) Receive(kChunk), Receive(1), Send(1);
    }
    void WriteChunks(int size, bool confirm) {
        for (int done = 0; done < size; done += kChunk) {
            const int n = size - done < kChunk ? size - done : kChunk;
            Send(n), Send(1), Wait(kAck), Receive(1);
        }
        if (confirm) Wait((size + 1023) / 1024 * kProgramPerKb), Receive(1);
    }
};

}  // namespace

ProtocolMinimum ReadProcedureMinimum() {
    Tally t;
    t.Open(), t.QueryPass(), t.CommandPass(64), t.ReadChunks(kHead), t.Close();
    t.Wait(kGap);
    t.Open(), t.CommandPass(64), t.ReadChunks(kBody), t.Close();
    t.Close();  // the read procedure closes the link once more at its end
    return t.m;
}

ProtocolMinimum WriteProcedureMinimum() {
    Tally t;
    t.Open(), t.QueryPass(), t.CommandPass(64), t.ReadChunks(kHead), t.Close();  // verify pass
    t.Wait(kGap);
    t.Open(), t.CommandPass(1), t.WriteChunks(7, false), t.Close();
    t.Wait(kGap);
    t.Open(), t.CommandPass(64), t.WriteChunks(kHead, true), t.Close();
    t.Wait(kGap);
    t.Open(), t.CommandPass(64), t.WriteChunks(kBody, true), t.Close();
    return t.m;
}

}  // namespace q5::bench
