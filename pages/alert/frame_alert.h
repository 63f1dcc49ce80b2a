/*
 * Declares the Alert settings page as a Qt widget that also implements the SettingPage interface
 * the host drives. Settings come in from and go back to WorkingSettings, are shown in and stored
 * from the controls, and captions are loaded from a caption file. The page's values sit in an
 * AlertRules member, which Rules() exposes read-only. ReadControls builds an AlertValues from the
 * widgets and WriteControls fills the widgets from one, so every visible or hidden control has a
 * field to pass through.
 */
#pragma once

// The Alert page: alert mode, volume, durations and vibration, the out-of-range alert, the
// priority alert tone, the reminder alert and the alert option list. Part of its controls stay
// hidden; their values pass through unchanged.

#include <QWidget>
#include <array>

#include "pages/alert/alert_rules.h"
#include "shell/setting_page.h"

// Forward declarations are enough because the class holds only pointers to these widgets, which
// keeps the Qt widget headers out of every file that includes this one.
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace q5 {

namespace page_widgets {
class RadioGroup;
}

class TFrameAlert : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFrameAlert(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::Alert; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void SetUpOnce() override;

    // The reference points into the page, so it is valid only while the page lives.
    const AlertRules& Rules() const { return rules_; }

  protected:
    // Overrides QObject's filter, so the page can see events sent to any control it is installed
    // on before that control handles them.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    AlertValues ReadControls() const;
    void WriteControls(const AlertValues& controls);

    // A reference member, so the host must outlive the page and the page cannot be copied or
    // reassigned.
    CodeplugPageHost& host_;
    AlertRules rules_;

    QLabel* lb_sound_control = nullptr;
    QLabel* lb_reminder = nullptr;
    QComboBox* cb_cpbMpc_Alert_Duration = nullptr;
    QComboBox* cb_cpfMpc_Vibrator_Alert_Delay = nullptr;
    QComboBox* cb_cpfMpc_Out_Of_Range = nullptr;
    QComboBox* cb_cpbPsd_Out_Of_Range_Time = nullptr;
    QComboBox* cb_cpbUif_Out_Of_Range_Timeout = nullptr;
    page_widgets::RadioGroup* rg_cpfMpc_Alert_mode = nullptr;
    page_widgets::RadioGroup* rg_cpfMpc_Vibrate_Interval = nullptr;
    page_widgets::RadioGroup* rg_cpfMpc_Alert_Volume = nullptr;
    QLineEdit* ed_cpbPsd_Dynamic_Priority_Alert_Leadcode = nullptr;
    QComboBox* cb_cpwMpc_Priority_Alert_pattern_index = nullptr;
    QPushButton* bt_priority_preview = nullptr;
    QTreeWidget* alert_vst = nullptr;
    page_widgets::RadioGroup* rg_cpfPsd_Reminder_Alert = nullptr;
    QComboBox* cb_cpbPsd_Reminder_Alert_interval = nullptr;
    QComboBox* cb_cpbPfc_Reminder_Timeout_Period = nullptr;
    QComboBox* cb_cpbPsd_Reminder_Alert_pattern_index = nullptr;
    QPushButton* bt_reminder_preview = nullptr;
    QComboBox* cb_cpbMpc_Rac_Alert_Duration = nullptr;

    // Hidden.
    QComboBox* cb_cpbPsd_Reminder_Alert_alert_mode = nullptr;
    page_widgets::RadioGroup* rg_cpfPsd_Reminder_vib_interval = nullptr;
    page_widgets::RadioGroup* rg_cpfPsd_Reminder_escalating = nullptr;
    page_widgets::RadioGroup* rg_cpbPsd_Reminder_Alert_duration = nullptr;
    page_widgets::RadioGroup* rg_cpfMpc_chirp = nullptr;
    QGroupBox* gb_alarm_tones = nullptr;
    // The braces set every entry to null until the controls are built, so an entry that was never
    // created can be tested against nullptr.
    std::array<QComboBox*, kHiddenAlarmCount> alarmTones_{};
    std::array<QComboBox*, kHiddenAlarmCount> alarmDurations_{};
    std::array<QLabel*, kHiddenAlarmCount> alarmToneLabels_{};

    // Captions by the language-file line that feeds them.
    std::vector<std::pair<int, QLabel*>> labels_;
};

}  // namespace q5
