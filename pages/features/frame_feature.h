/*
 * Declares the Features page widget, which is both the QWidget the host shows and the SettingPage
 * it drives through TakeSettings, ShowValues, StoreValues, GiveSettings, the caption and
 * shared-value calls and SetUpOnce. The page keeps its rule logic in a FeaturesRules member and
 * moves state between the widgets and a FeatureValues record through ReadControls and
 * WriteControls. ApplyView takes a FeatureView, and Apply takes any rule that edits a
 * FeatureValues. The rest of the class is pointers to the page's controls and a few values
 * received from elsewhere.
 */
#pragma once

// The Features page: message prompts, the 17 features, standby prompts, menu options, message
// error correction, relay switch, POCSAG decode errors, display and timeout settings.

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "pages/features/features_rules.h"
#include "shell/setting_page.h"

// The widget classes are only forward-declared because this header holds nothing but pointers to
// them, so its users need not include the Qt widget headers.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

namespace q5 {

namespace page_widgets {
class RadioGroup;
}

// Inherits both QWidget and SettingPage, so one object is the host's page interface and its
// visible widget; this is why Widget() can return this.
class TFrameFeature : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    // The host is kept by reference in host_, so it must outlive the page.
    TFrameFeature(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::Features; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void PublishShared(SharedValues& shared) const override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;
    void SetUpOnce() override;

    // Read-only access to the page's rule object; callers cannot change rules_ through it.
    const FeaturesRules& Rules() const { return rules_; }

  protected:
    // Qt calls this for every object that installs the page as its event filter; returning true
    // stops the event there.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void ConnectEvents();
    FeatureValues ReadControls() const;
    void WriteControls(const FeatureValues& controls);
    void ApplyView(const FeatureView& view);
    // Runs a rule on the controls state and shows the result.
    void Apply(const std::function<void(FeatureValues&)>& rule);
    void SelfProgrammingClicked(bool on);

    CodeplugPageHost& host_;
    FeaturesRules rules_;
    // These member defaults hold from construction until code assigns other values.
    int codeCount_ = 16;
    int productionType_ = 4;
    int profileCount_ = 1;
    int enabledCodeCount_ = 0;
    bool otaProgramming_ = false;
    // Default texts for the two operation-mode items, in list order.
    std::array<QString, 2> operationModeItems_ = {QStringLiteral("Normal"),
                                                  QStringLiteral("Simple")};
    // Captions by the language-file line that feeds them.
    std::vector<std::pair<int, std::function<void(const QString&)>>> captions_;

    // Every control pointer starts null, so using one before it is assigned dereferences null.
    QTreeWidget* vst1 = nullptr;
    QTreeWidget* vst2 = nullptr;
    QLabel* lb_standby_prompt = nullptr;
    // One checkbox and one edit per standby line; the {} initialiser sets every slot to null.
    std::array<QCheckBox*, kStandbyLines> ck_standby_{};
    std::array<QLineEdit*, kStandbyLines> ed_standby_{};
    QComboBox* cb_cpfBlc_Normal_Backlight = nullptr;
    QComboBox* cb_cpbUif_Backlight_Op_Control_Flag = nullptr;
    QComboBox* cb_cpbBlc_Backlight_Flash_Enable = nullptr;
    QComboBox* cb_cpbFma_Max_Msgs_In_Folder = nullptr;
    QComboBox* cb_cpbDis_Optimal_Contrast = nullptr;
    QComboBox* cb_cpfDis_Display_Format = nullptr;
    QComboBox* cb_cpbBlc_Normal_Backlight_Duty = nullptr;
    QComboBox* cb_cpbUif_Saved_Window_Timeout = nullptr;
    QComboBox* cb_cpbUif_State_Timeout = nullptr;
    QComboBox* cb_cpbUif_Toolbar_Prompt_Timeout = nullptr;
    QComboBox* cb_cpbIlc_Indicator_Led_Red_Cycle = nullptr;
    QComboBox* cb_cpbIlc_Indicator_Led_Green_Cycle = nullptr;
    QLineEdit* ed_cpbPsd_Fma_Rmm_Eot_Char = nullptr;
    QLabel* lb_cpbUif_UI_Operation_Mode = nullptr;
    QComboBox* cb_cpbUif_UI_Operation_Mode = nullptr;
    QComboBox* cb_cpbUif_Key_Lock_Enable = nullptr;
    QSpinBox* cs_cpbUif_Auto_Key_Lock_Time = nullptr;
    QSpinBox* cs_cpbUif_Read_Msg_State_Timeout = nullptr;

    QCheckBox* ck_cpfFma_Rmm_duplication = nullptr;
    QCheckBox* ck_cpfFma_Duplication_Recorrect = nullptr;
    QLabel* lb_cpbFma_Seq_Lockout_Period = nullptr;
    QSpinBox* cs_cpbFma_Seq_Lockout_Period = nullptr;
    QLabel* lb_cpbFma_Repeat_Allow_Error_CharNum = nullptr;
    QComboBox* cb_cpbFma_Repeat_Allow_Error_CharNum = nullptr;
    QLabel* lb_cpwFma_Repeat_Allow_Match_CharNum = nullptr;
    QSpinBox* cs_cpwFma_Repeat_Allow_Match_CharNum = nullptr;
    std::array<QLabel*, 2> notes_{};

    QCheckBox* ck_cpfUif_On_Off_Duty_Option = nullptr;
    QCheckBox* ck_cpfUif_Self_Prgm_Option = nullptr;
    QCheckBox* ck_cpfUif_Alert_Setting_Option = nullptr;
    QCheckBox* ck_cpfUif_Today_Option = nullptr;
    QCheckBox* ck_cpfUif_Universal_Alert_Option = nullptr;
    QCheckBox* ck_cpfUif_RF_Test_Option = nullptr;

    QCheckBox* ck_cpbDlc_Relay_On_By_Capcode = nullptr;
    QLabel* lb_Manual = nullptr;
    QComboBox* cb_Manual = nullptr;
    QLabel* lb_cpbDlc_Relay_Auto_Off_Timeout = nullptr;
    QSpinBox* cs_cpbDlc_Relay_Auto_Off_Timeout = nullptr;
    QLabel* lb_relay_sec = nullptr;

    // RadioGroup is only forward-declared, so the page can hold nothing but pointers to it.
    page_widgets::RadioGroup* rg_cpbPsd_Addr_Dec_Err = nullptr;
    page_widgets::RadioGroup* rg_cpbPsd_Data_Dec_Err = nullptr;

    QGroupBox* gb_manufacture = nullptr;
    QComboBox* cb_cpfPfc_Turn_On_Pager = nullptr;
    QComboBox* cb_cpbPfc_Show_Toolbar_Prompt = nullptr;
    QLabel* lb_cpfUif_User_Guide_Option = nullptr;
    QComboBox* cb_cpfUif_User_Guide_Option = nullptr;
    QComboBox* cb_cpbPfc_Text_Message_Print_Func_Enable = nullptr;
};

}  // namespace q5
