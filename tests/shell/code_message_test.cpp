#include "tests/shell/lang_pack_fixture.h"
#include "texts/code_message_decision.h"
#include "texts/code_message_service.h"
#include "texts/recording_message_box_presenter.h"

namespace q5 {
namespace {

QString Line(int n) {
    return QStringLiteral("line %1").arg(n);
}

TEST(CodeMessageDecision, StyleGivesIconButtonsAndCaptionLine) {
    const struct {
        int code;
        MessageStyle style;
        int textLine;
        int captionLine;
        MessageIcon icon;
        MessageButtons buttons;
    } cases[] = {
        {-4, MessageStyle::Error, 3, 63, MessageIcon::Error, MessageButtons::Ok},
        {-16, MessageStyle::Warning, 15, 64, MessageIcon::Warning, MessageButtons::Ok},
        {-58, MessageStyle::Information, 57, 65, MessageIcon::Information, MessageButtons::Ok},
        {-60, MessageStyle::Question, 59, 64, MessageIcon::Question, MessageButtons::YesNo},
        {-5, MessageStyle::Retry, 4, 74, MessageIcon::Question, MessageButtons::RetryCancel},
        {0, MessageStyle::Error, 0, 63, MessageIcon::Error, MessageButtons::Ok},
        {-1, MessageStyle::Error, 0, 63, MessageIcon::Error, MessageButtons::Ok},
        // A pager that answered only in part passes its byte count on; its message is that of
        // no answer, not the message of the negative code with the same size.
        {3, MessageStyle::Error, 0, 63, MessageIcon::Error, MessageButtons::Ok},
        {-102, MessageStyle::Error, 101, 63, MessageIcon::Error, MessageButtons::Ok},
        {-108, MessageStyle::SaveQuestion, 107, 64, MessageIcon::Question,
         MessageButtons::SaveDiscardCancel},
    };
    // ASSERT stops the whole test at the first code that gives no request.
    for (const auto& c : cases) {
        const auto request = DecideCodeMessage(c.code, c.style, Line);
        ASSERT_TRUE(request.has_value()) << c.code;
        EXPECT_EQ(*request,
                  (MessageBoxRequest{Line(c.textLine), Line(c.captionLine), c.icon, c.buttons}))
            << c.code;
    }
}

TEST(CodeMessageDecision, OtherStylesShowNothing) {
    // Styles -1, 6 and 99 lie outside the handled set, so no request is made.
    for (int style : {-1, 6, 99})
        EXPECT_FALSE(DecideCodeMessage(-4, static_cast<MessageStyle>(style), Line)) << style;
}

TEST(CodeMessageDecision, LineIndexOfExtremeCodesStaysDefined) {
    // -INT_MIN - 1 is INT_MAX, so the lowest code maps to the top line without overflow; INT_MAX,
    // being positive, maps to 0.
    EXPECT_EQ(MessageLineIndex(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    EXPECT_EQ(MessageLineIndex(std::numeric_limits<int>::max()), 0);
}

class CodeMessageServiceTest : public LangPackFixture {
  protected:
    void SetUp() override {
        LangPackFixture::SetUp();
        // The pack's own notices go to boxes_ as well, which is why the missing-file test sees
        // one.
        pack_.SetMessageOutputs(&boxes_, nullptr);
        WriteMessages("text");
    }

    // A message file whose line n reads "<prefix> n"; line 70 is left empty.
    void WriteMessages(const QByteArray& prefix) {
        QByteArray file;
        for (int n = 0; n < 80; ++n)
            file += "E" + QByteArray::number(n + 1) + "$" +
                    (n == 70 ? QByteArray() : prefix + " " + QByteArray::number(n)) + "\r\n";
        WriteFile("lang/english/msg.l", file);
    }

    RecordingMessageBoxPresenter boxes_;
    // Declared after boxes_ and the fixture's pack_, so both exist when the service is built.
    CodeMessageService service_{pack_, boxes_};
};

TEST_F(CodeMessageServiceTest, ShowsTheCodesLineUnderTheStylesCaption) {
    EXPECT_EQ(service_.ShowCodeMessage(-4, MessageStyle::Error), kButtonOk);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0],
              (MessageBoxRequest{"text 3", "text 63", MessageIcon::Error, MessageButtons::Ok}));
}

TEST_F(CodeMessageServiceTest, ReturnsTheButtonPressed) {
    // Answers are handed out in order, one per shown box.
    boxes_.queuedAnswers = {kButtonYes, kButtonNo, kButtonRetry, kButtonCancel};
    EXPECT_EQ(service_.ShowCodeMessage(-60, MessageStyle::Question), kButtonYes);
    EXPECT_EQ(service_.ShowCodeMessage(-60, MessageStyle::Question), kButtonNo);
    EXPECT_EQ(service_.ShowCodeMessage(-5, MessageStyle::Retry), kButtonRetry);
    EXPECT_EQ(service_.ShowCodeMessage(-5, MessageStyle::Retry), kButtonCancel);
    ASSERT_EQ(boxes_.shown.size(), 4u);
    EXPECT_EQ(boxes_.shown[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes_.shown[3].buttons, MessageButtons::RetryCancel);
    EXPECT_EQ(boxes_.shown[3].caption, "text 74");
}

TEST_F(CodeMessageServiceTest, UnknownStyleShowsNothing) {
    EXPECT_EQ(service_.ShowCodeMessage(-4, static_cast<MessageStyle>(7)), 0);
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(CodeMessageServiceTest, CodesWithoutTextShowAnEmptyText) {
    service_.ShowCodeMessage(-71, MessageStyle::Error);   // empty line
    service_.ShowCodeMessage(-200, MessageStyle::Error);  // past the end
    ASSERT_EQ(boxes_.shown.size(), 2u);
    EXPECT_EQ(boxes_.shown[0].text, "");
    EXPECT_EQ(boxes_.shown[1].text, "");
    EXPECT_EQ(boxes_.shown[1].caption, "text 63");
}

TEST_F(CodeMessageServiceTest, ReadsTheMessageFileAnewOnEveryCall) {
    service_.ShowCodeMessage(-2, MessageStyle::Error);
    // Rewritten between the calls; the second box shows the new text.
    WriteMessages("changed");
    service_.ShowCodeMessage(-2, MessageStyle::Error);
    ASSERT_EQ(boxes_.shown.size(), 2u);
    EXPECT_EQ(boxes_.shown[0].text, "text 1");
    EXPECT_EQ(boxes_.shown[1].text, "changed 1");
}

TEST_F(CodeMessageServiceTest, MissingMessageFileShowsNoMessageAndReturnsTheFailedLoad) {
    ASSERT_TRUE(QFile::remove(QDir(Base()).filePath("lang/english/msg.l")));
    boxes_.presetAnswer = kButtonYes;
    // The service returns 0, the failed load's result, instead of the preset Yes.
    EXPECT_EQ(service_.ShowCodeMessage(-60, MessageStyle::Question), 0);
    // Only the language pack's own notice of the missing file appears, never the question.
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "Error: Language file not found.");
    EXPECT_FALSE(pack_.LanguageFilesOk());
}

}  // namespace
}  // namespace q5
