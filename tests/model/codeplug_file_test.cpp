/*
 * Tests the S-record writer and parser for codeplug images, and loading and saving codeplug files
 * on disk. Helpers build a sample image, split the writer's text into lines, rejoin them with any
 * line ending, and build single S1 data records with a correct checksum, so that each case can
 * reorder, drop, duplicate or corrupt records. A table of text shapes is run through the parser:
 * each accepted shape must return the image's model code, and each refused one must return
 * kErrNotCodeplug and leave the target image untouched. The on-disk fixture gives every test its
 * own temporary folder, open-identity state and recording message sink, and its tests check that a
 * failed save keeps both the previous file and the in-memory document.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/block_versions.h"
#include "model/code_message_sink.h"
#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "model/status_codes.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Keeps every code it is shown, in order, and always answers OK, so a test can compare the exact
// messages a load produced.
class RecordingSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int code, MessageStyle) override {
        codes.push_back(code);
        return kButtonOk;
    }
    std::vector<int> codes;
};

// The low three bits of the high nibble become the band and the low nibble the country code, so
// the default 0x10 gives band 1 and country 0, and 0x15 gives band 1 and country 5.
CodeplugImage SampleImage(std::uint8_t bandByte = 0x10) {
    PagerIdentity identity;
    identity.band = (bandByte >> 4) & 7;
    identity.countryCode = bandByte & 0xF;
    CodeplugImage image = MakeFactoryDefaultImage(identity);
    // Fills bytes 3000 to 3099 with i*7 cut to a byte, so the image differs from a bare default
    // and a round trip that lost data would show; byte 3000 gets 21000 mod 256 = 8.
    for (std::size_t i = 3000; i < 3100; ++i) image.SetByte(i, static_cast<std::uint8_t>(i * 7));
    return image;
}

// Drops a trailing CR from each line, so CRLF and LF text split alike; a last line without an
// ending is still kept.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The ending follows every line, the last one included, just as in the writer's output.
std::string Join(const Lines& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

// A data record as the writer would make it, for any address, length and data.
std::string Record(std::uint16_t address, const std::vector<std::uint8_t>& data) {
    // digits holds two hex digits plus the terminating NUL written by snprintf; sum collects every
    // byte after the type so the checksum can be taken at the end.
    char digits[3];
    std::string line = "S1";
    unsigned sum = 0;
    const auto add = [&](std::uint8_t b) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        line += digits;
        sum += b;
    };
    // The count covers the two address bytes, the data and the checksum byte, so 16 data bytes
    // give 0x13; it wraps past 252 data bytes.
    add(static_cast<std::uint8_t>(data.size() + 3));
    add(static_cast<std::uint8_t>(address >> 8));
    add(static_cast<std::uint8_t>(address & 0xFF));
    for (std::uint8_t b : data) add(b);
    // The checksum is the ones' complement of the low byte of the sum; a record at address 0 with
    // no data sums to 3 and gets 0xFC.
    std::snprintf(digits, sizeof digits, "%02X", static_cast<std::uint8_t>(~sum & 0xFF));
    return line + digits;
}

// The caller must keep from + n within the image.
std::vector<std::uint8_t> Slice(const CodeplugImage& image, std::size_t from, std::size_t n) {
    return {image.bytes().begin() + from, image.bytes().begin() + from + n};
}

// A fresh identity on each call means no previously opened file narrows what is accepted.
int Parse(const std::string& text, Codeplug& codeplug) {
    OpenCodeplugIdentity open;
    return ParseS1Records(text, codeplug, open);
}

// 65536 bytes in 16-byte records make 4096 data lines, plus the header and the end record; each
// line ends in CRLF, hence 4098 of each character.
TEST(CodeplugFileWriter, WritesHeaderDataRecordsAndEndWithCrLf) {
    const CodeplugImage image = SampleImage();
    const std::string text = FormatCodeplugRecords(image);
    const Lines lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 4098u);
    EXPECT_EQ(lines[0], "S00A4355535F43500000");
    EXPECT_EQ(lines[1], Record(0, Slice(image, 0, 16)));
    // The last data record sits at 0xFFF0, which is 4095 * 16.
    EXPECT_EQ(lines[4096], Record(0xFFF0, Slice(image, 0xFFF0, 16)));
    EXPECT_EQ(lines[4097], "S9030000FC");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4098);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 4098);
}

TEST(CodeplugFileParser, ReadsBackWhatTheWriterWrote) {
    const CodeplugImage image = SampleImage();
    Codeplug codeplug;
    // On success the parser returns the model code of the image it read.
    EXPECT_EQ(Parse(FormatCodeplugRecords(image), codeplug), image.ModelCode());
    EXPECT_EQ(codeplug.image, image);
}

// makeText receives the writer's lines by value so it can edit its own copy; accepted says whether
// the parse must succeed.
struct ParseCase {
    const char* name;
    std::function<std::string(const CodeplugImage&, Lines)> makeText;
    bool accepted;
};

const ParseCase kParseCases[] = {
    {"records in any order",
     [](const CodeplugImage&, Lines lines) {
         std::mt19937 random(7);
         // The header stays first and the end record last, and the fixed seed makes the order the
         // same on every run.
         std::shuffle(lines.begin() + 1, lines.end() - 1, random);
         return Join(lines);
     },
     true},
    {"LF line ends", [](const CodeplugImage&, Lines lines) { return Join(lines, "\n"); }, true},
    {"lone CR line ends", [](const CodeplugImage&, Lines lines) { return Join(lines, "\r"); },
     true},
    {"trailing control characters",
     [](const CodeplugImage&, Lines lines) { return Join(lines, "\t\x01\r\n"); }, true},
    {"lower-case digits",
     [](const CodeplugImage&, Lines lines) {
         // Starts after the first two characters so the record type stays upper case, and skips
         // the header and end lines.
         for (std::size_t i = 1; i + 1 < lines.size(); ++i)
             std::transform(lines[i].begin() + 2, lines[i].end(), lines[i].begin() + 2,
                            [](char c) { return static_cast<char>(std::tolower(c)); });
         return Join(lines);
     },
     true},
    {"S2 and S3 records are ignored",
     [](const CodeplugImage&, Lines lines) {
         // The S1 count stays at 4096, so acceptance shows the S2 and S3 lines are skipped rather
         // than counted.
         lines.insert(lines.begin() + 5, "S2140000100102030405060708090A0B0C0D0E0F1011");
         lines.insert(lines.begin() + 9, "S30500000000FA");
         return Join(lines);
     },
     true},
    {"no header or end record",
     [](const CodeplugImage&, Lines lines) {
         return Join(Lines(lines.begin() + 1, lines.end() - 1));
     },
     true},
    {"a duplicated record makes up for a missing one",
     [](const CodeplugImage&, Lines lines) {
         // Address of record 100 is lost and record 101 appears twice, yet the count is still 4096
         // and the file is accepted.
         lines[100] = lines[101];
         return Join(lines);
     },
     true},
    {"trailing blank", [](const CodeplugImage&, Lines lines) { return Join(lines, " \r\n"); },
     false},
    {"one record of 15 data bytes",
     [](const CodeplugImage& image, Lines lines) {
         // Record 50 keeps its address but carries 15 bytes instead of 16.
         lines[50] = Record(49 * 16, Slice(image, 49 * 16, 15));
         return Join(lines);
     },
     false},
    {"a missing record",
     [](const CodeplugImage&, Lines lines) {
         // Leaves 4095 records; with the next case at 4097 and the duplicate case above, only a
         // count of exactly 4096 passes.
         lines.erase(lines.begin() + 300);
         return Join(lines);
     },
     false},
    {"an extra record",
     [](const CodeplugImage&, Lines lines) {
         lines.insert(lines.begin() + 300, lines[300]);
         return Join(lines);
     },
     false},
    {"a wrong checksum",
     [](const CodeplugImage&, Lines lines) {
         std::string& line = lines[7];
         // Replaces the last checksum digit with '0', or with '1' when it already is '0', so it
         // always changes.
         line.back() = line.back() == '0' ? '1' : '0';
         return Join(lines);
     },
     false},
    {"a count below the address length",
     [](const CodeplugImage&, Lines lines) {
         // A count of zero is below the two address bytes the count must cover.
         lines[7] = "S100";
         return Join(lines);
     },
     false},
    {"data that would land beyond the image",
     [](const CodeplugImage& image, Lines lines) {
         // Sixteen bytes at 0xFFF8 would end at 0x10007, past the 65536-byte image; the smallest
         // address is still 0, so no rebasing moves it back.
         lines[4096] = Record(0xFFF8, Slice(image, 0xFFF0, 16));
         return Join(lines);
     },
     false},
    {"a long record reaching past the image",
     [](const CodeplugImage&, Lines lines) {
         // 120 bytes at 0xFFF0 give a count of 123 and run far past the image.
         lines[4096] = Record(0xFFF0, std::vector<std::uint8_t>(120, 0x11));
         return Join(lines);
     },
     false},
    {"no S1 record at all",
     [](const CodeplugImage&, Lines) { return std::string("S0030000FC\r\n"); }, false},
    {"an empty file", [](const CodeplugImage&, Lines) { return std::string(); }, false},
};

// Refused cases are checked for the byte marked at 40000 as well as for the result code, to show a
// failed parse left the image as it was.
TEST(CodeplugFileParser, AcceptsOrRefusesEachFileShape) {
    const CodeplugImage image = SampleImage();
    const Lines lines = SplitLines(FormatCodeplugRecords(image));
    for (const ParseCase& c : kParseCases) {
        Codeplug codeplug;
        codeplug.image.SetByte(40000, 0x5A);  // marks the image that was there before
        const int result = Parse(c.makeText(image, lines), codeplug);
        if (c.accepted) {
            EXPECT_EQ(result, image.ModelCode()) << c.name;
        } else {
            EXPECT_EQ(result, kErrNotCodeplug) << c.name;
            EXPECT_EQ(codeplug.image.Byte(40000), 0x5A) << c.name << ": image changed";
        }
    }
}

// Reversing puts the end record first and the header last; the image must still match byte for
// byte.
TEST(CodeplugFileParser, ShuffledRecordsGiveTheSameImage) {
    const CodeplugImage image = SampleImage();
    Lines lines = SplitLines(FormatCodeplugRecords(image));
    std::reverse(lines.begin(), lines.end());
    Codeplug codeplug;
    ASSERT_GT(Parse(Join(lines), codeplug), 0);
    EXPECT_EQ(codeplug.image, image);
}

TEST(CodeplugFileParser, RebasesRecordsToTheSmallestAddress) {
    // The image's bytes written at addresses 0x0010.., one record duplicated to make the total.
    const CodeplugImage image = SampleImage();
    Lines lines;
    // Stops at offset 0xFFE0, giving 4095 records at addresses 0x0010 to 0xFFF0; the copy of the
    // last one brings the count to 4096.
    for (std::size_t offset = 0; offset + 16 <= 0xFFF0; offset += 16)
        lines.push_back(
            Record(static_cast<std::uint16_t>(offset + 0x10), Slice(image, offset, 16)));
    lines.push_back(lines.back());
    Codeplug codeplug;
    // Rebasing by the smallest address, 0x10, puts image byte 0 back at 0, and the duplicated
    // record lands at 0xFFE0, so nothing covers 0xFFF0 to 0xFFFF.
    ASSERT_EQ(Parse(Join(lines), codeplug), image.ModelCode());
    EXPECT_TRUE(std::equal(image.bytes().begin(), image.bytes().begin() + 0xFFF0,
                           codeplug.image.bytes().begin()));
    EXPECT_EQ(codeplug.image.Byte(0xFFF5), 0);  // no record wrote there
}

// Each case changes one identity byte of an otherwise valid image, and the parse must refuse it.
TEST(CodeplugFileParser, RefusesFilesWhoseIdentityIsNotAPager) {
    const struct {
        const char* name;
        std::size_t offset;
        std::uint8_t value;
    } cases[] = {
        {"format byte", kFormatByteOffset, 1},
        {"model code", kModelCodeOffset, 0xA5},
        {"band", kBandByteOffset, 0x60},
        {"country code", kBandByteOffset, 0x19},
    };
    for (const auto& c : cases) {
        CodeplugImage image = SampleImage();
        image.SetByte(c.offset, c.value);
        Codeplug codeplug;
        EXPECT_EQ(Parse(FormatCodeplugRecords(image), codeplug), kErrNotCodeplug) << c.name;
    }
}

TEST(CodeplugFileParser, JudgesTheModelByTheFileNotByTheImageInMemory) {
    // Production nibble 3 is accepted only when the file's own byte 576 names the family.
    CodeplugImage familyFile = SampleImage();
    // Model code 0x31 carries nibble 3; production byte 0xA0 makes the file acceptable, and 0x00
    // makes its copy refused.
    familyFile.SetByte(kModelCodeOffset, 0x31);
    familyFile.SetByte(kProductionByteOffset, 0xA0);
    CodeplugImage foreignFile = familyFile;
    foreignFile.SetByte(kProductionByteOffset, 0x00);

    // The production byte already in memory varies over three values, and each result depends only
    // on the file.
    for (const std::uint8_t inMemory : {0x00, 0xA0, 0xC0}) {
        Codeplug codeplug;
        codeplug.image.SetByte(kProductionByteOffset, inMemory);
        EXPECT_EQ(Parse(FormatCodeplugRecords(foreignFile), codeplug), kErrNotCodeplug);
        EXPECT_EQ(Parse(FormatCodeplugRecords(familyFile), codeplug), 0x31);
    }
}

// The first parse fixes the identity every later file must share while the identity is open, and
// Clear releases it.
TEST(CodeplugFileParser, AllOpenCodeplugsShareOneIdentity) {
    OpenCodeplugIdentity open;
    Codeplug codeplug;
    CodeplugImage first = SampleImage(0x10);
    ASSERT_GT(ParseS1Records(FormatCodeplugRecords(first), codeplug, open), 0);

    CodeplugImage dual = first;  // the dual-frequency bit does not count
    dual.SetByte(kModelCodeOffset, first.ModelCode() | kDualFrequencyBit);
    EXPECT_GT(ParseS1Records(FormatCodeplugRecords(dual), codeplug, open), 0);

    EXPECT_EQ(ParseS1Records(FormatCodeplugRecords(SampleImage(0x20)), codeplug, open),
              kErrNotCodeplug);
    EXPECT_EQ(ParseS1Records(FormatCodeplugRecords(SampleImage(0x15)), codeplug, open),
              kErrNotCodeplug);
    CodeplugImage otherCapacity = first;
    // Keeps the upper five bits of the model code and sets the low three to 2.
    otherCapacity.SetByte(kModelCodeOffset, (first.ModelCode() & 0xF8) | 2);
    EXPECT_EQ(ParseS1Records(FormatCodeplugRecords(otherCapacity), codeplug, open),
              kErrNotCodeplug);

    open.Clear();  // the last window closed
    EXPECT_GT(ParseS1Records(FormatCodeplugRecords(SampleImage(0x20)), codeplug, open), 0);
}

// 0x0B with production byte 0xC3 is recorded as 0xCB, and 0x49 with production byte 0x00 as 0x41,
// which drops the 0x08 bit.
TEST(CodeplugFileParser, RecordsTheFileIdentityForTheWriteCheck) {
    CodeplugImage image = SampleImage();
    image.SetByte(kModelCodeOffset, 0x0B);
    image.SetByte(kProductionByteOffset, 0xC3);
    Codeplug codeplug;
    ASSERT_GT(Parse(FormatCodeplugRecords(image), codeplug), 0);
    ASSERT_TRUE(codeplug.fileIdentity.has_value());
    EXPECT_EQ(codeplug.fileIdentity->modelCode, 0xCB);  // family nibble keeps the dual bit

    image.SetByte(kModelCodeOffset, 0x49);
    image.SetByte(kProductionByteOffset, 0x00);
    ASSERT_GT(Parse(FormatCodeplugRecords(image), codeplug), 0);
    EXPECT_EQ(codeplug.fileIdentity->modelCode, 0x41);  // otherwise without the dual bit
}

// Gives each test a folder named by the run's random seed and the test name; removing it before
// creating it clears leftovers from an earlier run.
class CodeplugFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("q5qel-file-test-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = folder_ / name;
        // Binary mode writes the text byte for byte, with no line-end translation.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    int Load(const fs::path& path, Codeplug& codeplug) {
        return LoadCodeplugFile(codeplug, open_, path, sink_);
    }

    fs::path folder_;
    OpenCodeplugIdentity open_;
    RecordingSink sink_;
};

// A save then load through disk must give the same image with no messages, the program's version
// word in block A, matching block checksums and the version text shown.
TEST_F(CodeplugFileOnDisk, SavedFileLoadsBackUnchanged) {
    Codeplug saved;
    saved.image = SampleImage();
    const fs::path path = folder_ / "saved.cp";
    ASSERT_EQ(SaveCodeplugFile(saved, path), kOk);

    Codeplug loaded;
    EXPECT_EQ(Load(path, loaded), kOk);
    EXPECT_TRUE(sink_.codes.empty());
    EXPECT_EQ(loaded.image, saved.image);
    EXPECT_EQ(loaded.image.WordBE(kBlockA.saveWord), kOwnVersionWord);
    EXPECT_TRUE(BlockChecksumsMatch(loaded.image));
    EXPECT_EQ(loaded.versionText, "1.5.4 Customer R");
}

// Each case gives the load's return value and the one code shown; the version cases return 0 but
// show a map message, and the identity is cleared first so the previous case cannot refuse the
// next.
TEST_F(CodeplugFileOnDisk, ReportsEachLoadFailureWithItsCode) {
    const auto withByte = [](std::size_t offset, std::uint8_t value) {
        CodeplugImage image = SampleImage();
        image.SetByte(offset, value);
        return image;
    };
    const auto withWord = [](std::size_t offset, std::uint16_t value) {
        CodeplugImage image = SampleImage();
        image.SetWordBE(offset, value);
        return image;
    };
    // Model code 0x01 with production byte 0 is an old production type lacking the family byte.
    CodeplugImage oldBasic = withByte(kProductionByteOffset, 0x00);
    oldBasic.SetByte(kModelCodeOffset, 0x01);
    const struct {
        const char* name;
        CodeplugImage image;
        int result;
        int message;
    } cases[] = {
        {"prompt language", withByte(kBandByteOffset, 0x13), kErrPromptLanguage,
         kErrPromptLanguage},
        {"block A too new", withWord(kBlockA.saveWord, 0x2155), 0, kErrMapTooNew},
        {"block B too old", withWord(kBlockB.programWord, 0x2130), 0, kErrMapTooOld},
        {"old production type without the family byte", oldBasic, 0, kErrNotCodeplug},
    };
    for (const auto& c : cases) {
        sink_.codes.clear();
        open_.Clear();
        Codeplug codeplug;
        EXPECT_EQ(Load(Write("case.cp", FormatCodeplugRecords(c.image)), codeplug), c.result)
            << c.name;
        EXPECT_EQ(sink_.codes, std::vector<int>{c.message}) << c.name;
    }
}

// A missing file fails with no message at all, while a readable file with no S1 records fails and
// shows kErrNotCodeplug.
TEST_F(CodeplugFileOnDisk, UnreadableFileFailsWithoutAMessage) {
    Codeplug codeplug;
    EXPECT_EQ(Load(folder_ / "missing.cp", codeplug), 0);
    EXPECT_TRUE(sink_.codes.empty());
    EXPECT_EQ(Load(Write("text.cp", "hello\r\nworld\r\n"), codeplug), 0);
    EXPECT_EQ(sink_.codes, std::vector<int>{kErrNotCodeplug});
}

TEST_F(CodeplugFileOnDisk, FailedSaveKeepsThePreviousFileAndLeavesNoTemporary) {
    const fs::path target = Write("keep.cp", "previous contents");
    // A target that cannot be replaced: a folder of the same name beside it.
    const fs::path blocked = folder_ / "blocked.cp";
    // A non-empty folder at the target path cannot be replaced by a file, so the save must fail
    // and leave the folder in place.
    fs::create_directories(blocked / "inside");
    Codeplug codeplug;
    codeplug.image = SampleImage();
    EXPECT_EQ(SaveCodeplugFile(codeplug, blocked), 0);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));

    // A target in a folder that does not exist must also fail.
    EXPECT_EQ(SaveCodeplugFile(codeplug, folder_ / "no-such-folder" / "x.cp"), 0);

    std::ifstream in(target);
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(contents, "previous contents");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++entries;
    EXPECT_EQ(entries, 2);  // keep.cp and the blocking folder, no temporary left behind
}

// The old file holds 300000 bytes, longer than the writer's text of 4096 * 44 + 22 + 12 = 180258
// bytes, so a size equal to the text shows no old bytes remain at the end.
TEST_F(CodeplugFileOnDisk, SaveReplacesAnExistingFileCompletely) {
    const fs::path path = Write("over.cp", std::string(300000, 'x'));
    Codeplug codeplug;
    codeplug.image = SampleImage();
    ASSERT_EQ(SaveCodeplugFile(codeplug, path), kOk);
    EXPECT_EQ(fs::file_size(path), FormatCodeplugRecords(codeplug.image).size());
}

// A decoded document with an edit that encoding will put into the image.
Codeplug EditedDocument() {
    // Copies only the six letters into the first folder name and flips bits of radioByte40 with
    // 0x5A, so encoding for a file must change the image.
    Codeplug codeplug = test::LoadImage(MakeFactoryDefaultImage({}));
    const std::string name = "EDITED";
    std::copy(name.begin(), name.end(), codeplug.settings.texts.FolderNames[0].begin());
    codeplug.settings.blockA.radioByte40 ^= 0x5A;
    return codeplug;
}

// Compares the image, decoded settings, section starts and version text that a save could alter.
void ExpectSameDocument(const Codeplug& now, const Codeplug& before, const std::string& name) {
    EXPECT_EQ(now.image, before.image) << name;
    EXPECT_EQ(now.settings, before.settings) << name;
    EXPECT_EQ(now.sectionStarts, before.sectionStarts) << name;
    EXPECT_EQ(now.versionText, before.versionText) << name;
}

// Each path fails in a different way, and the reason handed back must be the system's message for
// that error.
TEST_F(CodeplugFileOnDisk, FailedSaveTellsWhyAndLeavesTheDocumentAsItWas) {
    fs::create_directories(folder_ / "taken.cp");
    Write("plain", "a file where a folder is expected");
    const struct {
        const char* name;
        fs::path path;
        std::errc reason;
    } cases[] = {
        {"a folder in the file's place", folder_ / "taken.cp", std::errc::is_a_directory},
        {"a missing folder", folder_ / "missing" / "x.cp", std::errc::no_such_file_or_directory},
        {"a file in the folder's place", folder_ / "plain" / "x.cp", std::errc::not_a_directory},
    };
    for (const auto& c : cases) {
        Codeplug codeplug = EditedDocument();
        Codeplug encoded = codeplug;
        EncodeAllForFile(encoded);
        // Without an image change, the later check that the document stayed the same would prove
        // nothing.
        ASSERT_NE(encoded.image, codeplug.image) << "the edit must change the image";

        const Codeplug before = codeplug;
        std::string reason;
        EXPECT_EQ(SaveCodeplugFile(codeplug, c.path, &reason), 0) << c.name;
        EXPECT_EQ(reason, std::make_error_code(c.reason).message()) << c.name;
        ExpectSameDocument(codeplug, before, c.name);
    }
}

// A write that the system stops midway (here the file size limit, as a full disk would) keeps
// the previous file and the document, and names the system's reason.
TEST_F(CodeplugFileOnDisk, WriteStoppedMidwayKeepsFileAndDocumentAndTellsWhy) {
    const fs::path target = Write("keep.cp", "previous contents");
    Codeplug codeplug = EditedDocument();
    const Codeplug before = codeplug;

    // Sets the soft file size limit to 8192 bytes and keeps the hard limit, far below the roughly
    // 180 KB the save writes.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{8192, limit.rlim_max};
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string reason;
    const int result = SaveCodeplugFile(codeplug, target, &reason);
    // The limit and handler are restored straight after the save, before any assertion can return
    // early.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(reason, std::make_error_code(std::errc::file_too_large).message());
    ExpectSameDocument(codeplug, before, "file size limit");
    std::string contents;
    ASSERT_TRUE(ReadWholeFile(target, contents));
    EXPECT_EQ(contents, "previous contents");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++entries;
    // Only keep.cp remains, so the save left no temporary file.
    EXPECT_EQ(entries, 1);  // no temporary left behind
}

}  // namespace
}  // namespace q5
