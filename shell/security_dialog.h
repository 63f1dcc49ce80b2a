#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace q5 {

class MessageBoxPresenter;
class qelLangPack;

// "Enter Password": asks for the pager's programming password. Only letters, digits and the
// blank are taken (letters in upper case, at most ten, each shown as "*"); the window's close box
// does nothing, only OK and Cancel close it.
class TFmSecurity : public QDialog {
    Q_OBJECT
  public:
    TFmSecurity(qelLangPack& langPack, MessageBoxPresenter& boxes, bool passwordEdited,
                QWidget* parent = nullptr);

    // Shows the dialog modally: the text entered, or nothing when cancelled (or when a language
    // file is missing, which ends the program).
    std::optional<QString> Ask();

    // False when a language file was missing when the dialog opened.
    bool LanguageFilesFound() const { return languageFilesFound_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Submit();
    void Cancel();

    qelLangPack& langPack_;
    MessageBoxPresenter& boxes_;
    bool passwordEdited_;
    bool languageFilesFound_ = true;
    bool closeAllowed_ = false;
    bool cancelled_ = true;

    QLabel* prompt_;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace q5
