// dump: every working setting of a codeplug file as one JSON object.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "cli/cli_messages.h"
#include "cli/dump_settings.h"
#include "model/codeplug_file.h"
#include "cli/commands.h"
#include "model/frequency.h"
#include "cli/json_writer.h"
#include "model/password_keys.h"
#include "model/password_scrambler.h"
#include "model/status_codes.h"
#include "model/text_settings.h"

namespace q5::cli {
namespace {

// Writes two uppercase hex digits per byte, high nibble first, e.g. byte 0x3A gives "3A"; the cast
// to unsigned char keeps bytes of 0x80 and above from indexing with a negative value. Empty input
// gives an empty string.
std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

// Writes the settings that need a conversion before output rather than a plain number:
// frequencies, key-coded passwords, the scrambled programming password, function letters and the
// option groups flattened into numbered keys. It runs first in DumpWorkingSettings, so these keys
// open the JSON object and lead diff's output.
void DumpSpecialForms(JsonWriter& json, const WorkingSettings& s) {
    const BlockASettings& a = s.blockA;
    const BlockBSettings& b = s.blockB;
    // Each frequency is written twice: as text from FormatFrequency with '.' as separator under an
    // ed_ key, and as the raw number under the member's own name.
    json.Text("ed_frequency", FormatFrequency(a.frequency, '.'));
    json.Text("ed_frequency2", FormatFrequency(a.frequency2, '.'));
    json.Text("ed_sp_freq", FormatFrequency(a.sp_freq, '.'));
    json.Number("frequency", a.frequency);
    json.Number("frequency2", a.frequency2);
    json.Number("sp_freq", a.sp_freq);
    // The owner password is unpacked with the key count stored in the codeplug, the super password
    // with the fixed kSuperPasswordKeys count. Both key names match diff's secret list, so diff
    // only says they differ; renaming a key here would make diff print its value.
    json.Text("cpwPfc_Rd_Msg_Ower_Pswd",
              UnpackPasswordKeys(b.cpwPfc_Rd_Msg_Ower_Pswd, b.ownerPasswordKeyCount));
    json.Text("cpbPfc_Rd_Msg_Super_Pswd",
              UnpackPasswordKeys(b.cpbPfc_Rd_Msg_Super_Pswd, kSuperPasswordKeys));
    // The programming password is a secret: only its stored (scrambled) form is shown.
    json.Text("cpbDlc_Password_Scrambled",
              Hex(ScramblePassword(PadPassword(SlotText(b.cpbDlc_Password)))));
    // Each function letter becomes a one-character string, e.g. 'A' gives "A".
    json.TextList("FunctionType", s.codes.FunctionType,
                  [](char letter) { return std::string(1, letter); });
    // Groups are numbered from 1, so the group at index 0 yields optionGroup1Byte,
    // optionGroup1Flag, optionGroup1Value and optionGroup1Flags; the number of groups follows
    // optionGroups.size().
    for (std::size_t g = 0; g < b.optionGroups.size(); ++g) {
        const std::string prefix = "optionGroup" + std::to_string(g + 1);
        json.Number(prefix + "Byte", b.optionGroups[g].byte);
        json.Number(prefix + "Flag", b.optionGroups[g].flag);
        json.Number(prefix + "Value", b.optionGroups[g].value);
        json.Numbers(prefix + "Flags", b.optionGroups[g].flags);
    }
    // A table of rows goes through NumberRows, as do the other row tables below.
    json.NumberRows("ProfileValidSources", b.ProfileValidSources);
}

// Written last, after every numeric field, so the text settings close the JSON object and diff's
// output.
void DumpTexts(JsonWriter& json, const TextSettings& t) {
    json.Number("cpbDis_Character_set", t.cpbDis_Character_set);
    json.Texts("FolderNames", t.FolderNames);
    json.Texts("ProfilePrompt", t.ProfilePrompt);
    json.Texts("CodeFunctionNames", t.CodeFunctionNames);
    // Only the first CannedSlotCount slots are written, and a count larger than the stored array
    // is cut to the array size, e.g. a count of 40 with 32 slots writes 32; a count of 0 writes an
    // empty list.
    const std::size_t slots = std::min<std::size_t>(t.CannedSlotCount, t.CannedMessages.size());
    json.TextList("CannedMessages", std::span(t.CannedMessages.data(), slots),
                  [](const auto& slot) { return SlotText(slot); });
}

// Writes the plain fields in a fixed order, grouped as block A, codes, block B and block C. Each
// key is the member's name as it stands, so the JSON and diff's lines can be traced straight to
// the struct; the order of these calls is the order in which diff reports changes.
void DumpFields(JsonWriter& json, const WorkingSettings& s) {
    const BlockASettings& a = s.blockA;
    const CodeSettings& c = s.codes;
    const BlockBSettings& b = s.blockB;
    const BlockCSettings& g = s.blockC;
    // BlockASettings
    json.Number("ModelCode", a.ModelCode);
    json.Number("cpbPsd_Support_FreqCnt", a.cpbPsd_Support_FreqCnt);
    json.Number("cpbQel_Capcode_Num_Index", a.cpbQel_Capcode_Num_Index);
    json.Number("BandByte", a.BandByte);
    json.Number("nwBand", a.nwBand);
    json.Number("freqBand", a.freqBand);
    json.Number("cpbQel_Country_Code", a.cpbQel_Country_Code);
    json.Number("cpbQel_Pll_Ic_Type", a.cpbQel_Pll_Ic_Type);
    json.Number("cpfQel_Channel_Space_Freq1", a.cpfQel_Channel_Space_Freq1);
    json.Number("cpfQel_Channel_Space_Freq2", a.cpfQel_Channel_Space_Freq2);
    json.Number("synthesizerByte1Bit4", a.synthesizerByte1Bit4);
    json.Number("synthesizerByte2Bit2", a.synthesizerByte2Bit2);
    json.Number("synthesizerByte2Bit3", a.synthesizerByte2Bit3);
    json.Number("radioByte21", a.radioByte21);
    json.Number("cpfPsd_Data_Inverse", a.cpfPsd_Data_Inverse);
    json.Number("selfProgrammingBaud", a.selfProgrammingBaud);
    json.Number("codingFormat", a.codingFormat);
    json.Number("radioByte25", a.radioByte25);
    json.Number("radioByte26", a.radioByte26);
    json.Number("radioByte27", a.radioByte27);
    json.Number("radioByte28", a.radioByte28);
    json.Number("radioByte29Value", a.radioByte29Value);
    json.Number("radioByte29Bit4", a.radioByte29Bit4);
    json.Number("radioByte29Bit5", a.radioByte29Bit5);
    json.Number("radioWord30", a.radioWord30);
    json.Number("radioWord32", a.radioWord32);
    json.Number("radioByte34", a.radioByte34);
    json.Number("radioByte35", a.radioByte35);
    json.Number("radioWord36", a.radioWord36);
    json.Number("radioWord38", a.radioWord38);
    json.Number("radioByte40", a.radioByte40);
    json.Number("cpwPsd_Rc_Addr_Drop_PatchNum_Index", a.cpwPsd_Rc_Addr_Drop_PatchNum_Index);
    json.Number("OtaProfileFlag", a.OtaProfileFlag);
    json.Number("SelfProgrammingProfileFlag", a.SelfProgrammingProfileFlag);
    json.Number("cpfGsc_GSM_Factory", a.cpfGsc_GSM_Factory);
    json.Number("cpfQel_Support_GSM_Message_Receives", a.cpfQel_Support_GSM_Message_Receives);
    json.Number("cpb_Production_Type", a.cpb_Production_Type);
    // Text slots are turned into strings by SlotText before they are written, as everywhere in
    // this function.
    json.Text("pagerIdentityText1", SlotText(a.pagerIdentityText1));
    json.Text("pagerIdentityText2", SlotText(a.pagerIdentityText2));
    json.Number("cpfFma_Rf_Programming_Disabled", a.cpfFma_Rf_Programming_Disabled);
    json.Number("cpbPsd_Addr_Dec_Err", a.cpbPsd_Addr_Dec_Err);
    json.Number("cpbPsd_Data_Dec_Err", a.cpbPsd_Data_Dec_Err);
    json.Number("decodeErrorBit4", a.decodeErrorBit4);
    json.Text("cpbPsd_Fma_Rmm_Eot_Char", SlotText(a.cpbPsd_Fma_Rmm_Eot_Char));
    json.Number("radioWord885", a.radioWord885);
    json.Number("radioWord887", a.radioWord887);
    json.Numbers("radioTriples", a.radioTriples);
    // CodeSettings
    json.Texts("CodeText", c.CodeText);
    json.Numbers("CodeAttribute", c.CodeAttribute);
    json.Texts("RapidCallCodeText", c.RapidCallCodeText);
    json.Numbers("RapidCallCodeAttribute", c.RapidCallCodeAttribute);
    json.Numbers("FunctionFolder", c.FunctionFolder);
    json.Numbers("FunctionEncryption", c.FunctionEncryption);
    json.Numbers("FunctionAlertMode", c.FunctionAlertMode);
    json.Numbers("FunctionAlertPattern", c.FunctionAlertPattern);
    json.Numbers("FunctionVibrationInterval", c.FunctionVibrationInterval);
    json.Numbers("FunctionEscalating", c.FunctionEscalating);
    json.Numbers("FunctionFixAlert", c.FunctionFixAlert);
    json.Numbers("FunctionPriority", c.FunctionPriority);
    json.Numbers("FunctionPagingBacklight", c.FunctionPagingBacklight);
    json.Number("cpbFma_OOR_Act_Source_Index", c.cpbFma_OOR_Act_Source_Index);
    // BlockBSettings
    json.Number("cplPsd_Folder_Enable", b.cplPsd_Folder_Enable);
    json.Number("cpbPsd_Reminder_Alert_alert_mode", b.cpbPsd_Reminder_Alert_alert_mode);
    json.Number("reminderAlertValue", b.reminderAlertValue);
    json.Number("cpfPsd_Reminder_vib_interval", b.cpfPsd_Reminder_vib_interval);
    json.Number("cpfPsd_Reminder_escalating", b.cpfPsd_Reminder_escalating);
    json.Number("cpfPsd_Reminder_Alert", b.cpfPsd_Reminder_Alert);
    json.Number("cpbPsd_Reminder_Alert_duration", b.cpbPsd_Reminder_Alert_duration);
    json.Number("cpbPsd_Reminder_Alert_interval", b.cpbPsd_Reminder_Alert_interval);
    json.Number("cpbPfc_Reminder_Timeout_Period", b.cpbPfc_Reminder_Timeout_Period);
    json.Number("cpfMpc_Alert_mode", b.cpfMpc_Alert_mode);
    json.Number("cpfMpc_Alert_Volume", b.cpfMpc_Alert_Volume);
    json.Number("cpfMpc_Out_Of_Range", b.cpfMpc_Out_Of_Range);
    json.Number("cpfFma_Pfc_Mpc_Alert_By_Folder", b.cpfFma_Pfc_Mpc_Alert_By_Folder);
    json.Number("cpfMpc_chirp", b.cpfMpc_chirp);
    json.Number("cpfMpc_Vibrate_Interval", b.cpfMpc_Vibrate_Interval);
    json.Number("chirpByteValue", b.chirpByteValue);
    json.Number("cpbPsd_Out_Of_Range_Time", b.cpbPsd_Out_Of_Range_Time);
    // Byte arrays without a setting name are written as lists under keys built from the member
    // name.
    json.Numbers("bytes3990", b.bytes3990);
    json.Number("byte3992", b.byte3992);
    json.Number("byte3993", b.byte3993);
    json.Number("byte3994", b.byte3994);
    // Written as plain text here; diff hides it because its name is in diff's secret list.
    json.Text("otaPassword", SlotText(b.otaPassword));
    json.Numbers("bytes4011", b.bytes4011);
    json.Numbers("bytes4017", b.bytes4017);
    // The raw count is written too, the same count that unpacked the owner password above.
    json.Number("ownerPasswordKeyCount", b.ownerPasswordKeyCount);
    json.Number("ownerPasswordBit4", b.ownerPasswordBit4);
    json.Number("cpwPfc_Rd_Msg_Valid_Duration", b.cpwPfc_Rd_Msg_Valid_Duration);
    json.Number("cpbUif_Out_Of_Range_Timeout", b.cpbUif_Out_Of_Range_Timeout);
    json.Number("byte4045Bit2", b.byte4045Bit2);
    json.Number("cpfFma_Rmm_duplication", b.cpfFma_Rmm_duplication);
    json.Number("cpfFma_Duplication_Recorrect", b.cpfFma_Duplication_Recorrect);
    json.Number("cpfPfc_Multi_Profile_Active", b.cpfPfc_Multi_Profile_Active);
    json.Number("cpwFma_Repeat_Allow_Match_CharNum", b.cpwFma_Repeat_Allow_Match_CharNum);
    json.Number("cpbFma_Repeat_Allow_Error_CharNum", b.cpbFma_Repeat_Allow_Error_CharNum);
    json.Number("constant4049", b.constant4049);
    json.Number("cpbFma_Max_Msgs_In_Folder", b.cpbFma_Max_Msgs_In_Folder);
    json.Number("cpbFma_Seq_Lockout_Period", b.cpbFma_Seq_Lockout_Period);
    json.Number("byte4052Bit0", b.byte4052Bit0);
    json.Number("byte4052Bit3", b.byte4052Bit3);
    json.Number("cpfPfc_Rd_Msg_Pswd_Enable", b.cpfPfc_Rd_Msg_Pswd_Enable);
    json.Number("cpfPfc_Rd_Msg_Pswd_Level", b.cpfPfc_Rd_Msg_Pswd_Level);
    json.Number("cpbPfc_Rd_Msg_Pswd_User_Change", b.cpbPfc_Rd_Msg_Pswd_User_Change);
    json.Number("cpbPfc_Show_Toolbar_Prompt", b.cpbPfc_Show_Toolbar_Prompt);
    json.Number("cpfDis_Display_Format", b.cpfDis_Display_Format);
    json.Number("byte4056Bit2", b.byte4056Bit2);
    json.Number("cpfBlc_Normal_Backlight", b.cpfBlc_Normal_Backlight);
    json.Number("byte4057Bit3", b.byte4057Bit3);
    json.Number("cpbDis_Optimal_Contrast", b.cpbDis_Optimal_Contrast);
    json.Number("cpfPfc_Turn_On_Pager", b.cpfPfc_Turn_On_Pager);
    json.Number("byte4059Bit5", b.byte4059Bit5);
    json.Number("cpbBlc_Normal_Backlight_Duty", b.cpbBlc_Normal_Backlight_Duty);
    json.Number("cpbUif_Saved_Window_Timeout", b.cpbUif_Saved_Window_Timeout);
    json.Number("byte4061", b.byte4061);
    json.Number("cpbUif_State_Timeout", b.cpbUif_State_Timeout);
    json.Number("byte4063", b.byte4063);
    json.Numbers("FeatureFlag", b.FeatureFlag);
    // A table of rows, written like ProfileValidSources.
    json.NumberRows("MessagePromptFlag", b.MessagePromptFlag);
    json.Numbers("AlertListFlag", b.AlertListFlag);
    json.Number("cplPsd_Profile_Enable", b.cplPsd_Profile_Enable);
    json.Numbers("ProfileActive", b.ProfileActive);
    json.Numbers("profileBytes", b.profileBytes);
    json.Numbers("profileBytes6152", b.profileBytes6152);
    json.Numbers("cpbPsd_Dynamic_Folder_Leadcode", b.cpbPsd_Dynamic_Folder_Leadcode);
    json.Numbers("menuOptionBytes", b.menuOptionBytes);
    json.Number("cpfUif_Today_Option", b.cpfUif_Today_Option);
    json.Number("cpfUif_User_Guide_Option", b.cpfUif_User_Guide_Option);
    json.Number("cpfUif_Emergency_ACK_Message_Option", b.cpfUif_Emergency_ACK_Message_Option);
    json.Number("cpfUif_On_Off_Duty_Option", b.cpfUif_On_Off_Duty_Option);
    json.Number("cpfUif_Alert_Setting_Option", b.cpfUif_Alert_Setting_Option);
    json.Number("cpfUif_RF_Test_Option", b.cpfUif_RF_Test_Option);
    json.Number("cpfUif_Self_Prgm_Option", b.cpfUif_Self_Prgm_Option);
    json.Number("constant6283", b.constant6283);
    json.Number("cpbIlc_Indicator_Led_Red_Cycle", b.cpbIlc_Indicator_Led_Red_Cycle);
    json.Number("cpbIlc_Indicator_Led_Green_Cycle", b.cpbIlc_Indicator_Led_Green_Cycle);
    json.Number("word6286", b.word6286);
    json.Number("word6288", b.word6288);
    json.Number("byte6290", b.byte6290);
    json.Number("cpbMpc_Alert_Duration", b.cpbMpc_Alert_Duration);
    json.Numbers("bytes6292", b.bytes6292);
    json.Number("byte6296", b.byte6296);
    json.Number("byte6297", b.byte6297);
    json.Number("byte6298", b.byte6298);
    json.Number("byte6299", b.byte6299);
    json.Number("word6300", b.word6300);
    json.Number("cpwMpc_Priority_Alert_pattern_index", b.cpwMpc_Priority_Alert_pattern_index);
    json.Number("byte6302", b.byte6302);
    json.Number("byte6303", b.byte6303);
    json.Number("byte6304", b.byte6304);
    json.Number("cpbDlc_security", b.cpbDlc_security);
    json.Number("cpbDlc_Relay_On_By_Capcode", b.cpbDlc_Relay_On_By_Capcode);
    json.Number("cpbUif_Toolbar_Prompt_Timeout", b.cpbUif_Toolbar_Prompt_Timeout);
    json.Number("toolbarPromptBit4", b.toolbarPromptBit4);
    json.Number("cpfUif_Show_Standby_Prompt1", b.cpfUif_Show_Standby_Prompt1);
    json.Number("cpfUif_Show_Standby_Prompt2", b.cpfUif_Show_Standby_Prompt2);
    json.Number("cpfUif_Show_Standby_Prompt3", b.cpfUif_Show_Standby_Prompt3);
    // The three standby prompt lines are separate keys, each a text slot.
    json.Text("cpbUif_Standby_Prompt_Line_1", SlotText(b.cpbUif_Standby_Prompt_Line_1));
    json.Text("cpbUif_Standby_Prompt_Line_2", SlotText(b.cpbUif_Standby_Prompt_Line_2));
    json.Text("cpbUif_Standby_Prompt_Line_3", SlotText(b.cpbUif_Standby_Prompt_Line_3));
    json.Number("cpbDlc_Relay_Auto_Off_Timeout", b.cpbDlc_Relay_Auto_Off_Timeout);
    json.Number("cpbUif_Backlight_Op_Control_Flag", b.cpbUif_Backlight_Op_Control_Flag);
    json.Number("cpbUif_UI_Operation_Mode", b.cpbUif_UI_Operation_Mode);
    json.Number("backlightOpBit3", b.backlightOpBit3);
    json.Number("backlightOpBit4", b.backlightOpBit4);
    json.Number("cpbBlc_Backlight_Flash_Enable", b.cpbBlc_Backlight_Flash_Enable);
    json.Number("cpfFma_Rf_Silent_Program", b.cpfFma_Rf_Silent_Program);
    json.Number("cpbMpc_Gac_Alert_Duration", b.cpbMpc_Gac_Alert_Duration);
    json.Number("cpbMpc_Mac_Alert_Duration", b.cpbMpc_Mac_Alert_Duration);
    json.Number("cpbMpc_Rac_Alert_Duration", b.cpbMpc_Rac_Alert_Duration);
    json.Number("cpbMpc_Oor_Alert_Duration", b.cpbMpc_Oor_Alert_Duration);
    json.Number("cpbMpc_Low_Batt_Alert_Duration", b.cpbMpc_Low_Batt_Alert_Duration);
    json.Number("cpbUif_Auto_Key_Lock_Time", b.cpbUif_Auto_Key_Lock_Time);
    json.Number("cpbUif_Key_Lock_Enable", b.cpbUif_Key_Lock_Enable);
    json.Text("cpbCns_Customer_Serial_Number_Str", SlotText(b.cpbCns_Customer_Serial_Number_Str));
    json.Number("cpbUif_Read_Msg_State_Timeout", b.cpbUif_Read_Msg_State_Timeout);
    json.Number("Manual_ACK_Timeout_Time", b.Manual_ACK_Timeout_Time);
    json.Number("Manual_ACK_Win_Enable", b.Manual_ACK_Win_Enable);
    json.Number("GSM_CAN_Message_ACK_Function", b.GSM_CAN_Message_ACK_Function);
    json.Number("SwitchToAckOptionsAfterReadingMessage", b.SwitchToAckOptionsAfterReadingMessage);
    json.Number("cpfUif_Universal_Alert_Option", b.cpfUif_Universal_Alert_Option);
    json.Numbers("menuOptionFlags", b.menuOptionFlags);
    json.Text("secondGsmAckServerAddress", SlotText(b.secondGsmAckServerAddress));
    json.Text("secondGsmAckServerPort", SlotText(b.secondGsmAckServerPort));
    // BlockCSettings
    json.Number("In_Range_RX_GPRS_Function", g.In_Range_RX_GPRS_Function);
    json.Number("In_Range_RX_GPRS_Interval", g.In_Range_RX_GPRS_Interval);
    json.Number("In_Range_RX_GPRS_Duration", g.In_Range_RX_GPRS_Duration);
    json.Text("cpbGsc_Msg_PagerID", SlotText(g.cpbGsc_Msg_PagerID));
    json.Number("cpbGss_GPRS_Enable", g.cpbGss_GPRS_Enable);
    json.Number("cpbGsc_SMS_Format", g.cpbGsc_SMS_Format);
    json.Number("smsNumberInternational", g.smsNumberInternational);
    json.Number("cpbGss_ACK_With_String", g.cpbGss_ACK_With_String);
    json.Number("cpbGss_Emergency_ACK_Send_Path", g.cpbGss_Emergency_ACK_Send_Path);
    json.Number("cpbFma_Dummy_Msg_ACK_Enable", g.cpbFma_Dummy_Msg_ACK_Enable);
    json.Number("cpbGss_GSM_ACK_ID_Options", g.cpbGss_GSM_ACK_ID_Options);
    json.Number("Receive_Message_by_GPRS", g.Receive_Message_by_GPRS);
    json.Number("cpbGsc_Check_Sys_Reg_Time_Out", g.cpbGsc_Check_Sys_Reg_Time_Out);
    json.Number("byte32020", g.byte32020);
    json.Number("byte32021", g.byte32021);
    // The PIN is written as plain text here; only diff hides it, by this exact key name.
    json.Text("cpbGsc_Pin_Code", SlotText(g.cpbGsc_Pin_Code));
    json.Text("cpbGss_GPRS_APN", SlotText(g.cpbGss_GPRS_APN));
    json.Text("cpbGss_GPRS_Name", SlotText(g.cpbGss_GPRS_Name));
    json.Text("cpbGss_GPRS_Username", SlotText(g.cpbGss_GPRS_Username));
    // Also plain text here and hidden only by diff, which lists this name among its secrets.
    json.Text("cpbGss_GPRS_Password", SlotText(g.cpbGss_GPRS_Password));
    json.Text("cpbGsc_GPRS_IP_Address", SlotText(g.cpbGsc_GPRS_IP_Address));
    json.Text("cpbGsc_GPRS_IP_PORT", SlotText(g.cpbGsc_GPRS_IP_PORT));
    json.Number("gsmByte32136", g.gsmByte32136);
    json.Text("cpbGss_Cell_Phone_Number", SlotText(g.cpbGss_Cell_Phone_Number));
    json.Number("smsPhoneNumberLength", g.smsPhoneNumberLength);
    json.Text("cpbGss_SMS_Phone_Number", SlotText(g.cpbGss_SMS_Phone_Number));
    json.Number("cpbGsc_Dial_Phone_Time_Out_Cnt", g.cpbGsc_Dial_Phone_Time_Out_Cnt);
    json.Number("cpbGsc_SMS_Tx_Time_Out_Cnt", g.cpbGsc_SMS_Tx_Time_Out_Cnt);
    json.Number("cpbGsc_Idle_Auto_Turn_Off_GSM_Time", g.cpbGsc_Idle_Auto_Turn_Off_GSM_Time);
    json.Number("byte32180", g.byte32180);
    json.Number("byte32181", g.byte32181);
    json.Number("byte32182", g.byte32182);
    json.Number("byte32183", g.byte32183);
    json.Number("word32184", g.word32184);
    json.Number("byte32186", g.byte32186);
    json.Numbers("cannedMessageOptions", g.cannedMessageOptions);
    json.Numbers("bytes32189", g.bytes32189);
    json.Number("gsmByte32590", g.gsmByte32590);
    // Another row table, written with NumberRows.
    json.NumberRows("gsmCanMessages", g.gsmCanMessages);
    json.Text("gprsConnectMessage", SlotText(g.gprsConnectMessage));
    json.Text("gprsDisconnectMessage", SlotText(g.gprsDisconnectMessage));
    json.Text("cpbGss_Emergency_ACK_Context", SlotText(g.cpbGss_Emergency_ACK_Context));
    json.Number("GPRSReceiveAliveMessage", g.GPRSReceiveAliveMessage);
    json.Number("GPRS_Received_Alive_Message_Interval", g.GPRS_Received_Alive_Message_Interval);
    json.Number("GPRS_Received_Message_ID_Type", g.GPRS_Received_Message_ID_Type);
    json.Number("GSM_CAN_Message_Transmitted_Path", g.GSM_CAN_Message_Transmitted_Path);
    json.Number("GPRS_Server_Redundancy_Function", g.GPRS_Server_Redundancy_Function);
    json.Number("GPRSReceiveTXConnectMessage", g.GPRSReceiveTXConnectMessage);
    json.Number("GPRSReceiveTXDisconnectMessage", g.GPRSReceiveTXDisconnectMessage);
    json.Number("GSM_ACK_Server_Redundancy_Function", g.GSM_ACK_Server_Redundancy_Function);
    json.Number("Receive_Message_by_SMS", g.Receive_Message_by_SMS);
    json.Text("gprsReceivedServerAddress", SlotText(g.gprsReceivedServerAddress));
    json.Text("gprsReceivedServerPort", SlotText(g.gprsReceivedServerPort));
    json.Text("cpbGss_GSM_ACK_Format", SlotText(g.cpbGss_GSM_ACK_Format));
    json.Number("cpbGss_Max_ACK_Timeout_Timer", g.cpbGss_Max_ACK_Timeout_Timer);
    json.Number("gsmByte33214", g.gsmByte33214);
    json.Number("cpbGss_GSM_Service_Active_ACK_Path", g.cpbGss_GSM_Service_Active_ACK_Path);
    json.Number("cpbDlc_Relay_Auto_ACK_Enable", g.cpbDlc_Relay_Auto_ACK_Enable);
    json.Number("OnOff_Duty_Ack", g.OnOff_Duty_Ack);
    json.Number("Power_Off_Ack", g.Power_Off_Ack);
    // A list of text slots, each element a separate NAME[i] entry in diff.
    json.Texts("cpwFma_Customer_ACK_Leading_Code", g.cpwFma_Customer_ACK_Leading_Code);
    json.NumberRows("leadingCodeFlags", g.leadingCodeFlags);
    json.Number("cpbFma_OTA_Dummy_Max_Period_Timer", g.cpbFma_OTA_Dummy_Max_Period_Timer);
    json.Number("cpbFma_OTA_Dummy_Min_Period_Timer", g.cpbFma_OTA_Dummy_Min_Period_Timer);
    json.Number("cpbPfc_OTA_Dummy_Out_Range_Cnt", g.cpbPfc_OTA_Dummy_Out_Range_Cnt);
    json.Number("cpbPfc_OTA_Dummy_In_Range_Cnt", g.cpbPfc_OTA_Dummy_In_Range_Cnt);
    json.Text("secondGprsReceivedServerAddress", SlotText(g.secondGprsReceivedServerAddress));
    json.Text("secondGprsReceivedServerPort", SlotText(g.secondGprsReceivedServerPort));
    json.Number("cpbGss_GPRS_Server_Total_Retry", g.cpbGss_GPRS_Server_Total_Retry);
    json.Number("GPRS_Message_Format", g.GPRS_Message_Format);
    json.Number("cpbUif_OutRange_GPRS_Period_Enable", g.cpbUif_OutRange_GPRS_Period_Enable);
    json.Number("cpbUif_OutRange_GPRS_Period_Interval", g.cpbUif_OutRange_GPRS_Period_Interval);
    json.Number("cpbUif_OutRange_GPRS_Preiod_Duration", g.cpbUif_OutRange_GPRS_Preiod_Duration);
    json.Number("Out_Of_GPRS_Counter", g.Out_Of_GPRS_Counter);
    json.Number("Out_Of_GPRS_Range_Enable", g.Out_Of_GPRS_Range_Enable);
    json.Number("GPRS_Connect_Message_Format", g.GPRS_Connect_Message_Format);
    json.Number("cpbGsc_NewDtrPinDefine_Enable", g.cpbGsc_NewDtrPinDefine_Enable);
    json.Numbers("promptConstants1", g.promptConstants1);
    json.Number("promptByte65371", g.promptByte65371);
    json.Numbers("promptConstants2", g.promptConstants2);
    json.Number("promptByte65374", g.promptByte65374);
}

}  // namespace

// When entries is non-null the writer also collects each name and value as it writes, which is how
// diff compares two codeplugs without parsing JSON. Special forms come first, then the plain
// fields, then the texts; Finish is called after the last key, and the finished text is returned
// from out.
std::string DumpWorkingSettings(const WorkingSettings& settings,
                                std::vector<SettingEntry>* entries) {
    std::string out;
    JsonWriter json(out, entries);
    DumpSpecialForms(json, settings);
    DumpFields(json, settings);
    DumpTexts(json, settings.texts);
    json.Finish();
    return out;
}

// Takes exactly one argument; --help or any other count goes to Usage, which exits 0 for help and
// 2 otherwise.
int RunDump(const Arguments& args) {
    if (WantsHelp(args) || args.size() != 1)
        return Usage(args,
                     "usage: q5qel-cli dump FILE.cp\n"
                     "Prints every working setting of a codeplug as one JSON object.\n");
    Codeplug codeplug;
    // A file that fails to load returns 1; LoadForCommand has already printed the error line.
    if (!LoadForCommand(args[0], codeplug)) return kExitFailure;
    const std::string json = DumpWorkingSettings(codeplug.settings);
    // The JSON is written as raw bytes with fwrite; nothing here adds a newline after it.
    std::fwrite(json.data(), 1, json.size(), stdout);
    return kExitOk;
}

}  // namespace q5::cli
