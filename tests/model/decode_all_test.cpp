/*
 * Tests that DecodeAll runs its checks in order, stops at the first failure with that check's
 * code, and shows only some codes itself, and that EncodeAllForFile applies the template only to
 * decoded settings. Each case loads field offsets for model 0xA1 and the section pointers before
 * decoding, since the checks read through them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

// Keeps every code shown, in order, and always answers OK.
class RecordingSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int code, MessageStyle) override {
        codes.push_back(code);
        return kButtonOk;
    }
    std::vector<int> codes;
};

// DecodeAll stops at the first failing check with its code; it shows the message itself only
// for -15 and -48 (the version codes are shown by the caller).
TEST(DecodeAll, StopsWithTheCodeOfTheFirstFailingCheck) {
    const struct {
        const char* name;
        std::function<void(CodeplugImage&)> change;
        int result;
        bool shown;
    } cases[] = {
        {"valid", [](CodeplugImage&) {}, 0, false},
        {"block A too new", [](CodeplugImage& i) { i.SetWordBE(2042, 0x2155); }, -72, false},
        {"old production without family byte",
         [](CodeplugImage& i) {
             i.SetByte(1, 0x01);
             i.SetByte(576, 0x00);
         },
         -15, true},
        {"country code 9", [](CodeplugImage& i) { i.SetByte(2, 0x19); }, -48, true},
        {"block B too old", [](CodeplugImage& i) { i.SetWordBE(6648, 0x213F); }, -80, false},
        {"folder section reaching block C", [](CodeplugImage& i) { i.SetWordLE(6628, 31800); }, -15,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Codeplug codeplug;
        codeplug.image = MakeFactoryDefaultImage({});
        c.change(codeplug.image);
        // Field offsets must be loaded before the section pointers, which are read from the
        // changed image.
        ASSERT_EQ(LoadFieldOffsets(codeplug, 0xA1), 1);
        LoadSectionPointers(codeplug);
        RecordingSink messages;
        EXPECT_EQ(DecodeAll(codeplug, messages), c.result);
        // settingsDecoded must be set only when every check passed.
        EXPECT_EQ(codeplug.settingsDecoded, c.result == 0);
        EXPECT_EQ(messages.codes, c.shown ? std::vector<int>{c.result} : std::vector<int>{});
    }
}

// The template areas are replaced only in files saved after a decode in this run.
TEST(DecodeAll, TemplateIsAppliedOnlyToDecodedSettingsSavedToAFile) {
    Codeplug codeplug = test::LoadDefault();
    // Byte 40000 is marked so a change shows that a template area was written.
    codeplug.image.SetByte(40000, 0x5A);
    Codeplug undecoded = codeplug;
    undecoded.settingsDecoded = false;
    EncodeAllForFile(undecoded);
    EXPECT_EQ(undecoded.image.Byte(40000), 0x5A);
    PagerHandshake none;
    // A pager encode must leave the marker, as must a file encode of undecoded settings.
    EncodeAllForPager(codeplug, none);
    EXPECT_EQ(codeplug.image.Byte(40000), 0x5A);
    EncodeAllForFile(codeplug);
    EXPECT_NE(codeplug.image.Byte(40000), 0x5A);
}

}  // namespace
}  // namespace q5
