/*
 * Builds the Folder page's widgets and carries state between them and FolderRules. ReadControls
 * copies every row's widgets into a FolderControls, the rules adjust it, and WriteControls puts
 * the values, enabled states and visibility back. shown_ keeps the last state written, so the
 * fields no widget holds survive a read: access, visibleRows and alertColumnsVisible. The
 * SettingPage calls forward to the rules. ReceiveShared fills the rules' inputs from other pages,
 * and PublishShared hands out names, lead codes and enable bits. LoadCaptions replaces headings
 * and list item texts from a language file, then refills the lists.
 */
#include "pages/folder/frame_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/code_message_sink.h"
#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {

// Name of the dynamic property that Named sets on widgets given a nonzero tag.
const char* const kTag = "Tag";

// Six texts, matching kFolderAlertModeItems; their order is the list position kept in the stored
// alert byte.
const char* const kAlertModes[] = {"Alert", "Vibrate",         "Silent",
                                   "Chrip", "Vibrate + Alert", "Alert + Vibrate"};
// Eight texts, matching kBacklightItems, in stored-value order.
const char* const kBacklights[] = {"No Backlight", "Red",  "Green", "Yellow",
                                   "Blue",         "Pink", "Cyan",  "White"};

// Grid columns, left to right.
enum Column : int {
    kColEnable = 0,
    kColLeadBox,
    kColLeadEdit,
    kColPrompt,
    kColPriority,
    kColEscalating,
    kColFixAlert,
    kColVibration,
    kColAlertMode,
    kColAlertPattern,
    // The preview column has no stored value; its button only plays the chosen pattern.
    kColPreview,
    kColBacklight,
};

// Sets the object name, and sets the tag property only when tag is above 0. It returns the widget
// so that creating, naming and assigning fit in one expression.
template <typename T>
T* Named(T* widget, const QString& name, int tag = 0) {
    widget->setObjectName(name);
    if (tag > 0) widget->setProperty(kTag, tag);
    return widget;
}

// For example, Name("ck_priority", 0) gives "ck_priority0".
QString Name(const char* stem, int number) {
    return QString::fromLatin1(stem) + QString::number(number);
}

QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}
std::u16string U(const QString& text) {
    return text.toStdU16String();
}

void SetIndex(QComboBox* box, int index) {
    // A stored value that matches no item shows no item.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

}  // namespace

// The item texts must be filled before BuildControls, because it calls FillLists, which reads
// them.
TFrameFolder::TFrameFolder(CodeplugPageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameFolder"));
    for (int i = 0; i < kFolderAlertModeItems; ++i)
        alertModeItems_[static_cast<std::size_t>(i)] = QString::fromLatin1(kAlertModes[i]);
    for (int i = 0; i < kBacklightItems; ++i)
        backlightItems_[static_cast<std::size_t>(i)] = QString::fromLatin1(kBacklights[i]);
    BuildControls();
}

