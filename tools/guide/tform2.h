#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

#include "model/code_message_sink.h"
#include "model/guide_file.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

namespace q5 {

class MessageBoxPresenter;

// "User Guide Tools": picks the English or German user guide file by the active codeplug's
// prompt character set, checks it and writes it to the pager with one guide exchange.
class TForm2 final : public QDialog {
    Q_OBJECT
  public:
    struct Services {
        MessageBoxPresenter& boxes;
        CodeMessageSink& messages;
        // The prompt character set of the active codeplug; -1 when no codeplug window is open.
        std::function<int()> promptCharacterSet = {};
        // Writes the guide to the pager and reports its progress (0..100): 1 or a link code.
        std::function<int(const GuideBytes&, const std::function<void(int)>& progress)> writeGuide =
            {};
        // Files picked in the file dialog, in order; empty when cancelled. Empty: the dialog.
        std::function<QStringList(QWidget*)> chooseFiles = {};
        // "Apply" sets the main window's program-mode label.
        std::function<void(bool withCodeplug)> showProgramMode = {};
    };

    explicit TForm2(Services services, QWidget* parent = nullptr);

    bool Writing() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void Browse(QLineEdit* edit, QString& remembered);
    void Apply();
    void ProgramOnly();
    int WriteStep();
    void ShowBox(const QString& text, const QString& caption, bool error);
    void SetControlsEnabled(bool enabled);

    Services services_;
    QLineEdit* english_ = nullptr;
    QLineEdit* german_ = nullptr;
    QCheckBox* withCodeplug_ = nullptr;
    QLabel* characterSet_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QTimer* gaugeTimer_ = nullptr;
    int position_ = 0;  // the invisible progress window's position
    QList<QWidget*> controls_;
};

}  // namespace q5
