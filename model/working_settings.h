#pragma once

#include <array>
#include <cstdint>

#include "model/field_io.h"
#include "model/text_settings.h"

// The working settings: one value per codeplug field, named as the field (the page control's
// name without its kind prefix); fields without a control carry a descriptive name. DecodeAll
// fills them from the image, the encoders write them back. Flags and list positions are small
// unsigned values; a list position of -1 means "no item".
namespace q5 {

using Flag = std::uint16_t;
using ListIndex = std::uint16_t;

// Block A: identity, frequencies, radio and system bytes.
struct BlockASettings {
    std::uint8_t ModelCode = 0;
    Flag cpbPsd_Support_FreqCnt = 0;         // 0 "Single Freq", 1 "Dual Freq"
    ListIndex cpbQel_Capcode_Num_Index = 0;  // 16, 32, 64, 96, 128 codes
    std::uint8_t BandByte = 0;
    Flag nwBand = 0;
    ListIndex freqBand = 0;
    ListIndex cpbQel_Country_Code = 0;

    // Frequencies in Hz, as ReadFrequencyHz decodes them.
    std::int64_t frequency = 0;
    std::int64_t frequency2 = 0;
    std::int64_t sp_freq = 0;

    // Synthesizer bytes 883 and 884 beyond the counters (see Synthesizer in codeplug.h).
    ListIndex cpbQel_Pll_Ic_Type = 0;  // 0 "Old", 1 "New"
    Flag cpfQel_Channel_Space_Freq1 = 0;
    Flag cpfQel_Channel_Space_Freq2 = 0;
    Flag synthesizerByte1Bit4 = 0;
    Flag synthesizerByte2Bit2 = 0;
    Flag synthesizerByte2Bit3 = 0;

    std::uint8_t radioByte21 = 0;
    Flag cpfPsd_Data_Inverse = 0;
    ListIndex selfProgrammingBaud = 0;  // 0 "POCSAG 512", 1 "POCSAG 1200", 2 "POCSAG 2400"
    ListIndex codingFormat = 0;         // same list
    std::uint8_t radioByte25 = 0;
    std::uint8_t radioByte26 = 0;
    std::uint8_t radioByte27 = 0;        // shown only; written as a constant
    std::uint8_t radioByte28 = 0;        // shown only; written as a constant
    std::uint16_t radioByte29Value = 0;  // 0..5
    Flag radioByte29Bit4 = 0;
    Flag radioByte29Bit5 = 0;
    std::uint16_t radioWord30 = 0;  // shown only
    std::uint16_t radioWord32 = 0;
    std::uint8_t radioByte34 = 0;   // shown only
    std::uint8_t radioByte35 = 0;   // shown only
    std::uint16_t radioWord36 = 0;  // shown only
    std::uint16_t radioWord38 = 0;  // shown only
    std::uint8_t radioByte40 = 0;
    ListIndex cpwPsd_Rc_Addr_Drop_PatchNum_Index = 3;  // "1 min" .. "10 min"
    // The word as stored, with the list position and coding format it was decoded under. The
    // list of words is derived, so another stored word goes back unchanged until the user
    // chooses another item or coding format (0xFFFF: nothing decoded yet).
    std::uint16_t rcDropPatchStoredWord = 0;
    ListIndex rcDropPatchDecodedIndex = 0xFFFF;
    ListIndex rcDropPatchDecodedFormat = 0xFFFF;

    Flag OtaProfileFlag = 0;
    Flag SelfProgrammingProfileFlag = 0;
    Flag cpfGsc_GSM_Factory = 0;  // 0 "u-Blox LEON-G100", 1 "MTK GM604"
    Flag cpfQel_Support_GSM_Message_Receives = 0;
    ListIndex cpb_Production_Type = 4;  // "Pager Model" list position

    TextSlot<16> pagerIdentityText1{};
    TextSlot<24> pagerIdentityText2{};

    Flag cpfFma_Rf_Programming_Disabled = 1;  // 1 "Enable" (OTA programming allowed)
    ListIndex cpbPsd_Addr_Dec_Err = 0;
    ListIndex cpbPsd_Data_Dec_Err = 0;
    Flag decodeErrorBit4 = 0;
    TextSlot<3> cpbPsd_Fma_Rmm_Eot_Char{};  // two upper-case hexadecimal digits
    std::uint16_t radioWord885 = 0;
    std::uint16_t radioWord887 = 0;
    std::array<std::uint32_t, 7> radioTriples{};

