/*
 * Keeps a copy of each read codeplug under a per-user data folder. KeepReadBackup creates the
 * folder and takes a file name from ReadBackupFileName, built from the read time and the identity
 * bytes. It adds a counter when that name is taken. It writes the records through QSaveFile, so a
 * failed write leaves no partial file. The result says where the copy went or why it was not kept.
 */
#include "link/read_backup.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "model/codeplug_file.h"
#include "model/identity.h"
#include "model/image_as_read.h"

namespace q5 {

QString ReadBackupFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Zentrovia/Q5 QEL/backups"));
}

QString ReadBackupFileName(const CodeplugImage& image, const QDateTime& when) {
    const auto hex = [](std::uint8_t byte) {
        // Each identity byte becomes two lower-case hex digits, so model code 0x41 gives
        // "model41".
        return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    };
    return when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("_fmt") +
           hex(image.Byte(kFormatByteOffset)) + QStringLiteral("_model") + hex(image.ModelCode()) +
           QStringLiteral("_band") + hex(image.BandByte()) + QStringLiteral(".cp");
}

ReadBackupResult KeepReadBackup(const CodeplugImage& linkedBlocks, const QDateTime& when,
                                const QString& folder) {
    ReadBackupResult result;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        result.failure = QStringLiteral("cannot create the folder %1").arg(folder);
        return result;
    }
    // Two reads within one second keep two files.
    const QString name = ReadBackupFileName(linkedBlocks, when);
    QString path = QDir(folder).filePath(name);
    // chopped(3) removes ".cp", so a clash on name.cp tries name-2.cp, then name-3.cp, and so on
    // until a name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(name.chopped(3) + QStringLiteral("-%1.cp").arg(n));

    const std::string records = FormatCodeplugRecords(ImageAsRead(linkedBlocks));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(records.data(), static_cast<qint64>(records.size())) !=
            static_cast<qint64>(records.size()) ||
        !file.commit()) {
        result.failure = QStringLiteral("%1: %2").arg(path, file.errorString());
        return result;
    }
    result.kept = true;
    result.path = path;
    return result;
}

}  // namespace q5
