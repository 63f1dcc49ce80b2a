/*
 * Runs the User Guide Tools dialog over the shared ProgramGuide settings. showEvent copies those
 * settings into the widgets, the browse buttons and typed edits write the paths back, and Apply
 * stores the codeplug choice and accepts. ProgramOnly loads the guide file that matches the
 * pager's prompt character set and writes it through the writeGuide service while the gauge timer
 * runs. That running timer is what keeps the dialog from closing. File picking, the character set,
 * boxes, code messages and the write itself all come from Services, so tests can replace each of
 * them.
 */
#include "tools/guide/tform2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "model/status_codes.h"
#include "texts/message_box_presenter.h"
#include "tools/guide/guide_loader.h"

namespace q5 {
namespace {

// Default file picker; it returns every selected file, and Browse keeps only one of them.
QStringList DialogFiles(QWidget* parent) {
    return QFileDialog::getOpenFileNames(
        parent, QString(), QString(),
        QStringLiteral("Tarvek Pager QEL Files (*.cp);;All files (*.*)"));
}

QPushButton* Button(const char* name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TForm2::TForm2(Services services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
    // Without an injected picker, the real file dialog is used.
    if (!services_.chooseFiles) services_.chooseFiles = DialogFiles;
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("User Guide Tools"));

    characterSet_ = new QLabel;
    characterSet_->setObjectName(QStringLiteral("Panel1"));
    characterSet_->setFrameShape(QFrame::Panel);

    auto* options = new QGroupBox(QStringLiteral("User Guide Tool Options"));
    auto* grid = new QGridLayout(options);
    english_ = new QLineEdit;
    english_->setObjectName(QStringLiteral("ed_archPath1"));
    german_ = new QLineEdit;
    german_->setObjectName(QStringLiteral("ed_archPath2"));
    for (QLineEdit* edit : {english_, german_}) edit->setMinimumWidth(280);
    auto* browseEnglish = Button("BitBtn2", QStringLiteral("Browser"));
    auto* browseGerman = Button("BitBtn4", QStringLiteral("Browser"));
    grid->addWidget(new QLabel(QStringLiteral("English File Name:")), 0, 0);
    grid->addWidget(english_, 0, 1);
    grid->addWidget(browseEnglish, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("German File Name:")), 1, 0);
    grid->addWidget(german_, 1, 1);
    grid->addWidget(browseGerman, 1, 2);
    withCodeplug_ = new QCheckBox(QStringLiteral("Program with pager settings"));
    withCodeplug_->setObjectName(QStringLiteral("CheckBox1"));
    grid->addWidget(withCodeplug_, 2, 0, 1, 3);

    auto* program = new QGroupBox(QStringLiteral("User Guide Program"));
    auto* programLayout = new QHBoxLayout(program);
    auto* programOnly = Button("BitBtn3", QStringLiteral("User Guide Program Only"));
    programLayout->addWidget(programOnly);