// Headings take grid row 0 and folder n takes row n. All 32 rows are built even on Basic Lite;
// WriteControls hides the extra ones.
void TFrameFolder::BuildControls() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);

    // Puts a label in row 0 at column, spanning span columns. The lead heading spans the box and
    // edit columns, and the pattern heading spans the pattern and preview columns.
    auto heading = [this, grid](const char* name, const char* text, int tag, int column,
                                int span = 1) {
        auto* label = Named(new QLabel(QString::fromLatin1(text), this), QLatin1String(name), tag);
        grid->addWidget(label, 0, column, 1, span);
        return label;
    };
    lb_folder = heading("lb_folder", "Folder", kFolderHelpFolder, kColEnable);
    lb_leading = heading("lb_leading", "Leading", kFolderHelpLeading, kColLeadBox, 2);
    lb_folderPrompt =
        heading("lb_folderPrompt", "Folder Prompt", kFolderHelpFolderPrompt, kColPrompt);
    lb_priority = heading("lb_priority", "Priority", kFolderHelpPriority, kColPriority);
    lb_crescendo = heading("lb_crescendo", "Escalating", kFolderHelpEscalating, kColEscalating);
    lb_fixAlert = heading("lb_fixAlert", "Fix Alert", kFolderHelpFixAlert, kColFixAlert);
    lb_interruptVib = heading("lb_interruptVib", "Vibration Interval", kFolderHelpVibrationInterval,
                              kColVibration);
    lb_alertMode = heading("lb_alertMode", "Alert Mode", kFolderHelpAlertMode, kColAlertMode);
    lb_alertPattern =
        heading("lb_alertPattern", "Alert Pattern", kFolderHelpAlertPattern, kColAlertPattern, 2);
    lb_pagingBacklight = heading("lb_pagingBacklight", "Paging Backlight",
                                 kFolderHelpPagingBacklight, kColBacklight);

    for (int i = 0; i < kFolders; ++i) {
        // n is the 1-based folder number used in captions and in most object names; a few names
        // below use the 0-based i instead.
        const int n = i + 1;
        const int line = n;
        RowControls& r = rows_[static_cast<std::size_t>(i)];
        const QString caption = QStringLiteral("F") + QString::number(n);
        r.enable = Named(new QCheckBox(caption, this), Name("ck_cplPsd_Folder_Enable", n));
        r.leadBox =
            Named(new QCheckBox(caption, this), Name("ck_cpbPsd_Dynamic_Folder_Leadcode", n));
        r.leadEdit = Named(new QLineEdit(this), Name("ed_cpbPsd_Dynamic_Folder_Leadcode", n),
                           kFolderHelpLeadingCode);
        // The edits cap typed text at 2 and 21 characters, but CheckLeadCodes still requires
        // exactly two lead characters.
        r.leadEdit->setMaxLength(kFolderLeadCodeLength);
        r.leadEdit->setFixedWidth(36);
        r.prompt = Named(new QLineEdit(this), Name("ed_folderPrompt", n), kFolderHelpFolderPrompt);
        r.prompt->setMaxLength(kFolderPromptMaxLength);
        r.prompt->setMinimumWidth(180);
        r.prompt->setMaximumWidth(240);
        r.priority = Named(new QCheckBox(this), Name("ck_priority", i), kFolderHelpPriority);
        r.escalating = Named(new QCheckBox(this), Name("ck_crescendo", i), kFolderHelpEscalating);
        r.fixAlert = Named(new QCheckBox(this), Name("ck_fixAlert", i), kFolderHelpFixAlert);
        r.vibrationInterval =
            Named(new QCheckBox(this), Name("ck_interruptVib", i), kFolderHelpVibrationInterval);
        r.alertMode = Named(new QComboBox(this), Name("cb_alertMode", n), kFolderHelpAlertMode);
        r.alertPattern =
            Named(new QComboBox(this), Name("cb_alertPattern", n), kFolderHelpAlertPattern);
        r.preview =
            Named(new QPushButton(QStringLiteral("Tone Preview"), this), Name("bt_tonePreview", n));
        r.backlight = Named(new QComboBox(this), Name("cb_cpbMpc_Message_Paging_backlight", i),
                            kFolderHelpPagingBacklight);

        grid->addWidget(r.enable, line, kColEnable);
        grid->addWidget(r.leadBox, line, kColLeadBox);
        grid->addWidget(r.leadEdit, line, kColLeadEdit);
        grid->addWidget(r.prompt, line, kColPrompt);
        grid->addWidget(r.priority, line, kColPriority, Qt::AlignHCenter);
        grid->addWidget(r.escalating, line, kColEscalating, Qt::AlignHCenter);
        grid->addWidget(r.fixAlert, line, kColFixAlert, Qt::AlignHCenter);
        grid->addWidget(r.vibrationInterval, line, kColVibration, Qt::AlignHCenter);
        grid->addWidget(r.alertMode, line, kColAlertMode);
        grid->addWidget(r.alertPattern, line, kColAlertPattern);
        grid->addWidget(r.preview, line, kColPreview);
        grid->addWidget(r.backlight, line, kColBacklight);

        // Each handler reads the whole controls state, lets the rules adjust every row and writes
        // it back. clicked fires only on user clicks, not on setChecked, so WriteControls does not
        // set it off again.
        connect(r.leadBox, &QCheckBox::clicked, this, [this] {
            FolderControls c = ReadControls();
            rules_.LeadBoxClicked(c);
            WriteControls(c);
        });
        connect(r.enable, &QCheckBox::clicked, this, [this] {
            FolderControls c = ReadControls();
            rules_.EnableBoxClicked(c);
            WriteControls(c);
        });
        QComboBox* pattern = r.alertPattern;
        // The row's own pattern box is captured. With no item chosen (index -1, a stored value
        // matching no item), nothing plays.
        connect(r.preview, &QPushButton::clicked, this, [this, pattern] {
            if (pattern->currentIndex() >= 0) host_.LangPack().PlayTone(pattern->currentIndex());
        });
    }
    // Called once every row exists, since FillLists walks all of rows_.
    FillLists();
    // The stretch goes into the column after the last one, which keeps the used columns packed to
    // the left.
    grid->setColumnStretch(kColBacklight + 1, 1);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
}

