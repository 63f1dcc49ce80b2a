// The report window offscreen: the grid it fills, its Save, and a picture of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <vector>

#include "model/code_message_sink.h"
#include "model/status_codes.h"
#include "tests/tools/report/report_fixture.h"
#include "tools/report/print_form.h"
#include "tools/report/report_captions.h"

namespace q5 {
namespace {

// Records every code shown and answers each one with answer, which is Yes unless a test sets No.
// The reason overload stores the reason and then delegates, so each code is recorded once.
class RecordingSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int code, MessageStyle) override {
        codes.push_back(code);
        return answer;
    }
    int ShowCodeMessageWithReason(int code, MessageStyle style, const std::string& why) override {
        reason = why;
        return ShowCodeMessage(code, style);
    }
    std::vector<int> codes;
    std::string reason;
    int answer = kButtonYes;
};

// Captions are read from the language files in the build's binary folder, so the window shows the
// English texts.
ReportCaptionLookup EnglishFiles() {
    return LanguageFileCaptions({QStringLiteral(Q5QEL_BIN_DIR)}, 1033);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Builds a GSM report and a form whose file chooser returns chosen_. Each test sets the path Save
// will use, and an empty chosen_ acts as a cancelled dialog.
class ReportWindow : public testing::Test {
  protected:
    void SetUp() override {
        const Codeplug codeplug = test::LoadDefault(test::GsmPager());
        rows_ = BuildReport(codeplug, EnglishFiles());
        form_ = std::make_unique<TPrintForm>(
            TPrintForm::Services{sink_, EnglishFiles(), [this](QWidget*) { return chosen_; }},
            rows_, true, QStringLiteral("/somewhere/fleet.cp"));
        // The grid is empty until FillReport has run, so every test inspects it only after this
        // call.
        form_->FillReport();
    }
    RecordingSink sink_;
    std::vector<ReportRow> rows_;
    QString chosen_;
    std::unique_ptr<TPrintForm> form_;
};

TEST_F(ReportWindow, FillsTheGridFromRowOneWithSpareRowsBelow) {
    QTableWidget* grid = form_->Grid();
    EXPECT_EQ(grid->objectName(), "TntStringGrid1");
    EXPECT_EQ(grid->columnCount(), kReportGridColumns);
    // Row 0 stays empty, the report rows follow, and 14 spare rows come last. For example, 300
    // report rows give 315 grid rows.
    EXPECT_EQ(grid->rowCount(), 1 + static_cast<int>(rows_.size()) + 14);
    ASSERT_NE(grid->item(1, 1), nullptr);
    EXPECT_EQ(grid->item(1, 1)->text(), "[ General ]");
    EXPECT_EQ(grid->item(0, 1), nullptr);
    // Column 0 keeps a fixed width of 20 pixels, unlike the text columns sized below.
    EXPECT_EQ(grid->columnWidth(0), 20);
    // Each column as wide as its widest text plus 6 pixels.
    int widest = 0;
    const QFontMetrics metrics(grid->font());
    for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* item = grid->item(r, 2))
            widest = std::max(widest, metrics.horizontalAdvance(item->text()));
    EXPECT_EQ(grid->columnWidth(2), widest + 6);

    // The header shows only the file name of the codeplug, without its folder.
    EXPECT_EQ(form_->findChild<QLabel*>("lb_print_header")->text(), "fleet.cp");
    EXPECT_EQ(form_->findChild<QPushButton*>("TntButton1")->text(), "Exit");
    EXPECT_EQ(form_->findChild<QPushButton*>("TntButton2")->text(), "Save");
    EXPECT_EQ(form_->windowTitle(), "Settings Report");
}

TEST_F(ReportWindow, SaveWritesWhatTheCommandLineWrites) {
    QTemporaryDir dir;
    chosen_ = dir.filePath("report");  // ".csv" is added
    form_->SaveReport();
    // A successful save shows no message at all.
    EXPECT_TRUE(sink_.codes.empty());
    const std::string expected = ReportFileBytes(rows_);
    EXPECT_EQ(Read(dir.filePath("report.csv")),
              QByteArray(expected.data(), static_cast<qsizetype>(expected.size())));
}

TEST_F(ReportWindow, NoToTheReplaceQuestionLeavesTheFileAlone) {
    QTemporaryDir dir;
    chosen_ = dir.filePath("r.csv");
    {
        QFile file(chosen_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    sink_.answer = kButtonNo;
    form_->SaveReport();
    // Only the replace question is shown, and No leaves the existing bytes untouched.
    EXPECT_EQ(sink_.codes, std::vector<int>{kAskReplaceCsv});
    EXPECT_EQ(Read(chosen_), QByteArray("keep me"));
}

TEST_F(ReportWindow, AFailedSaveIsShownWithTheSystemsReason) {
    QTemporaryDir dir;
    chosen_ = dir.filePath("gone/r.csv");
    form_->SaveReport();
    // A missing folder gives kErrReportNotSaved, shown once together with a non-empty reason from
    // the system.
    EXPECT_EQ(sink_.codes, std::vector<int>{kErrReportNotSaved});
    EXPECT_FALSE(sink_.reason.empty());
}

// An empty chosen path means the dialog was cancelled, so no file is written and no message is
// shown.
TEST_F(ReportWindow, CancelledDialogSavesNothing) {
    chosen_.clear();
    form_->SaveReport();
    EXPECT_TRUE(sink_.codes.empty());
}

// The picture is always saved into a temporary folder to check that grabbing works. docs/ is
// written only when the environment variable is set.
TEST_F(ReportWindow, Picture) {
    form_->resize(900, 560);
    form_->show();
    QApplication::processEvents();
    const QPixmap picture = form_->grab();
    ASSERT_FALSE(picture.isNull());
    QTemporaryDir dir;
    EXPECT_TRUE(picture.save(dir.filePath("report.png")));
    // Q5QEL_SCREENSHOTS=1 refreshes the picture in docs/.
    if (qEnvironmentVariableIsSet("Q5QEL_SCREENSHOTS")) {
        EXPECT_TRUE(picture.save(QStringLiteral(Q5QEL_SOURCE_DIR "/docs/report.png")));
    }
}

}  // namespace
}  // namespace q5

// The widget tests need a QApplication, which must exist before any test builds a form.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
