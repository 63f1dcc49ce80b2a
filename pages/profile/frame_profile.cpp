/*
 * Builds the Profile page's widgets and moves one profile between them and ProfileRules as a
 * ProfileControls state. ShowValues asks the rules for the profile named by the host tree's
 * current node and writes it to the widgets. StoreValues reads the widgets back into the rules,
 * then refreshes the prompt and caption. shown_ holds the last written state, so fields with no
 * widget, such as the caption or node enabling, survive a read. Settings pass straight through the
 * rules, other pages' shared values land in the rules' inputs, and the rules answer the tree's
 * profile questions.
 */
#include "pages/profile/frame_profile.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {

// The property name under which Named stores a widget's help tag.
const char* const kTag = "Tag";
// Indexed by list number, so kSourceListCount may be at most these four names.
const char* const kTreeNames[] = {"profileTree32", "profileTree64", "profileTree96",
                                  "profileTree128"};
// Sunday comes first: index d gives the box weekDays_[d] and the object name suffix b0 to b6.
const char* const kWeekDays[] = {"Every Sunday",    "Every Monday",   "Every Tuesday",
                                 "Every Wednesday", "Every Thursday", "Every Firday",
                                 "Every Saturday"};

// Sets the object name and, only for a positive tag, the help tag. It returns the same widget, so
// creating and naming fit in one expression.
template <typename T>
T* Named(T* widget, const QString& name, int tag = 0) {
    widget->setObjectName(name);
    if (tag > 0) widget->setProperty(kTag, tag);
    return widget;
}

QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// A node without ItemIsEnabled keeps only the checkable flag in WriteLists and shows greyed.
constexpr Qt::ItemFlags kNodeEnabled = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;

}  // namespace

TFrameProfile::TFrameProfile(CodeplugPageHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameProfile"));
    // Every widget pointer is set here, before any other member can run.
    BuildControls();
}