// Rebuilds every row's three lists with the current texts while keeping their positions, which
// stay valid because the item counts are constant. On the first call the empty boxes report -1, so
// they stay without an item until WriteControls sets one.
void TFrameFolder::FillLists() {
    for (RowControls& r : rows_) {
        const int mode = r.alertMode->currentIndex();
        const int pattern = r.alertPattern->currentIndex();
        const int backlight = r.backlight->currentIndex();
        r.alertMode->clear();
        for (const QString& item : alertModeItems_) r.alertMode->addItem(item);
        r.alertPattern->clear();
        // Pattern position 0 shows tone 1, so position t-1 is "toneName_ t".
        for (int t = 1; t <= kAlertPatternItems; ++t)
            r.alertPattern->addItem(toneName_ + QLatin1Char(' ') + QString::number(t));
        r.backlight->clear();
        for (const QString& item : backlightItems_) r.backlight->addItem(item);
        r.alertMode->setCurrentIndex(mode);
        r.alertPattern->setCurrentIndex(pattern);
        r.backlight->setCurrentIndex(backlight);
    }
}

FolderControls TFrameFolder::ReadControls() const {
    // Starting from shown_ carries over access, visibleRows and alertColumnsVisible. Hidden rows
    // are read as well.
    FolderControls c = shown_;
    for (int i = 0; i < kFolders; ++i) {
        const RowControls& r = rows_[static_cast<std::size_t>(i)];
        FolderRow& row = c.rows[static_cast<std::size_t>(i)];
        row.enabled = r.enable->isChecked();
        row.leadTicked = r.leadBox->isChecked();
        row.leadCode = U(r.leadEdit->text());
        row.prompt = U(r.prompt->text());
        row.alert.priority = r.priority->isChecked();
        row.alert.escalating = r.escalating->isChecked();
        row.alert.fixAlert = r.fixAlert->isChecked();
        row.alert.vibrationInterval = r.vibrationInterval->isChecked();
        row.alert.alertMode = r.alertMode->currentIndex();
        row.alert.alertPattern = r.alertPattern->currentIndex();
        row.alert.backlight = r.backlight->currentIndex();
    }
    return c;
}

void TFrameFolder::WriteControls(const FolderControls& c) {
    // The state is recorded before the widgets are set, so the next ReadControls starts from it.
    shown_ = c;
    for (int i = 0; i < kFolders; ++i) {
        const RowControls& r = rows_[static_cast<std::size_t>(i)];
        const FolderRow& row = c.rows[static_cast<std::size_t>(i)];
        const FolderRowAccess& access = c.access[static_cast<std::size_t>(i)];
        r.enable->setChecked(row.enabled);
        r.leadBox->setChecked(row.leadTicked);
        r.leadEdit->setText(Q(row.leadCode));
        r.prompt->setText(Q(row.prompt));
        r.priority->setChecked(row.alert.priority);
        r.escalating->setChecked(row.alert.escalating);
        r.fixAlert->setChecked(row.alert.fixAlert);
        r.vibrationInterval->setChecked(row.alert.vibrationInterval);
        SetIndex(r.alertMode, row.alert.alertMode);
        SetIndex(r.alertPattern, row.alert.alertPattern);
        SetIndex(r.backlight, row.alert.backlight);

        r.enable->setEnabled(access.enableBox);
        r.leadBox->setEnabled(access.leadBox);
        r.leadEdit->setEnabled(access.leadEdit);
        r.prompt->setEnabled(access.prompt);

        // Rows at or past visibleRows are hidden, which is rows 10..31 on Basic Lite. The alert
        // widgets also need the alert columns on, and their headings follow only that flag.
        const bool rowVisible = i < c.visibleRows;
        for (QWidget* w : {static_cast<QWidget*>(r.enable), static_cast<QWidget*>(r.leadBox),
                           static_cast<QWidget*>(r.leadEdit), static_cast<QWidget*>(r.prompt)})
            w->setVisible(rowVisible);
        const bool alertVisible = rowVisible && c.alertColumnsVisible;
        for (QWidget* w :
             {static_cast<QWidget*>(r.priority), static_cast<QWidget*>(r.escalating),
              static_cast<QWidget*>(r.fixAlert), static_cast<QWidget*>(r.vibrationInterval),
              static_cast<QWidget*>(r.alertMode), static_cast<QWidget*>(r.alertPattern),
              static_cast<QWidget*>(r.preview), static_cast<QWidget*>(r.backlight)})
            w->setVisible(alertVisible);
    }
    for (QLabel* label : {lb_priority, lb_crescendo, lb_fixAlert, lb_interruptVib, lb_alertMode,
                          lb_alertPattern, lb_pagingBacklight})
        label->setVisible(c.alertColumnsVisible);
}

