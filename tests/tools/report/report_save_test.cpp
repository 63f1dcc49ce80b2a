// The Save steps: replace only after Yes, write through a temporary file, report failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "model/status_codes.h"
#include "tools/report/report_save.h"

namespace q5 {
namespace {

// A failed open only records a failure and returns empty bytes.
QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The ASSERT in this void helper leaves only the helper on failure, not the calling test.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// For a path that does not exist yet, the confirm callback must not be called, and the bytes are
// written unchanged, BOM included.
TEST(ReportSave, WritesTheBytesToANewFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    bool asked = false;
    const ReportSaveResult result = SaveReportFile(path,
                                                   "\xEF\xBB\xBF"
                                                   "a\t\r\n",
                                                   [&] {
                                                       asked = true;
                                                       return true;
                                                   });
    EXPECT_EQ(result.code, 1);
    EXPECT_FALSE(asked);
    EXPECT_EQ(Read(path), QByteArray("\xEF\xBB\xBF"
                                     "a\t\r\n"));
}

// Answering No returns kAskReplaceCsv and keeps the old content. Only a second call answering Yes
// replaces it.
TEST(ReportSave, AnExistingFileIsReplacedOnlyAfterYes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    Write(path, "old");
    EXPECT_EQ(SaveReportFile(path, "new", [] { return false; }).code, kAskReplaceCsv);
    EXPECT_EQ(Read(path), QByteArray("old"));
    EXPECT_EQ(SaveReportFile(path, "new", [] { return true; }).code, 1);
    EXPECT_EQ(Read(path), QByteArray("new"));
}

// The reason comes from the system and must not be empty. The target path must not exist
// afterwards.
TEST(ReportSave, AFailedWriteIsReportedWithTheSystemsReasonAndLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/r.csv");
    const ReportSaveResult result = SaveReportFile(path, "data", [] { return true; });
    EXPECT_EQ(result.code, kErrReportNotSaved);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// A 1024 KB tolerance allows for free space changing between the two measurements.
TEST(ReportSave, FreeSpaceIsThatOfTheVolumeThatWillHoldTheFile) {
    QTemporaryDir dir;
    // A file not yet there: its folder's volume.
    const qint64 expected = QStorageInfo(dir.path()).bytesAvailable() / 1024;
    const qint64 measured = FreeKilobytesFor(dir.filePath("not-yet.csv"));
    EXPECT_NEAR(static_cast<double>(measured), static_cast<double>(expected), 1024.0);
}

}  // namespace
}  // namespace q5
