/*
 * Builds an application-modal window with a single 0..100 bar. SetPosition clamps the percent,
 * moves the bar and appends the bar's value to the title.
 */
#include "shell/progress_window.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace q5 {

ProgressWindow::ProgressWindow(const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      title_(caption.isEmpty() ? QStringLiteral("Progress") : caption) {
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(title_);
    setWindowModality(Qt::ApplicationModal);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    setFixedSize(360, 70);
    // Centres the window on the primary screen's available area; with no screen, Qt's own
    // placement stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ProgressWindow::SetPosition(int percent) {
    // Example: 130 is clamped to 100 and the title becomes "Progress 100 %"; -5 gives "Progress 0
    // %".
    bar_->setValue(qBound(0, percent, 100));
    setWindowTitle(title_ + QLatin1Char(' ') + QString::number(bar_->value()) +
                   QStringLiteral(" %"));
}

int ProgressWindow::Position() const {
    return bar_->value();
}

}  // namespace q5
