// The user manual: the PDF lies where Help -> "QEL User Manual" looks for it, and its text keeps
// step with the program's messages.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include "texts/lang_pack.h"

namespace {

const QString kManualSource = QStringLiteral(Q5QEL_MANUAL_SOURCE);

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Code -> message cell of the manual's message table ("| -68 | The port ... | ... |").
QMap<int, QString> ManualMessageRows(const QString& manual) {
    QMap<int, QString> rows;
    static const QRegularExpression row(QStringLiteral("^\\| (0|-\\d+) \\| (.*?) \\|"),
                                        QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(manual); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        rows.insert(m.captured(1).toInt(), m.captured(2));
    }
    return rows;
}

TEST(UserManual, PdfIsFoundBesideTheProgramUnderTheNameHelpOpens) {
    const QString name = q5::qelLangPack::ManualFileName(0);
    ASSERT_EQ(name, QStringLiteral("Q5 Programming Manual_English.pdf"));
    const QString beside = QDir(q5::qelLangPack::ExecutableFolder()).filePath(name);
    ASSERT_TRUE(QFileInfo(beside).isFile()) << beside.toStdString();

    q5::qelLangPack lang;
    EXPECT_EQ(QFileInfo(lang.FindDataFile(name)).canonicalFilePath(),
              QFileInfo(beside).canonicalFilePath());

    QFile pdf(beside);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // Every section starts on a page of its own: a dozen pages at the very least.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    EXPECT_GE(QString::fromLatin1(bytes).count(page), 12);
}

TEST(UserManual, EveryMessageHasARowWithTheProgramsText) {
    const QString manual = ReadText(kManualSource);
    ASSERT_FALSE(manual.isEmpty());
    const QMap<int, QString> rows = ManualMessageRows(manual);

    q5::qelLangPack lang;
    ASSERT_TRUE(lang.LoadPage(QStringLiteral("msg.l")));
    static const QRegularExpression filler(
        QStringLiteral("^The operation could not be completed \\(code -\\d+\\)\\.$"));
    const QList<int> captions{-64, -65, -66, -75};
    int checked = 0;
    // Code 0 and code -1 share line 0; the manual lists it as 0.
    for (int line = 0; line < lang.PageLineCount(); ++line) {
        const int code = line == 0 ? 0 : -(line + 1);
        const QString text = lang.Text(line);
        if (text.isEmpty() || filler.match(text).hasMatch() || captions.contains(code)) continue;
        ++checked;
        ASSERT_TRUE(rows.contains(code)) << "no row for code " << code;
        EXPECT_EQ(rows.value(code).toStdString(), text.toStdString()) << "code " << code;
    }
    EXPECT_GE(checked, 50);  // 57 codes have a message of their own
    // No row for a code the program has no message for.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const int line = it.key() == 0 ? 0 : -it.key() - 1;
        EXPECT_FALSE(filler.match(lang.Text(line)).hasMatch()) << "code " << it.key();
    }
}

TEST(UserManual, NamesOnlyPicturesThatExist) {
    const QString manual = ReadText(kManualSource);
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    const QDir folder = QFileInfo(kManualSource).dir();
    int pictures = 0;
    for (auto it = picture.globalMatch(manual); it.hasNext(); ++pictures) {
        const QString file = it.next().captured(1);
        EXPECT_TRUE(QFileInfo(folder.filePath(file)).isFile()) << file.toStdString();
    }
    EXPECT_GE(pictures, 1);
}

}  // namespace
