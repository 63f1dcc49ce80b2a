/*
 * Builds and runs the Rapid call page's widgets: two rows of controls, one per rapid call code,
 * and a timeout list. Values flow from RapidRules::Shown into the controls through WriteControls,
 * and back through ReadControls into RapidRules::Store. Every change to what is enabled or visible
 * goes through RapidRules::Derive and ApplyView. A click on an in-use box rederives the view at
 * once, and leaving a code edit refreshes its frame number. Each control that carries the Tag
 * property opens its help entry on a mouse press.
 */
#include "pages/rapid/frame_rapid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {

// Name of the dynamic property that holds a control's help entry; the event filter reads it back.
const char* const kTag = "Tag";

// Entries of "rapid_hlp.l" (1-based, as the controls' Tag).
enum RapidHelp : int {
    // Numbering starts at 1 because Named and eventFilter treat a tag of 0 or less as no help.
    kHelpRapidCall = 1,
    kHelpStartRic,
    kHelpRicAlphaEnable,
    kHelpRicAlpha,
    kHelpMaxTimeout,
    kHelpFrame,
    kHelpPrimary,
    kHelpSecondary,
};

// Items are in list order, and the list position, not the text, is the stored timeout value.
const char* const kTimeoutItems[] = {"1 min", "2 min", "3 min", "5 min", "10 min"};

template <typename T>
T* Named(T* widget, const QString& name, int tag = 0) {
    widget->setObjectName(name);
    // A tag of 0 leaves the property unset, so the widget gets no event filter later.
    if (tag > 0) widget->setProperty(kTag, tag);
    return widget;
}

void SetIndex(QComboBox* box, int index) {
    // Any index outside the list, -1 included, clears the selection instead of keeping the old
    // one.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

}  // namespace

TFrameRapid::TFrameRapid(CodeplugPageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameRapid"));
    BuildControls();
}

