// The command line's failure line carries the message file's text of the code.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "texts/code_message_decision.h"
#include "texts/lang_pack.h"

namespace q5 {
namespace {

// A build-time path to the folder holding q5qel-cli and the built language files.
const QString kBin = QStringLiteral(Q5QEL_BIN_DIR);

// Runs "q5qel-cli verify" on a file that is no codeplug and returns its stderr.
QString VerifyGarbage(const QString& cli, const QString& folder) {
    const QString file = folder + QStringLiteral("/garbage.cp");
    QFile out(file);
    // An empty result makes the comparisons fail rather than the test stop early.
    if (!out.open(QIODevice::WriteOnly)) return {};
    out.write("this is not a codeplug\n");
    out.close();
    QProcess process;
    process.start(cli, {QStringLiteral("verify"), file});
    // Waits up to 30 s, then gives an empty result.
    if (!process.waitForFinished(30000)) return {};
    return QString::fromUtf8(process.readAllStandardError()).trimmed();
}

TEST(CliMessages, FailureLineTakesTheTextFromTheMessageFile) {
    qelLangPack pack;
    pack.SetBaseFolders({kBin});
    ASSERT_TRUE(pack.LoadPage(QStringLiteral("msg.l")));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(VerifyGarbage(kBin + QStringLiteral("/q5qel-cli"), dir.path()),
              QStringLiteral("error -15: ") + pack.Text(MessageLineIndex(-15)));
}

TEST(CliMessages, WithoutTheMessageFileTheBuiltInTextIsUsed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Copied alone into an empty folder, so no language files lie beside it and its built-in text
    // is used.
    const QString cli = dir.filePath(QStringLiteral("q5qel-cli"));
    ASSERT_TRUE(QFile::copy(kBin + QStringLiteral("/q5qel-cli"), cli));
    const QString err = VerifyGarbage(cli, dir.path());
    EXPECT_TRUE(err.startsWith(QStringLiteral("error -15: The file is not a valid codeplug")))
        << err.toStdString();
}

}  // namespace
}  // namespace q5
