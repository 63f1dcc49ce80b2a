#pragma once

#include <QDialog>
#include <functional>

#include "model/code_message_sink.h"
#include "tools/logo/logo_converter.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace q5 {

// "Power On Logo Converter": converts a picture to the pager's 64 x 64 black-and-white logo and
// marks it for the next write.
class TForm3 final : public QDialog {
    Q_OBJECT
  public:
    // Asks the user for a picture file; an empty text when cancelled.
    using PictureChooser = std::function<QString(QWidget* parent)>;

    explicit TForm3(CodeMessageSink& messages, PictureChooser choosePicture = {},
                    QWidget* parent = nullptr);

    const QString& ChosenPicture() const { return chosenPicture_; }
    // The converted picture as "tmp.bmp" holds it; null before a conversion.
    const ConvertedLogo& Converted() const { return converted_; }

    // "Open" with the picture already chosen; true when it was converted.
    bool OpenPicture(const QString& path);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Open();
    void ConvertToPager();

    CodeMessageSink& messages_;
    PictureChooser choosePicture_;
    QString chosenPicture_;
    ConvertedLogo converted_;

    QLineEdit* path_ = nullptr;
    QLabel* fileName_ = nullptr;
    QLabel* chosenPreview_ = nullptr;
    QLabel* convertedPreview_ = nullptr;
    QPushButton* toPager_ = nullptr;
};

}  // namespace q5
