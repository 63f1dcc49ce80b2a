/*
 * Tests the canned message rules without any widgets: TakeSettings loads the messages, Shown gives
 * the control contents, Store takes edited contents back and GiveSettings writes them into
 * settings. Slot 0 holds the error message and slots 1 onward the messages, each length counting a
 * terminating byte. The tests cover how empty rows are compacted and the counts derived from them,
 * the default error text, more than twelve messages, the 139-character cut, the 39-character
 * typing limit, character set conversion, an unedited round trip and the report rows.
 */
#include <gtest/gtest.h>

#include "model/field_io.h"
#include "pages/canned/canned_rules.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

// Factory default settings for an identity with production type 0xC.
Codeplug GsmDefault() {
    PagerIdentity gsm;
    gsm.productionType = 0xC;
    return test::LoadDefault(gsm);
}

// Working settings holding the error message and the given canned messages.
WorkingSettings WithMessages(const std::string& error, const std::vector<std::string>& messages) {
    // Starts from the factory default and clears every slot and length, so only the given texts
    // remain.
    WorkingSettings s = GsmDefault().settings;
    TextSettings& t = s.texts;
    for (auto& slot : t.CannedMessages) slot.fill('\0');
    t.CannedMessageLength.fill(0);
    std::copy(error.begin(), error.end(), t.CannedMessages[0].begin());
    // Lengths count the terminating byte: "Err" gets 4.
    t.CannedMessageLength[0] = static_cast<std::uint16_t>(error.size() + 1);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        std::copy(messages[i].begin(), messages[i].end(), t.CannedMessages[i + 1].begin());
        t.CannedMessageLength[i + 1] = static_cast<std::uint16_t>(messages[i].size() + 1);
    }
    t.CannedMessageCount = static_cast<std::uint16_t>(messages.size());
    // The slot count includes the error slot, so it is one more than the message count.
    t.CannedSlotCount = static_cast<std::uint16_t>(messages.size() + 1);
    return s;
}

// Text of slot i, read up to its first zero byte through SlotText.
std::string Slot(const WorkingSettings& s, int i) {
    return std::string(SlotText(s.texts.CannedMessages[static_cast<std::size_t>(i)]));
}

// Empty rows are dropped when storing: rows 0, 2 and 4 fill slots 1, 2 and 3, leaving a message
// count of 3 and a slot count of 4.
TEST(CannedStore, EmptyRowsLeaveNoGapAndTheCountsFollow) {
    CannedRules rules;
    rules.TakeSettings(WithMessages("Err", {}));
    CannedControls c = rules.Shown();
    // Twelve rows are shown even when no message is stored.
    ASSERT_EQ(c.rows.size(), 12u);
    c.rows[0] = u"Yes";
    c.rows[2] = u"No";
    c.rows[4] = u"Call me";
    EXPECT_EQ(rules.Store(c), 1);
    WorkingSettings s = WithMessages("Err", {});
    rules.GiveSettings(s);
    EXPECT_EQ(s.texts.CannedMessageCount, 3);
    EXPECT_EQ(s.texts.CannedSlotCount, 4);
    EXPECT_EQ(Slot(s, 1), "Yes");
    EXPECT_EQ(Slot(s, 2), "No");
    EXPECT_EQ(Slot(s, 3), "Call me");
    EXPECT_EQ(Slot(s, 4), "");
    // "Call me" has 7 characters, so its length with the terminator is 8; the cleared slot 4 gets
    // 0.
    EXPECT_EQ(s.texts.CannedMessageLength[3], 8);
    EXPECT_EQ(s.texts.CannedMessageLength[4], 0);
}

// An error message left empty is stored as "Error canned message.", 21 characters plus the
// terminator, 22.
TEST(CannedStore, AnEmptiedErrorMessageGetsTheDefaultText) {
    CannedRules rules;
    rules.TakeSettings(WithMessages("Old error", {"A"}));
    CannedControls c = rules.Shown();
    c.errorMessage.clear();
    rules.Store(c);
    WorkingSettings s;
    rules.GiveSettings(s);
    EXPECT_EQ(Slot(s, 0), "Error canned message.");
    EXPECT_EQ(s.texts.CannedMessageLength[0], 22);
    EXPECT_EQ(Slot(s, 1), "A");  // the untouched grid keeps its message
}

