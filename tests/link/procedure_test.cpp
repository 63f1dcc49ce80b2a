// Read Pager and Write Pager against the fake pager: every outcome the pager or the codeplug
// can cause, and that the port is closed whatever happens.
#include <functional>

#include <gtest/gtest.h>

#include "model/decode_all.h"
#include "model/frequency.h"
#include "link/link_procedure.h"
#include "tests/link/pager_fixture.h"
#include "model/password_scrambler.h"
#include "model/status_codes.h"

namespace q5 {
namespace {

using test::FakePagerConfig;
using test::PagerBench;
using Bytes = std::vector<std::uint8_t>;

// Pads the typed text with blanks to ten characters and scrambles it, giving the ten bytes a fake
// pager holds as its password.
std::array<std::uint8_t, 10> Scrambled(const std::string& text) {
    const std::string scrambled = ScramblePassword(PadPassword(text, 10));
    std::array<std::uint8_t, 10> bytes{};
    std::copy(scrambled.begin(), scrambled.end(), bytes.begin());
    return bytes;
}

// Walks the line's events from the newest back to the last sent frame and checks that it is the
// close frame; received events after it are skipped, and a line with nothing sent returns false.
bool EndsWithCloseFrame(const test::FakePagerLine& line) {
    for (auto it = line.events().rbegin(); it != line.events().rend(); ++it)
        if (it->kind == test::LineEvent::Sent)
            return it->bytes == Bytes(kCloseFrame.begin(), kCloseFrame.end());
    return false;
}

// Compares the bytes from 0 up to 2048 and from 2560 up to 33280, leaving the bytes from 2048 up
// to 2560 out of the comparison.
bool SameLinkedBlocks(const CodeplugImage& a, const CodeplugImage& b) {
    return std::equal(a.bytes().begin(), a.bytes().begin() + 2048, b.bytes().begin()) &&
           std::equal(a.bytes().begin() + 2560, a.bytes().begin() + 33280,
                      b.bytes().begin() + 2560);
}

// Holds one Read Pager case: the change to the fake pager, the single password answer, the return
// code and the host messages expected, and an optional change to the bench made before the read.
struct ReadCase {
    const char* name;
    std::function<void(FakePagerConfig&)> pager;
    std::optional<std::string> password;  // what the user types; nothing for Cancel
    int code;
    std::vector<int> messages;
    std::function<void(PagerBench&)> setup = nullptr;
};

// Every case, success or not, must close the port, send the close frame last and report running as
// true and then false.
TEST(ReadPager, EndsWithTheCodeOfWhatHappened) {
    // The stored password is the scramble of "SECRET", so typing "secret" succeeds, because typed
    // text is upper-cased before it is scrambled.
    const auto passwordPager = [](FakePagerConfig& c) {
        c.queryStatus = 'Y';
        c.commandStatus = 'Y';
        c.password = Scrambled("SECRET");
    };
    const ReadCase cases[] = {
        {"no password", [](FakePagerConfig&) {}, std::nullopt, kOk, {}},
        {"right password", passwordPager, "secret", kOk, {}},
        {"wrong password", passwordPager, "WRONG", kErrWrongPassword, {kErrWrongPassword}},
        {"cancelled password", passwordPager, std::nullopt, kCancelled, {}},
        {"status U",
         [](FakePagerConfig& c) { c.commandStatus = 'U'; },
         std::nullopt,
         kErrReadRefused,
         {kErrReadRefused}},
        {"status B",
         [](FakePagerConfig& c) { c.commandStatus = 'B'; },
         std::nullopt,
         kErrPagerBusy,
         {kErrPagerBusy}},
        {"status D",
         [](FakePagerConfig& c) { c.commandStatus = 'D'; },
         std::nullopt,
         kErrPagerStatusD,
         {kErrPagerStatusD}},
        {"silent pager",
         [](FakePagerConfig& c) { c.silent = true; },
         std::nullopt,
         kErrNoGoAhead,
         {kErrNoGoAhead}},
        {"bad chunk checksum",
         [](FakePagerConfig& c) { c.badChecksumChunk = 7; },
         std::nullopt,
         kErrChunkTransfer,
         {kErrChunkTransfer}},
        {"unsupported country code",
         [](FakePagerConfig& c) {
             // The checksums are fixed after the change so that the read fails on the country
             // code, not on a checksum.
             c.memory.SetByte(kBandByteOffset, 0x03);
             test::FixChecksums(c.memory);
         },
         std::nullopt,
         kErrPromptLanguage,
         {}},
        {"body checksum",
         [](FakePagerConfig& c) { c.memory.SetByte(3000, c.memory.Byte(3000) ^ 0x10); },
         std::nullopt,
         kErrImageChecksum,
         {}},
        {"another codeplug is open",
         [](FakePagerConfig&) {},
         std::nullopt,
         kErrPagerIdentMismatch,
         {},
         [](PagerBench& b) {
             // Marks an open codeplug whose identity differs from the pager's {0, 0xA1, 0x00}, so
             // the read must stop with kErrPagerIdentMismatch and show no message.
             b.openIdentity.Record({0, 0xA1, 0x10});
         }},
        {"head block map version too new",
         [](FakePagerConfig& c) {
             // A program word of 0x2155 in the head block, with valid checksums, must be rejected
             // as a map version newer than the program handles.
             c.memory.SetWordBE(kBlockA.programWord, 0x2155);
             test::FixChecksums(c.memory);
         },
         std::nullopt,
         kErrMapTooNew,
         {kErrMapTooNew}},
    };
    // A fresh pager and bench per case keeps state from one case out of the next.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakePagerConfig config = test::BasicPager();
        c.pager(config);
        PagerBench bench(config);
        if (c.setup) c.setup(bench);
        // Exactly one answer is queued per case; nullopt answers the question with Cancel.
        bench.host.passwordAnswers.push_back(c.password);
        LinkContext context = bench.Context();

        EXPECT_EQ(ReadPagerCommand(context), c.code);
        EXPECT_EQ(bench.host.messages, c.messages);
        EXPECT_FALSE(bench.line.IsOpen());
        EXPECT_TRUE(EndsWithCloseFrame(bench.line));
        EXPECT_EQ(bench.host.runningChanges, (std::vector<bool>{true, false}));
        if (c.code == kOk) {
            EXPECT_TRUE(SameLinkedBlocks(bench.codeplug.image, bench.line.memory()));
            // A successful read leaves the ident of the Basic pager; any failure leaves
            // kUnknownPagerIdent.
            EXPECT_EQ(bench.state.lastReadIdent, (PagerIdent{0, 0xA1, 0x00}));
        } else {
            EXPECT_EQ(bench.state.lastReadIdent, kUnknownPagerIdent);
        }
    }
}

// The user is asked once, yet the scrambled password goes out twice, once for each exchange that
// needs it.
TEST(ReadPager, AsksForThePasswordOnceAndSendsItScrambled) {
    FakePagerConfig config = test::BasicPager();
    config.queryStatus = 'Y';
    config.commandStatus = 'Y';
    config.password = Scrambled("AB12");
    PagerBench bench(config);
    bench.host.passwordAnswers.push_back("ab12");
    LinkContext context = bench.Context();
    ASSERT_EQ(ReadPagerCommand(context), kOk);
    EXPECT_EQ(bench.host.passwordQuestions, 1);  // the body exchange sends it again unasked
    int secretSends = 0;
    for (const auto& event : bench.line.events())
        if (event.payload == Payload::Secret) ++secretSends;
    EXPECT_EQ(secretSends, 2);
}

// The password left from an earlier pager must not be sent when the user cancels the question, nor
// should any message be shown.
TEST(ReadPager, CancellingALatePasswordQuestionSendsNoPassword) {
    FakePagerConfig config = test::BasicPager();
    config.commandStatus = 'Y';  // the query said "N"; only the command asks for it
    PagerBench bench(config);
    bench.state.pagerPassword = Scrambled("OLD");  // from an earlier pager
    bench.host.passwordAnswers.push_back(std::nullopt);
    LinkContext context = bench.Context();
    EXPECT_EQ(ReadPagerCommand(context), kCancelled);
    EXPECT_EQ(bench.host.passwordQuestions, 1);
    EXPECT_TRUE(bench.host.messages.empty());
    for (const auto& event : bench.line.events()) EXPECT_NE(event.payload, Payload::Secret);
}

// After a cancelled read, a read on the same context of a pager without a password succeeds
// without asking again, so the cancel does not carry over.
TEST(ReadPager, ACancelledPasswordDoesNotBlockTheNextRead) {
    FakePagerConfig config = test::BasicPager();
    config.queryStatus = 'Y';
    config.commandStatus = 'Y';
    PagerBench bench(config);
    bench.host.passwordAnswers.push_back(std::nullopt);
    LinkContext context = bench.Context();
    ASSERT_EQ(ReadPagerCommand(context), kCancelled);

    bench.line.config().queryStatus = 'N';  // another pager, without a password
    bench.line.config().commandStatus = 'N';
    EXPECT_EQ(ReadPagerCommand(context), kOk);
    EXPECT_EQ(bench.host.passwordQuestions, 1);
}

// A silent pager is polled 20 times for the command answer and never for data; the fake clock must
// stay below 20 × 118 + 2200, which is 4560 ms.
TEST(ReadPager, SilentPagerIsPolledTwentyTimesThenGivenUp) {
    FakePagerConfig config = test::BasicPager();
    config.silent = true;
    PagerBench bench(config);
    LinkContext context = bench.Context();
    EXPECT_EQ(ReadPagerCommand(context), kErrNoGoAhead);
    EXPECT_EQ(bench.line.PollsFor(3), 20);
    EXPECT_EQ(bench.line.PollsFor(64), 0);
    // Twenty polls of 15 ms plus a 103 ms time-out each, the block gap and the frame pauses.
    EXPECT_LT(bench.line.NowMs(), 20 * (15 + 103) + 2000 + 200);
}

// Whether the line drops after the command request or after the password, the read returns 0,
// shows message 0 and still closes the port.
TEST(ReadPager, EndsWhenRequestOrPasswordCanNoLongerBeSent) {
    using Unplug = FakePagerConfig::Unplug;
    for (const Unplug unplug : {Unplug::AfterCommandRequest, Unplug::AfterPassword}) {
        FakePagerConfig config = test::BasicPager();
        config.unplug = unplug;
        config.queryStatus = 'Y';
        config.commandStatus = 'Y';
        PagerBench bench(config);
        // An empty answer is a given password, not a Cancel.
        bench.host.passwordAnswers.push_back("");
        LinkContext context = bench.Context();
        EXPECT_EQ(ReadPagerCommand(context), 0);
        EXPECT_EQ(bench.host.messages, std::vector<int>{0});
        EXPECT_FALSE(bench.line.IsOpen());
    }
}

// Each open result is returned unchanged and nothing is sent or received on the line.
TEST(ReadPager, PortProblemsEndTheReadBeforeAnyByte) {
    for (const int failure : {kErrNotPagerPort, 0, kErrPortOpen}) {
        FakePagerConfig config = test::BasicPager();
        config.openResult = failure;
        PagerBench bench(config);
        LinkContext context = bench.Context();
        EXPECT_EQ(ReadPagerCommand(context), failure);
        EXPECT_TRUE(bench.line.events().empty());
    }
}

// The country code check comes after the head and before the body: 33 data polls are the command
// answer plus 32 head chunks.
TEST(ReadPager, CountryCodeFailureSkipsTheBody) {
    FakePagerConfig config = test::BasicPager();
    config.memory.SetByte(kBandByteOffset, 0x03);
    test::FixChecksums(config.memory);
    PagerBench bench(config);
    LinkContext context = bench.Context();
    EXPECT_EQ(ReadPagerCommand(context), kErrPromptLanguage);
    EXPECT_EQ(bench.line.PollsFor(64), 1 + 32);  // command answer and head chunks only
}

// ---- Write Pager ----

struct WriteBench : PagerBench {
    // Builds the codeplug a read of this pager would give, then decodes it, and sets up a request
    // whose synthesize records every frequency it is asked for.
    explicit WriteBench(FakePagerConfig config) : PagerBench(std::move(config)) {
        // The codeplug as a read of this pager leaves it, last saved by an older program.
        codeplug.image = test::BasicPagerImage();
        // Block B is marked as saved with program word 0x2150, and its checksum is refreshed to
        // match.
        codeplug.image.SetWordBE(kBlockB.programWord, 0x2150);
        test::FixChecksums(codeplug.image);
        // Field offsets and section pointers must be loaded before DecodeAll reads the image;
        // decoded keeps its result, which later tests expect to be 0.
        LoadFieldOffsets(codeplug, codeplug.image.ModelCode());
        LoadSectionPointers(codeplug);
        SilentMessageSink silent;
        decoded = DecodeAll(codeplug, silent);
        request.windowIdent = {0, 0x01, 0x00};
        request.primaryFrequency = "150.0025";
        // Only the primary frequency can succeed, and only while synthesizable is true; the lambda
        // captures this, so the bench must stay where it was built.
        request.synthesize = [this](std::int64_t hz, bool primary) {
            synthesized.push_back(hz);
            return primary && synthesizable ? 1 : 0;
        };
    }
    int decoded = -1;
    WriteRequest request;
    std::vector<std::int64_t> synthesized;
    bool synthesizable = true;
};

// Holds one Write Pager case: the change to the bench, the return code and the host messages
// expected.
struct WriteCase {
    const char* name;
    std::function<void(WriteBench&)> setup;
    int code;
    std::vector<int> messages;
};

// On success the pager must carry kOwnVersionWord and the codeplug's linked blocks, a clock stamp
// and one synthesized primary frequency.
TEST(WritePager, EndsWithTheCodeOfWhatHappened) {
    const WriteCase cases[] = {
        {"accepted", [](WriteBench&) {}, kOk, {}},
        {"chunk refused four times",
         [](WriteBench& b) { b.line.config().refuseChunks = true; },
         kErrChunkTransfer,
         {kErrChunkTransfer, kErrChunkTransfer}},
        {"other synthesizer type",
         [](WriteBench& b) { b.codeplug.image.SetByte(884, b.codeplug.image.Byte(884) ^ 0x40); },
         kErrModelMismatch,
         {kErrModelMismatch, kErrModelMismatch}},
        {"GSM flag bits differ",
         [](WriteBench& b) { b.codeplug.image.SetByte(kProductionByteOffset, 0xA4); },
         kErrChunkRefused,
         {kErrChunkRefused, kErrChunkRefused}},
        {"production nibble combination",
         [](WriteBench& b) {
             // Pager and codeplug get the same model code 0x41, so the models agree and only the
             // production combination is rejected.
             b.line.config().memory.SetByte(kModelCodeOffset, 0x41);
             b.codeplug.image.SetByte(kModelCodeOffset, 0x41);
         },
         kErrProductionMismatch,
         {kErrProductionMismatch, kErrProductionMismatch}},
        {"other firmware",
         [](WriteBench& b) { b.line.config().firmware = "130508"; },
         kErrMapTooOld,
         {kErrMapTooOld}},
        {"another pager's band",
         [](WriteBench& b) { b.request.windowIdent.bandByte = 0x10; },
         kErrPagerIdentMismatch,
         {kErrPagerIdentMismatch}},
        {"frequency out of reach",
         [](WriteBench& b) { b.synthesizable = false; },
         kErrFrequency,
         {kErrFrequency, kErrFrequency}},
        // No command answer arrived, so no firmware version is held: -80 replaces -4.
        {"model of the codeplug differs",
         [](WriteBench& b) { b.codeplug.image.SetByte(kModelCodeOffset, 0x41); },
         kErrMapTooOld,
         {kErrModelMismatch, kErrModelMismatch, kErrMapTooOld}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBench bench(test::BasicPager());
        c.setup(bench);
        const CodeplugImage before = bench.codeplug.image;
        const CodeplugImage pagerBefore = bench.line.memory();
        LinkContext context = bench.Context();

        EXPECT_EQ(WritePagerCommand(context, bench.request), c.code);
        EXPECT_EQ(bench.host.messages, c.messages);
        EXPECT_FALSE(bench.line.IsOpen());
        if (c.code == kOk) {
            EXPECT_EQ(bench.line.memory().WordBE(kBlockB.programWord), kOwnVersionWord);
            EXPECT_TRUE(SameLinkedBlocks(bench.line.memory(), bench.codeplug.image));
            EXPECT_TRUE(bench.line.clockStamp().has_value());
            EXPECT_EQ(bench.synthesized, std::vector<std::int64_t>{150002500});
        } else if (c.code != kErrChunkTransfer) {
            // Failures other than a chunk transfer must leave the pager's memory and clock
            // untouched.
            EXPECT_EQ(bench.line.memory(), pagerBefore);  // nothing reached the pager
            EXPECT_FALSE(bench.line.clockStamp().has_value());
        }
        // Failures other than a chunk transfer must also leave the codeplug image unchanged.
        if (c.code != kOk && c.code != kErrChunkTransfer) {
            EXPECT_EQ(bench.codeplug.image, before);  // not re-encoded
        }
    }
}

// MakeWriteRequest takes the primary frequency from block A and formats it with '.'; replacing the
// whole request drops the bench's recording synthesize.
TEST(WritePager, SynthesizesTheCodeplugsFrequencyWithTheModel) {
    WriteBench bench(test::BasicPager());
    ASSERT_EQ(bench.decoded, 0);
    bench.request = MakeWriteRequest(bench.codeplug, bench.request.windowIdent);
    EXPECT_EQ(bench.request.primaryFrequency,
              FormatFrequency(bench.codeplug.settings.blockA.frequency, '.'));
    LinkContext context = bench.Context();
    ASSERT_EQ(WritePagerCommand(context, bench.request), kOk);
    EXPECT_TRUE(SameLinkedBlocks(bench.line.memory(), bench.codeplug.image));

    WriteBench unreachable(test::BasicPager());
    // With 150001000 Hz, off the 2.5 kHz raster, the write must end with kErrFrequency.
    unreachable.codeplug.settings.blockA.frequency = 150001000;  // not on the 2.5 kHz raster
    unreachable.request = MakeWriteRequest(unreachable.codeplug, unreachable.request.windowIdent);
    LinkContext unreachableContext = unreachable.Context();
    EXPECT_EQ(WritePagerCommand(unreachableContext, unreachable.request), kErrFrequency);
}

// Writes 'a' to 'o' into bytes 577 to 591 and sets bits 0x0C of byte 883 in the pager only, then
// fixes its checksums.
TEST(WritePager, TakesThePagersOwnValuesFromTheVerifyPass) {
    WriteBench bench(test::BasicPager());
    CodeplugImage& pager = bench.line.config().memory;
    for (int i = 0; i < 15; ++i) pager.SetByte(577 + i, static_cast<std::uint8_t>('a' + i));
    pager.SetByte(883, pager.Byte(883) | 0x0C);
    test::FixChecksums(pager);
    LinkContext context = bench.Context();
    ASSERT_EQ(WritePagerCommand(context, bench.request), kOk);
    // The handshake must hold the pager's values, not the codeplug's: byte 580, the fourth from
    // 577, gives 'd', and the bits set in byte 883 give 0x0C.
    EXPECT_TRUE(bench.state.handshake.valid);
    EXPECT_EQ(bench.state.handshake.modelCode, 0x01);
    EXPECT_EQ(bench.state.handshake.identityText1[3], 'd');
    EXPECT_EQ(bench.state.handshake.channelSpaceBits, 0x0C);
}

// Without dual frequency the unparsable secondary is ignored, and the host's ',' separator makes
// "150,0025" give 150002500 Hz.
TEST(WritePager, SecondaryFrequencyCountsOnlyWithDualFrequency) {
    WriteBench bench(test::BasicPager());
    bench.request.secondaryFrequency = "not a number";
    bench.host.decimalSeparator = ',';
    bench.request.primaryFrequency = "150,0025";
    LinkContext context = bench.Context();
    ASSERT_EQ(WritePagerCommand(context, bench.request), kOk);
    EXPECT_EQ(bench.synthesized, std::vector<std::int64_t>{150002500});

    // With dual frequency on, the same unparsable secondary ends the write with kErrFrequency.
    WriteBench dual(test::BasicPager());
    dual.request.dualFrequency = true;
    dual.request.secondaryFrequency = "not a number";
    LinkContext dualContext = dual.Context();
    EXPECT_EQ(WritePagerCommand(dualContext, dual.request), kErrFrequency);
}

}  // namespace
}  // namespace q5
