/*
 * Checks every listed bit of the packed settings bytes in both directions against the hand-written
 * table below. Each row flips one bit of one byte in a factory-default image. Decoding must then
 * change exactly the working value the row names, and encoding that value over the same base byte
 * must produce exactly the flipped byte. Rows without a working value instead check that decoding
 * changes nothing and that encoding either keeps the bit or writes base back. LoadImage from the
 * settings fixture decodes and EncodeAllForFile encodes, and both tests walk the same table.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/model/settings_fixture.h"

// Known answers for the packed bytes of the function slots, the alert bytes, the feature bytes
// and the GSM flag bytes: one bit at a time, which single working value it stands for. Decode
// and encode share one field description, so a round trip cannot see a field moved to the wrong
// bit; these answers are written out by hand from the codeplug layout instead.
namespace q5 {
namespace {

using test::LoadImage;

// Chooses the checks a row gets: kValue rows are compared against one working value after decode
// and after encode, while the other two only check that decoding changes nothing and what encoding
// leaves in the byte.
enum class Meaning {
    kValue,    // the bit is the given working value
    kKept,     // no working value; the bit survives decode and encode
    kCleared,  // no working value; encoding writes the bit as 0
};

struct BitCase {
    // An absolute offset into the whole image, written directly with SetByte, so block C rows such
    // as 32008 count from the image start too.
    std::size_t offset;
    std::uint8_t base;  // the byte's other bits, as the encoder writes them for base's values
    // Bit index 0..7. In every row this bit is clear in base, so the XOR in the tests sets it.
    int bit;
    Meaning meaning;
    void (*set)(WorkingSettings&);  // the one working value the bit stands for (kValue only)
};

// One-letter aliases keep each table row short enough to read as a line.
constexpr Meaning V = Meaning::kValue;
constexpr Meaning K = Meaning::kKept;
constexpr Meaning C = Meaning::kCleared;
// Rows without a working value carry a null setter; both tests call set only for kValue rows, so
// it is never called.
void (*const kNone)(WorkingSettings&) = nullptr;

// Function slot 9: type and folder at 46 + 9, alert byte pair at 2960 + 2 x 9.
constexpr std::size_t kSlot = 9;
// Slot 9's function byte sits at 46 + 9 = 55.
constexpr std::size_t kFunctionByte = 46 + kSlot;
// Each slot owns two alert bytes, so slot 9's pair starts at 2960 + 18 = 2978 and the second byte
// is 2979.
constexpr std::size_t kAlertByte0 = 2960 + 2 * kSlot;
constexpr std::size_t kAlertByte1 = kAlertByte0 + 1;

// A lambda with no capture converts to a plain function pointer, which is what BitCase::set holds;
// the macro is undefined again right after the table.
#define SET(expr) [](WorkingSettings& s) { expr; }

// For a multi-bit field, a row's value is the field value whose only set bit is the tested one:
// with the folder in bits 7..3, bit 5 is folder 1 << 2 = 4. Over base 0x10 at 3988, setting bit 5
// gives 0x30, whose high nibble is the chirp value 3. Base 0x98 at 3984 holds 0x98 >> 3 = 19 above
// the mode bits. At 4045, three bytes past the word at 4042, bit k is also bit 24 + k of that
// word, so those rows set both values.
const BitCase kCases[] = {
    // Function byte: bits 2..0 type (1 Tone, 2 Numeric, 4 is not a type), bits 7..3 folder.
    {kFunctionByte, 0x00, 0, V, SET(s.codes.FunctionType[kSlot] = 'T')},
    {kFunctionByte, 0x00, 1, V, SET(s.codes.FunctionType[kSlot] = 'N')},
    {kFunctionByte, 0x00, 2, C, kNone},
    {kFunctionByte, 0x00, 3, V, SET(s.codes.FunctionFolder[kSlot] = 1)},
    {kFunctionByte, 0x00, 4, V, SET(s.codes.FunctionFolder[kSlot] = 2)},
    {kFunctionByte, 0x00, 5, V, SET(s.codes.FunctionFolder[kSlot] = 4)},
    {kFunctionByte, 0x00, 6, V, SET(s.codes.FunctionFolder[kSlot] = 8)},
    {kFunctionByte, 0x00, 7, V, SET(s.codes.FunctionFolder[kSlot] = 16)},
    // Encryption: byte 617 + 1 holds slots 8..15, bit k = slot 8 + k.
    {618, 0x00, 0, V, SET(s.codes.FunctionEncryption[8] = 1)},
    {618, 0x00, 1, V, SET(s.codes.FunctionEncryption[9] = 1)},
    {618, 0x00, 2, V, SET(s.codes.FunctionEncryption[10] = 1)},
    {618, 0x00, 3, V, SET(s.codes.FunctionEncryption[11] = 1)},
    {618, 0x00, 4, V, SET(s.codes.FunctionEncryption[12] = 1)},
    {618, 0x00, 5, V, SET(s.codes.FunctionEncryption[13] = 1)},
    {618, 0x00, 6, V, SET(s.codes.FunctionEncryption[14] = 1)},
    {618, 0x00, 7, V, SET(s.codes.FunctionEncryption[15] = 1)},
    // Function alert byte 0: bits 2..0 alert mode, bits 7..3 alert pattern.
    {kAlertByte0, 0x00, 0, V, SET(s.codes.FunctionAlertMode[kSlot] = 1)},
    {kAlertByte0, 0x00, 1, V, SET(s.codes.FunctionAlertMode[kSlot] = 2)},
    {kAlertByte0, 0x00, 2, V, SET(s.codes.FunctionAlertMode[kSlot] = 4)},
    {kAlertByte0, 0x00, 3, V, SET(s.codes.FunctionAlertPattern[kSlot] = 1)},
    {kAlertByte0, 0x00, 4, V, SET(s.codes.FunctionAlertPattern[kSlot] = 2)},
    {kAlertByte0, 0x00, 5, V, SET(s.codes.FunctionAlertPattern[kSlot] = 4)},
    {kAlertByte0, 0x00, 6, V, SET(s.codes.FunctionAlertPattern[kSlot] = 8)},
    {kAlertByte0, 0x00, 7, V, SET(s.codes.FunctionAlertPattern[kSlot] = 16)},
    // Function alert byte 1.
    {kAlertByte1, 0x00, 0, V, SET(s.codes.FunctionVibrationInterval[kSlot] = 1)},
    {kAlertByte1, 0x00, 1, V, SET(s.codes.FunctionEscalating[kSlot] = 1)},
    {kAlertByte1, 0x00, 2, V, SET(s.codes.FunctionFixAlert[kSlot] = 1)},
    {kAlertByte1, 0x00, 3, K, kNone},
    {kAlertByte1, 0x00, 4, V, SET(s.codes.FunctionPriority[kSlot] = 1)},
    {kAlertByte1, 0x00, 5, V, SET(s.codes.FunctionPagingBacklight[kSlot] = 1)},
    {kAlertByte1, 0x00, 6, V, SET(s.codes.FunctionPagingBacklight[kSlot] = 2)},
    {kAlertByte1, 0x00, 7, V, SET(s.codes.FunctionPagingBacklight[kSlot] = 4)},
    // Reminder alert: 3984 bits 2..0 mode over a reminder value of 19 (0x98); 3985 flags.
    {3984, 0x98, 0, V, SET(s.blockB.cpbPsd_Reminder_Alert_alert_mode = 1)},
    {3984, 0x98, 1, V, SET(s.blockB.cpbPsd_Reminder_Alert_alert_mode = 2)},
    {3984, 0x98, 2, V, SET(s.blockB.cpbPsd_Reminder_Alert_alert_mode = 4)},
    {3985, 0x00, 0, V, SET(s.blockB.cpfPsd_Reminder_vib_interval = 1)},
    {3985, 0x00, 1, V, SET(s.blockB.cpfPsd_Reminder_escalating = 1)},
    {3985, 0x00, 2, V, SET(s.blockB.cpfPsd_Reminder_Alert = 1)},
    {3985, 0x00, 3, V, SET(s.blockB.cpbPsd_Reminder_Alert_duration = 1)},
    {3985, 0x00, 4, V, SET(s.blockB.cpbPsd_Reminder_Alert_duration = 2)},
    {3985, 0x00, 5, V, SET(s.blockB.cpbPsd_Reminder_Alert_interval = 1)},
    {3985, 0x00, 6, V, SET(s.blockB.cpbPsd_Reminder_Alert_interval = 2)},
    {3985, 0x00, 7, V, SET(s.blockB.cpbPsd_Reminder_Alert_interval = 4)},
    // Alert mode byte.
    {3987, 0x00, 0, V, SET(s.blockB.cpfMpc_Alert_mode = 1)},
    {3987, 0x00, 1, V, SET(s.blockB.cpfMpc_Alert_mode = 2)},
    {3987, 0x00, 2, V, SET(s.blockB.cpfMpc_Alert_Volume = 1)},
    {3987, 0x00, 3, V, SET(s.blockB.cpfMpc_Alert_Volume = 2)},
    {3987, 0x00, 4, V, SET(s.blockB.cpfMpc_Alert_Volume = 4)},
    {3987, 0x00, 5, V, SET(s.blockB.AlertListFlag[0] = 1)},
    {3987, 0x00, 6, V, SET(s.blockB.cpfMpc_Out_Of_Range = 1)},
    {3987, 0x00, 7, V, SET(s.blockB.cpfFma_Pfc_Mpc_Alert_By_Folder = 1)},
    // Chirp byte over a high-nibble value of 1 (a byte below 16 decodes as 1).
    {3988, 0x10, 0, V, SET(s.blockB.cpfMpc_chirp = 1)},
    {3988, 0x10, 1, V, SET(s.blockB.cpfMpc_chirp = 2)},
    {3988, 0x10, 2, V, SET(s.blockB.cpfMpc_Vibrate_Interval = 1)},
    {3988, 0x10, 3, V, SET(s.blockB.cpfMpc_Vibrate_Interval = 2)},
    {3988, 0x10, 5, V, SET(s.blockB.chirpByteValue = 3)},
    {3988, 0x10, 6, V, SET(s.blockB.chirpByteValue = 5)},
    {3988, 0x10, 7, V, SET(s.blockB.chirpByteValue = 9)},
    // Block A byte 23: feature flags 12 and 13.
    {23, 0x00, 0, K, kNone},
    {23, 0x00, 1, C, kNone},
    {23, 0x00, 2, V, SET(s.blockB.FeatureFlag[11] = 1)},
    {23, 0x00, 3, V, SET(s.blockB.FeatureFlag[12] = 1)},
    {23, 0x00, 4, K, kNone},
    {23, 0x00, 7, K, kNone},
    // 4036: network ID source code in bits 6..0, feature flag 17 in bit 7.
    {4036, 0x00, 0, V, SET(s.codes.cpbFma_OOR_Act_Source_Index = 1)},
    {4036, 0x00, 6, V, SET(s.codes.cpbFma_OOR_Act_Source_Index = 64)},
    {4036, 0x00, 7, V, SET(s.blockB.FeatureFlag[16] = 1)},
    // 4045 is also the top byte of the admin password word at 4042, whose low nibble the
    // working value keeps; the flags written after the word decide the encoded bits.
    {4045, 0x00, 0, V,
     SET(s.blockB.FeatureFlag[0] = 1; s.blockB.cpbPfc_Rd_Msg_Super_Pswd = 1u << 24)},
    {4045, 0x00, 1, V,
     SET(s.blockB.FeatureFlag[1] = 1; s.blockB.cpbPfc_Rd_Msg_Super_Pswd = 1u << 25)},
    {4045, 0x00, 2, V,
     SET(s.blockB.byte4045Bit2 = 1; s.blockB.cpbPfc_Rd_Msg_Super_Pswd = 1u << 26)},
    {4045, 0x00, 3, V,
     SET(s.blockB.FeatureFlag[7] = 1; s.blockB.cpbPfc_Rd_Msg_Super_Pswd = 1u << 27)},
    {4045, 0x00, 4, V, SET(s.blockB.cpfFma_Rmm_duplication = 1)},
    {4045, 0x00, 5, V, SET(s.blockB.FeatureFlag[2] = 1)},
    {4045, 0x00, 6, V, SET(s.blockB.cpfFma_Duplication_Recorrect = 1)},
    {4045, 0x00, 7, V, SET(s.blockB.cpfPfc_Multi_Profile_Active = 1)},
    {4052, 0x00, 0, V, SET(s.blockB.byte4052Bit0 = 1)},
    {4052, 0x00, 1, V, SET(s.blockB.FeatureFlag[3] = 1)},
    {4052, 0x00, 2, V, SET(s.blockB.FeatureFlag[4] = 1)},
    {4052, 0x00, 3, V, SET(s.blockB.byte4052Bit3 = 1)},
    {4052, 0x00, 4, V, SET(s.blockB.FeatureFlag[13] = 1)},
    {4052, 0x00, 5, V, SET(s.blockB.cpfPfc_Rd_Msg_Pswd_Enable = 1)},
    {4052, 0x00, 6, V, SET(s.blockB.cpfPfc_Rd_Msg_Pswd_Level = 1)},
    {4052, 0x00, 7, V, SET(s.blockB.cpbPfc_Rd_Msg_Pswd_User_Change = 1)},
    // Message prompt flags: [group - 1][option - 1].
    {4053, 0x00, 0, V, SET(s.blockB.MessagePromptFlag[2][1] = 1)},
    {4053, 0x00, 1, V, SET(s.blockB.MessagePromptFlag[2][0] = 1)},
    {4053, 0x00, 2, V, SET(s.blockB.MessagePromptFlag[3][1] = 1)},
    {4053, 0x00, 3, V, SET(s.blockB.MessagePromptFlag[3][0] = 1)},
    {4053, 0x00, 4, V, SET(s.blockB.MessagePromptFlag[0][1] = 1)},
    {4053, 0x00, 5, V, SET(s.blockB.MessagePromptFlag[0][0] = 1)},
    {4053, 0x00, 6, V, SET(s.blockB.MessagePromptFlag[1][1] = 1)},
    {4053, 0x00, 7, V, SET(s.blockB.MessagePromptFlag[1][0] = 1)},
    {4054, 0x00, 0, V, SET(s.blockB.MessagePromptFlag[4][1] = 1)},
    {4054, 0x00, 1, V, SET(s.blockB.MessagePromptFlag[4][0] = 1)},
    {4054, 0x00, 2, V, SET(s.blockB.MessagePromptFlag[5][1] = 1)},
    {4054, 0x00, 3, V, SET(s.blockB.MessagePromptFlag[5][0] = 1)},
    {4054, 0x00, 4, V, SET(s.blockB.MessagePromptFlag[6][1] = 1)},
    {4054, 0x00, 5, V, SET(s.blockB.MessagePromptFlag[6][0] = 1)},
    {4054, 0x00, 6, V, SET(s.blockB.MessagePromptFlag[7][1] = 1)},
    {4054, 0x00, 7, V, SET(s.blockB.MessagePromptFlag[7][0] = 1)},
    {4055, 0x00, 0, V, SET(s.blockB.AlertListFlag[1] = 1)},
    {4055, 0x00, 1, V, SET(s.blockB.FeatureFlag[5] = 1)},
    {4055, 0x00, 2, V, SET(s.blockB.FeatureFlag[6] = 1)},
    {4055, 0x00, 3, V, SET(s.blockB.FeatureFlag[8] = 1)},
    {4055, 0x00, 4, V, SET(s.blockB.AlertListFlag[2] = 1)},
    {4055, 0x00, 5, V, SET(s.blockB.AlertListFlag[3] = 1)},
    {4055, 0x00, 6, V, SET(s.blockB.cpbPfc_Show_Toolbar_Prompt = 1)},
    {4055, 0x00, 7, C, kNone},
    {4056, 0x00, 0, V, SET(s.blockB.cpfDis_Display_Format = 1)},
    {4056, 0x00, 1, V, SET(s.blockB.cpfDis_Display_Format = 2)},
    {4056, 0x00, 2, V, SET(s.blockB.byte4056Bit2 = 1)},
    {4056, 0x00, 3, V, SET(s.blockB.FeatureFlag[15] = 1)},
    {4056, 0x00, 4, V, SET(s.blockB.FeatureFlag[14] = 1)},
    {4056, 0x00, 5, V, SET(s.blockB.AlertListFlag[4] = 1)},
    {4056, 0x00, 6, C, kNone},
    {4056, 0x00, 7, V, SET(s.blockB.AlertListFlag[5] = 1)},
    {4057, 0x00, 0, V, SET(s.blockB.cpfBlc_Normal_Backlight = 1)},
    {4057, 0x00, 1, V, SET(s.blockB.cpfBlc_Normal_Backlight = 2)},
    {4057, 0x00, 2, V, SET(s.blockB.cpfBlc_Normal_Backlight = 4)},
    {4057, 0x00, 3, V, SET(s.blockB.byte4057Bit3 = 1)},
    {4057, 0x00, 4, C, kNone},
    {4057, 0x00, 7, C, kNone},
    // 4059 over "Turn On Pager" position 0, which is written as 1.
    {4059, 0x01, 5, V, SET(s.blockB.byte4059Bit5 = 1)},
    {4059, 0x01, 6, V, SET(s.blockB.FeatureFlag[9] = 1)},
    {4059, 0x01, 7, V, SET(s.blockB.FeatureFlag[10] = 1)},
    // Menu option bytes: the raw byte is a working value too, for its copied-back bits.
    {6280, 0x00, 0, V, SET(s.blockB.menuOptionBytes[0] = 0x01)},
    {6280, 0x00, 1, V, SET(s.blockB.menuOptionBytes[0] = 0x02; s.blockB.cpfUif_Today_Option = 1)},
    {6280, 0x00, 6, V,
     SET(s.blockB.menuOptionBytes[0] = 0x40; s.blockB.cpfUif_User_Guide_Option = 1)},
    {6280, 0x00, 7, V,
     SET(s.blockB.menuOptionBytes[0] = 0x80; s.blockB.cpfUif_Emergency_ACK_Message_Option = 1)},
    {6281, 0x00, 3, V,
     SET(s.blockB.menuOptionBytes[1] = 0x08; s.blockB.cpfUif_On_Off_Duty_Option = 1)},
    {6281, 0x00, 4, V, SET(s.blockB.menuOptionBytes[1] = 0x10)},
    {6281, 0x00, 5, V,
     SET(s.blockB.menuOptionBytes[1] = 0x20; s.blockB.cpfUif_Alert_Setting_Option = 1)},
    {6282, 0x00, 5, V, SET(s.blockB.menuOptionBytes[2] = 0x20; s.blockB.cpfUif_RF_Test_Option = 1)},
    {6282, 0x00, 6, V,
     SET(s.blockB.menuOptionBytes[2] = 0x40; s.blockB.cpfUif_Self_Prgm_Option = 1)},
    {6305, 0x00, 0, V, SET(s.blockB.cpbDlc_security = 1)},
    {6305, 0x00, 1, V, SET(s.blockB.cpbDlc_security = 2)},
    {6305, 0x00, 2, V, SET(s.blockB.cpbDlc_Relay_On_By_Capcode = 1)},
    {6305, 0x00, 3, C, kNone},
    {6305, 0x00, 7, C, kNone},
    // 6306 over a toolbar prompt timeout of 1 (0 is written as 1).
    {6306, 0x01, 4, V, SET(s.blockB.toolbarPromptBit4 = 1)},
    {6306, 0x01, 5, V, SET(s.blockB.cpfUif_Show_Standby_Prompt1 = 1)},
    {6306, 0x01, 6, V, SET(s.blockB.cpfUif_Show_Standby_Prompt2 = 1)},
    {6306, 0x01, 7, V, SET(s.blockB.cpfUif_Show_Standby_Prompt3 = 1)},
    {6374, 0x00, 0, V, SET(s.blockB.cpbUif_Backlight_Op_Control_Flag = 1)},
    {6374, 0x00, 1, V, SET(s.blockB.cpbUif_Backlight_Op_Control_Flag = 2)},
    {6374, 0x00, 2, V, SET(s.blockB.cpbUif_UI_Operation_Mode = 1)},
    {6374, 0x00, 3, V, SET(s.blockB.backlightOpBit3 = 1)},
    {6374, 0x00, 4, V, SET(s.blockB.backlightOpBit4 = 1)},
    {6374, 0x00, 5, V, SET(s.blockB.cpbBlc_Backlight_Flash_Enable = 1)},
    {6374, 0x00, 6, V, SET(s.blockB.cpfFma_Rf_Silent_Program = 1)},
    {6374, 0x00, 7, K, kNone},
    {6380, 0x00, 0, V, SET(s.blockB.cpbUif_Auto_Key_Lock_Time = 1)},
    {6380, 0x00, 7, V, SET(s.blockB.cpbUif_Key_Lock_Enable = 1)},
    {6405, 0x00, 0, V, SET(s.blockB.Manual_ACK_Win_Enable = 1)},
    {6405, 0x00, 1, V, SET(s.blockB.GSM_CAN_Message_ACK_Function = 1)},
    {6405, 0x00, 2, V, SET(s.blockB.SwitchToAckOptionsAfterReadingMessage = 1)},
    {6405, 0x00, 3, K, kNone},
    {6406, 0x00, 0, V, SET(s.blockB.cpfUif_Universal_Alert_Option = 1)},
    {6406, 0x00, 1, V, SET(s.blockB.menuOptionFlags[0] = 1)},
    {6406, 0x00, 2, V, SET(s.blockB.menuOptionFlags[1] = 1)},
    {6406, 0x00, 3, V, SET(s.blockB.menuOptionFlags[2] = 1)},
    {6406, 0x00, 4, V, SET(s.blockB.menuOptionFlags[3] = 1)},
    {6406, 0x00, 5, K, kNone},
    // Block C: GSM and GPRS flag bytes.
    {32008, 0x00, 0, V, SET(s.blockC.In_Range_RX_GPRS_Interval = 1)},
    {32008, 0x00, 6, V, SET(s.blockC.In_Range_RX_GPRS_Interval = 64)},
    {32008, 0x00, 7, V, SET(s.blockC.In_Range_RX_GPRS_Function = 1)},
    {32018, 0x00, 0, V, SET(s.blockC.cpbGss_GPRS_Enable = 1)},
    {32018, 0x00, 1, V, SET(s.blockC.cpbGsc_SMS_Format = 1)},
    {32018, 0x00, 2, V, SET(s.blockC.smsNumberInternational = 1)},
    {32018, 0x00, 3, V, SET(s.blockC.cpbGss_ACK_With_String = 1)},
    {32018, 0x00, 4, V, SET(s.blockC.cpbGss_Emergency_ACK_Send_Path = 1)},
    {32018, 0x00, 5, V, SET(s.blockC.cpbFma_Dummy_Msg_ACK_Enable = 1)},
    {32018, 0x00, 6, V, SET(s.blockC.cpbGss_GSM_ACK_ID_Options = 1)},
    {32018, 0x00, 7, V, SET(s.blockC.Receive_Message_by_GPRS = 1)},
    {32178, 0x00, 0, V, SET(s.blockC.cpbGsc_Dial_Phone_Time_Out_Cnt = 1)},
    {32178, 0x00, 4, V, SET(s.blockC.cpbGsc_SMS_Tx_Time_Out_Cnt = 1)},
    {32179, 0x00, 0, K, kNone},
    {32179, 0x00, 4, V, SET(s.blockC.cpbGsc_Idle_Auto_Turn_Off_GSM_Time = 1)},
    {33165, 0x00, 0, V, SET(s.blockC.GPRS_Received_Alive_Message_Interval = 1)},
    {33165, 0x00, 7, V, SET(s.blockC.GPRSReceiveAliveMessage = 1)},
    {33166, 0x00, 0, V, SET(s.blockC.GPRS_Received_Message_ID_Type = 1)},
    {33166, 0x00, 1, V, SET(s.blockC.GSM_CAN_Message_Transmitted_Path = 1)},
    {33166, 0x00, 2, V, SET(s.blockC.GPRS_Server_Redundancy_Function = 1)},
    {33166, 0x00, 3, V, SET(s.blockC.GPRSReceiveTXConnectMessage = 1)},
    {33166, 0x00, 4, V, SET(s.blockC.GPRSReceiveTXDisconnectMessage = 1)},
    {33166, 0x00, 5, V, SET(s.blockC.GSM_ACK_Server_Redundancy_Function = 1)},
    {33166, 0x00, 6, V, SET(s.blockC.Receive_Message_by_SMS = 1)},
    {33166, 0x00, 7, V, SET(s.blockC.Receive_Message_by_SMS = 2)},
    {33215, 0x00, 0, C, kNone},
    {33215, 0x00, 2, C, kNone},
    {33215, 0x00, 3, V, SET(s.blockC.cpbGss_GSM_Service_Active_ACK_Path = 1)},
    {33215, 0x00, 4, V, SET(s.blockC.cpbDlc_Relay_Auto_ACK_Enable = 1)},
    {33215, 0x00, 5, V, SET(s.blockC.OnOff_Duty_Ack = 1)},
    {33215, 0x00, 6, V, SET(s.blockC.Power_Off_Ack = 1)},
    {33215, 0x00, 7, C, kNone},
    // Leading-code row 1 (33231): its four flags in bits 0..3.
    {33231, 0x00, 0, V, SET(s.blockC.leadingCodeFlags[1][0] = 1)},
    {33231, 0x00, 1, V, SET(s.blockC.leadingCodeFlags[1][1] = 1)},
    {33231, 0x00, 2, V, SET(s.blockC.leadingCodeFlags[1][2] = 1)},
    {33231, 0x00, 3, V, SET(s.blockC.leadingCodeFlags[1][3] = 1)},
    {33268, 0x00, 0, V, SET(s.blockC.cpbUif_OutRange_GPRS_Period_Interval = 1)},
    {33268, 0x00, 7, V, SET(s.blockC.cpbUif_OutRange_GPRS_Period_Enable = 1)},
    {33270, 0x00, 0, V, SET(s.blockC.Out_Of_GPRS_Counter = 1)},
    {33270, 0x00, 3, V, SET(s.blockC.Out_Of_GPRS_Counter = 8)},
    {33270, 0x00, 4, V, SET(s.blockC.Out_Of_GPRS_Range_Enable = 1)},
    {33270, 0x00, 5, K, kNone},
    {33270, 0x00, 7, K, kNone},
};

#undef SET

// Every case starts from the same factory-default image with one byte changed, so any difference
// between two decodes can only come from that byte.
CodeplugImage ImageWith(std::size_t offset, std::uint8_t byte) {
    CodeplugImage image = MakeFactoryDefaultImage({});
    image.SetByte(offset, byte);
    return image;
}

TEST(PackedBits, EachBitDecodesAsExactlyItsOwnWorkingValue) {
    for (const BitCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "byte " << c.offset << " bit " << c.bit);
        // Because the bit is clear in base, this is base with the bit set; for example, the
        // reminder mode bit 2 gives 0x98 ^ 0x04 = 0x9C.
        const auto withBit = static_cast<std::uint8_t>(c.base ^ (1u << c.bit));
        // The baseline is decoded from the image holding base, not taken from defaults, so the
        // values base's other bits stand for are already part of it.
        WorkingSettings expected = LoadImage(ImageWith(c.offset, c.base)).settings;
        const WorkingSettings decoded = LoadImage(ImageWith(c.offset, withBit)).settings;
        // kKept and kCleared rows leave the baseline as it is, because decoding their bit must
        // change no working value at all.
        if (c.meaning == Meaning::kValue) c.set(expected);
        // The whole WorkingSettings is compared, so a bit that also moved some other value fails
        // just as one that moved nothing.
        EXPECT_TRUE(decoded == expected)
            << (c.meaning == Meaning::kValue ? "not exactly the expected working value changed"
                                             : "a working value changed");
    }
}

TEST(PackedBits, EachWorkingValueEncodesAsExactlyItsOwnBit) {
    for (const BitCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "byte " << c.offset << " bit " << c.bit);
        const auto withBit = static_cast<std::uint8_t>(c.base ^ (1u << c.bit));
        // Each row gets exactly one of the two checks, chosen by its meaning.
        switch (c.meaning) {
            case Meaning::kValue: {
                // Loading the base image first gives every other setting the value it decodes to,
                // so encoding should reproduce base's other bits unchanged.
                Codeplug codeplug = LoadImage(ImageWith(c.offset, c.base));
                c.set(codeplug.settings);
                // The byte read next is what encoding the changed working settings left in
                // codeplug.image.
                EncodeAllForFile(codeplug);
                // Equality needs both the bit set and base's other bits exactly as the encoder
                // writes them. A base byte that the encoder would rewrite differently fails here
                // even when the bit itself is right.
                EXPECT_EQ(codeplug.image.Byte(c.offset), withBit);
                break;
            }
            case Meaning::kKept:
            case Meaning::kCleared: {
                // These rows start from the flipped byte, because with no working value only the
                // image can carry the bit into the encoder.
                Codeplug codeplug = LoadImage(ImageWith(c.offset, withBit));
                EncodeAllForFile(codeplug);
                // A kept bit survives encoding as loaded; a cleared bit is written as 0, which
                // leaves exactly base.
                EXPECT_EQ(codeplug.image.Byte(c.offset),
                          c.meaning == Meaning::kKept ? withBit : c.base);
                break;
            }
        }
    }
}

}  // namespace
}  // namespace q5
