/*
 * Moves block C's GSM and GPRS settings, and a few GSM fields kept in the pager prompt block,
 * between the codeplug image and BlockCSettings. Each Transfer template is written once and run
 * with either a FieldDecoder, which fills the settings from the image, or a FieldEncoder, which
 * writes const settings back. Fields are found through codeplug.offsets by field index. The only
 * branch on Io::kDecoding is the SMS number, whose position depends on flags that TransferGsm
 * moves before it.
 */
#include "model/block_c_codec.h"

#include <algorithm>
#include <cstring>

#include "model/field_index.h"
#include "model/field_io.h"

namespace q5 {
namespace {

// Read limits for TextToZero: each text is taken up to its first zero within this many bytes, and
// the GPRS username and password share the 16-byte limit.
constexpr std::size_t kGprsApnRead = 32;
constexpr std::size_t kGprsNameRead = 20;
constexpr std::size_t kGprsUserRead = 16;
constexpr std::size_t kEmergencyAckRead = 36;
constexpr std::size_t kEmergencyAckWritten = 103;
constexpr std::size_t kGsmAckFormatBytes = 24;
constexpr std::size_t kSmsNumberArea = 21;  // 32158..32178, cleared before the number is written
// Stride of the GSM CAN messages: message i starts at byte 33 * i of its field, so the third
// message starts at 66.
constexpr std::size_t kGsmCanMessageBytes = 33;
constexpr std::size_t kLeadingCodeBytes = 2;

// The SMS number: the length byte says how many characters the pager sends; the slot keeps a
// "+" in front when the number is international.
template <class Io, class S>
void TransferSmsNumber(Io& io, S& c) {
    // Transferred first and unchanged: decoding does not use it to count digits, and encoding
    // never rewrites it to the number of digits actually written, so it can stay larger than the
    // stored number.
    io.Byte(kFieldSmsNumberLength, 0, c.smsPhoneNumberLength);
    // Reads the SMS format and international flags from c; when decoding they were filled earlier
    // in TransferGsm.
    const bool international = SmsNumberIsInternational(c);
    const std::size_t start = international ? 1 : 0;
    // The number must end before the nibble byte at 32178 that follows the area.
    const std::size_t room = kSmsNumberArea - 1 - start;
    // room is 20 bytes for a national number and 19 for an international one, so the terminating
    // zero lands at most at offset 20, the area's last byte.
    if constexpr (Io::kDecoding) {
        // Cleared first so the working text ends in zeros after the copied digits; with the
        // international flag set and an empty stored number the result is just "+".
        c.cpbGss_SMS_Phone_Number.fill(0);
        std::size_t out = 0;
        if (international) c.cpbGss_SMS_Phone_Number[out++] = '+';
        // The whole stored number, up to its terminating zero: a length byte that fell behind
        // the number must not cut digits off (the pages give back the number's own length).
        for (std::size_t i = 0; i < room; ++i) {
            const std::uint8_t b = io.Peek(kFieldSmsPhoneNumber, start + i);
            if (b == 0) break;
            c.cpbGss_SMS_Phone_Number[out++] = static_cast<char>(b);
        }
    } else {
        io.Fill(kFieldSmsPhoneNumber, 0, kSmsNumberArea, 0);
        const char* digits = c.cpbGss_SMS_Phone_Number.data();
        std::size_t available = strnlen(digits, c.cpbGss_SMS_Phone_Number.size());
        // A leading "+" in the working text is not stored; an international number typed without
        // one is stored as it stands.
        if (international && available > 0 && digits[0] == '+') {
            ++digits;
            --available;
        }
        // Never more than the working text holds, whatever the length byte says.
        const std::size_t count = std::min({std::size_t{c.smsPhoneNumberLength}, available, room});
        // Example: international, text "+4912345", length byte 7: digits "4912345", available 7,
        // room 19, count 7; the digits go to offsets 1..7 and the zero to 8.
        for (std::size_t i = 0; i < count; ++i)
            io.Poke(kFieldSmsPhoneNumber, start + i, static_cast<std::uint8_t>(digits[i]));
        io.Poke(kFieldSmsPhoneNumber, start + count, 0);
    }
}

template <class Io, class S>
void TransferGsm(Io& io, S& c) {
    // Low seven bits hold the interval and bit 7 the on/off flag: a byte of 0x85 gives interval 5
    // with the function on.
    io.Bits(kFieldInRangeGprs, 0, 0, 7, c.In_Range_RX_GPRS_Interval);
    io.Bit(kFieldInRangeGprs, 0, 7, c.In_Range_RX_GPRS_Function);
    io.Byte(kFieldInRangeGprsDuration, 0, c.In_Range_RX_GPRS_Duration);
    io.Text(kFieldMsgPagerId, 0, c.cpbGsc_Msg_PagerID);
    // Zeroes the field byte at the working array's last index, so the stored text is terminated
    // there even when it fills the array; the PIN code and cell phone number follow the same
    // pattern.
    io.Fill(kFieldMsgPagerId, c.cpbGsc_Msg_PagerID.size() - 1, 1, 0);
    io.Bit(kFieldGsmFlags, 0, 0, c.cpbGss_GPRS_Enable);
    io.Bit(kFieldGsmFlags, 0, 1, c.cpbGsc_SMS_Format);
    io.Bit(kFieldGsmFlags, 0, 2, c.smsNumberInternational);
    io.Bit(kFieldGsmFlags, 0, 3, c.cpbGss_ACK_With_String);
    io.Bit(kFieldGsmFlags, 0, 4, c.cpbGss_Emergency_ACK_Send_Path);
    io.Bit(kFieldGsmFlags, 0, 5, c.cpbFma_Dummy_Msg_ACK_Enable);
    io.Bit(kFieldGsmFlags, 0, 6, c.cpbGss_GSM_ACK_ID_Options);
    io.Bit(kFieldGsmFlags, 0, 7, c.Receive_Message_by_GPRS);
    io.Byte(kFieldCheckSysRegTimeOut, 0, c.cpbGsc_Check_Sys_Reg_Time_Out);
    io.Byte(kFieldByte32020, 0, c.byte32020);
    io.Byte(kFieldByte32021, 0, c.byte32021);
    io.Text(kFieldPinCode, 0, c.cpbGsc_Pin_Code);
    io.Fill(kFieldPinCode, c.cpbGsc_Pin_Code.size() - 1, 1, 0);
    io.TextToZero(kFieldGprsApn, 0, kGprsApnRead, c.cpbGss_GPRS_APN);
    io.TextToZero(kFieldGprsName, 0, kGprsNameRead, c.cpbGss_GPRS_Name);
    io.TextToZero(kFieldGprsUsername, 0, kGprsUserRead, c.cpbGss_GPRS_Username);
    io.TextToZero(kFieldGprsPassword, 0, kGprsUserRead, c.cpbGss_GPRS_Password);
    io.Text(kFieldGprsIpAddress, 0, c.cpbGsc_GPRS_IP_Address);
    io.Text(kFieldGprsIpPort, 0, c.cpbGsc_GPRS_IP_PORT);
    io.Byte(kFieldGsmByte32136, 0, c.gsmByte32136);
    io.Text(kFieldCellPhoneNumber, 0, c.cpbGss_Cell_Phone_Number);
    io.Fill(kFieldCellPhoneNumber, c.cpbGss_Cell_Phone_Number.size() - 1, 1, 0);
    // Must follow the format and international bits above, because SmsNumberIsInternational reads
    // them to place the number.
    TransferSmsNumber(io, c);
    // Two nibbles of one byte: the dial time-out count in bits 0..3, the SMS transmit time-out
    // count in bits 4..7.
    io.Bits(kFieldGsmTimeOutCounts, 0, 0, 4, c.cpbGsc_Dial_Phone_Time_Out_Cnt);
    io.Bits(kFieldGsmTimeOutCounts, 0, 4, 4, c.cpbGsc_SMS_Tx_Time_Out_Cnt);
    // Only the high nibble belongs to this setting; the low four bits are not transferred here.
    io.Bits(kFieldIdleAutoTurnOff, 0, 4, 4, c.cpbGsc_Idle_Auto_Turn_Off_GSM_Time);
    io.Byte(kFieldByte32180, 0, c.byte32180);
    io.Byte(kFieldByte32181, 0, c.byte32181);
    io.Byte(kFieldByte32182, 0, c.byte32182);
    io.Byte(kFieldByte32183, 0, c.byte32183);
    io.WordLE(kFieldWord32184, 0, c.word32184);
    io.Byte(kFieldByte32186, 0, c.byte32186);
    io.Bytes(kFieldCannedMessageOptions, 0, c.cannedMessageOptions);
    io.Bytes(kFieldBytes32189, 0, c.bytes32189);
    io.Byte(kFieldGsmByte32590, 0, c.gsmByte32590);
    for (std::size_t i = 0; i < c.gsmCanMessages.size(); ++i)
        io.Bytes(kFieldGsmCanMessages, kGsmCanMessageBytes * i, c.gsmCanMessages[i]);
    io.Text(kFieldGprsConnectMessage, 0, c.gprsConnectMessage);
    io.Text(kFieldGprsDisconnectMessage, 0, c.gprsDisconnectMessage);
}

template <class Io, class S>
void TransferGprs(Io& io, S& c) {
    // Read to the first zero within 36 bytes; written as 103 cleared-then-copied bytes and a 0.
    io.Fill(kFieldEmergencyAckContext, 0, kEmergencyAckWritten, 0);
    io.TextToZero(kFieldEmergencyAckContext, 0, kEmergencyAckRead, c.cpbGss_Emergency_ACK_Context);
    io.Fill(kFieldEmergencyAckContext, kEmergencyAckWritten, 1, 0);
    io.Bits(kFieldGprsAliveMessage, 0, 0, 7, c.GPRS_Received_Alive_Message_Interval);
    io.Bit(kFieldGprsAliveMessage, 0, 7, c.GPRSReceiveAliveMessage);
    io.Bit(kFieldGprsOptions, 0, 0, c.GPRS_Received_Message_ID_Type);
    io.Bit(kFieldGprsOptions, 0, 1, c.GSM_CAN_Message_Transmitted_Path);
    io.Bit(kFieldGprsOptions, 0, 2, c.GPRS_Server_Redundancy_Function);
    io.Bit(kFieldGprsOptions, 0, 3, c.GPRSReceiveTXConnectMessage);
    io.Bit(kFieldGprsOptions, 0, 4, c.GPRSReceiveTXDisconnectMessage);
    io.Bit(kFieldGprsOptions, 0, 5, c.GSM_ACK_Server_Redundancy_Function);
    io.Bits(kFieldGprsOptions, 0, 6, 2, c.Receive_Message_by_SMS);
    io.Text(kFieldGprsReceivedServerAddress, 0, c.gprsReceivedServerAddress);
    io.Text(kFieldGprsReceivedServerPort, 0, c.gprsReceivedServerPort);
    // Same clear, transfer, terminate order as the emergency text, with 24 bytes both cleared and
    // read and the zero at offset 24.
    io.Fill(kFieldGsmAckFormat, 0, kGsmAckFormatBytes, 0);
    io.TextToZero(kFieldGsmAckFormat, 0, kGsmAckFormatBytes, c.cpbGss_GSM_ACK_Format);
    io.Fill(kFieldGsmAckFormat, kGsmAckFormatBytes, 1, 0);
    io.Byte(kFieldMaxAckTimeoutTimer, 0, c.cpbGss_Max_ACK_Timeout_Timer);
    io.Byte(kFieldGsmByte33214, 0, c.gsmByte33214);
    // 33215: bits 2..0 and 7 written 0.
    io.Fill(kFieldAckPathByte, 0, 1, 0);
    io.Bit(kFieldAckPathByte, 0, 3, c.cpbGss_GSM_Service_Active_ACK_Path);
    io.Bit(kFieldAckPathByte, 0, 4, c.cpbDlc_Relay_Auto_ACK_Enable);
    io.Bit(kFieldAckPathByte, 0, 5, c.OnOff_Duty_Ack);
    io.Bit(kFieldAckPathByte, 0, 6, c.Power_Off_Ack);
    // Row r keeps its two-byte code at offset 2 * r of the code field and its flags in byte r of
    // the flag field, flag f at bit f.
    for (std::size_t row = 0; row < c.cpwFma_Customer_ACK_Leading_Code.size(); ++row) {
        io.Text(kFieldCustomerAckLeadingCodes, kLeadingCodeBytes * row,
                c.cpwFma_Customer_ACK_Leading_Code[row]);
        for (std::size_t f = 0; f < c.leadingCodeFlags[row].size(); ++f)
            io.Bit(kFieldLeadingCodeFlags, row, static_cast<int>(f), c.leadingCodeFlags[row][f]);
    }
    io.WordLE(kFieldOtaDummyMaxPeriod, 0, c.cpbFma_OTA_Dummy_Max_Period_Timer);
    io.Byte(kFieldOtaDummyMinPeriod, 0, c.cpbFma_OTA_Dummy_Min_Period_Timer);
    io.Byte(kFieldOtaDummyOutRangeCnt, 0, c.cpbPfc_OTA_Dummy_Out_Range_Cnt);
    io.Byte(kFieldOtaDummyInRangeCnt, 0, c.cpbPfc_OTA_Dummy_In_Range_Cnt);
    io.Text(kFieldSecondGprsServerAddress, 0, c.secondGprsReceivedServerAddress);
    io.Text(kFieldSecondGprsServerPort, 0, c.secondGprsReceivedServerPort);
    io.Byte(kFieldGprsServerTotalRetry, 0, c.cpbGss_GPRS_Server_Total_Retry);
    io.Byte(kFieldGprsMessageFormat, 0, c.GPRS_Message_Format);
    io.Bits(kFieldOutRangeGprsPeriod, 0, 0, 7, c.cpbUif_OutRange_GPRS_Period_Interval);
    io.Bit(kFieldOutRangeGprsPeriod, 0, 7, c.cpbUif_OutRange_GPRS_Period_Enable);
    io.Byte(kFieldOutRangeGprsDuration, 0, c.cpbUif_OutRange_GPRS_Preiod_Duration);
    io.Bits(kFieldOutOfGprsRange, 0, 0, 4, c.Out_Of_GPRS_Counter);
    io.Bit(kFieldOutOfGprsRange, 0, 4, c.Out_Of_GPRS_Range_Enable);
}

template <class Io, class S>
void TransferPromptBlockFields(Io& io, S& c) {
    io.Bit(kFieldGprsConnectFormat, 0, 0, c.GPRS_Connect_Message_Format);
    io.Bit(kFieldGprsConnectFormat, 0, 1, c.cpbGsc_NewDtrPinDefine_Enable);
    io.Constant(kFieldPromptConstants1, 0, 248, c.promptConstants1[0]);
    io.Constant(kFieldPromptConstants1, 1, 1, c.promptConstants1[1]);
    io.Byte(kFieldPromptByte65371, 0, c.promptByte65371);
    io.Constant(kFieldPromptConstants2, 0, 247, c.promptConstants2[0]);
    io.Constant(kFieldPromptConstants2, 1, 1, c.promptConstants2[1]);
    io.Byte(kFieldPromptByte65374, 0, c.promptByte65374);
}

}  // namespace

// Both values must be exactly 1: SMS format 0 with the flag set still stores the number from the
// area's first byte.
bool SmsNumberIsInternational(const BlockCSettings& c) {
    return c.cpbGsc_SMS_Format == 1 && c.smsNumberInternational == 1;
}

// The decoder is const and the settings writable; EncodeBlockC runs the same three transfers in
// the same order with the roles swapped, so a field moved in one template moves for both
// directions.
void DecodeBlockC(Codeplug& codeplug) {
    const FieldDecoder io(codeplug.image, codeplug.offsets);
    BlockCSettings& c = codeplug.settings.blockC;
    TransferGsm(io, c);
    TransferGprs(io, c);
    TransferPromptBlockFields(io, c);
}

void EncodeBlockC(Codeplug& codeplug) {
    FieldEncoder io(codeplug.image, codeplug.offsets);
    const BlockCSettings& c = codeplug.settings.blockC;
    TransferGsm(io, c);
    TransferGprs(io, c);
    TransferPromptBlockFields(io, c);
}

}  // namespace q5
