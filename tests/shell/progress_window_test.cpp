// The progress window's caption follows the transfer.
#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include "shell/progress_window.h"

class ProgressWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void CaptionShowsTitlePositionAndPercent() {
        q5::ProgressWindow window(QStringLiteral("Transfer"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Transfer"));
        const struct {
            int set;
            int shown;
        } cases[] = {{0, 0}, {37, 37}, {100, 100}, {150, 100}, {-5, 0}};
        for (const auto& c : cases) {
            window.SetPosition(c.set);
            QCOMPARE(window.Position(), c.shown);
            // The designer's bar named ProgressBar1 must show the same clamped value as Position.
            QCOMPARE(window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(),
                     c.shown);
            // The caption is the title, a space, the value, a space and a percent sign.
            QCOMPARE(window.windowTitle(), QStringLiteral("Transfer %1 %").arg(c.shown));
        }
    }

    void WithoutATitleTextTheDesignerCaptionIsUsed() {
        // An empty title leaves the caption from the designer, which starts with Progress.
        q5::ProgressWindow window(QString{});
        window.SetPosition(64);
        QCOMPARE(window.windowTitle(), QStringLiteral("Progress 64 %"));
    }
};

// QTEST_MAIN supplies main, creating the application object and running this class.
QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
