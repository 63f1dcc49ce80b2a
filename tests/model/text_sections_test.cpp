/*
 * Tests how the five text sections (logo, folder names, profile prompts, code function names and
 * canned messages) are read from and written to an image through the section directory. Each test
 * builds a factory default image with the text area zeroed, writes raw bytes or working texts,
 * then runs DecodeTextSections or EncodeTextSections and checks slots, positions, lengths and
 * section checksums. Decoding and encoding use the section starts loaded from the directory, so
 * every directory change is followed by LoadSectionPointers. A refused image must return
 * kErrNotCodeplug and leave the working texts untouched, and encoding must write only inside each
 * section.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "model/block_versions.h"
#include "model/codeplug.h"
#include "model/factory_default.h"
#include "model/status_codes.h"
#include "model/text_sections.h"

namespace q5 {
namespace {

// Standard section starts, each ending where the next begins: 6656 + 1280 = 7936, 7936 + 768 =
// 8704, 8704 + 768 = 9472, 9472 + 17664 = 27136, and the canned section runs 4864 bytes from there
// to 32000.
constexpr std::size_t kLogo = 6656, kFolders = 7936, kProfiles = 8704, kFunctions = 9472,
                      kCanned = 27136;

// An image whose directory holds the standard layout, with the section starts loaded from it.
struct Sections {
    // Holds the image and the section starts that Decode and Encode read.
    Codeplug codeplug;
    // Working texts that Decode fills and Encode writes out; a refused decode must leave them as
    // they were.
    TextSettings texts;

    // Zeroing the text area sets every length byte, offset and checksum to zero, so each test
    // writes only the bytes it cares about.
    Sections() {
        codeplug.image = MakeFactoryDefaultImage(PagerIdentity{});
        codeplug.image.Fill(kTextSectionsStart, kTextSectionsEnd, 0);
        // Must come after the fill and after any directory change, because Decode and Encode read
        // codeplug.sectionStarts rather than the directory bytes.
        LoadSectionPointers(codeplug);
    }
    CodeplugImage& image() { return codeplug.image; }
    // Returns DecodeTextSections' status, 0 when the image is accepted.
    int Decode() { return DecodeTextSections(codeplug.image, codeplug.sectionStarts, texts); }
    void Encode() { EncodeTextSections(codeplug.image, codeplug.sectionStarts, texts); }
    // Directory entry i is a little-endian start word at 6624 + 4i and a size word two bytes
    // later. For example, section 1 (folder names) has its start at 6628. Reloading the pointers
    // makes the next Decode or Encode use the new entry.
    void SetSection(int section, std::uint16_t start, std::uint16_t size) {
        image().SetWordLE(6624 + 4 * section, start);
        image().SetWordLE(6626 + 4 * section, size);
        LoadSectionPointers(codeplug);
    }
    // Writes only the characters, with no terminator; any zero after them comes from the zeroed
    // text area.
    void PutText(std::size_t at, const std::string& text) {
        for (std::size_t k = 0; k < text.size(); ++k) {
            image().SetByte(at + k, static_cast<std::uint8_t>(text[k]));
        }
    }
    // A canned-message section with these messages, offsets laid out as the pager does.
    void PutCanned(const std::vector<std::string>& messages) {
        // The count byte is one less than the number of messages, so {"ERR"} gives 0 and a table
        // of one word at kCanned + 1 that points to kCanned + 3.
        image().SetByte(kCanned, static_cast<std::uint8_t>(messages.size() - 1));
        // Texts start right after the offset table. For three messages that is 1 + 2 * 3 = 7 bytes
        // past the section start.
        std::size_t offset = kCanned + 1 + 2 * messages.size();
        for (std::size_t i = 0; i < messages.size(); ++i) {
            image().SetWordLE(kCanned + 1 + 2 * i, static_cast<std::uint16_t>(offset));
            PutText(offset, messages[i]);
            // Each message ends in a zero byte, and the next message starts right after it.
            image().SetByte(offset + messages[i].size(), 0);
            offset += messages[i].size() + 1;
        }
    }
};

// Clears the slot, then copies at most N characters, so a text as long as the slot leaves no
// terminator in it.
template <std::size_t N>
void SetSlot(std::array<char, N>& slot, const std::string& text) {
    slot.fill('\0');
    std::memcpy(slot.data(), text.data(), std::min(text.size(), N));
}

// The last two bytes of a section hold, little-endian, the checksum of every byte before them in
// that section.
bool SectionChecksumHolds(const CodeplugImage& image, std::size_t start, std::size_t size) {
    return image.WordLE(start + size - 2) == ComputeBlockChecksum(image, start, start + size - 2);
}

// --- Length-table sections ---------------------------------------------------------------

TEST(LengthTableSections, ClampedFolderLengthMovesTheLaterTexts) {
    // Folder names start after the 32 length bytes, at kFolders + 32. The length byte of 40 is
    // clamped to 22, so the second name starts 22 bytes in and the third starts 22 + 5 = 27 bytes
    // in.
    Sections s;
    s.PutCanned({"ERR"});
    s.image().SetByte(kFolders + 0, 40);  // clamped to 22
    s.image().SetByte(kFolders + 1, 5);
    s.image().SetByte(kFolders + 2, 22);
    s.PutText(kFolders + 32, std::string(22, 'A') + "BCDEF" + "THIRD");
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(s.texts.FolderNameLength[0], 22);
    EXPECT_EQ(SlotText(s.texts.FolderNames[0]), std::string(22, 'A'));
    EXPECT_EQ(s.texts.FolderNamePosition[1], kFolders + 32 + 22);
    EXPECT_EQ(SlotText(s.texts.FolderNames[1]), "BCDEF");
    EXPECT_EQ(s.texts.FolderNamePosition[2], kFolders + 32 + 27);
    EXPECT_EQ(SlotText(s.texts.FolderNames[2]), "THIRD");
}

// Profile prompts stop at the first zero inside their length, yet the next prompt still starts a
// full 22 bytes on. Code function names start after 512 length bytes and keep all 33 bytes, zero
// included.
TEST(LengthTableSections, PromptsEndAtZeroButFunctionNamesKeepTheirLength) {
    Sections s;
    s.PutCanned({"ERR"});
    for (int i = 0; i < 2; ++i) {
        s.image().SetByte(kProfiles + i, 22);
        s.image().SetByte(kFunctions + i, 33);
    }
    s.PutText(kProfiles + 32, std::string("AB\0XY", 5));
    s.PutText(kProfiles + 32 + 22, "NEXT");
    s.PutText(kFunctions + 512, std::string("F1\0ZZ", 5));
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(SlotText(s.texts.ProfilePrompt[0]), "AB");
    EXPECT_EQ(SlotText(s.texts.ProfilePrompt[1]), "NEXT");
    EXPECT_EQ(s.texts.CodeFunctionNameLength[0], 33);
    EXPECT_EQ(std::string(s.texts.CodeFunctionNames[0].data(), 5), std::string("F1\0ZZ", 5));
    EXPECT_EQ(s.texts.CodeFunctionNamePosition[1], kFunctions + 512 + 33);
}

// At full lengths the positions are fixed strides: folder 31 sits at kFolders + 32 + 22 * 31 =
// kFolders + 714, and function 511 at kFunctions + 512 + 33 * 511 = kFunctions + 17375. The
// checksum goes in each section's last two bytes.
TEST(LengthTableSections, EncodeThenDecodeGivesTheSameTextsAtFullSlots) {
    Sections s;
    for (int i = 0; i < kFolderCount; ++i) {
        SetSlot(s.texts.FolderNames[i], "FOLDER " + std::to_string(i + 1));
        s.texts.FolderNameLength[i] = 22;
        SetSlot(s.texts.ProfilePrompt[i], "PROFILE " + std::to_string(i + 1));
        s.texts.ProfilePromptLength[i] = 22;
    }
    for (int i = 0; i < kCodeFunctionNameCount; ++i) {
        SetSlot(s.texts.CodeFunctionNames[i], std::string(33, static_cast<char>('A' + i % 26)));
        s.texts.CodeFunctionNameLength[i] = 33;
    }
    s.Encode();
    const TextSettings written = s.texts;
    s.texts = TextSettings{};
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(s.texts.FolderNames, written.FolderNames);
    EXPECT_EQ(s.texts.ProfilePrompt, written.ProfilePrompt);
    EXPECT_EQ(s.texts.CodeFunctionNames, written.CodeFunctionNames);
    EXPECT_EQ(s.texts.FolderNamePosition[31], kFolders + 32 + 22 * 31);
    EXPECT_EQ(s.texts.CodeFunctionNamePosition[511], kFunctions + 512 + 33 * 511);
    EXPECT_TRUE(SectionChecksumHolds(s.image(), kFolders, 768));
    EXPECT_TRUE(SectionChecksumHolds(s.image(), kProfiles, 768));
    EXPECT_TRUE(SectionChecksumHolds(s.image(), kFunctions, 17664));
}

// The length 300 is written as 22, and only the slot's 22 characters are copied. So the second
// name begins at kFolders + 32 + 22 even though the first slot has no terminator.
TEST(LengthTableSections, EncodingNeverTakesMoreThanTheSlotHolds) {
    Sections s;
    s.texts.FolderNames[0].fill('X');  // no terminator in the slot
    s.texts.FolderNameLength[0] = 300;
    s.texts.FolderNameLength[1] = 22;
    SetSlot(s.texts.FolderNames[1], "SECOND");
    s.Encode();
    EXPECT_EQ(s.image().Byte(kFolders), 22);
    EXPECT_EQ(s.image().Byte(kFolders + 32 + 21), 'X');
    EXPECT_EQ(s.image().Byte(kFolders + 32 + 22), 'S');
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(SlotText(s.texts.FolderNames[0]), std::string(22, 'X'));
    EXPECT_EQ(SlotText(s.texts.FolderNames[1]), "SECOND");
}

TEST(LengthTableSections, ChangedLengthsStillDecodeWhereTheyWereWritten) {
    // Decoded with short lengths, stored back by a page at the full 22: the texts are laid out
    // again by their lengths instead of overwriting one another at the old positions.
    Sections s;
    s.PutCanned({"ERR"});
    s.image().SetByte(kFolders + 0, 3);
    s.image().SetByte(kFolders + 1, 3);
    s.PutText(kFolders + 32, "ONETWO");
    ASSERT_EQ(s.Decode(), 0);
    // Raising the lengths after decoding makes Encode lay the names out at 22-byte strides, which
    // moves TWO from kFolders + 35 to kFolders + 54.
    s.texts.FolderNameLength[0] = 22;
    s.texts.FolderNameLength[1] = 22;
    s.Encode();
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(SlotText(s.texts.FolderNames[0]), "ONE");
    EXPECT_EQ(SlotText(s.texts.FolderNames[1]), "TWO");
}

// Length bytes above the 22 and 33 slot sizes, and messages up to 99 bytes long, exercise the
// clamping. After one encode every section checksum must hold, and a second decode must equal the
// first.
TEST(TextSectionsRoundTrip, DecodeEncodeDecodeKeepsEveryWorkingText) {
    // Random texts of random (also over-long) lengths, zero bytes inside them, canned messages
    // longer than a slot or beyond the 33 slots, and stale checksums.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        auto next = [&](int below) { return static_cast<int>(random() % below); };
        Sections s;
        for (std::size_t at = kTextSectionsStart; at < kTextSectionsEnd; ++at) {
            s.image().SetByte(at, static_cast<std::uint8_t>(next(256)));
        }
        // Folder and profile lengths range from 0 to 40, beyond the 22-byte slot.
        for (int i = 0; i < 32; ++i)
            s.image().SetByte(kFolders + i, static_cast<std::uint8_t>(next(41)));
        for (int i = 0; i < 32; ++i)
            s.image().SetByte(kProfiles + i, static_cast<std::uint8_t>(next(41)));
        for (int i = 0; i < 512; ++i) {
            // Function name lengths go up to 50, past the 33-byte slot.
            s.image().SetByte(kFunctions + i, static_cast<std::uint8_t>(next(51)));
        }
        // Between 1 and 40 messages, so some rounds have more messages than the 33 slots.
        std::vector<std::string> messages(1 + next(40));
        for (auto& message : messages) {
            message.resize(next(100));
            // Characters are drawn from 1 to 255, so no message ends early at an inner zero.
            for (char& c : message) c = static_cast<char>(1 + next(255));
        }
        s.PutCanned(messages);

        ASSERT_EQ(s.Decode(), 0) << seed;
        const TextSettings first = s.texts;
        s.Encode();
        // Each pair is a section start and its size from the standard directory.
        for (const auto& [start, size] : {std::pair<std::size_t, std::size_t>{kLogo, 1280},
                                          {kFolders, 768},
                                          {kProfiles, 768},
                                          {kFunctions, 17664},
                                          {kCanned, 4864}}) {
            EXPECT_TRUE(SectionChecksumHolds(s.image(), start, size)) << seed << " at " << start;
        }
        s.texts = TextSettings{};
        ASSERT_EQ(s.Decode(), 0) << seed;
        // Comparing the whole TextSettings also covers positions, lengths and counts, not only the
        // texts.
        EXPECT_EQ(s.texts, first) << seed;
    }
}

// --- Canned messages -----------------------------------------------------------------------

TEST(CannedMessages, CountByteZeroHoldsOnlyTheErrorMessage) {
    // A count byte of 0 means one slot, the first message, which CannedMessageCount does not
    // count. Its length of 13 is the 12 characters plus the terminator.
    Sections s;
    s.PutCanned({"ERROR CANNED"});
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(s.texts.CannedSlotCount, 1);
    EXPECT_EQ(s.texts.CannedMessageCount, 0);
    EXPECT_EQ(SlotText(s.texts.CannedMessages[0]), "ERROR CANNED");
    EXPECT_EQ(s.texts.CannedMessageLength[0], 13);
}

// An all-zero section decodes as one empty message whose length of 1 is just the terminator.
TEST(CannedMessages, ABlankSectionHoldsOneEmptyMessage) {
    Sections s;
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(s.texts.CannedSlotCount, 1);
    EXPECT_EQ(SlotText(s.texts.CannedMessages[0]), "");
    EXPECT_EQ(s.texts.CannedMessageLength[0], 1);
}

// Lengths include the terminator (21 + 1, 9 + 1, 2 + 1). With three table words the texts start at
// kCanned + 7, and each later offset adds the earlier lengths: 7 + 22, then 7 + 22 + 10 = 7 + 32.
TEST(CannedMessages, EncodeLaysOutOffsetsAfterTheTable) {
    Sections s;
    SetSlot(s.texts.CannedMessages[0], "Error canned message.");
    s.texts.CannedMessageLength[0] = 22;
    SetSlot(s.texts.CannedMessages[1], "ON MY WAY");
    s.texts.CannedMessageLength[1] = 10;
    SetSlot(s.texts.CannedMessages[2], "OK");
    s.texts.CannedMessageLength[2] = 3;
    s.texts.CannedSlotCount = 3;
    s.texts.CannedMessageCount = 2;
    s.Encode();
    // The count byte equals the slot count minus one.
    EXPECT_EQ(s.image().Byte(kCanned), 2);
    EXPECT_EQ(s.image().WordLE(kCanned + 1), kCanned + 7);
    EXPECT_EQ(s.image().WordLE(kCanned + 3), kCanned + 7 + 22);
    EXPECT_EQ(s.image().WordLE(kCanned + 5), kCanned + 7 + 32);
    EXPECT_TRUE(SectionChecksumHolds(s.image(), kCanned, 4864));

    const TextSettings written = s.texts;
    s.texts = TextSettings{};
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(s.texts.CannedMessages, written.CannedMessages);
    EXPECT_EQ(s.texts.CannedMessageLength, written.CannedMessageLength);
    EXPECT_EQ(s.texts.CannedSlotCount, 3);
}

// Message 0 ends at the zero at kCanned + 8. Message 1 runs for 200 bytes and is cut to 139
// characters with a length of 140. Message 2 starts 5 bytes before the checksum word and stops
// where the checksum begins, leaving TAILX.
TEST(CannedMessages, LongOrUnterminatedMessagesStayInTheirSlotAndSection) {
    Sections s;
    const std::size_t checksumAt = kCanned + 4864 - 2;
    s.image().SetByte(kCanned, 2);
    s.image().SetWordLE(kCanned + 1, kCanned + 7);
    s.image().SetWordLE(kCanned + 3, kCanned + 9);
    s.image().SetWordLE(kCanned + 5, static_cast<std::uint16_t>(checksumAt - 5));
    s.PutText(kCanned + 7, "E");
    s.PutText(kCanned + 9, std::string(200, 'M'));
    s.PutText(checksumAt - 5, "TAILXYZ");  // no terminator before the checksum
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(SlotText(s.texts.CannedMessages[1]), std::string(139, 'M'));
    EXPECT_EQ(s.texts.CannedMessageLength[1], 140);
    EXPECT_EQ(SlotText(s.texts.CannedMessages[2]), "TAILX");
}

// 40 messages decode into the 33 slots, MSG0 to MSG32, and re-encoding writes a count byte of 32,
// so only those 33 are listed.
TEST(CannedMessages, MoreMessagesThanSlotsKeepTheFirst33) {
    Sections s;
    std::vector<std::string> messages;
    for (int i = 0; i < 40; ++i) messages.push_back("MSG" + std::to_string(i));
    s.PutCanned(messages);
    ASSERT_EQ(s.Decode(), 0);
    EXPECT_EQ(s.texts.CannedSlotCount, kCannedSlotCount);
    EXPECT_EQ(SlotText(s.texts.CannedMessages[32]), "MSG32");
    s.Encode();
    EXPECT_EQ(s.image().Byte(kCanned), kCannedSlotCount - 1);
}

// Default working texts hold no slot, yet Encode still writes a count byte of 0, which decodes
// back to the single slot.
TEST(CannedMessages, UnusedWorkingValuesStillWriteAValidSection) {
    Sections s;  // never decoded: no slot in use
    s.Encode();
    EXPECT_EQ(s.image().Byte(kCanned), 0);
    EXPECT_EQ(s.Decode(), 0);
    EXPECT_EQ(s.texts.CannedSlotCount, 1);
}

// --- Out-of-bounds sections and messages are refused -------------------------------------

TEST(SectionBounds, RefusesSectionsAndMessagesOutsideTheirPlace) {
    // Each case starts from a decodable image and changes one directory entry or canned byte. It
    // then expects the decode to be refused, with the texts left as they were.
    const struct {
        const char* what;
        void (*spoil)(Sections&);
    } cases[] = {
        {"folder section reaching past the image end",
         [](Sections& s) { s.SetSection(1, 65000, 768); }},
        {"canned section overlapping block C", [](Sections& s) { s.SetSection(4, 27136, 4866); }},
        {"function names starting in block C", [](Sections& s) { s.SetSection(3, 32000, 17664); }},
        {"logo section in block B", [](Sections& s) { s.SetSection(0, 2560, 1280); }},
        {"sections overlapping each other", [](Sections& s) { s.SetSection(2, 7936 + 400, 768); }},
        {"section too small for its length bytes", [](Sections& s) { s.SetSection(3, 9472, 100); }},
        {"texts reaching past their section",
         [](Sections& s) {
             // 32 length bytes plus 32 names of 22 bytes need 736 bytes, far more than the 200 the
             // section has.
             s.SetSection(1, 7936, 200);
             for (int i = 0; i < 32; ++i) s.image().SetByte(kFolders + i, 22);
         }},
        {"message offset before its section",
         [](Sections& s) { s.image().SetWordLE(kCanned + 1, 100); }},
        {"message offset past its section",
         [](Sections& s) { s.image().SetWordLE(kCanned + 1, kCanned + 4864); }},
        {"offset table longer than the section",
         [](Sections& s) {
             // A count byte of 200 asks for 201 offset words, which is 403 bytes with the count,
             // in a section of 256 bytes.
             s.SetSection(4, 27136, 256);
             s.image().SetByte(kCanned, 200);
         }},
    };
    for (const auto& c : cases) {
        Sections s;
        s.PutCanned({"ERR"});
        ASSERT_EQ(s.Decode(), 0) << c.what;
        // No decode made this edit, so the later comparison shows that a refused decode writes
        // nothing into the texts.
        SetSlot(s.texts.FolderNames[0], "KEPT");
        const TextSettings before = s.texts;
        c.spoil(s);
        EXPECT_EQ(s.Decode(), kErrNotCodeplug) << c.what;
        EXPECT_EQ(s.texts, before) << c.what << ": a refused image leaves the texts alone";
    }
}

// --- Directory and logo --------------------------------------------------------------------

TEST(SectionDirectory, RewrittenWithSizesButNotTheCannedStartOrBlockC) {
    // With the directory zeroed, Encode writes the starts of the logo, folder, profile and
    // function sections and all six size words. The canned start and the sixth entry's start keep
    // the zero written here.
    Sections s;
    s.PutCanned({"ERR"});
    ASSERT_EQ(s.Decode(), 0);
    // Zeroes all twelve words, the start and size of each of the six entries.
    for (std::size_t at = 6624; at < 6648; at += 2) s.image().SetWordLE(at, 0);
    s.Encode();
    const std::uint16_t expected[] = {6656, 1280,  7936, 768,  8704, 768,
                                      9472, 17664, 0,    4864, 0,    1280};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.image().WordLE(6624 + 2 * i), expected[i]) << i;
}

// The decoded logo is kept in the working texts and written back over the 0x55 fill. A pending
// logo instead leaves bytes 0 and 1 reading 64 and fills offsets 2 to 1277, just before the
// checksum; Encode then clears LogoPending.
TEST(LogoSection, WrittenBackAsDecodedUnlessALogoIsPending) {
    Sections s;
    s.PutCanned({"ERR"});
    s.PutText(kLogo, "\x40\x40LOGO");
    ASSERT_EQ(s.Decode(), 0);
    s.image().Fill(kLogo, kLogo + 1280, 0x55);
    s.Encode();
    EXPECT_EQ(s.image().Byte(kLogo + 2), 'L');
    EXPECT_EQ(s.image().Byte(kLogo + 6), 0);
    EXPECT_TRUE(SectionChecksumHolds(s.image(), kLogo, 1280));

    s.texts.LogoBuffer.fill(0xA5);
    s.texts.LogoPending = true;
    s.Encode();
    EXPECT_FALSE(s.texts.LogoPending);
    EXPECT_EQ(s.image().Byte(kLogo), 64);
    EXPECT_EQ(s.image().Byte(kLogo + 1), 64);
    EXPECT_EQ(s.image().Byte(kLogo + 2), 0xA5);
    EXPECT_EQ(s.image().Byte(kLogo + 1277), 0xA5);
    EXPECT_TRUE(SectionChecksumHolds(s.image(), kLogo, 1280));
}

TEST(LogoSection, PendingLogoStaysInsideItsSection) {
    // The folder names start later than usual: the two bytes after the logo belong to no section.
    Sections s;
    // The folder section moves to 8000 with 704 bytes, so it still ends at 8704 where the profiles
    // start; kFolders and kFolders + 1 now lie in a gap.
    s.SetSection(1, 8000, 704);
    s.PutCanned({"ERR"});
    ASSERT_EQ(s.Decode(), 0);
    s.image().SetByte(kFolders, 0x11);
    s.image().SetByte(kFolders + 1, 0x22);
    s.texts.LogoBuffer.fill(0xA5);
    s.texts.LogoPending = true;
    s.Encode();
    EXPECT_EQ(s.image().Byte(kFolders), 0x11);
    EXPECT_EQ(s.image().Byte(kFolders + 1), 0x22);
    EXPECT_TRUE(SectionChecksumHolds(s.image(), kLogo, 1280));
    EXPECT_EQ(s.image().WordLE(6628), 8000);  // the directory names where the names are
}

// Once a pending logo is written, it is the logo that later encodes write back, not the OLD
// section first decoded.
TEST(LogoSection, PlacedLogoIsWhatLaterEncodingsKeep) {
    Sections s;
    s.PutCanned({"ERR"});
    s.PutText(kLogo, "\x40\x40OLD");
    ASSERT_EQ(s.Decode(), 0);
    s.texts.LogoBuffer.fill(0xA5);
    s.texts.LogoPending = true;
    s.Encode();
    s.Encode();  // a second save or write of the same document
    EXPECT_EQ(s.image().Byte(kLogo), 64);
    EXPECT_EQ(s.image().Byte(kLogo + 2), 0xA5);
    EXPECT_EQ(s.image().Byte(kLogo + 1277), 0xA5);
    EXPECT_TRUE(SectionChecksumHolds(s.image(), kLogo, 1280));
}

}  // namespace
}  // namespace q5