void TFrameProfile::BuildControls() {
    lb_profilePrompt_label =
        Named(new QGroupBox(QStringLiteral("Profile Prompt"), this),
              QStringLiteral("lb_profilePrompt_label"), kProfileHelpProfilePrompt);
    lb_profilePrompt = Named(new QLabel(QStringLiteral("[P1 PROMPT]"), lb_profilePrompt_label),
                             QStringLiteral("lb_profilePrompt"), kProfileHelpProfilePrompt);
    ed_profilePrompt = Named(new QLineEdit(lb_profilePrompt_label),
                             QStringLiteral("ed_profilePrompt"), kProfileHelpProfilePrompt);
    ed_profilePrompt->setMaxLength(kProfilePromptMaxLength);
    ed_profilePrompt->setFont(QFont(QStringLiteral("Tahoma")));
    auto* promptLayout = new QHBoxLayout(lb_profilePrompt_label);
    promptLayout->addWidget(lb_profilePrompt);
    promptLayout->addWidget(ed_profilePrompt, 1);

    auto* lists = new QHBoxLayout;
    // Each list gets a fixed set of kSourceListNodes items up front; WriteLists then hides the
    // ones a profile doesn't use instead of adding or removing items.
    for (int l = 0; l < kSourceListCount; ++l) {
        auto* tree =
            Named(new QTreeWidget(this), QLatin1String(kTreeNames[l]), kProfileHelpValidSourceList);
        tree->setColumnCount(1);
        tree->setHeaderLabels({QStringLiteral("Valid Source List")});
        tree->setRootIsDecorated(false);
        tree->setMinimumHeight(300);
        for (int k = 0; k < kSourceListNodes; ++k) {
            auto* item = new QTreeWidgetItem(tree);
            item->setFlags(kNodeEnabled);
            item->setCheckState(0, Qt::Unchecked);
        }
        profileTrees_[static_cast<std::size_t>(l)] = tree;
        lists->addWidget(tree);
    }

    TntCheckBox1 =
        Named(new QCheckBox(this), QStringLiteral("TntCheckBox1"), kProfileHelpSelectAll);
    lb_profileTree32_select_all =
        Named(new QLabel(QStringLiteral("Select All"), this),
              QStringLiteral("lb_profileTree32_select_all"), kProfileHelpSelectAll);
    // Never shown. Its check holds the Select All armed state between clicks; ReadControls reads
    // it and the page sets it.
    TntCheckBox2 = Named(new QCheckBox(this), QStringLiteral("TntCheckBox2"));
    TntCheckBox2->setVisible(false);
    auto* selectAll = new QHBoxLayout;
    selectAll->addWidget(TntCheckBox1);
    selectAll->addWidget(lb_profileTree32_select_all);
    selectAll->addWidget(TntCheckBox2);
    selectAll->addStretch(1);
    // clicked fires only on user action, so setChecked from the page never re-enters
    // SelectAllClicked.
    connect(TntCheckBox1, &QCheckBox::clicked, this, [this] { SelectAllClicked(); });

    gb_profileSchedule = Named(new QGroupBox(QStringLiteral("Profile Schedule"), this),
                               QStringLiteral("gb_profileSchedule"));
    auto* schedule = new QGridLayout(gb_profileSchedule);
    ck_cpbPsd_Profile_Week_Cycle_Set_b7 = Named(
        new QCheckBox(gb_profileSchedule), QStringLiteral("ck_cpbPsd_Profile_Week_Cycle_Set_b7"));
    lb_cpbPsd_Profile_Week_Cycle_Set_b7 =
        Named(new QLabel(QStringLiteral("Enable Profile Schedule"), gb_profileSchedule),
              QStringLiteral("lb_cpbPsd_Profile_Week_Cycle_Set_b7"));
    lb_cpwPsd_Profile_Schedule_On_Time =
        Named(new QLabel(QStringLiteral("Schedule On Time"), gb_profileSchedule),
              QStringLiteral("lb_cpwPsd_Profile_Schedule_On_Time"));
    cs_cpwPsd_Profile_Schedule_On_Time_h = Named(
        new QSpinBox(gb_profileSchedule), QStringLiteral("cs_cpwPsd_Profile_Schedule_On_Time_h"));
    cs_cpwPsd_Profile_Schedule_On_Time_h->setRange(0, 23);
    // 8:30 is only the initial time, until WriteControls sets the profile's own.
    cs_cpwPsd_Profile_Schedule_On_Time_h->setValue(8);
    cs_cpwPsd_Profile_Schedule_On_Time_m = Named(
        new QSpinBox(gb_profileSchedule), QStringLiteral("cs_cpwPsd_Profile_Schedule_On_Time_m"));
    cs_cpwPsd_Profile_Schedule_On_Time_m->setRange(0, 59);
    cs_cpwPsd_Profile_Schedule_On_Time_m->setValue(30);
    for (QSpinBox* spin :
         {cs_cpwPsd_Profile_Schedule_On_Time_h, cs_cpwPsd_Profile_Schedule_On_Time_m})
        spin->installEventFilter(this);
    schedule->addWidget(ck_cpbPsd_Profile_Week_Cycle_Set_b7, 0, 0);
    schedule->addWidget(lb_cpbPsd_Profile_Week_Cycle_Set_b7, 0, 1, 1, 3);
    schedule->addWidget(lb_cpwPsd_Profile_Schedule_On_Time, 1, 1);
    schedule->addWidget(cs_cpwPsd_Profile_Schedule_On_Time_h, 1, 2);
    schedule->addWidget(new QLabel(QStringLiteral(":"), gb_profileSchedule), 1, 3);
    schedule->addWidget(cs_cpwPsd_Profile_Schedule_On_Time_m, 1, 4);
    // The days fill rows 2 to 8, and the by-user box takes row 9.
    for (int d = 0; d < 7; ++d) {
        weekDays_[static_cast<std::size_t>(d)] =
            Named(new QCheckBox(QLatin1String(kWeekDays[d]), gb_profileSchedule),
                  QStringLiteral("ck_cpbPsd_Profile_Week_Cycle_Set_b%1").arg(d));
        schedule->addWidget(weekDays_[static_cast<std::size_t>(d)], 2 + d, 1, 1, 4);
    }
    ck_cpbPsd_Profile_Week_Cycle_Set_by_User =
        Named(new QCheckBox(gb_profileSchedule),
              QStringLiteral("ck_cpbPsd_Profile_Week_Cycle_Set_by_User"));
    lb_cpbPsd_Profile_Week_Cycle_Set_by_User = Named(
        new QLabel(QStringLiteral("Enable Profile Schedule Modified by User"), gb_profileSchedule),
        QStringLiteral("lb_cpbPsd_Profile_Week_Cycle_Set_by_User"));
    schedule->addWidget(ck_cpbPsd_Profile_Week_Cycle_Set_by_User, 9, 0);
    schedule->addWidget(lb_cpbPsd_Profile_Week_Cycle_Set_by_User, 9, 1, 1, 4);
    // The schedule, its by-user box and label stay hidden.
    ck_cpbPsd_Profile_Week_Cycle_Set_by_User->setVisible(false);
    lb_cpbPsd_Profile_Week_Cycle_Set_by_User->setVisible(false);
    gb_profileSchedule->setVisible(false);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(lb_profilePrompt_label);
    outer->addLayout(lists, 1);
    outer->addLayout(selectAll);
    outer->addWidget(gb_profileSchedule);
}

