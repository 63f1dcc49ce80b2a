#pragma once

// The RIC option page: how many codes are in use; a new count rebuilds the tree's code nodes.

#include <QWidget>

#include "pages/code/code_rules.h"
#include "shell/setting_page.h"

class QComboBox;
class QGroupBox;

namespace q5 {

// The RIC option page: how many codes are in use.
class TFrameRicEnable : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFrameRicEnable(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::CodeOption; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings&) const override {}
    void LoadCaptions(const QString& captionFileName) override;
    void PublishShared(SharedValues& shared) const override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;

    const CodeOptionRules& Rules() const { return rules_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Chosen(int position);

    CodeplugPageHost& host_;
    CodeOptionRules rules_;
    bool chosen_ = false;  // the user picked a count; the codes no longer decide it
    QGroupBox* gb_enableProfile = nullptr;
    QComboBox* cb_show_capcode_count = nullptr;
};

}  // namespace q5
