/*
 * Qt frame for the Profile Option page: a group box with a profile-count combo and a multi-profile
 * combo, backed by rules_ and its ProfileOptionControls. WriteControls shows what rules_.Show
 * returns and keeps a copy in shown_; ReadControls rebuilds controls from that copy plus the two
 * combos. A user choice goes through ListClicked to rules_, hands the count and multi-profile to
 * the host and rebuilds the tree. ReceiveShared and PublishShared carry values between this page
 * and the others through SharedValues.
 */
#include "pages/profile_option/frame_profile_enable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {

const char* const kTag = "Tag";

// Sets the object name and, for a positive tag, the "Tag" property the help lookup reads.
template <typename T>
T* Named(T* widget, const char* name, int tag = 0) {
    widget->setObjectName(QLatin1String(name));
    if (tag > 0) widget->setProperty(kTag, tag);
    return widget;
}

}  // namespace

TFrameProfileEnable::TFrameProfileEnable(CodeplugPageHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameProfileEnable"));
    gb_profileOption = Named(new QGroupBox(this), "gb_profileOption");
    lb_enableProfile1 = Named(new QLabel(QStringLiteral("Enable Profile"), gb_profileOption),
                              "lb_enableProfile1", kProfileOptionHelpEnableProfile);
    cb_cplPsd_Profile_Enable = Named(new QComboBox(gb_profileOption), "cb_cplPsd_Profile_Enable",
                                     kProfileOptionHelpEnableProfile);
    for (int i = 1; i <= 32; ++i) cb_cplPsd_Profile_Enable->addItem(QString::number(i));
    lb_cpfPfc_Multi_Profile_Active =
        Named(new QLabel(QStringLiteral("Multi-Profile"), gb_profileOption),
              "lb_cpfPfc_Multi_Profile_Active", kProfileOptionHelpMultiProfile);
    cb_cpfPfc_Multi_Profile_Active =
        Named(new QComboBox(gb_profileOption), "cb_cpfPfc_Multi_Profile_Active",
              kProfileOptionHelpMultiProfile);
    cb_cpfPfc_Multi_Profile_Active->addItems({QStringLiteral("Off"), QStringLiteral("On")});

    auto* grid = new QGridLayout(gb_profileOption);
    grid->addWidget(lb_enableProfile1, 0, 0);
    grid->addWidget(cb_cplPsd_Profile_Enable, 0, 1);
    grid->addWidget(lb_cpfPfc_Multi_Profile_Active, 1, 0);
    grid->addWidget(cb_cpfPfc_Multi_Profile_Active, 1, 1);
    grid->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(gb_profileOption);
    outer->addStretch(1);

    // activated fires only on user choice, so setCurrentIndex in WriteControls does not re-enter
    // ListClicked.
    connect(cb_cplPsd_Profile_Enable, &QComboBox::activated, this, [this] { ListClicked(); });
    connect(cb_cpfPfc_Multi_Profile_Active, &QComboBox::activated, this, [this] { ListClicked(); });
}

ProfileOptionControls TFrameProfileEnable::ReadControls() const {
    // Starting from shown_ keeps fields the combos do not hold, such as countItems and
    // multiVisible.
    ProfileOptionControls c = shown_;
    c.countIndex = cb_cplPsd_Profile_Enable->currentIndex();
    c.multiIndex = cb_cpfPfc_Multi_Profile_Active->currentIndex();
    return c;
}

void TFrameProfileEnable::WriteControls(const ProfileOptionControls& c) {
    shown_ = c;
    cb_cplPsd_Profile_Enable->clear();
    for (int i = 1; i <= c.countItems; ++i) cb_cplPsd_Profile_Enable->addItem(QString::number(i));
    // An index past the rebuilt list selects nothing (-1) rather than a wrong count.
    cb_cplPsd_Profile_Enable->setCurrentIndex(c.countIndex < c.countItems ? c.countIndex : -1);
    cb_cpfPfc_Multi_Profile_Active->setCurrentIndex(c.multiIndex);
    lb_cpfPfc_Multi_Profile_Active->setVisible(c.multiVisible);
    cb_cpfPfc_Multi_Profile_Active->setVisible(c.multiVisible);
}

void TFrameProfileEnable::ListClicked() {
    rules_.Choose(ReadControls());
    // Other pages are told before the tree is rebuilt, so the rebuild uses the chosen count.
    host_.HandOn(PageKind::ProfileOption, SharedValue::ProfileCount | SharedValue::MultiProfile);
    const ProfileOptionInputs& in = rules_.Inputs();
    host_.RebuildTree(rules_.TreeCodeCount(), rules_.ProfileCount(), in.productionType, false);
}

void TFrameProfileEnable::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

void TFrameProfileEnable::ShowValues() {
    WriteControls(rules_.Show());
}

int TFrameProfileEnable::StoreValues() {
    return rules_.Store(ReadControls());
}

void TFrameProfileEnable::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

void TFrameProfileEnable::PublishShared(SharedValues& shared) const {
    shared.profileCount = rules_.ProfileCount();
    // Multi-profile is never published for basic-lite pagers.
    shared.multiProfile = rules_.MultiProfile() && !rules_.BasicLite();
}

void TFrameProfileEnable::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    ProfileOptionInputs& in = rules_.Inputs();
    // Only the values flagged in handed are taken; the rest keep what the page already holds.
    if (Has(handed, SharedValue::CodeCount)) in.codeCount = shared.codeCount;
    if (Has(handed, SharedValue::ProductionType)) in.productionType = shared.productionType;
    if (Has(handed, SharedValue::SelfProgrammingMenu))
        in.selfProgrammingMenu = shared.selfProgrammingMenu;
    if (Has(handed, SharedValue::OtaProgramming)) in.otaProgramming = shared.otaProgramming;
    if (Has(handed, SharedValue::EnabledCodeCount)) in.enabledCodeCount = shared.enabledCodeCount;
    // The count goes through TakeProfileCount rather than a plain copy into the inputs.
    if (Has(handed, SharedValue::ProfileCount)) rules_.TakeProfileCount(shared.profileCount);
}

void TFrameProfileEnable::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    // If the caption page does not load, the built-in English texts stay; an empty text also keeps
    // the current one.
    if (!pack.LoadPage(captionFileName)) return;
    if (const QString t = pack.Text(kProfileLineEnableProfile); !t.isEmpty())
        lb_enableProfile1->setText(t);
    if (const QString t = pack.Text(kProfileLineMultiProfile); !t.isEmpty())
        lb_cpfPfc_Multi_Profile_Active->setText(t);
    for (int i = 0; i < 2; ++i)
        if (const QString t = pack.Text(kProfileLineMultiProfileItems + i); !t.isEmpty())
            cb_cpfPfc_Multi_Profile_Active->setItemText(i, t);
    // Values are shown again only when the language files checked out.
    if (pack.LanguageFilesOk()) ShowValues();
}

}  // namespace q5