ProfileControls TFrameProfile::ReadControls() const {
    // Starts from shown_, so caption, profile, visibility and node enabling keep the values last
    // written; only the widgets' states are read over them.
    ProfileControls c = shown_;
    c.prompt = ed_profilePrompt->text().toStdU16String();
    c.selectAllChecked = TntCheckBox1->isChecked();
    c.selectAllArmed = TntCheckBox2->isChecked();
    for (int l = 0; l < kSourceListCount; ++l) {
        SourceList& list = c.lists[static_cast<std::size_t>(l)];
        QTreeWidget* tree = profileTrees_[static_cast<std::size_t>(l)];
        // Reads as many items as the last written list had nodes, which WriteLists kept visible
        // and filled.
        for (std::size_t k = 0; k < list.nodes.size(); ++k)
            list.nodes[k].checked =
                tree->topLevelItem(static_cast<int>(k))->checkState(0) == Qt::Checked;
    }
    // isHidden reflects the group's own flag, so the result doesn't depend on whether the page
    // itself is on screen.
    c.scheduleVisible = !gb_profileSchedule->isHidden();
    c.schedule.enabled = ck_cpbPsd_Profile_Week_Cycle_Set_b7->isChecked();
    for (int d = 0; d < 7; ++d)
        c.schedule.days[static_cast<std::size_t>(d)] =
            weekDays_[static_cast<std::size_t>(d)]->isChecked();
    c.schedule.hour = cs_cpwPsd_Profile_Schedule_On_Time_h->value();
    c.schedule.minute = cs_cpwPsd_Profile_Schedule_On_Time_m->value();
    c.schedule.byUser = ck_cpbPsd_Profile_Week_Cycle_Set_by_User->isChecked();
    return c;
}

void TFrameProfile::WriteLists(const ProfileControls& c) {
    for (int l = 0; l < kSourceListCount; ++l) {
        const SourceList& list = c.lists[static_cast<std::size_t>(l)];
        QTreeWidget* tree = profileTrees_[static_cast<std::size_t>(l)];
        // Blocks the tree's signals while its texts, flags and checks change.
        const QSignalBlocker block(tree);
        tree->setVisible(list.visible);
        for (int k = 0; k < tree->topLevelItemCount(); ++k) {
            QTreeWidgetItem* item = tree->topLevelItem(k);
            const bool present = k < static_cast<int>(list.nodes.size());
            item->setHidden(!present);
            if (!present) continue;
            const SourceNode& node = list.nodes[static_cast<std::size_t>(k)];
            item->setText(0, Q(rules_.NodeText(l, k)));
            // Disabled nodes keep only ItemIsUserCheckable, so they show their check but cannot be
            // toggled.
            item->setFlags(node.enabled ? kNodeEnabled : Qt::ItemIsUserCheckable);
            item->setCheckState(0, node.checked ? Qt::Checked : Qt::Unchecked);
        }
    }
}

