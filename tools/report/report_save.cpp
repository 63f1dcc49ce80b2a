/*
 * Saves the report bytes after two checks: free space on the target volume, then the caller's
 * answer before an existing file is replaced. The write goes through QSaveFile, so the old file is
 * replaced only when the commit succeeds. Each outcome returns its status code, with the system's
 * reason for write failures.
 */
#include "tools/report/report_save.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include "model/status_codes.h"

namespace q5 {

qint64 FreeKilobytesFor(const QString& path) {
    const QFileInfo info(path);
    // A file that does not exist yet is measured on the volume of its folder.
    const QStorageInfo storage(info.exists() ? info.absoluteFilePath() : info.absolutePath());
    if (!storage.isValid() || !storage.isReady()) return -1;
    return storage.bytesAvailable() / 1024;
}

ReportSaveResult SaveReportFile(const QString& path, const std::string& bytes,
                                const std::function<bool()>& askReplace) {
    const qint64 freeKb = FreeKilobytesFor(path);
    // An unknown amount is left to the write itself, which reports its own failure.
    if (freeKb >= 0 && freeKb < kReportMinimumFreeKb) return {kErrDiskFull, {}};
    // An empty askReplace counts as No, so an existing file is kept unless the callback answers
    // Yes.
    if (QFileInfo::exists(path) && !(askReplace && askReplace())) return {kAskReplaceCsv, {}};

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {kErrReportNotSaved, file.errorString()};
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {kErrReportNotSaved, reason};
    }
    if (!file.commit()) return {kErrReportNotSaved, file.errorString()};
    return {1, {}};
}

}  // namespace q5