void TFrameFolder::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

void TFrameFolder::ShowValues() {
    WriteControls(rules_.Show());
}

int TFrameFolder::StoreValues() {
    // The caller shows the message of a failed check (the tree keeps its node).
    return rules_.Store(ReadControls());
}

// Unlike StoreValues, this only checks the lead codes, stores nothing, and shows the failure
// message itself.
int TFrameFolder::CheckBeforeSave() {
    const int result = rules_.CheckLeadCodes(ReadControls());
    if (result != 1) host_.Messages().ShowCodeMessage(result, MessageStyle::Error);
    return result;
}

void TFrameFolder::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

// Publishes all 32 folders from the page values, so edits not yet stored are not included.
void TFrameFolder::PublishShared(SharedValues& shared) const {
    shared.folderEnable = rules_.Values().enable;
    for (int n = 0; n < kFolders; ++n) {
        shared.folderNames[static_cast<std::size_t>(n)] = Q(rules_.NameText(n));
        shared.folderLeadingCodes[static_cast<std::size_t>(n)] = Q(rules_.LeadCodeText(n));
    }
}

// Only the values flagged in handed replace inputs; the rest keep what TakeSettings or earlier
// calls set. Nothing is shown again here.
void TFrameFolder::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    FolderInputs& in = rules_.Inputs();
    if (Has(handed, SharedValue::CharacterSet)) in.characterSet = shared.characterSet;
    if (Has(handed, SharedValue::ProductionType)) in.productionType = shared.productionType;
    if (Has(handed, SharedValue::AlertByFolder)) in.alertByFolder = shared.alertByFolder;
    if (Has(handed, SharedValue::SelfProgrammingMenu))
        in.selfProgrammingMenu = shared.selfProgrammingMenu;
    if (Has(handed, SharedValue::OtaProgramming)) in.otaProgramming = shared.otaProgramming;
    if (Has(handed, SharedValue::AckLeadingCodes))
        for (int i = 0; i < kAckLeadingCodes; ++i)
            in.ackLeadingCodes[static_cast<std::size_t>(i)] =
                U(shared.ackLeadingCodes[static_cast<std::size_t>(i)]);
}

void TFrameFolder::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    // A file that cannot be read leaves the designer texts.
    if (!pack.LoadPage(captionFileName)) return;
    // An empty line leaves the current label text in place.
    auto set = [&pack](QLabel* label, int line) {
        const QString text = pack.Text(line);
        if (!text.isEmpty()) label->setText(text);
    };
    set(lb_folder, kFolderLineFolderHeading);
    set(lb_leading, kFolderLineLeadingHeading);
    set(lb_folderPrompt, kFolderLinePromptHeading);
    set(lb_priority, kFolderLinePriorityHeading);
    set(lb_fixAlert, kFolderLineFixAlertHeading);
    set(lb_crescendo, kFolderLineEscalatingHeading);
    set(lb_interruptVib, kFolderLineVibrationIntervalHeading);
    set(lb_alertMode, kFolderLineAlertModeHeading);
    set(lb_alertPattern, kFolderLineAlertPatternHeading);
    set(lb_pagingBacklight, kFolderLinePagingBacklightHeading);
    // Item texts change only for non-empty lines. FillLists then rebuilds the lists with them,
    // keeping each box's position.
    for (int i = 0; i < kFolderAlertModeItems; ++i) {
        const QString text = pack.Text(kFolderLineAlertModeItems + i);
        if (!text.isEmpty()) alertModeItems_[static_cast<std::size_t>(i)] = text;
    }
    if (const QString tone = pack.Text(kFolderLineToneName); !tone.isEmpty()) toneName_ = tone;
    for (int i = 0; i < kBacklightItems; ++i) {
        const QString text = pack.Text(kFolderLineBacklightItems + i);
        if (!text.isEmpty()) backlightItems_[static_cast<std::size_t>(i)] = text;
    }
    FillLists();
    // This reruns Show, which rewrites every control from the page values, so edits not yet stored
    // are replaced.
    if (pack.LanguageFilesOk()) ShowValues();
}

}  // namespace q5
