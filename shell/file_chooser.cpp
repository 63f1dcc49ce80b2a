/*
 * Shows the Qt file dialogs for opening and saving codeplug files with the shared filter. A
 * cancelled dialog gives an empty list or an empty string.
 */
#include "shell/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace q5 {

QStringList DialogFileChooser::ChooseFilesToOpen(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(QString::fromLatin1(kCodeplugFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

QString DialogFileChooser::ChooseSaveFile(QWidget* parent, const QString& suggestion) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromLatin1(kCodeplugFileFilter));
    dialog.setDefaultSuffix(QStringLiteral("cp"));
    // The main window asks about replacing a file itself (it must refuse a file open elsewhere).
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QFileInfo info(suggestion);
    // The suggestion is preselected only when it is an absolute path in a folder that exists.
    // Otherwise the dialog opens at its default place.
    if (info.isAbsolute() && info.dir().exists()) dialog.selectFile(suggestion);
    // A dialog that is accepted but has nothing selected is treated like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace q5
