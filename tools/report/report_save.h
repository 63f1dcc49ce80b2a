#pragma once

#include <QString>
#include <functional>
#include <string>

namespace q5 {

// At least this much must be free on the volume that will hold the file.
inline constexpr qint64 kReportMinimumFreeKb = 200;

struct ReportSaveResult {
    int code = 1;    // 1, -16 (too little free space), -17 refused (not replaced), or -107
    QString reason;  // the system's reason with -107
};

// The Save steps after the file was chosen: free space on the file's own volume (-16), the
// question -17 before an existing file is replaced (askReplace returns true for Yes), then the
// bytes written through a temporary file that replaces the old one only when complete.
ReportSaveResult SaveReportFile(const QString& path, const std::string& bytes,
                                const std::function<bool()>& askReplace);

// Free kilobytes on the volume that holds path (its folder when the file does not exist yet);
// -1 when unknown.
qint64 FreeKilobytesFor(const QString& path);

}  // namespace q5