void TFrameProfile::WriteControls(const ProfileControls& c) {
    // Stored first, so a later ReadControls starts from this state.
    shown_ = c;
    ed_profilePrompt->setText(Q(c.prompt));
    lb_profilePrompt->setText(Q(c.caption));
    TntCheckBox1->setEnabled(c.selectAllEnabled);
    lb_profileTree32_select_all->setEnabled(c.selectAllEnabled);
    // TntCheckBox1's check is not set here; it keeps the user's choice, which ShowValues copies
    // in.
    TntCheckBox2->setChecked(c.selectAllArmed);
    WriteLists(c);
    ck_cpbPsd_Profile_Week_Cycle_Set_b7->setChecked(c.schedule.enabled);
    for (int d = 0; d < 7; ++d)
        weekDays_[static_cast<std::size_t>(d)]->setChecked(
            c.schedule.days[static_cast<std::size_t>(d)]);
    // A stored time the spin edits cannot show stays in the page values (the group is hidden).
    cs_cpwPsd_Profile_Schedule_On_Time_h->setValue(c.schedule.hour);
    cs_cpwPsd_Profile_Schedule_On_Time_m->setValue(c.schedule.minute);
    ck_cpbPsd_Profile_Week_Cycle_Set_by_User->setChecked(c.schedule.byUser);
}

void TFrameProfile::SelectAllClicked() {
    // Reads the controls as they stand, so the rules see the user's latest checks.
    ProfileControls c = ReadControls();
    rules_.SelectAllClicked(c);
    TntCheckBox2->setChecked(c.selectAllArmed);
    shown_.selectAllArmed = c.selectAllArmed;
    // Only the trees are rewritten, from a copy of shown_ that carries the new lists, so the
    // prompt edit keeps what the user typed. shown_.lists itself stays as it was; the trees hold
    // the checks that ReadControls reads.
    ProfileControls lists = shown_;
    lists.lists = c.lists;
    WriteLists(lists);
}

void TFrameProfile::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

void TFrameProfile::ShowValues() {
    // Every show from the tree disarms Select All.
    TntCheckBox2->setChecked(false);
    const int index = ProfileRules::ProfileOfNodeText(host_.CurrentNodeText().toStdU16String(),
                                                      rules_.BasicLite());
    // When the node's text names no profile slot, the widgets stay as they are and only shown_ is
    // marked.
    if (index < 0 || index >= kProfileSlotCount) {
        rules_.NoteShown();
        shown_.profile = kNoProfile;  // the page is not filled
        return;
    }
    ProfileControls c = rules_.ShowProfile(index);
    // The Select All box keeps its state from one profile to the next.
    c.selectAllChecked = TntCheckBox1->isChecked();
    WriteControls(c);
}

int TFrameProfile::StoreValues() {
    // With no profile shown there is nothing to store, and the store counts as passed.
    if (shown_.profile < 0) return 1;
    const int result = rules_.StoreProfile(ReadControls());
    // The prompt and caption are refreshed from the rules whatever the result; Caption also sets
    // whether Select All is enabled.
    shown_.prompt = rules_.PromptText(shown_.profile);
    shown_.caption = rules_.Caption(shown_.profile, &shown_.selectAllEnabled);
    // shown_ takes the trees' current checks, so the next read starts from them.
    shown_.lists = ReadControls().lists;
    lb_profilePrompt->setText(Q(shown_.caption));
    return result;
}

void TFrameProfile::GiveSettings(WorkingSettings& settings) const {
    // Works from a const method because rules_ is mutable.
    rules_.GiveSettings(settings);
}

