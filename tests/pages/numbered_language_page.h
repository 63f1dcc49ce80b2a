#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace q5::test {

// The built English language and help files under root, with one page file replaced by lines
// "<prefix><n>" (keys "<n>_key"), so a test can tell which line fed which control.
inline bool MakeLanguageFolderWithNumberedPage(const QString& root, const QString& pageFile,
                                               const QString& prefix, int lines) {
    const QDir source(QStringLiteral(Q5QEL_LANG_SOURCE_DIR));
    for (const QString& sub : {QStringLiteral("english"), QStringLiteral("help/english")}) {
        QDir().mkpath(root + "/lang/" + sub);
        const QDir from(source.filePath(sub));
        for (const QString& name : from.entryList(QDir::Files))
            if (!QFile::copy(from.filePath(name), root + "/lang/" + sub + "/" + name)) return false;
    }
    QFile page(root + "/lang/english/" + pageFile);
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (int n = 0; n < lines; ++n)
        page.write((QString::number(n) + QStringLiteral("_key$") + prefix + QString::number(n) +
                    QStringLiteral("\r\n"))
                       .toLatin1());
    return true;
}

}  // namespace q5::test
