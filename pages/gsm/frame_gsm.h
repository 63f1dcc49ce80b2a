/*
 * Declares the GSM settings page, a QWidget that also implements SettingPage. Its state has two
 * parts: rules_ holds the stored GSM values and the checks made when they are stored, and the
 * pointer members refer to the controls, grouped under the tab they sit on, five tabs in all.
 * ReadControls and WriteControls are declared to turn the controls into a GsmValues record and
 * back, which is the form in which GsmRules shows and stores values.
 */
#pragma once

// The GSM page: acknowledgements over SMS and GPRS, the GSM identity and SIM PIN, the servers,
// the APN, the GSM canned answers and the alerting of messages received over SMS or GPRS.

#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "pages/gsm/gsm_rules.h"
#include "shell/setting_page.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;

namespace q5 {

class TFrameGsm : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFrameGsm(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::Gsm; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void PublishShared(SharedValues& shared) const override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;
    void SetUpOnce() override;

    // Const access to rules_, whose const members such as Shown and ReportRows work from the
    // stored values alone, with no widget involved.
    const GsmRules& Rules() const { return rules_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Controls for one message source; alertPanels_ keeps one per source. Its eight headings match
    // in count the eight alert columns that GsmRules::ReportRows labels, from Folder to Paging
    // Backlight.
    struct AlertPanel {
        QGroupBox* box = nullptr;
        QComboBox* folder = nullptr;
        QCheckBox* priority = nullptr;
        QCheckBox* escalating = nullptr;
        QCheckBox* fixAlert = nullptr;
        QCheckBox* vibration = nullptr;
        QComboBox* alertMode = nullptr;
        QComboBox* alertPattern = nullptr;
        QComboBox* backlight = nullptr;
        std::array<QLabel*, 8> headings{};
    };

    void BuildControls();
    QWidget* BuildGsmSettingsTab();
    QWidget* BuildLeadingCodeTab();
    QWidget* BuildCanMessageTab();
    QWidget* BuildGprsTab();
    QWidget* BuildManufactoryTab();
    AlertPanel BuildAlertPanel(QWidget* parent, const char* source);
    void ConnectEvents();

    // In a GsmValues record a list with no selection reads -1, the same value GsmRules::Shown
    // gives a stored value its list lacks; GsmRules::Store leaves the stored value alone for such
    // a list.
    GsmValues ReadControls() const;
    void WriteControls(const GsmValues& controls);
    void ApplyView();
    void FillFolderLists();
    void LeaveCheck(int code, QWidget* edit);
    // The message-receiving settings follow the General page while it is open.
    bool MessageReceiving() const;

    CodeplugPageHost& host_;
    GsmRules rules_;
    GsmShared shared_;
    bool takenMessageReceiving_ = false;
    int manualAckFunction_ = 0;  // before the list's latest change
    QString gsmAckLeadingLabel_;

    QTabWidget* pageControl_ = nullptr;
    // One slot per Build...Tab method, five in all.
    std::array<QWidget*, 5> tabs_{};
    std::vector<QWidget*> messageReceivingControls_;
    // Caption file line -> what it captions.
    std::vector<std::pair<int, std::function<void(const QString&)>>> captions_;

    // "GSM Settings"
    QGroupBox* gb_Security_Identify = nullptr;
    // GsmRules::PagerIdLeft cuts the ID to kGsmPagerIdLength, rejects a blank one with -86 and
    // pads a short one on the left with '0' to exactly that length.
    QLineEdit* ed_cpbGsc_Msg_PagerID = nullptr;
    QComboBox* cb_cpbGss_GSM_ACK_ID_Options = nullptr;
    QGroupBox* gb_GSM_Information = nullptr;
    // GsmRules::PinLeft accepts only digits, at least kGsmPinMin of them, and returns -84
    // otherwise.
    QLineEdit* ed_cpbGsc_Pin_Code = nullptr;
    QCheckBox* ck_Show_Pin_Code = nullptr;
    // GsmRules::SmsNumberLeft keeps a '+' only in first place, so "+12+34" becomes "+1234"; a
    // leading '+' marks the stored number international.
    QLineEdit* ed_cpbGss_SMS_Phone_Number = nullptr;
    QLineEdit* ed_cpbGss_Cell_Phone_Number = nullptr;
    QGroupBox* gb_Emergency_ACK = nullptr;
    QComboBox* cb_cpfUif_Emergency_ACK_Message_Option = nullptr;
    // When this text is stored empty, GsmRules::Store puts kGsmDefaultEmergencyContext in its
    // place.
    QLineEdit* ed_cpbGss_Emergency_ACK_Context = nullptr;
    QGroupBox* gb_ACK_Message = nullptr;
    // The stored cpbGss_Max_ACK_Timeout_Timer runs from 30 to 200; GsmRules::ApplyLimits replaces
    // a value outside that range by 30 rather than clamping it, so 250 becomes 30.
    QSpinBox* cs_cpbGss_Max_ACK_Timeout_Timer = nullptr;
    // A blank format is stored as kGsmDefaultAckFormat; any other is cut to 24 characters.
    QLineEdit* ed_cpbGss_GSM_ACK_Format = nullptr;
    QGroupBox* gb_OTA_Dummy = nullptr;
    // The duration must exceed the interval below: when the interval is not smaller,
    // GsmRules::ApplyLimits resets the pair to 60 and 5.
    QSpinBox* cs_cpbFma_OTA_Dummy_Max_Period_Timer = nullptr;
    QSpinBox* cs_cpbFma_OTA_Dummy_Min_Period_Timer = nullptr;
    QSpinBox* cs_cpbPfc_OTA_Dummy_Out_Range_Cnt = nullptr;
    QSpinBox* cs_cpbPfc_OTA_Dummy_In_Range_Cnt = nullptr;
    QComboBox* cb_cpbFma_Dummy_Msg_ACK_Enable = nullptr;
    QGroupBox* gb_Manual_ACK_Timeout = nullptr;
    QComboBox* cb_Manual_ACK_Timeout_Function = nullptr;
    // While the function is enabled the rules keep this time between 1 and 255; while it is
    // disabled, they store 0.
    QSpinBox* cs_Manual_ACK_Timeout_Time = nullptr;
    QGroupBox* gb_GSM_ACK_Server_Redundancy = nullptr;
    QComboBox* cb_GSM_ACK_Server_Redundancy_Function = nullptr;
    QComboBox* cb_cpbDlc_Relay_Auto_ACK_Enable = nullptr;
    QComboBox* cb_SwitchToAckOptionsAfterReadingMessage = nullptr;
    QComboBox* cb_cpbGss_Emergency_ACK_Send_Path = nullptr;
    QComboBox* cb_cpbGss_ACK_With_String = nullptr;
    QLineEdit* ed_GSM_ACK_Delimiter = nullptr;
    QComboBox* cb_Manual_ACK_Win_Enable = nullptr;
    QComboBox* cb_Power_Off_Ack = nullptr;
    QComboBox* cb_OnOff_Duty_Ack = nullptr;

    // The four address and port edits, in GsmAddress / GsmPort order.
    std::array<QLineEdit*, kGsmAddressCount> addressEdits_{};
    std::array<QLineEdit*, kGsmPortCount> portEdits_{};

    // "GSM ACK Leading Code Setting"
    QGroupBox* gb_Leading_Code = nullptr;
    // Five headings, matching the five labelled columns of the leading-code table in
    // GsmRules::ReportRows.
    std::array<QLabel*, 5> leadingHeadings_{};
    std::array<QLineEdit*, kGsmLeadingCodeRows> leadingCodeEdits_{};
    // Three flags per row; the rules clear all three on any row whose leading code is empty.
    std::array<std::array<QCheckBox*, 3>, kGsmLeadingCodeRows> ackChecks_{};
    std::array<QComboBox*, kGsmLeadingCodeRows> ackPathLists_{};

    // "GSM CAN Message"
    QComboBox* cb_GSM_CAN_Message_ACK_Function = nullptr;
    QComboBox* cb_GSM_CAN_Message_Transmitted_Path = nullptr;
    QGroupBox* gb_CAN_Message_Content = nullptr;
    // Each message is cut to kGsmCanMessageLength characters when stored; an unchanged one is
    // written back byte for byte.
    std::array<QLineEdit*, kGsmCanMessages> canEdits_{};

    // "GPRS Setting"
    QGroupBox* gb_GPRS_Parameter = nullptr;
    QComboBox* cb_cpbGss_GPRS_Enable = nullptr;
    QLineEdit* ed_cpbGss_GPRS_APN = nullptr;
    QLineEdit* ed_cpbGss_GPRS_Name = nullptr;
    QLineEdit* ed_cpbGss_GPRS_Username = nullptr;
    QLineEdit* ed_cpbGss_GPRS_Password = nullptr;
    QCheckBox* ck_Show_GPRS_Password = nullptr;
    std::vector<QWidget*> gprsParameterControls_;
    QGroupBox* gb_GPRS_Server_Redundancy = nullptr;
    QComboBox* cb_GPRS_Server_Redundancy_Function = nullptr;
    QComboBox* cb_cpbGss_GPRS_Server_Total_Retry = nullptr;
    QGroupBox* gb_GPRS_Received_Server = nullptr;
    QSpinBox* cs_GPRS_Received_Signal_Check_Time = nullptr;
    QComboBox* cb_GPRSReceiveAliveMessage = nullptr;
    QSpinBox* cs_GPRS_Received_Alive_Message_Interval = nullptr;
    QComboBox* cb_GPRS_Received_Message_ID_Type = nullptr;
    QComboBox* cb_In_Range_RX_GPRS_Function = nullptr;
    // The rules store list position p as p + 1, so a stored 1 shows as the first item.
    QComboBox* cb_In_Range_RX_GPRS_Interval = nullptr;
    QComboBox* cb_In_Range_RX_GPRS_Duration = nullptr;
    QComboBox* cb_cpbUif_OutRange_GPRS_Period_Enable = nullptr;
    // The rules store position p as p + 3 and show any stored value under 3 as position 2, that is
    // 5 minutes; the duration list below uses 15 instead.
    QComboBox* cb_cpbUif_OutRange_GPRS_Period_Interval = nullptr;
    QComboBox* cb_cpbUif_OutRange_GPRS_Preiod_Duration = nullptr;
    QComboBox* cb_GPRSReceiveTXConnectMessage = nullptr;
    QComboBox* cb_GPRSReceiveTXDisconnectMessage = nullptr;
    QPlainTextEdit* re_GPRS_Connect_Message = nullptr;
    QPlainTextEdit* re_GPRS_Connect_Disconnect_Message = nullptr;
    QComboBox* cb_Receive_Message_by_GPRS = nullptr;
    QComboBox* cb_Receive_Message_by_SMS = nullptr;
    // GsmValues::alerting holds the SMS source first, then GPRS.
    std::array<AlertPanel, kGsmAlertSourceCount> alertPanels_{};
    QComboBox* cb_GPRS_Message_Format = nullptr;
    QComboBox* cb_GPRS_Connect_Message_Format = nullptr;
    QComboBox* cb_Out_Of_GPRS_Range_Enable = nullptr;
    QSpinBox* cs_Out_Of_GPRS_Counter = nullptr;

    // "GSM Manufactory Settings"
    QComboBox* cb_cpbGsc_SMS_Format = nullptr;
    QLineEdit* ed_cpbFma_GSM_ACK_Leading_Code = nullptr;
    QComboBox* cb_cpbGss_GSM_Service_Active_ACK_Path = nullptr;
    QComboBox* cb_cpbGsc_NewDtrPinDefine_Enable = nullptr;
    QGroupBox* gb_GSM_Password = nullptr;
    QLineEdit* ed_cpbGsc_Password = nullptr;
    QComboBox* cb_cpbGsc_Freq_Band = nullptr;
    QGroupBox* gb_Manufactory_Parameter = nullptr;
    // Clamped to 0–255; the four counters below are clamped to 0–15.
    QSpinBox* cs_cpbGsc_Check_Sys_Reg_Time_Out = nullptr;
    QSpinBox* cs_cpbGsc_Pin_Code_Err_Time_Out = nullptr;
    QSpinBox* cs_cpbGsc_Dial_Phone_Time_Out_Cnt = nullptr;
    QSpinBox* cs_cpbGsc_SMS_Tx_Time_Out_Cnt = nullptr;
    QSpinBox* cs_cpbGsc_Idle_Auto_Turn_Off_GSM_Time = nullptr;
    QGroupBox* gb_POCSAG_Protocol = nullptr;
    QComboBox* cb_cpfFma_Uni_Msg_Type1_Disabled = nullptr;
    QLineEdit* ed_cpbFma_Uni_Msg_Type1_Subheader = nullptr;
    // GsmRules::SubheaderHex renders a subheader as space-separated two-digit uppercase hex bytes,
    // "AB" giving "41 42".
    QLineEdit* ed_Uni_Msg_Type1_Subheader_Hex = nullptr;
};

}  // namespace q5
