// Backups of reads: reads that end at once each keep their own file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>
#include <thread>
#include <vector>

#include "link/read_backup.h"
#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "model/image_as_read.h"

namespace q5 {
namespace {

// A fleet reads pagers of one type at once: the same identity and the same second.
TEST(ReadBackup, ReadsEndingAtOnceEachKeepAWholeFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CodeplugImage image = MakeFactoryDefaultImage({});
    const QDateTime when = QDateTime::fromString("2026-12-13T10:30:00", Qt::ISODate);
    constexpr int kReads = 8;
    std::vector<ReadBackupResult> results(kReads);
    std::vector<std::thread> readers;
    for (int i = 0; i < kReads; ++i)
        readers.emplace_back([&, i] {
            results[static_cast<std::size_t>(i)] = KeepReadBackup(image, when, dir.path());
        });
    for (std::thread& t : readers) t.join();

    std::set<QString> paths;
    for (const ReadBackupResult& r : results) {
        EXPECT_TRUE(r.kept) << r.failure.toStdString();
        paths.insert(r.path);
    }
    EXPECT_EQ(paths.size(), static_cast<std::size_t>(kReads));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), kReads);
    const std::string whole = FormatCodeplugRecords(ImageAsRead(image));
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), whole) << path.toStdString();
    }
}

}  // namespace
}  // namespace q5