    friend bool operator==(const BlockASettings&, const BlockASettings&) = default;
};

inline constexpr int kCodeCount = 128;
inline constexpr int kFunctionCount = 512;
inline constexpr int kRapidCallCodeCount = 2;

// Codes (paging addresses) and their 512 function slots.
struct CodeSettings {
    std::array<TextSlot<8>, kCodeCount> CodeText{};        // decimal, "" when empty
    std::array<std::uint8_t, kCodeCount> CodeAttribute{};  // flags F1, F2, F3 in bits 0..2
    std::array<TextSlot<8>, kRapidCallCodeCount> RapidCallCodeText{};
    std::array<std::uint8_t, kRapidCallCodeCount> RapidCallCodeAttribute{};

    std::array<char, kFunctionCount> FunctionType{};  // 'T', 'N', 'A' or 'X'
    std::array<std::uint8_t, kFunctionCount> FunctionFolder{};
    std::array<std::uint8_t, kFunctionCount> FunctionEncryption{};
    std::array<std::uint8_t, kFunctionCount> FunctionAlertMode{};
    std::array<std::uint8_t, kFunctionCount> FunctionAlertPattern{};
    std::array<std::uint8_t, kFunctionCount> FunctionVibrationInterval{};
    std::array<std::uint8_t, kFunctionCount> FunctionEscalating{};
    std::array<std::uint8_t, kFunctionCount> FunctionFixAlert{};
    std::array<std::uint8_t, kFunctionCount> FunctionPriority{};
    std::array<std::uint8_t, kFunctionCount> FunctionPagingBacklight{};

    std::uint16_t cpbFma_OOR_Act_Source_Index = 0;

    friend bool operator==(const CodeSettings&, const CodeSettings&) = default;
};

inline constexpr int kFeatureFlagCount = 17;
inline constexpr int kMessagePromptGroupCount = 8;
inline constexpr int kAlertListFlagCount = 6;
inline constexpr int kProfileCount = 32;

// One option group of the General page's settings (2560..2562 and 2563..2565).
struct OptionGroup {
    std::uint8_t byte = 0;
    Flag flag = 0;
    std::uint16_t value = 0;
    std::array<Flag, 7> flags{};

    friend bool operator==(const OptionGroup&, const OptionGroup&) = default;
};

// Block B apart from the codes and the text sections.
struct BlockBSettings {
    std::array<OptionGroup, 2> optionGroups{};
    std::uint32_t cplPsd_Folder_Enable = 0;  // bit n - 1 = folder n

    // Reminder alert (3984, 3985).
    ListIndex cpbPsd_Reminder_Alert_alert_mode = 0;
    std::uint16_t reminderAlertValue = 19;
    Flag cpfPsd_Reminder_vib_interval = 0;
    Flag cpfPsd_Reminder_escalating = 0;
    Flag cpfPsd_Reminder_Alert = 0;
    ListIndex cpbPsd_Reminder_Alert_duration = 0;
    ListIndex cpbPsd_Reminder_Alert_interval = 0;
    std::uint8_t cpbPfc_Reminder_Timeout_Period = 0;

    ListIndex cpfMpc_Alert_mode = 0;
    ListIndex cpfMpc_Alert_Volume = 0;
    Flag cpfMpc_Out_Of_Range = 0;
    Flag cpfFma_Pfc_Mpc_Alert_By_Folder = 0;
    ListIndex cpfMpc_chirp = 0;
    ListIndex cpfMpc_Vibrate_Interval = 0;
    std::uint16_t chirpByteValue = 1;
    ListIndex cpbPsd_Out_Of_Range_Time = 4;
    std::array<std::uint8_t, 2> bytes3990{};
    std::uint8_t byte3992 = 0;
    std::uint8_t byte3993 = 19;
    std::uint8_t byte3994 = 0;

    TextSlot<11> otaPassword{};
    std::array<std::uint8_t, 6> bytes4011{};
    std::array<std::uint8_t, 6> bytes4017{};
    TextSlot<11> cpbDlc_Password{};  // clear text; stored scrambled

    std::uint16_t ownerPasswordKeyCount = 2;  // 2..9 keys
    Flag ownerPasswordBit4 = 0;
    std::uint16_t cpwPfc_Rd_Msg_Ower_Pswd = 0;   // packed keys, see password_keys.h
    std::uint32_t cpbPfc_Rd_Msg_Super_Pswd = 0;  // 12 packed keys
    std::uint16_t cpwPfc_Rd_Msg_Valid_Duration = 0;
    std::uint8_t cpbUif_Out_Of_Range_Timeout = 3;

