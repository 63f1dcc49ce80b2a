/*
 * Asks for the programming password in a modal dialog. closeAllowed_ gates closeEvent, so the
 * window closes only through Submit, Cancel or the missing-language path. cancelled_ tells Ask
 * which way the dialog ended. showEvent resets both flags on each opening, checks the language
 * files and loads the captions from security.l. Ask runs exec and then returns the text, unless
 * the dialog was cancelled or a language file was missing.
 */
#include "shell/security_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "texts/app_identity.h"
#include "texts/lang_pack.h"
#include "texts/message_box_presenter.h"

namespace q5 {

namespace {
// Must agree with the {0,10} bound in the validator's pattern and with the edit's maximum length.
constexpr int kPasswordLength = 10;

// Letters turn to upper case as they are typed; anything but letters, digits and the blank is
// refused by the validator.
class UpperCaseValidator final : public QRegularExpressionValidator {
  public:
    explicit UpperCaseValidator(QObject* parent)
        : QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z0-9 ]{0,10}")),
                                      parent) {}
    // Upper-casing before matching lets lower-case letters through as upper case: "ab1" becomes
    // "AB1" and is accepted, while "a-b" is still refused.
    State validate(QString& input, int& pos) const override {
        input = input.toUpper();
        return QRegularExpressionValidator::validate(input, pos);
    }
};
}  // namespace

TFmSecurity::TFmSecurity(qelLangPack& langPack, MessageBoxPresenter& boxes, bool passwordEdited,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      langPack_(langPack),
      boxes_(boxes),
      passwordEdited_(passwordEdited) {
    setObjectName(QStringLiteral("FmSecurity"));
    setWindowTitle(QStringLiteral("Enter Password"));
    setModal(true);

    prompt_ = new QLabel(QStringLiteral("Enter Password"));
    prompt_->setObjectName(QStringLiteral("lb_enter_pwd"));
    prompt_->setWordWrap(true);
    edit_ = new QLineEdit;
    edit_->setObjectName(QStringLiteral("ed_enter_pwd"));
    edit_->setMaxLength(kPasswordLength);
    edit_->setEchoMode(QLineEdit::Password);
    edit_->setValidator(new UpperCaseValidator(edit_));
    // Never offer the password to other programs.
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    ok_ = new QPushButton(QStringLiteral("OK"));
    ok_->setObjectName(QStringLiteral("submitBtn"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"));
    cancel_->setObjectName(QStringLiteral("BitBtn1"));
    connect(ok_, &QPushButton::clicked, this, &TFmSecurity::Submit);
    connect(cancel_, &QPushButton::clicked, this, &TFmSecurity::Cancel);
    // Return moves the focus to OK, then submits as if OK had been clicked.
    connect(edit_, &QLineEdit::returnPressed, this, [this] {
        ok_->setFocus();
        Submit();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(edit_);
    layout->addLayout(buttons);
    setTabOrder(edit_, ok_);
    setTabOrder(ok_, cancel_);
    setMinimumWidth(320);
}

void TFmSecurity::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Both flags are reset on every show, so a dialog that is opened again starts unanswered.
    closeAllowed_ = false;
    cancelled_ = false;
    if (!langPack_.CheckLanguageFiles(langPack_.Language())) {
        languageFilesFound_ = false;
        boxes_.Show({QString::fromLatin1(kLanguageFileNotFound),
                     QString::fromLatin1(kApplicationTitle), MessageIcon::Error,
                     MessageButtons::Ok});
        cancelled_ = true;
        closeAllowed_ = true;
        // reject is queued so that it runs once exec's event loop is going, rather than from
        // inside showEvent.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (langPack_.LoadPage(QStringLiteral("security.l"))) {
        const QString ok = langPack_.Text(8);
        const QString cancel = langPack_.Text(9);
        const QString prompt = langPack_.Text(passwordEdited_ ? 2 : 3);
        if (!ok.isEmpty()) ok_->setText(ok);
        if (!cancel.isEmpty()) cancel_->setText(cancel);
        if (!prompt.isEmpty()) {
            setWindowTitle(prompt);
            prompt_->setText(prompt);
        }
    }
    edit_->setFocus();
}

void TFmSecurity::keyPressEvent(QKeyEvent* event) {
    // Escape is Cancel; Enter belongs to the edit (OK).
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Any close request that arrives before Submit or Cancel has set closeAllowed_ is ignored.
void TFmSecurity::closeEvent(QCloseEvent* event) {
    if (!closeAllowed_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFmSecurity::Submit() {
    cancelled_ = false;
    closeAllowed_ = true;
    accept();
}

void TFmSecurity::Cancel() {
    cancelled_ = true;
    closeAllowed_ = true;
    reject();
}

std::optional<QString> TFmSecurity::Ask() {
    exec();
    // A missing language file yields nothing even though the flags were set as for a cancel.
    if (cancelled_ || !languageFilesFound_) return std::nullopt;
    // left() caps the result at ten characters on top of the edit's own length limit.
    return edit_->text().left(kPasswordLength);
}

}  // namespace q5
