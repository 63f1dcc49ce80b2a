/*
 * Declares the General page widget, which serves the shell as a SettingPage and hands all page
 * logic to its GeneralRules member. The rules work on GeneralValues states. ReadControls and
 * WriteControls move such a state between the widgets and the rules, while FillLists and ApplyView
 * shape the lists and groups from a GeneralView. Frequency texts cross between the two sides
 * through PageFrequency and RulesFrequency, because the rules keep them with "." as the separator.
 * The page holds its host by reference, so the host must outlive it.
 */
#pragma once

// The General page: the pager's identity and radio settings, and the manufacturing groups the
// page keeps hidden.

#include <QWidget>
#include <array>

#include "pages/general/general_rules.h"
#include "shell/setting_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace q5 {

class TFrameGeneral : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFrameGeneral(CodeplugPageHost& host, QWidget* parent = nullptr);

    // Widget returns this object itself, so the shell shows the page without any wrapper widget.
    PageKind Kind() const override { return PageKind::General; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void PublishShared(SharedValues& shared) const override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;
    void RefreshCodeplugVersion(const std::string& versionText) override;

    // Read-only access to the rules, so other code can query values such as the code count without
    // changing them.
    const GeneralRules& Rules() const { return rules_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void ConnectEvents();
    // The controls state as the rules see it, and back.
    GeneralValues ReadControls() const;
    void WriteControls(const GeneralValues& controls);
    void FillLists(const GeneralView& view);
    void ApplyView(const GeneralValues& controls, const GeneralView& view);
    void UpdateInfo();
    // Profiles and tree after a change of the number of codes or the production type.
    void RebuildTreeFor(const GeneralValues& controls, bool productionTypeChanged);
    // The rules keep frequency texts with "." as the separator; this pair converts between that
    // form and the text the edits show.
    QString PageFrequency(const std::string& text) const;
    std::string RulesFrequency(const QString& text) const;

    // A reference member: it is bound once in the constructor and can never be reseated or null.
    CodeplugPageHost& host_;
    GeneralRules rules_;
    QChar separator_;
    bool selfProgrammingMenu_ = false;
    bool otaProgramming_ = false;
    int profileCount_ = 1;
    // One caption per "Pager Model" list position, so the array size follows
    // kProductionTypeItemCount.
    std::array<QString, kProductionTypeItemCount> productionTypeItems_;
    // Two captions, matching frequencyType 0 "Single Freq" and 1 "Dual Freq".
    std::array<QString, 2> frequencyTypeItems_;
    // Two captions, matching channel spacing 0 "Narrow Band" and 1 "Wide Band".
    std::array<QString, 2> channelSpacingItems_;
    // gb_frequency reads the first with one frequency, the second with two.
    std::array<QString, 2> frequencyGroupCaptions_ = {"Frequency", "Primary Frequency"};
    QString versionText_;

    QGroupBox* gb_settings = nullptr;
    QLabel* lb_codingFormat = nullptr;
    QComboBox* cb_codingFormat = nullptr;
    QLabel* lb_cpbPsd_Support_FreqCnt = nullptr;
    QComboBox* cb_cpbPsd_Support_FreqCnt = nullptr;
    QLabel* lb_cpfPsd_Data_Inverse = nullptr;
    QCheckBox* ck_cpfPsd_Data_Inverse = nullptr;
    QLabel* lb_cpfFma_Pfc_Mpc_Alert_By_Folder = nullptr;
    QCheckBox* ck_cpfFma_Pfc_Mpc_Alert_By_Folder = nullptr;
    QLabel* lb_cpbPager_Serial_Number = nullptr;
    QLineEdit* ed_cpbPager_Serial_Number = nullptr;
    QLabel* lb_cpbCns_Customer_Serial_Number_Str = nullptr;
    QLineEdit* ed_cpbCns_Customer_Serial_Number_Str = nullptr;

    QGroupBox* gb_frequency = nullptr;
    QLineEdit* ed_frequency = nullptr;
    QComboBox* cb_cpfQel_Channel_Space_Freq1 = nullptr;
    QGroupBox* gb_frequency2 = nullptr;
    QLineEdit* ed_frequency2 = nullptr;
    QComboBox* cb_cpfQel_Channel_Space_Freq2 = nullptr;

    QGroupBox* gb_sp_info = nullptr;
    QLabel* lb_sp_info_1 = nullptr;
    QLineEdit* ed_sp_freq = nullptr;
    QLabel* lb_sp_info_2 = nullptr;
    QComboBox* cb_sp_codingFormat = nullptr;

    QGroupBox* gb_cus1 = nullptr;
    QLabel* info_label8 = nullptr;
    QLabel* info_label9 = nullptr;
    QLabel* info_label1 = nullptr;
    QLabel* info_label4 = nullptr;
    QLabel* info_label2 = nullptr;
    QLabel* info_label5 = nullptr;
    QLabel* info_label3 = nullptr;
    QLabel* info_label6 = nullptr;

    QGroupBox* gb_mfg1 = nullptr;
    QComboBox* cb_cpb_Production_Type = nullptr;
    QComboBox* cb_cpbQel_Capcode_Num_Index = nullptr;
    QComboBox* cb_freqBand = nullptr;
    QComboBox* cb_nwBand = nullptr;
    QComboBox* cb_cpbQel_Country_Code = nullptr;
    QComboBox* cb_cpbDis_Character_set = nullptr;
    QComboBox* cb_cpbQel_Pll_Ic_Type = nullptr;
    QGroupBox* rg_cpfGsc_GSM_Factory = nullptr;
    // The two buttons of the GSM factory group; the braces start both as nullptr until the
    // controls are built.
    std::array<QRadioButton*, 2> gsmFactoryButtons_{};
    QComboBox* cb_cpfQel_Support_GSM_Message_Receives = nullptr;
    // Three edits, one for each of the band's low, middle and high frequencies in
    // GeneralView::mfg.
    std::array<QLineEdit*, 3> ed_mfg_freq{};

    QGroupBox* gb_mfg2 = nullptr;
    QLabel* lb_ICN = nullptr;
    // One edit per InventoryText entry, indexed in the order in which the rules keep the inventory
    // texts.
    std::array<QLineEdit*, kInventoryTextCount> inventoryEdits_{};
};

}  // namespace q5
