#pragma once

// The Profile option page: how many ordinary profiles the pager has and whether several may be
// active at once.

#include <QWidget>

#include "pages/profile_option/profile_option_rules.h"
#include "shell/setting_page.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace q5 {

class TFrameProfileEnable : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFrameProfileEnable(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::ProfileOption; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void PublishShared(SharedValues& shared) const override;
    // Also takes ProfileCount, which it owns, when a tree rebuild hands a new count.
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;

    const ProfileOptionRules& Rules() const { return rules_; }

  private:
    ProfileOptionControls ReadControls() const;
    void WriteControls(const ProfileOptionControls& controls);
    // A click on either list: the choice counts at once and the tree is rebuilt from it.
    void ListClicked();

    CodeplugPageHost& host_;
    ProfileOptionRules rules_;
    ProfileOptionControls shown_;

    QGroupBox* gb_profileOption = nullptr;
    QLabel* lb_enableProfile1 = nullptr;
    QComboBox* cb_cplPsd_Profile_Enable = nullptr;
    QLabel* lb_cpfPfc_Multi_Profile_Active = nullptr;
    QComboBox* cb_cpfPfc_Multi_Profile_Active = nullptr;
};

}  // namespace q5