void TFrameRapid::BuildControls() {
    auto* page = new QVBoxLayout(this);
    struct Names {
        const char *inUse, *code, *frame, *field, *inUseCaption, *codeCaption;
        int inUseTag, codeTag;
    };
    // Both rows follow one pattern: the strings become object names with ck_, lb_, ed_ or pnl_
    // prefixes, and the tags pick the help entries.
    const Names names[kRapidCallCodeCount] = {
        {"rcDelimterDisable", "rcRicDelimiter", "rcRicDelimiterFrame", "cpbPsd_Rapid_Del_Capcode",
         "Rapid Call", "Rapid Call Start RIC", kHelpRapidCall, kHelpStartRic},
        {"rcAlphaDisable", "rcRicAlpha", "rcRicAlphaFrame", "cpbPsd_Rapid_Alp_Capcode",
         "Rapid Call RIC Alpha", "RIC Alpha", kHelpRicAlphaEnable, kHelpRicAlpha},
    };
    auto* grid = new QGridLayout;
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        const Names& n = names[r];
        CodeBox& b = boxes_[r];
        const QString inUse = QLatin1String(n.inUse);
        const QString code = QLatin1String(n.code);
        const QString frame = QLatin1String(n.frame);
        const QString field = QLatin1String(n.field);
        // Each code takes four grid rows, but only the first three get widgets, so the fourth
        // leaves a gap; code 0 starts at row 0 and code 1 at row 4.
        const int row = static_cast<int>(r) * 4;
        b.inUse = Named(new QCheckBox(this), QStringLiteral("ck_") + inUse, n.inUseTag);
        b.inUseLabel = Named(new QLabel(QLatin1String(n.inUseCaption), this),
                             QStringLiteral("lb_") + inUse, n.inUseTag);
        b.codeLabel = Named(new QLabel(QLatin1String(n.codeCaption), this),
                            QStringLiteral("lb_") + code, n.codeTag);
        b.code = Named(new QLineEdit(this), QStringLiteral("ed_") + code, n.codeTag);
        b.code->setMaxLength(7);
        // Together with the maximum length of 7, this lets at most seven digits be typed.
        b.code->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,7}")), b.code));
        b.code->setToolTip(QStringLiteral("Enter pager code."));
        // The width fits eight zero digits plus 16 pixels; the read-only frame field gets half of
        // it.
        const int digits = b.code->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16;
        b.code->setFixedWidth(digits);
        b.frameLabel = Named(new QLabel(QStringLiteral("Frame"), this),
                             QStringLiteral("lb_") + frame, kHelpFrame);
        b.frame = Named(new QLineEdit(this), QStringLiteral("ed_") + frame, kHelpFrame);
        b.frame->setReadOnly(true);
        b.frame->setFixedWidth(digits / 2);

        b.panel = Named(new QWidget(this), QStringLiteral("pnl_") + field);
        auto* panel = new QVBoxLayout(b.panel);
        panel->setContentsMargins(0, 0, 0, 0);
        // Puts one checkbox and its caption side by side in the panel and returns their holder,
        // which the F2 call keeps so that row can be hidden.
        auto line = [&](QCheckBox*& box, QLabel*& label, const QString& suffix, const char* caption,
                        int tag) {
            auto* holder = new QWidget(b.panel);
            auto* layout = new QHBoxLayout(holder);
            layout->setContentsMargins(0, 0, 0, 0);
            box = Named(new QCheckBox(holder), QStringLiteral("ck_") + field + suffix, tag);
            label = Named(new QLabel(QLatin1String(caption), holder),
                          QStringLiteral("lb_") + field + suffix, tag);
            layout->addWidget(box);
            layout->addWidget(label, 1);
            panel->addWidget(holder);
            return holder;
        };
        line(b.f1, b.f1Label, QStringLiteral("_F1"), "Activate in Primary Frequency", kHelpPrimary);
        b.f2Row = line(b.f2, b.f2Label, QStringLiteral("_F2"), "Activate in Secordary Frequency",
                       kHelpSecondary);

        grid->addWidget(b.inUse, row, 0);
        grid->addWidget(b.inUseLabel, row, 1, 1, 3);
        grid->addWidget(b.codeLabel, row + 1, 1);
        grid->addWidget(b.code, row + 1, 2);
        grid->addWidget(b.frameLabel, row + 1, 3);
        grid->addWidget(b.frame, row + 1, 4);
        grid->addWidget(b.panel, row + 2, 1, 1, 4);

        const int which = static_cast<int>(r);
        // The in-use boxes enable the code controls and the alpha box, so a click rederives the
        // view from the controls at once instead of waiting for a store.
        connect(b.inUse, &QCheckBox::clicked, this,
                [this] { ApplyView(rules_.Derive(ReadControls())); });
        // The index is copied into the lambda, so each edit refreshes only its own frame field.
        connect(b.code, &QLineEdit::editingFinished, this, [this, which] { CodeLeft(which); });
    }
    grid->setColumnStretch(5, 1);
    page->addLayout(grid);

    gb_rcTimeout = Named(new QGroupBox(QStringLiteral("Rapid Call Max Timeout"), this),
                         QStringLiteral("gb_rcTimeout"), kHelpMaxTimeout);
    auto* timeout = new QVBoxLayout(gb_rcTimeout);
    cb_cpwPsd_Rc_Addr_Drop_PatchNum_Index =
        Named(new QComboBox(gb_rcTimeout), QStringLiteral("cb_cpwPsd_Rc_Addr_Drop_PatchNum_Index"),
              kHelpMaxTimeout);
    for (const char* item : kTimeoutItems)
        cb_cpwPsd_Rc_Addr_Drop_PatchNum_Index->addItem(QLatin1String(item));
    timeout->addWidget(cb_cpwPsd_Rc_Addr_Drop_PatchNum_Index, 0, Qt::AlignLeft);
    gb_rcTimeout->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    page->addWidget(gb_rcTimeout, 0, Qt::AlignLeft);
    page->addStretch();

    // This runs after every control exists, so it reaches all tagged ones, including those inside
    // the panels.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property(kTag).isValid()) child->installEventFilter(this);
}

RapidControls TFrameRapid::ReadControls() const {
    RapidControls c;
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        const CodeBox& b = boxes_[r];
        c.codes[r] = {b.inUse->isChecked(), b.code->text().toStdString(), b.f1->isChecked(),
                      b.f2->isChecked()};
    }
    // The value is -1 when no item is selected, which Store treats as keeping the stored timeout.
    c.timeout = cb_cpwPsd_Rc_Addr_Drop_PatchNum_Index->currentIndex();
    return c;
}

void TFrameRapid::WriteControls(const RapidControls& c) {
    // These block the signals of every child widget until the function returns, so filling the
    // controls cannot set off the click and edit handlers.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* child : findChildren<QWidget*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(child));
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        CodeBox& b = boxes_[r];
        const RapidCodeControls& code = c.codes[r];
        b.inUse->setChecked(code.inUse);
        b.code->setText(QString::fromStdString(code.code));
        // The frame is set directly, since CodeLeft runs only when the user finishes editing, not
        // on setText.
        b.frame->setText(QString::fromStdString(RapidRules::FrameText(code.code)));
        b.f1->setChecked(code.f1);
        b.f2->setChecked(code.f2);
    }
    SetIndex(cb_cpwPsd_Rc_Addr_Drop_PatchNum_Index, c.timeout);
    ApplyView(rules_.Derive(c));
}