    auto* cancel = Button("BitBtn1", QStringLiteral("Cancel"));
    auto* apply = Button("BitBtn5", QStringLiteral("Apply"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);

    gauge_ = new QProgressBar;
    gauge_->setObjectName(QStringLiteral("CGauge1"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    statusBar_ = new QStatusBar;
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(characterSet_);
    layout->addWidget(options);
    layout->addWidget(program);
    layout->addLayout(buttons);
    layout->addWidget(gauge_);
    layout->addWidget(statusBar_);

    // The widgets that SetControlsEnabled turns off during a write; the gauge and status bar stay
    // enabled.
    controls_ = {english_,      german_,     browseEnglish, browseGerman,
                 withCodeplug_, programOnly, cancel,        apply};

    gaugeTimer_ = new QTimer(this);
    gaugeTimer_->setObjectName(QStringLiteral("Timer1"));
    gaugeTimer_->setInterval(100);
    // Every 100 ms the gauge shows position_, which the write's progress callback sets.
    connect(gaugeTimer_, &QTimer::timeout, this, [this] { gauge_->setValue(position_); });

    connect(browseEnglish, &QPushButton::clicked, this,
            [this] { Browse(english_, ProgramGuide().EnglishGuidePath); });
    connect(browseGerman, &QPushButton::clicked, this,
            [this] { Browse(german_, ProgramGuide().GermanGuidePath); });
    // Typed paths count as chosen ones.
    connect(english_, &QLineEdit::textEdited, this,
            [](const QString& text) { ProgramGuide().EnglishGuidePath = text; });
    connect(german_, &QLineEdit::textEdited, this,
            [](const QString& text) { ProgramGuide().GermanGuidePath = text; });
    connect(apply, &QPushButton::clicked, this, &TForm2::Apply);
    connect(programOnly, &QPushButton::clicked, this, &TForm2::ProgramOnly);
    connect(cancel, &QPushButton::clicked, this, &TForm2::reject);
}

bool TForm2::Writing() const {
    // The timer runs from the start to the end of a write, so it also serves as the busy flag.
    return gaugeTimer_->isActive();
}

void TForm2::showEvent(QShowEvent* event) {
    const GuideSettings& guide = ProgramGuide();
    withCodeplug_->setChecked(guide.GuideWithCodeplug);
    english_->setText(guide.EnglishGuidePath);
    german_->setText(guide.GermanGuidePath);
    // Without a promptCharacterSet service the label reads "NULL".
    const int characterSet = services_.promptCharacterSet ? services_.promptCharacterSet() : -1;
    characterSet_->setText(PromptCharacterSetText(characterSet));
    QDialog::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
    // Closing during a write is refused; reject below does the same for Cancel and Escape.
    if (Writing()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TForm2::reject() {
    if (!Writing()) QDialog::reject();
}

void TForm2::Browse(QLineEdit* edit, QString& remembered) {
    // Both the path and the edit are cleared before the picker opens, so cancelling it leaves the
    // path empty.
    remembered.clear();
    edit->clear();
    const QStringList picked = services_.chooseFiles(this);
    // Searched from the last pick backwards, and the first file that exists wins: with {a, b} and
    // b gone, a is kept.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        if (QFileInfo::exists(*it)) {
            remembered = *it;
            break;
        }
    }
    edit->setText(remembered);
}

void TForm2::ShowBox(const QString& text, const QString& caption, bool error) {
    MessageBoxRequest request;
    request.text = text;
    request.caption = caption;
    request.icon = error ? MessageIcon::Error : MessageIcon::Information;
    // The answer is ignored; these requests keep the default OK button.
    services_.boxes.Show(request);
}

void TForm2::Apply() {
    GuideSettings& guide = ProgramGuide();
    // Both paths must be set, although a write later uses only the one for the current character
    // set.
    if (guide.EnglishGuidePath.isEmpty() || guide.GermanGuidePath.isEmpty()) {
        ShowBox(QString::fromLatin1(kGuideNoFileText), QStringLiteral("Error"), true);
        return;
    }
    guide.GuideWithCodeplug = withCodeplug_->isChecked();
    // The chosen mode is passed to the caller before the dialog closes with accept.
    if (services_.showProgramMode) services_.showProgramMode(guide.GuideWithCodeplug);
    accept();
}

void TForm2::ProgramOnly() {
    GuideSettings& guide = ProgramGuide();
    if (guide.EnglishGuidePath.isEmpty() || guide.GermanGuidePath.isEmpty()) {
        ShowBox(QString::fromLatin1(kGuideNoFileText), QStringLiteral("Error"), true);
        return;
    }
    // -1 when no service is given, which ChooseGuideFile turns into an empty path.
    const int characterSet = services_.promptCharacterSet ? services_.promptCharacterSet() : -1;
    const GuideChoice choice =
        ChooseGuideFile(characterSet, guide.EnglishGuidePath, guide.GermanGuidePath);
    int fileResult = 0;
    // An empty or missing path skips loading without showing a box and leads to the else branch
    // below.
    if (!choice.path.isEmpty() && QFileInfo::exists(choice.path)) {
        guide.GuideLanguageDigit = choice.languageDigit;
        const QString refusal =
            LoadGuideFile(choice.path, guide.GuideLanguageDigit, guide.GuideBuffer);
        if (refusal.isEmpty())
            fileResult = 1;
        else
            ShowBox(refusal, QStringLiteral("Error"), true);
    }
    if (fileResult == 1) {
        // Controls are locked and the timer started before the write, so the dialog can neither be
        // closed nor started again meanwhile.
        SetControlsEnabled(false);
        position_ = 0;
        gauge_->setValue(0);
        gaugeTimer_->start();
        const int written = WriteStep();
        gaugeTimer_->stop();
        // Shows the last percent the callback reported, since the stopped timer no longer updates
        // the gauge.
        gauge_->setValue(position_);
        // Only 1 counts as written; any other result shows no box here.
        if (written == 1)
            ShowBox(QString::fromLatin1(kGuideWrittenText), QStringLiteral("Information"), false);
    } else {
        // A refused or unusable file clears both paths, so the next attempt must pick them again.
        guide.EnglishGuidePath.clear();
        guide.GermanGuidePath.clear();
        english_->clear();
        german_->clear();
    }
    // Reached on every path, so the controls are enabled again after a failed write too.
    SetControlsEnabled(true);
}

int TForm2::WriteStep() {
    const GuideSettings& guide = ProgramGuide();
    // Shows the nothing-to-work-on code and returns 0 when neither path is set.
    if (guide.EnglishGuidePath.isEmpty() && guide.GermanGuidePath.isEmpty()) {
        services_.messages.ShowCodeMessage(kErrNothingToWorkOn, MessageStyle::Error);
        return 0;
    }
    if (!services_.writeGuide) return 0;
    // Returns the service's result; its progress callback stores each percent in position_ for the
    // timer to show.
    return services_.writeGuide(guide.GuideBuffer, [this](int percent) { position_ = percent; });
}

void TForm2::SetControlsEnabled(bool enabled) {
    for (QWidget* control : controls_) control->setEnabled(enabled);
}

}  // namespace q5