// Rows are not capped at twelve: all fifteen stored messages are shown, and storing keeps them
// with their count.
TEST(CannedStore, MoreThanTwelveStoredMessagesAreAllShownAndKept) {
    std::vector<std::string> messages;
    for (int i = 1; i <= 15; ++i) messages.push_back("M" + std::to_string(i));
    CannedRules rules;
    rules.TakeSettings(WithMessages("E", messages));
    CannedControls c = rules.Shown();
    ASSERT_EQ(c.rows.size(), 15u);
    EXPECT_EQ(c.rows[14], u"M15");
    c.rows[0] = u"First";
    rules.Store(c);
    WorkingSettings s;
    rules.GiveSettings(s);
    EXPECT_EQ(s.texts.CannedMessageCount, 15);
    EXPECT_EQ(Slot(s, 1), "First");
    EXPECT_EQ(Slot(s, 13), "M13");
    EXPECT_EQ(Slot(s, 15), "M15");
}

// Store cuts the text in the passed controls too, so the grid shows what was kept; the stored
// length is 139 plus the terminator, 140.
TEST(CannedStore, OverlongTextsAreCutTo139InTheGridToo) {
    CannedRules rules;
    rules.TakeSettings(WithMessages("E", {}));
    CannedControls c = rules.Shown();
    c.rows[1] = std::u16string(150, u'x');
    rules.Store(c);
    EXPECT_EQ(c.rows[1].size(), 139u);
    EXPECT_EQ(rules.Values().texts[1], std::string(139, 'x'));
    EXPECT_EQ(rules.Values().lengths[1], 140);
}

// Accepts a key while the text holds at most 38 characters, so at most 39 can be typed; with the
// second argument true, a key is accepted even at 39.
TEST(CannedTyping, ThirtyNineCharactersCanBeTypedNotForty) {
    EXPECT_TRUE(CannedRules::AcceptKey(std::u16string(38, u'a'), false));
    EXPECT_FALSE(CannedRules::AcceptKey(std::u16string(39, u'a'), false));
    EXPECT_TRUE(CannedRules::AcceptKey(std::u16string(39, u'a'), true));
}

// With character set 1, German letters are stored as single pager bytes, and Shown converts them
// back to the same text.
TEST(CannedCharacterSet, GermanTextIsStoredInPagerBytesAndShownAgain) {
    CannedRules rules;
    rules.SetCharacterSet(1);
    rules.TakeSettings(WithMessages("E", {}));
    CannedControls c = rules.Shown();
    c.rows[0] = u"Äpfel süß";
    rules.Store(c);
    EXPECT_EQ(rules.Values().texts[1], "\x5Bpfel s\x7D\x7E");
    EXPECT_EQ(rules.Shown().rows[0], u"Äpfel süß");
}

// For each case, showing and storing without edits must leave the texts and the canned message
// options as they were.
TEST(CannedRoundTrip, AVisitChangesNothing) {
    // A factory default codeplug, one whose message bytes are erased, and one whose German
    // messages hold bytes the conversion would not bring back.
    std::vector<WorkingSettings> cases = {GsmDefault().settings};
    {
        Codeplug erased = GsmDefault();
        // Fills two byte ranges of the image with 0xFF before the settings are decoded again,
        // giving erased message bytes.
        erased.image.Fill(27136 + 3, 27136 + 4862, 0xFF);
        erased.image.Fill(32187, 32189, 0xFF);
        cases.push_back(test::LoadImage(erased.image).settings);
    }
    cases.push_back(WithMessages("\xC4rger", {"\xDC"
                                              "ber",
                                              "", "x"}));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        CannedRules rules;
        // Only the third case, with the German messages, uses character set 1.
        rules.SetCharacterSet(k == 2 ? 1 : 0);
        rules.TakeSettings(cases[k]);
        CannedControls c = rules.Shown();
        EXPECT_EQ(rules.Store(c), 1);
        WorkingSettings given = cases[k];
        rules.GiveSettings(given);
        EXPECT_TRUE(given.texts == cases[k].texts);
        EXPECT_EQ(given.blockC.cannedMessageOptions, cases[k].blockC.cannedMessageOptions);
    }
}

// Row 0 holds the label with two tabs and the error text; message rows begin with a number padded
// by a space, and their text is given in UTF-8 in the character set chosen.
TEST(CannedReport, RowsHoldTheErrorAndEachMessage) {
    CannedRules rules;
    rules.SetCharacterSet(1);
    rules.TakeSettings(WithMessages("Fehler", {"\x5B", "B"}));
    const auto rows = rules.ReportRows("Error Message :");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][0], "Error Message :\t\t");
    EXPECT_EQ(rows[0][1], "Fehler");
    EXPECT_EQ(rows[2][1], "\xC3\x84");  // Ä in UTF-8
    EXPECT_EQ(rows[3][0], " 2");
}

}  // namespace
}  // namespace q5