    Flag byte4045Bit2 = 0;
    Flag cpfFma_Rmm_duplication = 0;
    Flag cpfFma_Duplication_Recorrect = 0;
    Flag cpfPfc_Multi_Profile_Active = 0;
    std::uint16_t cpwFma_Repeat_Allow_Match_CharNum = 0;
    std::uint8_t cpbFma_Repeat_Allow_Error_CharNum = 0;
    std::uint8_t constant4049 = 0;  // shown only; written as 68
    ListIndex cpbFma_Max_Msgs_In_Folder = 3;
    std::uint8_t cpbFma_Seq_Lockout_Period = 0;
    Flag byte4052Bit0 = 0;
    Flag byte4052Bit3 = 0;
    Flag cpfPfc_Rd_Msg_Pswd_Enable = 0;
    Flag cpfPfc_Rd_Msg_Pswd_Level = 0;
    Flag cpbPfc_Rd_Msg_Pswd_User_Change = 0;
    Flag cpbPfc_Show_Toolbar_Prompt = 0;
    ListIndex cpfDis_Display_Format = 0;
    Flag byte4056Bit2 = 0;
    ListIndex cpfBlc_Normal_Backlight = 0;
    Flag byte4057Bit3 = 0;
    ListIndex cpbDis_Optimal_Contrast = 4;
    ListIndex cpfPfc_Turn_On_Pager = 0;
    Flag byte4059Bit5 = 0;
    std::int16_t cpbBlc_Normal_Backlight_Duty = -1;
    std::int16_t cpbUif_Saved_Window_Timeout = -1;
    std::uint8_t byte4061 = 0;
    ListIndex cpbUif_State_Timeout = 0;
    std::uint8_t byte4063 = 0;

    // Feature flags 1..17 (index 0..16) and message prompt flags (group, option) of the
    // Features page; alert list flags A..F of the Alert page.
    std::array<Flag, kFeatureFlagCount> FeatureFlag{};
    std::array<std::array<Flag, 2>, kMessagePromptGroupCount> MessagePromptFlag{};
    std::array<Flag, kAlertListFlagCount> AlertListFlag{};

    std::array<std::array<std::uint8_t, 64>, kProfileCount> ProfileValidSources{};
    std::uint32_t cplPsd_Profile_Enable = 0;
    std::array<std::uint8_t, kProfileCount> ProfileActive{};  // 2 active, 0 not
    std::array<std::uint8_t, kProfileCount> profileBytes{};
    std::array<std::uint8_t, 64> profileBytes6152{};
    std::array<std::uint8_t, 64> cpbPsd_Dynamic_Folder_Leadcode{};

