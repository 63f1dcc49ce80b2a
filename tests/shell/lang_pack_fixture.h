#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "texts/lang_pack.h"

namespace q5 {

// A language pack looking at a fresh temporary data folder.
class LangPackFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        pack_.SetBaseFolders({dir_.path()});
    }

    QString Base() const { return dir_.path(); }

    // Writes raw bytes to a path below the data folder, creating its folders.
    void WriteFile(const QString& relativePath, const QByteArray& bytes) {
        const QString path = dir_.filePath(relativePath);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir dir_;
    qelLangPack pack_;
};

}  // namespace q5
