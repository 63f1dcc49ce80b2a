#pragma once

#include <QDateTime>
#include <QString>

#include "model/codeplug_image.h"

namespace q5 {

// Every successful read is also kept, exactly as read, in a per-user folder, so that the
// codeplug a pager held before a wrong write can always be put back.
struct ReadBackupResult {
    bool kept = false;
    QString path;     // the file written
    QString failure;  // why nothing was kept
};

// <user data folder>/Zentrovia/Q5 QEL/backups; the desktop program and the command line share it.
QString ReadBackupFolder();

// "20261213-093012_fmt00_model41_band12.cp": the time of the read and the pager's identity bytes.
QString ReadBackupFileName(const CodeplugImage& image, const QDateTime& when);

// Writes the read blocks (the areas the link does not move from the factory default, as a read
// file holds them) into folder under a name no other backup uses.
ReadBackupResult KeepReadBackup(const CodeplugImage& linkedBlocks, const QDateTime& when,
                                const QString& folder = ReadBackupFolder());

}  // namespace q5
