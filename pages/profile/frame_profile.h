/*
 * Declares the Profile page widget. TFrameProfile is both the SettingPage the host drives and the
 * ProfileTreeValues the tree asks, with ProfileRules doing the work and the members below being
 * the Qt controls the page fills.
 */
#pragma once

// The Profile page: the prompt, valid source lists and (hidden) weekly schedule of the profile
// the tree's node names. It also answers the tree's questions about profiles.

#include <QWidget>
#include <array>

#include "pages/profile/profile_rules.h"
#include "shell/config_tree_source.h"
#include "shell/setting_page.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

namespace q5 {

// A QWidget, a SettingPage and a ProfileTreeValues at once; every interface goes through the one
// rules_ object.
class TFrameProfile : public QWidget, public SettingPage, public ProfileTreeValues {
    Q_OBJECT
  public:
    TFrameProfile(CodeplugPageHost& host, QWidget* parent = nullptr);

    // Widget returns the page itself, so the host can place it like any QWidget.
    PageKind Kind() const override { return PageKind::Profile; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;

    // ProfileTreeValues
    QString ProfilePromptText(int slot) const override;
    bool ProfileActive(int slot) const override;
    void CheckProfileNode(int slot, bool active) override;
    bool SelfProgrammingProfileFlag() const override;
    bool OtaProfileFlag() const override;

    // The non-const access lets callers change the rules' state without the widgets being
    // refreshed.
    const ProfileRules& Rules() const { return rules_; }
    ProfileRules& Rules() { return rules_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    ProfileControls ReadControls() const;
    void WriteControls(const ProfileControls& controls);
    void WriteLists(const ProfileControls& controls);
    void SelectAllClicked();

    CodeplugPageHost& host_;
    // Giving back applies the pending special-profile reset to the page values as well.
    mutable ProfileRules rules_;
    // The last controls state written. Its profile is kNoProfile when the tree's node names no
    // profile, and StoreValues then stores nothing.
    ProfileControls shown_;

    QGroupBox* lb_profilePrompt_label = nullptr;
    QLabel* lb_profilePrompt = nullptr;
    QLineEdit* ed_profilePrompt = nullptr;
    // One tree per source list, filled in BuildControls.
    std::array<QTreeWidget*, kSourceListCount> profileTrees_{};
    QCheckBox* TntCheckBox1 = nullptr;
    QLabel* lb_profileTree32_select_all = nullptr;
    // A hidden check box holding the Select All armed state.
    QCheckBox* TntCheckBox2 = nullptr;
    QGroupBox* gb_profileSchedule = nullptr;
    QCheckBox* ck_cpbPsd_Profile_Week_Cycle_Set_b7 = nullptr;
    QLabel* lb_cpbPsd_Profile_Week_Cycle_Set_b7 = nullptr;
    QLabel* lb_cpwPsd_Profile_Schedule_On_Time = nullptr;
    QSpinBox* cs_cpwPsd_Profile_Schedule_On_Time_h = nullptr;
    QSpinBox* cs_cpwPsd_Profile_Schedule_On_Time_m = nullptr;
    // The weekday boxes, with Sunday at index 0.
    std::array<QCheckBox*, 7> weekDays_{};
    QCheckBox* ck_cpbPsd_Profile_Week_Cycle_Set_by_User = nullptr;
    QLabel* lb_cpbPsd_Profile_Week_Cycle_Set_by_User = nullptr;
};

}  // namespace q5
