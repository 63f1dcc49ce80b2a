#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace q5 {

// The filter of the open and save dialogs.
inline constexpr char kCodeplugFileFilter[] = "Q5 Pager QEL Files (*.cp);;All files (*.*)";

// Where the main window asks the user for files. The desktop program shows file dialogs; tests
// answer directly (a file dialog blocks even on the offscreen platform).
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // Existing files to open, in the order chosen; empty when the user cancelled.
    virtual QStringList ChooseFilesToOpen(QWidget* parent) = 0;
    // The file to save as (".cp" added when no suffix was typed); empty when cancelled.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& suggestion) = 0;
};

class DialogFileChooser final : public FileChooser {
  public:
    QStringList ChooseFilesToOpen(QWidget* parent) override;
    QString ChooseSaveFile(QWidget* parent, const QString& suggestion) override;
};

}  // namespace q5