void TFrameRapid::ApplyView(const RapidView& view) {
    const bool enabled[kRapidCallCodeCount] = {view.startEnabled, view.alphaEnabled};
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        CodeBox& b = boxes_[r];
        // The F2 row follows the same flag as its panel.
        b.panel->setVisible(view.frequencyPanelsVisible);
        b.f2Row->setVisible(view.frequencyPanelsVisible);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 b.codeLabel, b.code, b.frameLabel, b.frame, b.f1, b.f1Label, b.f2, b.f2Label})
            w->setEnabled(enabled[r]);
    }
    // Only the alpha code's in-use box depends on another control; the start box is never disabled
    // here.
    boxes_[kRapidAlpha].inUse->setEnabled(view.alphaBoxEnabled);
    boxes_[kRapidAlpha].inUseLabel->setEnabled(view.alphaBoxEnabled);
    cb_cpwPsd_Rc_Addr_Drop_PatchNum_Index->setEnabled(view.timeoutEnabled);
}

void TFrameRapid::CodeLeft(int which) {
    CodeBox& b = boxes_[static_cast<std::size_t>(which)];
    b.frame->setText(QString::fromStdString(RapidRules::FrameText(b.code->text().toStdString())));
}

void TFrameRapid::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

void TFrameRapid::ShowValues() {
    WriteControls(rules_.Shown());
}

int TFrameRapid::StoreValues() {
    const int result = rules_.Store(ReadControls());
    // On success the controls are rewritten from the kept values, so the codes show as Store kept
    // them. On an error the typed text stays.
    if (result == 1) WriteControls(rules_.Shown());
    return result;
}

void TFrameRapid::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

void TFrameRapid::PublishShared(SharedValues& shared) const {
    const RapidValues& v = rules_.Values();
    for (std::size_t r = 0; r < kRapidCallCodeCount; ++r) {
        shared.rapidCallCodes[r] = QString::fromStdString(v.codeText[r]);
        shared.rapidCallAttributes[r] = v.attribute[r];
    }
}

void TFrameRapid::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    // A value whose owner page does not exist keeps what the working settings held.
    const bool general = host_.Page(PageKind::General) != nullptr;
    // A receive frequency count of 1 sets the dual-frequency mode, the same test TakeSettings
    // applies to cpbPsd_Support_FreqCnt.
    if (Has(handed, SharedValue::ReceiveFrequencyCount) && general)
        rules_.SetDualFrequency(shared.receiveFrequencyCount == 1);
    if (Has(handed, SharedValue::CodeCount) && general) rules_.Codes().codeCount = shared.codeCount;
    // Code texts and attributes come only from an existing Code page; Store checks the rapid codes
    // against them.
    if (Has(handed, SharedValue::CodeTexts) && host_.Page(PageKind::Code) != nullptr) {
        for (std::size_t i = 0; i < kCodeCount; ++i) {
            rules_.Codes().text[i] = shared.codeTexts[i].toStdString();
            rules_.Codes().attribute[i] = shared.codeAttributes[i];
        }
    }
}

void TFrameRapid::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    if (pack.LoadPage(captionFileName)) {
        auto label = [&pack](int line, QLabel* target) {
            const QString text = pack.Text(line);
            // An empty caption line keeps the built-in text.
            if (!text.isEmpty()) target->setText(text);
        };
        CodeBox& s = boxes_[kRapidStart];
        CodeBox& a = boxes_[kRapidAlpha];
        label(kRapidLineRapidCall, s.inUseLabel);
        label(kRapidLineRicAlphaEnable, a.inUseLabel);
        const QString timeout = pack.Text(kRapidLineMaxTimeout);
        if (!timeout.isEmpty()) gb_rcTimeout->setTitle(timeout);
        label(kRapidLineStartRic, s.codeLabel);
        label(kRapidLineStartFrame, s.frameLabel);
        label(kRapidLineStartPrimary, s.f1Label);
        label(kRapidLineStartSecondary, s.f2Label);
        label(kRapidLineRicAlpha, a.codeLabel);
        label(kRapidLineAlphaFrame, a.frameLabel);
        label(kRapidLineAlphaPrimary, a.f1Label);
        label(kRapidLineAlphaSecondary, a.f2Label);
    }
    // The values are shown again only when the language files are in order, even if this page's
    // own file failed to load.
    if (pack.LanguageFilesOk()) ShowValues();
}

bool TFrameRapid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const int tag = watched->property(kTag).toInt();
        if (tag > 0) host_.ShowHelpEntry(tag);
    }
    // The event is passed on, so a pressed checkbox or edit still reacts as usual.
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
