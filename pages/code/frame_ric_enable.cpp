/*
 * Runs the RIC option page, a single combo box that picks how many codes are in use.
 * `TakeSettings` works out the code count and how many codes are enabled from the working
 * settings. `ShowValues` takes its count from the Code page until the user chooses one. A choice
 * made in the combo hands the new count on and rebuilds the tree's code nodes. A mouse press on
 * the group box or the combo opens the help entry stored in the widget's "Tag" property.
 */
#include "pages/code/frame_ric_enable.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/working_settings.h"
#include "pages/code/frame_ric.h"
#include "pages/general/general_rules.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {
// Name of the dynamic property that holds a widget's help entry number; `eventFilter` reads it
// back.
const char* const kTag = "Tag";
constexpr int kHelpRicOption = 1;
}  // namespace

TFrameRicEnable::TFrameRicEnable(CodeplugPageHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameRicEnable"));
    auto* page = new QVBoxLayout(this);
    gb_enableProfile = new QGroupBox(QStringLiteral("RIC Option"), this);
    gb_enableProfile->setObjectName(QStringLiteral("gb_enableProfile"));
    gb_enableProfile->setProperty(kTag, kHelpRicOption);
    auto* group = new QVBoxLayout(gb_enableProfile);
    cb_show_capcode_count = new QComboBox(gb_enableProfile);
    cb_show_capcode_count->setObjectName(QStringLiteral("cb_show_capcode_count"));
    cb_show_capcode_count->setProperty(kTag, kHelpRicOption);
    group->addWidget(cb_show_capcode_count, 0, Qt::AlignLeft);
    cb_show_capcode_count->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    gb_enableProfile->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    page->addWidget(gb_enableProfile, 0, Qt::AlignLeft);
    page->addStretch();
    // Routes mouse presses on both tagged widgets through `eventFilter`.
    gb_enableProfile->installEventFilter(this);
    cb_show_capcode_count->installEventFilter(this);
    // `activated` fires only on a user's pick and not on `setCurrentIndex`, so refilling the combo
    // never counts as a choice.
    connect(cb_show_capcode_count, &QComboBox::activated, this, &TFrameRicEnable::Chosen);
}

void TFrameRicEnable::TakeSettings(const WorkingSettings& s) {
    const int type = s.blockA.cpb_Production_Type;
    // The code count depends on the production type and on that type's position for the capcode
    // number index.
    rules_.SetCodeCount(GeneralRules::CodeCount(
        type, GeneralRules::PagerTypePosition(type, s.blockA.cpbQel_Capcode_Num_Index)));
    int enabled = 0;
    // A code counts as enabled when the first character of its text is not NUL; with a count of 3
    // and texts "123", "", "456", the result is 2.
    for (int i = 0; i < rules_.CodeCount(); ++i)
        enabled += s.codes.CodeText[static_cast<std::size_t>(i)][0] != '\0' ? 1 : 0;
    rules_.SetEnabledCodeCount(enabled);
    // Clearing the flag lets the next `ShowValues` take the count from the Code page again.
    chosen_ = false;
}

void TFrameRicEnable::ShowValues() {
    // Until the user picks a count, the Code page's codes decide it.
    if (!chosen_) {
        // The cast yields null when the Code page has not been built, and then the count from
        // `TakeSettings` stays.
        if (auto* code = dynamic_cast<TFrameRic*>(host_.Page(PageKind::Code)))
            rules_.SetEnabledCodeCount(code->Rules().EnabledCodeCount());
    }
    // Blocks the combo's signals while it is cleared and refilled.
    const QSignalBlocker blocker(cb_show_capcode_count);
    cb_show_capcode_count->clear();
    // The combo offers the counts 1 through `ItemCount`; `ShownPosition` picks which one is
    // selected.
    for (int k = 1; k <= rules_.ItemCount(); ++k)
        cb_show_capcode_count->addItem(QString::number(k));
    cb_show_capcode_count->setCurrentIndex(rules_.ShownPosition());
}

int TFrameRicEnable::StoreValues() {
    return 1;  // a choice takes effect when it is made
}

void TFrameRicEnable::Chosen(int position) {
    const int before = rules_.EnabledCodeCount();
    // `chosen_` is set even when the count did not change, so the Code page no longer decides the
    // count from then on.
    const int count = rules_.Choose(position);
    chosen_ = true;
    if (count == before) return;
    // Hands the new enabled count on only when it differs from the previous one.
    host_.HandOn(PageKind::CodeOption, Mask(SharedValue::EnabledCodeCount));
    // The tree keeps its profile branch as the window last collected it.
    const SharedValues& shared = host_.Shared();
    // Only the code count changes here; the profile count and production type are passed through
    // from the shared values.
    host_.RebuildTree(count, shared.profileCount, shared.productionType, false);
}

void TFrameRicEnable::PublishShared(SharedValues& shared) const {
    shared.enabledCodeCount = rules_.EnabledCodeCount();
}

void TFrameRicEnable::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    // The code count handed over is taken only if the General page exists; otherwise the count
    // from `TakeSettings` stays.
    if (Has(handed, SharedValue::CodeCount) && host_.Page(PageKind::General) != nullptr)
        rules_.SetCodeCount(shared.codeCount);
}

void TFrameRicEnable::LoadCaptions(const QString&) {
    // "code.l" holds no line for this page: its designer texts stay.
    if (host_.LangPack().LanguageFilesOk()) ShowValues();
}

bool TFrameRicEnable::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // When the property is absent, `toInt` returns 0, so no help entry opens.
        const int tag = watched->property(kTag).toInt();
        if (tag > 0) host_.ShowHelpEntry(tag);
    }
    // Defers to the base filter, so the press still reaches the widget.
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