void TFrameProfile::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    // handed says which shared fields are valid; each input not handed keeps its value.
    ProfileInputs& in = rules_.Inputs();
    if (Has(handed, SharedValue::CodeCount)) in.codeCount = shared.codeCount;
    if (Has(handed, SharedValue::ProductionType)) in.productionType = shared.productionType;
    if (Has(handed, SharedValue::CharacterSet)) in.characterSet = shared.characterSet;
    // SetReservations needs both switches at once, so the one not handed is passed on from the
    // current inputs.
    if (Has(handed, SharedValue::SelfProgrammingMenu) || Has(handed, SharedValue::OtaProgramming))
        rules_.SetReservations(
            Has(handed, SharedValue::SelfProgrammingMenu) ? shared.selfProgrammingMenu
                                                          : in.selfProgrammingMenu,
            Has(handed, SharedValue::OtaProgramming) ? shared.otaProgramming : in.otaProgramming);
    if (Has(handed, SharedValue::MultiProfile)) rules_.SetMultiProfile(shared.multiProfile);
    if (Has(handed, SharedValue::ProfileCount)) rules_.SetProfileCount(shared.profileCount);
    // Without a Code page nobody publishes the code functions: keep those of the settings.
    if (Has(handed, SharedValue::CodeFunctions) && host_.Page(PageKind::Code) != nullptr) {
        for (int i = 0; i < kProfileFunctions; ++i)
            in.functionNames[static_cast<std::size_t>(i)] =
                shared.codeFunctionNames[static_cast<std::size_t>(i)].toStdU16String();
        in.codeAttributes = shared.codeAttributes;
        in.codeEnabled = shared.codeEnabled;
    }
}

void TFrameProfile::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    // When the caption page cannot be loaded, every caption stays as it is.
    if (!pack.LoadPage(captionFileName)) return;
    // Applies a caption line only when it is non-empty, so a missing line keeps the built-in
    // English text.
    auto text = [&pack](int line, auto apply) {
        const QString t = pack.Text(line);
        if (!t.isEmpty()) apply(t);
    };
    text(kProfileLinePromptLabel,
         [this](const QString& t) { lb_profilePrompt_label->setTitle(t); });
    text(kProfileLineSchedule, [this](const QString& t) { gb_profileSchedule->setTitle(t); });
    text(kProfileLineEnableSchedule,
         [this](const QString& t) { lb_cpbPsd_Profile_Week_Cycle_Set_b7->setText(t); });
    text(kProfileLineScheduleByUser,
         [this](const QString& t) { lb_cpbPsd_Profile_Week_Cycle_Set_by_User->setText(t); });
    text(kProfileLineScheduleOnTime,
         [this](const QString& t) { lb_cpwPsd_Profile_Schedule_On_Time->setText(t); });
    for (int d = 0; d < 7; ++d)
        text(kProfileLineWeekdays + d,
             [this, d](const QString& t) { weekDays_[static_cast<std::size_t>(d)]->setText(t); });
    text(kProfileLineSourceListHeader, [this](const QString& t) {
        // One header caption serves every source list.
        for (QTreeWidget* tree : profileTrees_) tree->setHeaderLabels({t});
    });
    text(kProfileLineSelectAll,
         [this](const QString& t) { lb_profileTree32_select_all->setText(t); });
    // The page is refilled only when the language files are reported in order.
    if (pack.LanguageFilesOk()) ShowValues();
}

// The time spins take digits, backspace and "+" only; keys that move or edit otherwise pass.
bool TFrameProfile::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == cs_cpwPsd_Profile_Schedule_On_Time_h ||
                                              watched == cs_cpwPsd_Profile_Schedule_On_Time_m)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys whose text is empty or not printable, such as arrows, Tab and Backspace, never
        // count as printable and always pass.
        const bool printable = !text.isEmpty() && text.at(0).isPrint();
        const bool allowed = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Plus ||
                             (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9);
        // Returning true swallows the key, e.g. "a" or "-", while digits and "+" reach the spin.
        if (printable && !allowed) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- ProfileTreeValues ----

QString TFrameProfile::ProfilePromptText(int slot) const {
    // Each tree question is answered from rules_ alone, so the answers don't depend on which
    // profile the widgets show.
    return Q(rules_.PromptText(slot));
}

bool TFrameProfile::ProfileActive(int slot) const {
    return rules_.Active(slot);
}

void TFrameProfile::CheckProfileNode(int slot, bool active) {
    rules_.CheckProfileNode(slot, active);
}

bool TFrameProfile::SelfProgrammingProfileFlag() const {
    return rules_.SelfProgrammingProfileFlag();
}

bool TFrameProfile::OtaProfileFlag() const {
    return rules_.OtaProfileFlag();
}

}  // namespace q5
