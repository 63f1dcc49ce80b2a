// The English message file as it lies beside the built programs.
#include <gtest/gtest.h>

#include "model/status_codes.h"
#include "texts/code_message_decision.h"
#include "texts/lang_pack.h"

namespace q5 {
namespace {

// Each test gets a fresh pack holding the English message page from the build's binary folder; a
// failed ASSERT in SetUp stops that test before its body runs.
class EnglishMessageFile : public ::testing::Test {
  protected:
    void SetUp() override {
        pack_.SetBaseFolders({QStringLiteral(Q5QEL_BIN_DIR)});
        ASSERT_TRUE(pack_.LoadPage(QStringLiteral("msg.l")));
    }
    qelLangPack pack_;
};

TEST_F(EnglishMessageFile, EveryCodeTheProgramShowsHasAText) {
    // Message codes the program can show; two contiguous runs are added by the loops below, and
    // two named codes are added after them.
    std::vector<int> codes = {0,   1,   -1,  -2,  -4,  -5,  -7,  -8,  -9,   -11,  -13,  -15,
                              -16, -17, -18, -19, -22, -30, -35, -48, -51,  -53,  -54,  -55,
                              -56, -57, -58, -59, -60, -61, -67, -68, -69,  -70,  -71,  -72,
                              -73, -76, -78, -79, -80, -82, -88, -99, -100, -101, -102, -104, -105, -106};
    // Counts down, so this adds -83, -84, -85, -86 and -87, five codes.
    for (int code = -83; code >= -87; --code) codes.push_back(code);
    for (int code = -95; code >= -98; --code) codes.push_back(code);
    codes.push_back(kErrFileNotSaved);
    codes.push_back(kErrReportNotSaved);
    // MessageLineIndex maps each code to its line of the page; trimming makes a line of blanks
    // count as missing, and the streamed code names the one that failed.
    for (int code : codes)
        EXPECT_FALSE(pack_.Text(MessageLineIndex(code)).trimmed().isEmpty()) << code;
}

TEST_F(EnglishMessageFile, CaptionLinesAreShortTitles) {
    for (int line :
         {kCaptionLineError, kCaptionLineWarning, kCaptionLineInformation, kCaptionLineRetry}) {
        const QString caption = pack_.Text(line);
        EXPECT_FALSE(caption.isEmpty()) << line;
        // A caption must be present and at most 20 characters long.
        EXPECT_LE(caption.size(), 20) << line;
    }
}

TEST_F(EnglishMessageFile, PortMessagesTellWhereToLook) {
    for (int code : {-68, -69}) {
        const QString text = pack_.Text(MessageLineIndex(code));
        EXPECT_TRUE(text.contains("Com Port")) << code;
        EXPECT_TRUE(text.contains("cable")) << code;
        EXPECT_TRUE(text.contains("driver")) << code;
    }
    // Only the -69 message must also mention permission.
    EXPECT_TRUE(pack_.Text(MessageLineIndex(-69)).contains("permission"));
}

TEST_F(EnglishMessageFile, QuestionsAreQuestions) {
    // Each of these texts must end in a question mark.
    for (int code : {-17, -59, -60})
        EXPECT_TRUE(pack_.Text(MessageLineIndex(code)).endsWith(u'?')) << code;
}

}  // namespace
}  // namespace q5
