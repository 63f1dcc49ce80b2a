#pragma once

#include <QWidget>

class QProgressBar;

namespace q5 {

// The small window that follows a transfer with the pager: one bar from 0 to 100, no title-bar
// buttons, centred on the screen. Once the transfer moves the bar, the caption reads the title
// text, a blank, the position and " %".
class ProgressWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ProgressWindow(const QString& caption, QWidget* parent = nullptr);
    void SetPosition(int percent);
    int Position() const;

  private:
    QString title_;
    QProgressBar* bar_;
};

}  // namespace q5