    // Menu option bytes 6280..6282: the named flags plus the raw bytes for the kept bits.
    std::array<std::uint8_t, 3> menuOptionBytes{};
    Flag cpfUif_Today_Option = 0;
    Flag cpfUif_User_Guide_Option = 0;
    Flag cpfUif_Emergency_ACK_Message_Option = 0;
    Flag cpfUif_On_Off_Duty_Option = 0;
    Flag cpfUif_Alert_Setting_Option = 0;
    Flag cpfUif_RF_Test_Option = 0;
    Flag cpfUif_Self_Prgm_Option = 0;
    std::uint8_t constant6283 = 0;  // shown only; written as 255
    std::uint8_t cpbIlc_Indicator_Led_Red_Cycle = 0;
    std::uint8_t cpbIlc_Indicator_Led_Green_Cycle = 0;
    std::uint16_t word6286 = 0;
    std::uint16_t word6288 = 0;
    std::uint8_t byte6290 = 0;
    ListIndex cpbMpc_Alert_Duration = 1;
    std::array<std::uint8_t, 4> bytes6292{};
    std::uint8_t byte6296 = 19;
    std::uint8_t byte6297 = 0;
    std::uint8_t byte6298 = 0;
    std::uint8_t byte6299 = 0;
    std::uint16_t word6300 = 0;
    std::uint16_t cpwMpc_Priority_Alert_pattern_index = 0;
    std::uint8_t byte6302 = 19;
    std::uint8_t byte6303 = 19;
    std::uint8_t byte6304 = 0;
    ListIndex cpbDlc_security = 0;
    Flag cpbDlc_Relay_On_By_Capcode = 0;
    std::uint16_t cpbUif_Toolbar_Prompt_Timeout = 1;
    Flag toolbarPromptBit4 = 0;
    Flag cpfUif_Show_Standby_Prompt1 = 0;
    Flag cpfUif_Show_Standby_Prompt2 = 0;
    Flag cpfUif_Show_Standby_Prompt3 = 0;
    TextSlot<23> cpbUif_Standby_Prompt_Line_1{};
    TextSlot<23> cpbUif_Standby_Prompt_Line_2{};
    TextSlot<23> cpbUif_Standby_Prompt_Line_3{};
    std::uint8_t cpbDlc_Relay_Auto_Off_Timeout = 0;
    ListIndex cpbUif_Backlight_Op_Control_Flag = 0;
    ListIndex cpbUif_UI_Operation_Mode = 0;
    Flag backlightOpBit3 = 0;
    Flag backlightOpBit4 = 0;
    Flag cpbBlc_Backlight_Flash_Enable = 0;
    Flag cpfFma_Rf_Silent_Program = 0;
    ListIndex cpbMpc_Gac_Alert_Duration = 0;
    ListIndex cpbMpc_Mac_Alert_Duration = 0;
    ListIndex cpbMpc_Rac_Alert_Duration = 0;
    ListIndex cpbMpc_Oor_Alert_Duration = 0;
    ListIndex cpbMpc_Low_Batt_Alert_Duration = 0;
    std::uint16_t cpbUif_Auto_Key_Lock_Time = 0;
    Flag cpbUif_Key_Lock_Enable = 0;
    TextSlot<22> cpbCns_Customer_Serial_Number_Str{};  // 21 bytes, then a zero
    std::uint8_t cpbUif_Read_Msg_State_Timeout = 0;
    std::uint8_t Manual_ACK_Timeout_Time = 0;
    Flag Manual_ACK_Win_Enable = 0;
    Flag GSM_CAN_Message_ACK_Function = 0;
    Flag SwitchToAckOptionsAfterReadingMessage = 0;
    Flag cpfUif_Universal_Alert_Option = 0;
    std::array<Flag, 4> menuOptionFlags{};  // set to 1 by the Features page
    TextSlot<16> secondGsmAckServerAddress{};
    TextSlot<7> secondGsmAckServerPort{};

