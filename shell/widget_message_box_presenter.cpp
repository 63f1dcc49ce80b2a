/*
 * Shows a message-box request as a Qt message box and turns the pressed button back into the
 * program's button numbers. Show maps the request's icon and button set to their Qt forms, sets
 * the escape button for each button set (and Save as default for save, discard and cancel), runs
 * the box modally, and hands the result to ToButtonNumber. When exec returns a value none of the
 * buttons match, the escape meaning of the button set is returned instead.
 */
#include "shell/widget_message_box_presenter.h"

#include <QApplication>
#include <QMessageBox>

#include "model/status_codes.h"

namespace q5 {

namespace {

// None, and any value outside the four listed icons, falls through to NoIcon.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any unlisted value, gives a single OK button.
QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case MessageButtons::SaveDiscardCancel:
            return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Closing the box counts as its escape button: No, Cancel or OK.
int ToButtonNumber(int pressed, MessageButtons buttons) {
    // Save and Discard map onto the yes and no numbers, so a caller reads a save, discard or
    // cancel answer with the same constants as a yes or no answer.
    switch (pressed) {
        case QMessageBox::Ok:
            return kButtonOk;
        case QMessageBox::Cancel:
            return kButtonCancel;
        case QMessageBox::Retry:
            return kButtonRetry;
        case QMessageBox::Yes:
            return kButtonYes;
        case QMessageBox::No:
            return kButtonNo;
        case QMessageBox::Save:
            return kButtonYes;
        case QMessageBox::Discard:
            return kButtonNo;
        default:
            break;
    }
    // Reached only when exec returned no listed button; for example YesNo then counts as
    // kButtonNo.
    switch (buttons) {
        case MessageButtons::YesNo:
            return kButtonNo;
        case MessageButtons::RetryCancel:
        case MessageButtons::SaveDiscardCancel:
            return kButtonCancel;
        case MessageButtons::Ok:
            break;
    }
    return kButtonOk;
}

}  // namespace

int WidgetMessageBoxPresenter::Show(const MessageBoxRequest& request) {
    QMessageBox box(ToQtIcon(request.icon), request.caption, request.text,
                    ToQtButtons(request.buttons), QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // These escape buttons match the fallback in ToButtonNumber, so Escape and closing the window
    // give the same number.
    if (request.buttons == MessageButtons::YesNo) box.setEscapeButton(QMessageBox::No);
    if (request.buttons == MessageButtons::RetryCancel ||
        request.buttons == MessageButtons::SaveDiscardCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    // Enter saves and Escape cancels, as in other editors.
    if (request.buttons == MessageButtons::SaveDiscardCancel)
        box.setDefaultButton(QMessageBox::Save);
    // exec blocks in its own event loop until the box is closed.
    return ToButtonNumber(box.exec(), request.buttons);
}

}  // namespace q5