    friend bool operator==(const BlockBSettings&, const BlockBSettings&) = default;
};

inline constexpr int kGsmCanMessageCount = 10;
inline constexpr int kCustomerAckLeadingCodeCount = 7;

// Block C (GSM, GPRS and rapid call) and the GSM fields kept in the prompt block.
struct BlockCSettings {
    Flag In_Range_RX_GPRS_Function = 0;
    std::uint16_t In_Range_RX_GPRS_Interval = 0;
    std::uint8_t In_Range_RX_GPRS_Duration = 0;
    TextSlot<9> cpbGsc_Msg_PagerID{};  // 8 bytes (7 characters), then a zero
    Flag cpbGss_GPRS_Enable = 0;
    Flag cpbGsc_SMS_Format = 0;
    Flag smsNumberInternational = 0;
    Flag cpbGss_ACK_With_String = 0;
    Flag cpbGss_Emergency_ACK_Send_Path = 0;
    Flag cpbFma_Dummy_Msg_ACK_Enable = 0;
    Flag cpbGss_GSM_ACK_ID_Options = 0;
    Flag Receive_Message_by_GPRS = 0;
    std::uint8_t cpbGsc_Check_Sys_Reg_Time_Out = 0;
    std::uint8_t byte32020 = 0;
    std::uint8_t byte32021 = 0;
    TextSlot<10> cpbGsc_Pin_Code{};  // 9 bytes (8 characters and the zero), then a zero
    TextSlot<33> cpbGss_GPRS_APN{};
    TextSlot<21> cpbGss_GPRS_Name{};
    TextSlot<17> cpbGss_GPRS_Username{};
    TextSlot<17> cpbGss_GPRS_Password{};
    TextSlot<16> cpbGsc_GPRS_IP_Address{};
    TextSlot<7> cpbGsc_GPRS_IP_PORT{};
    std::uint8_t gsmByte32136 = 0;
    TextSlot<21> cpbGss_Cell_Phone_Number{};
    std::uint8_t smsPhoneNumberLength = 0;
    TextSlot<22> cpbGss_SMS_Phone_Number{};  // with a leading "+" when international
    std::uint16_t cpbGsc_Dial_Phone_Time_Out_Cnt = 0;
    std::uint16_t cpbGsc_SMS_Tx_Time_Out_Cnt = 0;
    std::uint16_t cpbGsc_Idle_Auto_Turn_Off_GSM_Time = 0;
    std::uint8_t byte32180 = 0;
    std::uint8_t byte32181 = 0;
    std::uint8_t byte32182 = 0;
    std::uint8_t byte32183 = 0;
    std::uint16_t word32184 = 0;
    std::uint8_t byte32186 = 0;
    std::array<std::uint8_t, 2> cannedMessageOptions{};
    std::array<std::uint8_t, 401> bytes32189{};
    std::uint8_t gsmByte32590 = 0;
    std::array<std::array<std::uint8_t, 33>, kGsmCanMessageCount> gsmCanMessages{};
    TextSlot<71> gprsConnectMessage{};
    TextSlot<71> gprsDisconnectMessage{};
    // Read to the first zero within 36 bytes, but written as 103 bytes and a zero.
    TextSlot<104> cpbGss_Emergency_ACK_Context{};
    Flag GPRSReceiveAliveMessage = 0;
    std::uint16_t GPRS_Received_Alive_Message_Interval = 0;
    Flag GPRS_Received_Message_ID_Type = 0;
    Flag GSM_CAN_Message_Transmitted_Path = 0;
    Flag GPRS_Server_Redundancy_Function = 0;
    Flag GPRSReceiveTXConnectMessage = 0;
    Flag GPRSReceiveTXDisconnectMessage = 0;
    Flag GSM_ACK_Server_Redundancy_Function = 0;
    ListIndex Receive_Message_by_SMS = 0;
    TextSlot<16> gprsReceivedServerAddress{};
    TextSlot<7> gprsReceivedServerPort{};
    TextSlot<25> cpbGss_GSM_ACK_Format{};
    std::uint8_t cpbGss_Max_ACK_Timeout_Timer = 0;
    std::uint8_t gsmByte33214 = 0;
    Flag cpbGss_GSM_Service_Active_ACK_Path = 0;
    Flag cpbDlc_Relay_Auto_ACK_Enable = 0;
    Flag OnOff_Duty_Ack = 0;
    Flag Power_Off_Ack = 0;
    std::array<TextSlot<3>, kCustomerAckLeadingCodeCount> cpwFma_Customer_ACK_Leading_Code{};
    std::array<std::array<Flag, 4>, kCustomerAckLeadingCodeCount> leadingCodeFlags{};
    std::uint16_t cpbFma_OTA_Dummy_Max_Period_Timer = 0;
    std::uint8_t cpbFma_OTA_Dummy_Min_Period_Timer = 0;
    std::uint8_t cpbPfc_OTA_Dummy_Out_Range_Cnt = 0;
    std::uint8_t cpbPfc_OTA_Dummy_In_Range_Cnt = 0;
    TextSlot<16> secondGprsReceivedServerAddress{};
    TextSlot<7> secondGprsReceivedServerPort{};
    std::uint8_t cpbGss_GPRS_Server_Total_Retry = 0;
    std::uint8_t GPRS_Message_Format = 0;
    Flag cpbUif_OutRange_GPRS_Period_Enable = 0;
    std::uint16_t cpbUif_OutRange_GPRS_Period_Interval = 0;
    std::uint8_t cpbUif_OutRange_GPRS_Preiod_Duration = 0;
    std::uint16_t Out_Of_GPRS_Counter = 0;
    Flag Out_Of_GPRS_Range_Enable = 0;

    // Prompt block.
    Flag GPRS_Connect_Message_Format = 0;
    Flag cpbGsc_NewDtrPinDefine_Enable = 0;
    std::array<std::uint8_t, 2> promptConstants1{};  // shown only; written as 248, 1
    std::uint8_t promptByte65371 = 0;
    std::array<std::uint8_t, 2> promptConstants2{};  // shown only; written as 247, 1
    std::uint8_t promptByte65374 = 0;

    friend bool operator==(const BlockCSettings&, const BlockCSettings&) = default;
};

struct WorkingSettings {
    BlockASettings blockA;
    CodeSettings codes;
    BlockBSettings blockB;
    BlockCSettings blockC;
    TextSettings texts;

    friend bool operator==(const WorkingSettings&, const WorkingSettings&) = default;
};

}  // namespace q5
