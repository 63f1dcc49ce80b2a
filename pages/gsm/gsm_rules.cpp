/*
 * Keeps the GSM page's values and the rules about them, apart from any widget. TakeSettings fills
 * values_ from blocks B and C and the function-code tables, and GiveSettings writes them back;
 * both pass through ApplyLimits, so the values stay in range either way. Shown turns values_ into
 * what the controls display, with list positions instead of stored numbers, padded addresses and
 * default servers. Store takes the controls' record back: it corrects it, checks it in a fixed
 * order and merges into values_ only what differs from Shown. Derive, FolderItems and ReportRows
 * read the same values together with the character set, folder settings and message-receiving flag
 * in shared_.
 */
#include "pages/gsm/gsm_rules.h"

#include <algorithm>
#include <cstdio>

#include "model/character_sets.h"
#include "model/working_settings.h"
#include "shell/caption_lines.h"

namespace q5 {

// List texts; the report uses a value or list position as an index and prints an empty cell when
// it falls outside the list.
const std::array<const char*, 2> GsmItems::kDisableEnable = {"Disable", "Enable"};
const std::array<const char*, 2> GsmItems::kOffOn = {"Off", "On"};
const std::array<const char*, 2> GsmItems::kSmsGprs = {"SMS", "GPRS"};
const std::array<const char*, 2> GsmItems::kIdentity = {"Pager ID", "GSM IMEI Number"};
const std::array<const char*, 2> GsmItems::kAckWithString = {"No", "With String"};
const std::array<const char*, 2> GsmItems::kMessageId = {"IMEI", "IMSI"};
const std::array<const char*, 2> GsmItems::kNoYes = {"No", "Yes"};
const std::array<const char*, 2> GsmItems::kReceiveByGprs = {"OFF", "ON"};
const std::array<const char*, 4> GsmItems::kReceiveBySms = {"OFF", "Local", "SIM Card", "Both"};
const std::array<const char*, 2> GsmItems::kConnectFormat = {"None", "Selectric"};
const std::array<const char*, 2> GsmItems::kMessageFormat = {"ASCII", "Unicode"};
const std::array<const char*, 2> GsmItems::kSmsFormat = {"Text MODE", "PDU MODE"};
const std::array<const char*, 2> GsmItems::kDtrPin = {"OLD PIN18", "NEW PIN71"};
// Position 0 reads "On", the reverse of kOffOn.
const std::array<const char*, 2> GsmItems::kUniMessage = {"On", "Off"};
const std::array<const char*, kGsmAlertModeItems> GsmItems::kAlertMode = {
    "Alert", "Vibrate", "Silent", "Chrip", "Vibrate + Alert", "Alert + Vibrate"};
const std::array<const char*, kGsmBacklightItems> GsmItems::kBacklight = {
    "No Backlight", "Red", "Green", "Yellow", "Blue", "Purple", "Cyan", "White"};
const std::array<const char*, kGsmFrequencyBandItems> GsmItems::kFrequencyBand = {
    "Band (900/1800)",
    "Band (850/1900) ",
    "BAND 900Dual",
    "BAND 1800Dual",
    "BAND 1900",
    "BAND 850",
    "Dual Band (850/1800)",
    "Dual Band (900/1900)",
    "Triple Band (850/900/1800)",
    "Triple Band (900/1800/1900)",
    "Triple Band (850/900/1900) ",
    "Triple Band (850/1800/1900)",
    "Quad Band (850/900/1800/1900) "};

namespace {

constexpr std::size_t kCanMessageBytes = 33;
constexpr int kOutRangeFirst = 3;            // first minute / second of the out-of-range lists
constexpr int kOutRangeDefaultInterval = 5;  // shown for a stored interval of 2 or less
constexpr int kOutRangeDefaultDuration = 15;
// Shown for the receiving and second servers while their stored address is empty; it is 15
// characters, the longest address GiveSettings stores.
constexpr const char* kUnsetAddress = "255.255.255.255";
constexpr const char* kUnsetPort = "9000";
// Replaces any address part that has a character other than a digit or space, both when the
// address is shown and when an edit is left.
constexpr const char* kNonDigitPart = "111";

template <std::size_t N>
std::string Text(const std::array<char, N>& slot) {
    return std::string(SlotText(slot));
}

// Gives a text back into its slot; a text that did not change leaves the slot as decoded,
// bytes after its terminator included.
template <std::size_t N>
void GiveText(std::array<char, N>& slot, const std::string& text, std::size_t maxLength) {
    if (std::string(SlotText(slot)) == text) return;
    // The cut is min(maxLength, N - 1): maxLength 15 in a 10-byte slot lets 9 characters in.
    SetSlotText(slot, text.substr(0, std::min(maxLength, N - 1)));
}

// A text no longer than length comes back whole.
std::string Cut(const std::string& text, int length) {
    return text.substr(0, static_cast<std::size_t>(length));
}

// An empty text counts as all digits, so callers that must reject an empty part test for it first
// or treat it as zero.
bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Also true for an empty text, which is how PagerIdLeft rejects an empty ID.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Strips only spaces, from both ends: "  12 " gives "12", and a text made only of spaces gives an
// empty one.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Always returns at least one part, and a separator at either end or twice in a row gives an empty
// part: "1..2" splits into "1", "" and "2", and "" into one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Position of a stored value in a list of count items whose position is the value; -1 when
// the list has no such item.
int Position(int value, int count) {
    return value >= 0 && value < count ? value : -1;
}

// Encodes each 16-bit unit on its own into one, two or three UTF-8 bytes; 0xE9 gives C3 A9.
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Latin1ToUtf8(const std::string& text) {
    std::u16string wide;
    // Going through unsigned char keeps bytes above 0x7F as units 0x80–0xFF; where char is signed,
    // a direct cast would turn byte 0xE9 into unit 0xFFE9.
    for (char c : text) wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    return Utf8(wide);
}

// Unlike std::clamp, an out-of-range value is replaced, not pulled to the nearer bound: Limit(250,
// 30, 200, 30) gives 30, not 200.
int Limit(int value, int low, int high, int replacement) {
    return value < low || value > high ? replacement : value;
}

}  // namespace

// Brings a record into the ranges the image holds. The manufactory timers are clamped, while the
// ACK timeout and the dummy settings fall back to fixed values when out of range, and leading-code
// rows with no code lose their flags.
void GsmRules::ApplyLimits(GsmValues& v) {
    v.checkSysRegTimeout = std::clamp(v.checkSysRegTimeout, 0, 255);
    v.pinErrorTimeout = std::clamp(v.pinErrorTimeout, 0, 15);
    v.dialTimeout = std::clamp(v.dialTimeout, 0, 15);
    v.smsTxTimeout = std::clamp(v.smsTxTimeout, 0, 15);
    v.idleTurnOff = std::clamp(v.idleTurnOff, 0, 15);
    v.ackTimeout = Limit(v.ackTimeout, 30, 200, 30);
    v.dummyDuration = Limit(v.dummyDuration, 1, 1440, 1);
    v.dummyInterval = Limit(v.dummyInterval, 1, 255, 1);
    v.dummyOutCount = Limit(v.dummyOutCount, 1, 255, 1);
    v.dummyInCount = Limit(v.dummyInCount, 1, 255, 1);
    // Dummy messages must come more often than the period they are expected in.
    if (v.dummyInterval >= v.dummyDuration) {
        // For example, interval 10 with duration 10, or interval 0 raised to 1 against duration 1,
        // both end as duration 60 and interval 5.
        v.dummyDuration = 60;
        v.dummyInterval = 5;
    }
    // The same rule as LeadingCodeChanged, so a row carries flags only when it has a code, and
    // CheckLeadingCodes never finds a flagged empty row in loaded values.
    for (int r = 0; r < kGsmLeadingCodeRows; ++r)
        if (v.leadingCode[static_cast<std::size_t>(r)].empty())
            v.ackFlag[static_cast<std::size_t>(r)] = {false, false, false};
}

// Loads the page values from block B, block C and the code-table slots of the SMS and GPRS
// sources, then applies the limits before values_ is replaced.
void GsmRules::TakeSettings(const WorkingSettings& s) {
    const BlockBSettings& b = s.blockB;
    const BlockCSettings& c = s.blockC;
    // Settings without a place in the image stay as the page holds them.
    GsmValues v = values_;
    v.pagerId = Text(c.cpbGsc_Msg_PagerID);
    v.identityOption = c.cpbGss_GSM_ACK_ID_Options;
    v.pinCode = Text(c.cpbGsc_Pin_Code);
    v.smsNumber = Text(c.cpbGss_SMS_Phone_Number);
    v.smsInternational = c.smsNumberInternational;
    v.cellNumber = Text(c.cpbGss_Cell_Phone_Number);
    v.emergencyOption = b.cpfUif_Emergency_ACK_Message_Option;
    v.emergencyContext = Text(c.cpbGss_Emergency_ACK_Context);
    v.emergencyPath = c.cpbGss_Emergency_ACK_Send_Path;
    v.ackTimeout = c.cpbGss_Max_ACK_Timeout_Timer;
    v.ackFormat = Text(c.cpbGss_GSM_ACK_Format);
    v.dummyDuration = c.cpbFma_OTA_Dummy_Max_Period_Timer;
    v.dummyInterval = c.cpbFma_OTA_Dummy_Min_Period_Timer;
    v.dummyOutCount = c.cpbPfc_OTA_Dummy_Out_Range_Cnt;
    v.dummyInCount = c.cpbPfc_OTA_Dummy_In_Range_Cnt;
    v.dummyAck = c.cpbFma_Dummy_Msg_ACK_Enable;
    v.manualAckTime = b.Manual_ACK_Timeout_Time;
    // The image holds only the time, so the function is derived from it: a time of 5 reads as
    // enabled, 0 as disabled; GiveSettings writes 0 back for a disabled function.
    v.manualAckFunction = v.manualAckTime > 0 ? 1 : 0;
    v.ackRedundancy = c.GSM_ACK_Server_Redundancy_Function;
    v.address = {Text(c.cpbGsc_GPRS_IP_Address), Text(c.gprsReceivedServerAddress),
                 Text(c.secondGprsReceivedServerAddress), Text(b.secondGsmAckServerAddress)};
    v.port = {Text(c.cpbGsc_GPRS_IP_PORT), Text(c.gprsReceivedServerPort),
              Text(c.secondGprsReceivedServerPort), Text(b.secondGsmAckServerPort)};
    v.relayStatusReport = c.cpbDlc_Relay_Auto_ACK_Enable;
    v.oneButtonAck = b.SwitchToAckOptionsAfterReadingMessage;
    v.ackWithString = c.cpbGss_ACK_With_String;
    v.manualAckPopup = b.Manual_ACK_Win_Enable;
    v.powerOffAck = c.Power_Off_Ack;
    v.onOffDutyAck = c.OnOff_Duty_Ack;
    // Each flags row holds the three ACK flags at 0–2 and the transmission path at 3.
    for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r) {
        v.leadingCode[r] = Text(c.cpwFma_Customer_ACK_Leading_Code[r]);
        for (std::size_t f = 0; f < 3; ++f) v.ackFlag[r][f] = c.leadingCodeFlags[r][f] != 0;
        v.ackPath[r] = c.leadingCodeFlags[r][3];
    }
    v.canAck = b.GSM_CAN_Message_ACK_Function;
    v.canPath = c.GSM_CAN_Message_Transmitted_Path;
    for (std::size_t i = 0; i < kGsmCanMessages; ++i) {
        // The raw bytes are kept so that GiveSettings can write an unchanged message back byte for
        // byte, including anything after its first zero.
        canBytes_[i] = c.gsmCanMessages[i];
        const auto& raw = c.gsmCanMessages[i];
        std::string text;
        // The text ends at the first zero byte or after kGsmCanMessageLength bytes, whichever
        // comes first.
        for (std::size_t k = 0; k < kGsmCanMessageLength && raw[k] != 0; ++k)
            text += static_cast<char>(raw[k]);
        v.canMessage[i] = text;
    }
    v.gprsEnable = c.cpbGss_GPRS_Enable;
    v.apn = Text(c.cpbGss_GPRS_APN);
    v.apnName = Text(c.cpbGss_GPRS_Name);
    v.apnUser = Text(c.cpbGss_GPRS_Username);
    v.apnPassword = Text(c.cpbGss_GPRS_Password);
    v.gprsRedundancy = c.GPRS_Server_Redundancy_Function;
    v.totalRetry = c.cpbGss_GPRS_Server_Total_Retry;
    v.aliveEnable = c.GPRSReceiveAliveMessage;
    v.aliveInterval = c.GPRS_Received_Alive_Message_Interval;
    v.messageIdType = c.GPRS_Received_Message_ID_Type;
    v.inRangeFunction = c.In_Range_RX_GPRS_Function;
    v.inRangeInterval = c.In_Range_RX_GPRS_Interval;
    v.inRangeDuration = c.In_Range_RX_GPRS_Duration;
    v.outRangeEnable = c.cpbUif_OutRange_GPRS_Period_Enable;
    v.outRangeInterval = c.cpbUif_OutRange_GPRS_Period_Interval;
    v.outRangeDuration = c.cpbUif_OutRange_GPRS_Preiod_Duration;
    v.txConnect = c.GPRSReceiveTXConnectMessage;
    v.txDisconnect = c.GPRSReceiveTXDisconnectMessage;
    v.connectMessage = Text(c.gprsConnectMessage);
    v.disconnectMessage = Text(c.gprsDisconnectMessage);
    v.receiveByGprs = c.Receive_Message_by_GPRS;
    v.receiveBySms = c.Receive_Message_by_SMS;
    // Maps alerting entry k to the code-table slot of its source: entry 0 is SMS, entry 1 GPRS.
    const int sources[kGsmAlertSourceCount] = {kGsmSmsSource, kGsmGprsSource};
    for (std::size_t k = 0; k < kGsmAlertSourceCount; ++k) {
        const auto i = static_cast<std::size_t>(sources[k]);
        GsmAlerting& a = v.alerting[k];
        a.folder = s.codes.FunctionFolder[i];
        a.priority = s.codes.FunctionPriority[i] != 0;
        a.escalating = s.codes.FunctionEscalating[i] != 0;
        a.fixAlert = s.codes.FunctionFixAlert[i] != 0;
        a.vibrationInterval = s.codes.FunctionVibrationInterval[i] != 0;
        a.alertMode = s.codes.FunctionAlertMode[i];
        a.alertPattern = s.codes.FunctionAlertPattern[i];
        a.backlight = s.codes.FunctionPagingBacklight[i];
    }
    v.gprsMessageFormat = c.GPRS_Message_Format;
    v.connectMessageFormat = c.GPRS_Connect_Message_Format;
    v.outOfGprsRange = c.Out_Of_GPRS_Range_Enable;
    v.outOfGprsCounter = c.Out_Of_GPRS_Counter;
    v.smsFormat = c.cpbGsc_SMS_Format;
    v.serviceAckPath = c.cpbGss_GSM_Service_Active_ACK_Path;
    v.dtrPin = c.cpbGsc_NewDtrPinDefine_Enable;
    v.checkSysRegTimeout = c.cpbGsc_Check_Sys_Reg_Time_Out;
    v.dialTimeout = c.cpbGsc_Dial_Phone_Time_Out_Cnt;
    v.smsTxTimeout = c.cpbGsc_SMS_Tx_Time_Out_Cnt;
    v.idleTurnOff = c.cpbGsc_Idle_Auto_Turn_Off_GSM_Time;
    // The text form is built only by Shown from emergencyContext, so none is kept in values_.
    v.emergencyContextText.clear();
    ApplyLimits(v);
    values_ = v;
}

// Writes a limited copy of the values into block B, block C and the code tables; values_ itself is
// left as it is.
void GsmRules::GiveSettings(WorkingSettings& s) const {
    GsmValues v = values_;
    ApplyLimits(v);
    BlockBSettings& b = s.blockB;
    BlockCSettings& c = s.blockC;
    GiveText(c.cpbGsc_Msg_PagerID, v.pagerId, kGsmPagerIdLength);
    c.cpbGss_GSM_ACK_ID_Options = static_cast<Flag>(v.identityOption);
    GiveText(c.cpbGsc_Pin_Code, v.pinCode, kGsmPinMax);
    GiveText(c.cpbGss_SMS_Phone_Number, v.smsNumber, kGsmPhoneLength);
    // The length byte always describes the number given back, so a save never drops digits.
    c.smsNumberInternational = static_cast<Flag>(v.smsInternational);
    // Uses the SMS format and international flag of this same record, so a change of format alone
    // also changes the length byte.
    c.smsPhoneNumberLength = static_cast<std::uint8_t>(
        SmsNumberLength(Cut(v.smsNumber, kGsmPhoneLength), v.smsFormat, v.smsInternational));
    GiveText(c.cpbGss_Cell_Phone_Number, v.cellNumber, kGsmPhoneLength);
    b.cpfUif_Emergency_ACK_Message_Option = static_cast<Flag>(v.emergencyOption);
    GiveText(c.cpbGss_Emergency_ACK_Context, v.emergencyContext, kGsmEmergencyLength);
    c.cpbGss_Emergency_ACK_Send_Path = static_cast<Flag>(v.emergencyPath);
    c.cpbGss_Max_ACK_Timeout_Timer = static_cast<std::uint8_t>(v.ackTimeout);
    GiveText(c.cpbGss_GSM_ACK_Format, v.ackFormat, kGsmAckFormatLength);
    c.cpbFma_OTA_Dummy_Max_Period_Timer = static_cast<std::uint16_t>(v.dummyDuration);
    c.cpbFma_OTA_Dummy_Min_Period_Timer = static_cast<std::uint8_t>(v.dummyInterval);
    c.cpbPfc_OTA_Dummy_Out_Range_Cnt = static_cast<std::uint8_t>(v.dummyOutCount);
    c.cpbPfc_OTA_Dummy_In_Range_Cnt = static_cast<std::uint8_t>(v.dummyInCount);
    c.cpbFma_Dummy_Msg_ACK_Enable = static_cast<Flag>(v.dummyAck);
    // A disabled function stores 0, which TakeSettings reads back as disabled.
    b.Manual_ACK_Timeout_Time =
        static_cast<std::uint8_t>(v.manualAckFunction == 1 ? v.manualAckTime : 0);
    c.GSM_ACK_Server_Redundancy_Function = static_cast<Flag>(v.ackRedundancy);
    GiveText(c.cpbGsc_GPRS_IP_Address, v.address[kAddressGprsServer], 15);
    GiveText(c.gprsReceivedServerAddress, v.address[kAddressReceivedServer], 15);
    GiveText(c.secondGprsReceivedServerAddress, v.address[kAddressSecondReceivedServer], 15);
    GiveText(b.secondGsmAckServerAddress, v.address[kAddressSecondAckServer], 15);
    GiveText(c.cpbGsc_GPRS_IP_PORT, v.port[kPortGprsServer], kGsmPortLength);
    GiveText(c.gprsReceivedServerPort, v.port[kPortReceivedServer], kGsmPortLength);
    GiveText(c.secondGprsReceivedServerPort, v.port[kPortSecondReceivedServer], kGsmPortLength);
    GiveText(b.secondGsmAckServerPort, v.port[kPortSecondAckServer], kGsmPortLength);
    c.cpbDlc_Relay_Auto_ACK_Enable = static_cast<Flag>(v.relayStatusReport);
    b.SwitchToAckOptionsAfterReadingMessage = static_cast<Flag>(v.oneButtonAck);
    c.cpbGss_ACK_With_String = static_cast<Flag>(v.ackWithString);
    b.Manual_ACK_Win_Enable = static_cast<Flag>(v.manualAckPopup);
    c.Power_Off_Ack = static_cast<Flag>(v.powerOffAck);
    c.OnOff_Duty_Ack = static_cast<Flag>(v.onOffDutyAck);
    for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r) {
        GiveText(c.cpwFma_Customer_ACK_Leading_Code[r], v.leadingCode[r], kGsmLeadingCodeLength);
        for (std::size_t f = 0; f < 3; ++f) c.leadingCodeFlags[r][f] = v.ackFlag[r][f] ? 1 : 0;
        c.leadingCodeFlags[r][3] = static_cast<Flag>(v.ackPath[r]);
    }
    b.GSM_CAN_Message_ACK_Function = static_cast<Flag>(v.canAck);
    c.GSM_CAN_Message_Transmitted_Path = static_cast<Flag>(v.canPath);
    // A message whose text matches the decoded saved bytes is written back from those bytes; only
    // an edited one is rebuilt.
    for (std::size_t i = 0; i < kGsmCanMessages; ++i) {
        std::string decoded;
        for (std::size_t k = 0; k < kGsmCanMessageLength && canBytes_[i][k] != 0; ++k)
            decoded += static_cast<char>(canBytes_[i][k]);
        if (decoded == v.canMessage[i]) {
            c.gsmCanMessages[i] = canBytes_[i];
            continue;
        }
        // Zeroing first leaves no bytes of the previous message after the new text.
        c.gsmCanMessages[i].fill(0);
        const std::string text = Cut(v.canMessage[i], kGsmCanMessageLength);
        std::copy(text.begin(), text.end(), c.gsmCanMessages[i].begin());
    }
    c.cpbGss_GPRS_Enable = static_cast<Flag>(v.gprsEnable);
    GiveText(c.cpbGss_GPRS_APN, v.apn, kGsmApnLength);
    GiveText(c.cpbGss_GPRS_Name, v.apnName, kGsmApnNameLength);
    GiveText(c.cpbGss_GPRS_Username, v.apnUser, kGsmApnUserLength);
    GiveText(c.cpbGss_GPRS_Password, v.apnPassword, kGsmApnPasswordLength);
    c.GPRS_Server_Redundancy_Function = static_cast<Flag>(v.gprsRedundancy);
    c.cpbGss_GPRS_Server_Total_Retry = static_cast<std::uint8_t>(v.totalRetry);
    c.GPRSReceiveAliveMessage = static_cast<Flag>(v.aliveEnable);
    c.GPRS_Received_Alive_Message_Interval = static_cast<std::uint16_t>(v.aliveInterval);
    c.GPRS_Received_Message_ID_Type = static_cast<Flag>(v.messageIdType);
    c.In_Range_RX_GPRS_Function = static_cast<Flag>(v.inRangeFunction);
    c.In_Range_RX_GPRS_Interval = static_cast<std::uint16_t>(v.inRangeInterval);
    c.In_Range_RX_GPRS_Duration = static_cast<std::uint8_t>(v.inRangeDuration);
    c.cpbUif_OutRange_GPRS_Period_Enable = static_cast<Flag>(v.outRangeEnable);
    c.cpbUif_OutRange_GPRS_Period_Interval = static_cast<std::uint16_t>(v.outRangeInterval);
    c.cpbUif_OutRange_GPRS_Preiod_Duration = static_cast<std::uint8_t>(v.outRangeDuration);
    c.GPRSReceiveTXConnectMessage = static_cast<Flag>(v.txConnect);
    c.GPRSReceiveTXDisconnectMessage = static_cast<Flag>(v.txDisconnect);
    GiveText(c.gprsConnectMessage, v.connectMessage, kGsmConnectMessageLength);
    GiveText(c.gprsDisconnectMessage, v.disconnectMessage, kGsmConnectMessageLength);
    c.Receive_Message_by_GPRS = static_cast<Flag>(v.receiveByGprs);
    // Written as a ListIndex: its list has four items, from OFF to Both.
    c.Receive_Message_by_SMS = static_cast<ListIndex>(v.receiveBySms);
    const int sources[kGsmAlertSourceCount] = {kGsmSmsSource, kGsmGprsSource};
    for (std::size_t k = 0; k < kGsmAlertSourceCount; ++k) {
        const auto i = static_cast<std::size_t>(sources[k]);
        const GsmAlerting& a = v.alerting[k];
        s.codes.FunctionFolder[i] = static_cast<std::uint8_t>(a.folder);
        s.codes.FunctionPriority[i] = a.priority ? 1 : 0;
        s.codes.FunctionEscalating[i] = a.escalating ? 1 : 0;
        s.codes.FunctionFixAlert[i] = a.fixAlert ? 1 : 0;
        s.codes.FunctionVibrationInterval[i] = a.vibrationInterval ? 1 : 0;
        s.codes.FunctionAlertMode[i] = static_cast<std::uint8_t>(a.alertMode);
        s.codes.FunctionAlertPattern[i] = static_cast<std::uint8_t>(a.alertPattern);
        s.codes.FunctionPagingBacklight[i] = static_cast<std::uint8_t>(a.backlight);
    }
    c.GPRS_Message_Format = static_cast<std::uint8_t>(v.gprsMessageFormat);
    c.GPRS_Connect_Message_Format = static_cast<Flag>(v.connectMessageFormat);
    c.Out_Of_GPRS_Range_Enable = static_cast<Flag>(v.outOfGprsRange);
    c.Out_Of_GPRS_Counter = static_cast<std::uint16_t>(v.outOfGprsCounter);
    c.cpbGsc_SMS_Format = static_cast<Flag>(v.smsFormat);
    c.cpbGss_GSM_Service_Active_ACK_Path = static_cast<Flag>(v.serviceAckPath);
    c.cpbGsc_NewDtrPinDefine_Enable = static_cast<Flag>(v.dtrPin);
    c.cpbGsc_Check_Sys_Reg_Time_Out = static_cast<std::uint8_t>(v.checkSysRegTimeout);
    c.cpbGsc_Dial_Phone_Time_Out_Cnt = static_cast<std::uint16_t>(v.dialTimeout);
    c.cpbGsc_SMS_Tx_Time_Out_Cnt = static_cast<std::uint16_t>(v.smsTxTimeout);
    c.cpbGsc_Idle_Auto_Turn_Off_GSM_Time = static_cast<std::uint16_t>(v.idleTurnOff);
}

std::string GsmRules::ShownAddress(const std::string& stored) {
    if (stored.empty()) return {};
    std::vector<std::string> parts = Split(stored, '.');
    parts.resize(4);
    std::string shown;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string part = Trim(parts[i]);
        std::string text;
        if (part.empty()) {
            text = "000";
        } else if (!AllDigits(part)) {
            text = kNonDigitPart;
        } else if (part.size() > 3 || std::stoi(part) > 255) {
            text = "255";
        } else {
            text = std::string(3 - part.size(), '0') + part;
        }
        if (i > 0) shown += '.';
        shown += text;
    }
    return shown;
}

bool GsmRules::StoredAddress(const std::string& shown, std::string& stored) {
    const std::vector<std::string> parts = Split(shown, '.');
    if (parts.size() == 1 && Trim(parts[0]).empty()) {
        stored.clear();
        return true;
    }
    if (parts.size() != 4) return false;
    if (std::all_of(parts.begin(), parts.end(),
                    [](const std::string& p) { return Trim(p).empty(); })) {
        stored.clear();
        return true;
    }
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string part = Trim(parts[i]);
        if (!AllDigits(part) || part.size() > 3) return false;
        const int value = part.empty() ? 0 : std::min(std::stoi(part), 255);
        if (i > 0) out += '.';
        out += std::to_string(value);
    }
    stored = out;
    return true;
}

// Builds the record the controls are given: stored values turned into shown text and list
// positions, with -1 for a value its list lacks.
GsmValues GsmRules::Shown() const {
    GsmValues c = values_;
    c.emergencyContextText = PagerTextToPage(values_.emergencyContext, shared_.characterSet);
    for (int i = 0; i < kGsmAddressCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        c.address[k] = ShownAddress(values_.address[k]);
        // The receiving and second servers show their usual values until one is stored.
        if (i != kAddressGprsServer && values_.address[k].empty()) c.address[k] = kUnsetAddress;
        if (i != kPortGprsServer && values_.port[k].empty()) c.port[k] = kUnsetPort;
    }
    c.gprsMessageFormat = Position(values_.gprsMessageFormat, 2);
    c.totalRetry = Position(values_.totalRetry, kGsmTotalRetryItems);
    // Stored values start at 1, so a stored 1 is position 0.
    c.inRangeInterval = Position(values_.inRangeInterval - 1, kGsmInRangeIntervalItems);
    c.inRangeDuration = Position(values_.inRangeDuration - 1, kGsmInRangeDurationItems);
    // Stored values below 3 show the default: position 2, that is 5, for the interval and position
    // 12, that is 15, for the duration; a stored 7 shows as position 4.
    c.outRangeInterval =
        values_.outRangeInterval < kOutRangeFirst
            ? kOutRangeDefaultInterval - kOutRangeFirst
            : Position(values_.outRangeInterval - kOutRangeFirst, kGsmOutRangeIntervalItems);
    c.outRangeDuration =
        values_.outRangeDuration < kOutRangeFirst
            ? kOutRangeDefaultDuration - kOutRangeFirst
            : Position(values_.outRangeDuration - kOutRangeFirst, kGsmOutRangeDurationItems);
    for (GsmAlerting& a : c.alerting) {
        // A folder shows only when its bit is set in folderEnable: with mask 0b101, folder 2 stays
        // 2 and folder 1 becomes -1.
        a.folder = a.folder >= 0 && a.folder < kGsmFolderCount &&
                           (shared_.folderEnable >> a.folder & 1u) != 0
                       ? a.folder
                       : -1;
        a.alertMode = Position(a.alertMode, kGsmAlertModeItems);
        a.alertPattern = Position(a.alertPattern, kGsmAlertPatternItems);
        a.backlight = Position(a.backlight, kGsmBacklightItems);
    }
    c.frequencyBand = Position(values_.frequencyBand, kGsmFrequencyBandItems);
    return c;
}

// Each flag is true only for a selection of exactly 1, so an unselected list (-1) reads as off.
GsmView GsmRules::Derive(const GsmValues& c) const {
    GsmView view;
    view.gprsParameters = c.gprsEnable == 1;
    view.emergencyContext = c.emergencyOption == 1;
    view.manualAckTime = c.manualAckFunction == 1;
    view.secondReceivedServer = c.gprsRedundancy == 1;
    view.secondAckServer = c.ackRedundancy == 1;
    view.canPath = c.canAck == 1;
    view.aliveInterval = c.aliveEnable == 1;
    for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r)
        view.leadingCodeRow[r] = !c.leadingCode[r].empty();
    view.messageReceiving = shared_.messageReceiving;
    return view;
}

// Lists the enabled folders as pairs of folder number and label, numbered from 1 in the label:
// folder 0 named "Inbox" gives (0, "F1 - Inbox").
std::vector<std::pair<int, std::string>> GsmRules::FolderItems() const {
    std::vector<std::pair<int, std::string>> items;
    for (int f = 0; f < kGsmFolderCount; ++f)
        if ((shared_.folderEnable >> f & 1u) != 0)
            items.emplace_back(f, "F" + std::to_string(f + 1) + " - " +
                                      shared_.folderNames[static_cast<std::size_t>(f)]);
    return items;
}

// Returns 1, or -86 for a blank ID. The ID is cut to kGsmPagerIdLength and padded on the left with
// '0', so a short ID always ends up exactly that long.
int GsmRules::PagerIdLeft(GsmValues& c) {
    c.pagerId = Cut(c.pagerId, kGsmPagerIdLength);
    if (Blank(c.pagerId)) return -86;
    if (c.pagerId.size() < kGsmPagerIdLength)
        c.pagerId = std::string(kGsmPagerIdLength - c.pagerId.size(), '0') + c.pagerId;
    return 1;
}

// Returns 1 or -84; there is no upper length check here.
int GsmRules::PinLeft(const GsmValues& c) {
    // The PIN is digits only: "+" belongs in front of a phone number, not in a PIN.
    if (c.pinCode.size() < kGsmPinMin || !AllDigits(c.pinCode)) return -84;
    return 1;
}

// Keeps a '+' only as the first character, then cuts to kGsmPhoneLength: "+12+34" becomes "+1234"
// and "12+34" becomes "1234".
void GsmRules::SmsNumberLeft(GsmValues& c) {
    std::string number;
    for (std::size_t i = 0; i < c.smsNumber.size(); ++i)
        if (c.smsNumber[i] != '+' || i == 0) number += c.smsNumber[i];
    c.smsNumber = Cut(number, kGsmPhoneLength);
}

// Counts the digits the image records: the leading '+' is left out only for an international
// number in format 1, so "+123" gives 3 there and 4 in any other case.
int GsmRules::SmsNumberLength(const std::string& number, int smsFormat, int international) {
    const bool plus = !number.empty() && number[0] == '+';
    return static_cast<int>(number.size()) - (plus && international == 1 && smsFormat == 1 ? 1 : 0);
}

// Corrects only addresses of exactly four parts, without padding: "1.x.999. 4" becomes "1.111.255.
// 4". Any other address is left for StoredAddress to reject with -83 in Store.
void GsmRules::AddressLeft(GsmValues& c) {
    for (std::string& address : c.address) {
        std::vector<std::string> parts = Split(address, '.');
        if (parts.size() != 4) continue;
        std::string corrected;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::string part = parts[i];
            const std::string trimmed = Trim(part);
            if (!AllDigits(trimmed)) {
                part = kNonDigitPart;
            } else if (!trimmed.empty() && (trimmed.size() > 3 || std::stoi(trimmed) > 255)) {
                part = "255";
            }
            if (i > 0) corrected += '.';
            corrected += part;
        }
        address = corrected;
    }
}

GsmStoreResult GsmRules::PortLeft(const GsmValues& c) const {
    // The ports that count are the GPRS server while GPRS is enabled, the received server while
    // message receiving is on, its second server when GPRS redundancy is enabled as well, and the
    // second ACK server when ACK redundancy is enabled.
    const bool inUse[kGsmPortCount] = {c.gprsEnable == 1, shared_.messageReceiving,
                                       shared_.messageReceiving && c.gprsRedundancy == 1,
                                       c.ackRedundancy == 1};
    for (int i = 0; i < kGsmPortCount; ++i) {
        if (!inUse[i]) continue;
        const std::string port = Trim(c.port[static_cast<std::size_t>(i)]);
        if (port.empty()) return {-85, GsmFocus::Port, i};
        // Checking the length first keeps std::stol in range; "65536" and "123456" both give -87
        // and an empty port gives -85, each with the port index as focus.
        if (!AllDigits(port) || port.size() > 5 || std::stol(port) > 65535)
            return {-87, GsmFocus::Port, i};
    }
    return {};
}

// Switching to position 0 clears the text, so a later Store that finds the text changed stores
// kGsmDefaultEmergencyContext in its place.
void GsmRules::EmergencyOptionChanged(GsmValues& c, int position) {
    c.emergencyOption = position;
    if (position == 0) c.emergencyContextText.clear();
}

void GsmRules::ManualAckFunctionChanged(GsmValues& c, int position) {
    // Only a switch changes the time: re-choosing "Enable" keeps the minutes set.
    if (position == 1 && c.manualAckFunction != 1) c.manualAckTime = 1;
    if (position == 0) c.manualAckTime = 0;
    c.manualAckFunction = position;
}

// While the function is enabled a time below 1 becomes 1, so 0 gives 1 and 7 stays 7; while it is
// disabled, any value passes.
void GsmRules::ManualAckTimeChanged(GsmValues& c, int minutes) {
    c.manualAckTime = c.manualAckFunction == 1 && minutes < 1 ? 1 : minutes;
}

void GsmRules::LeadingCodeChanged(GsmValues& c) {
    for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r)
        if (c.leadingCode[r].empty()) c.ackFlag[r] = {false, false, false};
}

// Checks in three passes and returns the first failure: a row with any ACK flag needs exactly
// kGsmLeadingCodeLength characters (-95) and no space (-97); no code may repeat (-98); and no code
// may equal a folder's leading code (-96).
GsmStoreResult GsmRules::CheckLeadingCodes(const GsmValues& c) const {
    for (int r = 0; r < kGsmLeadingCodeRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        const bool used = c.ackFlag[k][0] || c.ackFlag[k][1] || c.ackFlag[k][2];
        if (!used) continue;
        if (c.leadingCode[k].size() != kGsmLeadingCodeLength)
            return {-95, GsmFocus::LeadingCode, r};
        if (c.leadingCode[k].find(' ') != std::string::npos) return {-97, GsmFocus::LeadingCode, r};
    }
    for (int r = 0; r < kGsmLeadingCodeRows; ++r) {
        const std::string& code = c.leadingCode[static_cast<std::size_t>(r)];
        if (code.empty()) continue;
        // The focus goes to the later copy: equal codes in rows 0 and 2 focus row 2.
        for (int q = r + 1; q < kGsmLeadingCodeRows; ++q)
            if (c.leadingCode[static_cast<std::size_t>(q)] == code)
                return {-98, GsmFocus::LeadingCode, q};
    }
    for (int r = 0; r < kGsmLeadingCodeRows; ++r) {
        const std::string& code = c.leadingCode[static_cast<std::size_t>(r)];
        if (code.empty()) continue;
        for (const std::string& folderCode : shared_.folderLeadingCodes)
            if (!folderCode.empty() && folderCode == code) return {-96, GsmFocus::LeadingCode, r};
    }
    return {};
}

// One uppercase two-digit hex byte per character, separated by spaces: "AB" gives "41 42", and an
// empty subheader gives an empty text.
std::string GsmRules::SubheaderHex(const std::string& subheader) {
    std::string hex;
    for (char ch : subheader) {
        char digits[4];
        // %02X of an unsigned char gives two digits, which with the terminator fit in digits.
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(ch));
        if (!hex.empty()) hex += ' ';
        hex += digits;
    }
    return hex;
}

// Corrects the controls' record c as leaving each edit would, then checks the pager ID, PIN,
// addresses (-83), ports and leading codes in that order, stopping at the first failure with
// values_ unchanged. c keeps its corrections either way. On success, only members whose control
// differs from what Shown gave are taken into values_, so untouched controls keep stored values
// they cannot show exactly.
GsmStoreResult GsmRules::Store(GsmValues& c) {
    // shown is what the controls were given and raw is what they hold before correction; comparing
    // the two tells which controls were edited.
    const GsmValues shown = Shown();
    const GsmValues raw = c;

    // What leaving each edit corrects.
    SmsNumberLeft(c);
    AddressLeft(c);
    LeadingCodeChanged(c);

    GsmStoreResult result;
    std::array<std::string, kGsmAddressCount> addresses{};
    if (const int code = PagerIdLeft(c); code != 1) {
        result = {code, GsmFocus::PagerId, 0};
    } else if (const int pin = PinLeft(c); pin != 1) {
        result = {pin, GsmFocus::PinCode, 0};
    } else {
        for (int i = 0; i < kGsmAddressCount && result.code == 1; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // An address is four numbers; anything else cannot be stored.
            if (!StoredAddress(c.address[k], addresses[k])) result = {-83, GsmFocus::Address, i};
        }
        if (result.code == 1) result = PortLeft(c);
    }
    if (result.code == 1) result = CheckLeadingCodes(c);
    if (result.code != 1) return result;

    // A store of controls nobody changed keeps the page values: a mere visit changes nothing.
    // After an edit, a control that still shows what it was shown keeps its stored value, and
    // the store's defaults apply.
    if (raw == shown) return result;
    GsmValues v = values_;
    // take compares the uncorrected value with the shown one but copies the corrected value;
    // takeList also ignores -1, a list with nothing selected.
    auto take = [&](auto member) {
        if (!(raw.*member == shown.*member)) v.*member = c.*member;
    };
    auto takeList = [&](auto member) {
        if (raw.*member != shown.*member && c.*member >= 0) v.*member = c.*member;
    };
    take(&GsmValues::pagerId);
    takeList(&GsmValues::identityOption);
    take(&GsmValues::pinCode);
    if (raw.smsNumber != shown.smsNumber) {
        v.smsNumber = c.smsNumber;
        // The international flag follows the edited number: "+4412" sets 1 and "4412" sets 0.
        v.smsInternational = !c.smsNumber.empty() && c.smsNumber[0] == '+' ? 1 : 0;
    }
    take(&GsmValues::cellNumber);
    takeList(&GsmValues::emergencyOption);
    // The context is re-encoded in the pager character set when its text changed or nothing is
    // stored yet; an empty text stores kGsmDefaultEmergencyContext, and a longer one is cut to
    // kGsmEmergencyLength units.
    if (raw.emergencyContextText != shown.emergencyContextText || v.emergencyContext.empty()) {
        std::u16string text = c.emergencyContextText.substr(0, kGsmEmergencyLength);
        if (text.empty()) text = kGsmDefaultEmergencyContext;
        v.emergencyContext = PageTextToPager(text, shared_.characterSet);
    }
    takeList(&GsmValues::emergencyPath);
    take(&GsmValues::ackTimeout);
    // A blank stored format is also replaced, so a blank one never survives a store.
    if (raw.ackFormat != shown.ackFormat || Blank(v.ackFormat))
        v.ackFormat = Blank(c.ackFormat) ? kGsmDefaultAckFormat : Cut(c.ackFormat, 24);
    take(&GsmValues::dummyDuration);
    take(&GsmValues::dummyInterval);
    take(&GsmValues::dummyOutCount);
    take(&GsmValues::dummyInCount);
    takeList(&GsmValues::dummyAck);
    // Function and time are taken together when either changed: enabled with time 0 stores 1,
    // enabled with 300 stores 255, and disabled stores 0.
    if (raw.manualAckFunction != shown.manualAckFunction ||
        raw.manualAckTime != shown.manualAckTime) {
        v.manualAckFunction = c.manualAckFunction == 1 ? 1 : 0;
        v.manualAckTime = v.manualAckFunction == 1 ? std::clamp(c.manualAckTime, 1, 255) : 0;
    }
    takeList(&GsmValues::ackRedundancy);
    for (std::size_t i = 0; i < kGsmAddressCount; ++i) {
        if (raw.address[i] != shown.address[i]) v.address[i] = addresses[i];
        // A port is kept as the decimal text of its value.
        if (raw.port[i] != shown.port[i]) {
            // "00080" stores "80" and an empty port clears the stored one; a port with non-digits,
            // or longer than kGsmPortLength, keeps the stored value, and PortLeft has already
            // refused the non-digit one whenever that port is in use.
            const std::string port = Trim(c.port[i]);
            if (port.empty()) {
                v.port[i].clear();
            } else if (AllDigits(port) && port.size() <= kGsmPortLength) {
                v.port[i] = std::to_string(std::stol(port));
            }
        }
    }
    takeList(&GsmValues::relayStatusReport);
    takeList(&GsmValues::oneButtonAck);
    takeList(&GsmValues::ackWithString);
    take(&GsmValues::spaceMark);
    takeList(&GsmValues::manualAckPopup);
    takeList(&GsmValues::powerOffAck);
    takeList(&GsmValues::onOffDutyAck);
    // The table is taken whole when any code, flag or path changed, but a path with nothing
    // selected keeps its stored value.
    if (raw.leadingCode != shown.leadingCode || raw.ackFlag != shown.ackFlag ||
        raw.ackPath != shown.ackPath) {
        v.leadingCode = c.leadingCode;
        v.ackFlag = c.ackFlag;
        for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r)
            if (c.ackPath[r] >= 0) v.ackPath[r] = c.ackPath[r];
    }
    takeList(&GsmValues::canAck);
    takeList(&GsmValues::canPath);
    for (std::size_t i = 0; i < kGsmCanMessages; ++i)
        if (raw.canMessage[i] != shown.canMessage[i])
            v.canMessage[i] = Cut(c.canMessage[i], kGsmCanMessageLength);
    takeList(&GsmValues::gprsEnable);
    take(&GsmValues::apn);
    take(&GsmValues::apnName);
    take(&GsmValues::apnUser);
    take(&GsmValues::apnPassword);
    takeList(&GsmValues::gprsRedundancy);
    takeList(&GsmValues::totalRetry);
    take(&GsmValues::signalCheckTime);
    takeList(&GsmValues::aliveEnable);
    take(&GsmValues::aliveInterval);
    takeList(&GsmValues::messageIdType);
    takeList(&GsmValues::inRangeFunction);
    // Positions go back to stored values by the offsets Shown took off: position 0 of the in-range
    // lists stores 1, and position 2 of the out-of-range lists stores 5.
    if (raw.inRangeInterval != shown.inRangeInterval && c.inRangeInterval >= 0)
        v.inRangeInterval = c.inRangeInterval + 1;
    if (raw.inRangeDuration != shown.inRangeDuration && c.inRangeDuration >= 0)
        v.inRangeDuration = c.inRangeDuration + 1;
    takeList(&GsmValues::outRangeEnable);
    if (raw.outRangeInterval != shown.outRangeInterval && c.outRangeInterval >= 0)
        v.outRangeInterval = c.outRangeInterval + kOutRangeFirst;
    if (raw.outRangeDuration != shown.outRangeDuration && c.outRangeDuration >= 0)
        v.outRangeDuration = c.outRangeDuration + kOutRangeFirst;
    takeList(&GsmValues::txConnect);
    takeList(&GsmValues::txDisconnect);
    take(&GsmValues::connectMessage);
    take(&GsmValues::disconnectMessage);
    takeList(&GsmValues::receiveByGprs);
    takeList(&GsmValues::receiveBySms);
    for (std::size_t k = 0; k < kGsmAlertSourceCount; ++k) {
        const GsmAlerting& from = c.alerting[k];
        const GsmAlerting& was = shown.alerting[k];
        const GsmAlerting& rawAlert = raw.alerting[k];
        GsmAlerting& to = v.alerting[k];
        if (rawAlert.folder != was.folder && from.folder >= 0) to.folder = from.folder;
        // The checkboxes have no unset state, so they are copied whether changed or not; the lists
        // follow the takeList rule.
        to.priority = from.priority;
        to.escalating = from.escalating;
        to.fixAlert = from.fixAlert;
        to.vibrationInterval = from.vibrationInterval;
        if (rawAlert.alertMode != was.alertMode && from.alertMode >= 0)
            to.alertMode = from.alertMode;
        if (rawAlert.alertPattern != was.alertPattern && from.alertPattern >= 0)
            to.alertPattern = from.alertPattern;
        if (rawAlert.backlight != was.backlight && from.backlight >= 0)
            to.backlight = from.backlight;
    }
    takeList(&GsmValues::gprsMessageFormat);
    takeList(&GsmValues::connectMessageFormat);
    takeList(&GsmValues::outOfGprsRange);
    take(&GsmValues::outOfGprsCounter);
    takeList(&GsmValues::smsFormat);
    // Taken on every store: the first character, or "@" when empty.
    v.delimiterCode = c.delimiterCode.empty() ? "@" : c.delimiterCode.substr(0, 1);
    takeList(&GsmValues::serviceAckPath);
    takeList(&GsmValues::dtrPin);
    take(&GsmValues::gsmPassword);
    takeList(&GsmValues::frequencyBand);
    take(&GsmValues::checkSysRegTimeout);
    take(&GsmValues::pinErrorTimeout);
    take(&GsmValues::dialTimeout);
    take(&GsmValues::smsTxTimeout);
    take(&GsmValues::idleTurnOff);
    takeList(&GsmValues::uniMessageDisabled);
    take(&GsmValues::subheader);
    v.emergencyContextText.clear();
    // Limits run last, so an out-of-range value taken above is replaced here, and the dummy pair
    // may be reset.
    ApplyLimits(v);
    values_ = v;
    return result;
}

// Builds the report as rows of cells from the shown record. A label is what caption gives for its
// caption line when caption is set and returns a non-empty text, and the design text otherwise; a
// heading row is one cell, and a setting row is its label with two tabs, then its value.
std::vector<std::vector<std::string>> GsmRules::ReportRows(
    const std::function<std::string(int line)>& caption) const {
    const GsmValues c = Shown();
    std::vector<std::vector<std::string>> rows;
    auto label = [&](int line, const char* design) {
        std::string text = caption ? caption(line) : std::string();
        return text.empty() ? std::string(design) : text;
    };
    auto group = [&](int line, const char* design) { rows.push_back({label(line, design)}); };
    auto row = [&](int line, const char* design, const std::string& value) {
        rows.push_back({label(line, design) + "\t\t", value});
    };
    auto item = [](const auto& items, int position) {
        return position >= 0 && position < static_cast<int>(items.size())
                   ? std::string(items[static_cast<std::size_t>(position)])
                   : std::string();
    };
    // Stored texts are bytes read as Latin-1 and turned into UTF-8 for the report.
    auto text = [](const std::string& t) { return Latin1ToUtf8(t); };
    // Only the length shows: a PIN "1234" reports as "****".
    auto masked = [](const std::string& secret) { return std::string(secret.size(), '*'); };
    const auto& de = GsmItems::kDisableEnable;

    group(kGsmLineSecurityIdentifyGroup, " Security and Pager Identify");
    row(kGsmLinePagerId, "GSM Pager ID", text(c.pagerId));
    row(kGsmLineIdentityOption, "GSM ACK Pager Identity Option",
        item(GsmItems::kIdentity, c.identityOption));
    group(kGsmLineGsmInformationGroup, "GSM Information");
    row(kGsmLinePinCode, "SIM Card PIN Code Number", masked(c.pinCode));
    row(kGsmLineSmsPhoneNumber, "SMS Message Call Phone Number", text(c.smsNumber));
    group(kGsmLineEmergencyAckGroup, "GSM Emergency ACK Setting");
    row(kGsmLineEmergencyAckOption, "Emergency Message ACK Option", item(de, c.emergencyOption));
    row(kGsmLineEmergencyAckContext, "Emergency Message ACK Context", Utf8(c.emergencyContextText));
    group(kGsmLineAckMessageGroup, "GSM ACK Message Setting");
    row(kGsmLineAckTimeoutCounter, "GSM ACK Timeout Counter", std::to_string(c.ackTimeout));
    row(kGsmLineAckDataFormat, "GSM ACK Data Format", text(c.ackFormat));
    group(kGsmLineDummyMessageGroup, "OTA Dummy Message Setting");
    row(kGsmLineDummyDuration, "OTA Dummy Message Duration", std::to_string(c.dummyDuration));
    row(kGsmLineDummyInterval, "OTA Dummy Message Interval", std::to_string(c.dummyInterval));
    row(kGsmLineDummyOutOfRangeCounter, "OTA Dummy Message Out of Range Counter",
        std::to_string(c.dummyOutCount));
    row(kGsmLineDummyInRangeCounter, "OTA Dummy Message In Range Counter",
        std::to_string(c.dummyInCount));
    row(kGsmLineDummyAckOption, "OTA Dummy ACK Option", item(de, c.dummyAck));
    group(kGsmLineManualAckTimeoutGroup, "Manual ACK Timeout");
    row(kGsmLineManualAckTimeoutFunction, "Manual ACK Timeout Function",
        item(de, c.manualAckFunction));
    row(kGsmLineManualAckTimeoutTime, "Manual ACK Timeout Time", std::to_string(c.manualAckTime));
    group(kGsmLineAckRedundancyGroup, " GSM ACK Server Redundancy Setting");
    row(kGsmLineAckRedundancyFunction, "GSM ACK Server Redundancy Function",
        item(de, c.ackRedundancy));
    row(kGsmLineSecondAckServerIp, "2nd GSM ACK Server IP Address",
        c.address[kAddressSecondAckServer]);
    row(kGsmLineSecondAckServerPort, "2nd GSM ACK Server Port Number",
        c.port[kPortSecondAckServer]);
    row(kGsmLineRelayStatusReport, "Relay Status Report ",
        item(GsmItems::kOffOn, c.relayStatusReport));
    row(kGsmLineOneButtonAck, "One Button ACK", item(de, c.oneButtonAck));
    row(kGsmLineEmergencyAckPath,
        "Sending Emergency ACK Message via:", item(GsmItems::kSmsGprs, c.emergencyPath));
    row(kGsmLineAckWithString, "Show Manual ACK Message Content.",
        item(GsmItems::kAckWithString, c.ackWithString));
    row(kGsmLineAckSpaceMark, "ACK Message space mark:", text(c.spaceMark));
    row(kGsmLineManualAckPopup, "Manual ACK pop-up Window", item(de, c.manualAckPopup));

    group(kGsmLineTabLeadingCode, "GSM ACK Leading Code Setting");
    // The empty first cell lines the headings up over the code and flag columns of the rows below,
    // whose first cell names the row.
    rows.push_back({"", label(kGsmLineLeadingCodeHeadings, "GSM Leading Code"),
                    label(kGsmLineLeadingCodeHeadings + 1, "Received ACK"),
                    label(kGsmLineLeadingCodeHeadings + 2, "Read ACK"),
                    label(kGsmLineLeadingCodeHeadings + 3, "Response ACK"),
                    label(kGsmLineTransmissionPathHeading, " ACK Message Transmission Path")});
    for (std::size_t r = 0; r < kGsmLeadingCodeRows; ++r) {
        std::vector<std::string> cells = {"ACK " + std::to_string(r + 1), text(c.leadingCode[r])};
        for (bool flag : c.ackFlag[r]) cells.push_back(flag ? "[X]" : "[ ]");
        cells.push_back(item(GsmItems::kSmsGprs, c.ackPath[r]));
        rows.push_back(cells);
    }

    row(kGsmLineCanMessageAck, "Canned Message ACK in Folder List", item(de, c.canAck));
    row(kGsmLineCanMessagePath, "GSM CAN Message Transmitted Path",
        item(GsmItems::kSmsGprs, c.canPath));
    group(kGsmLineCanMessageContentGroup, "GSM CAN Message Content");
    for (std::size_t i = 0; i < kGsmCanMessages; ++i)
        rows.push_back({std::to_string(i + 1) + ".", text(c.canMessage[i])});

    group(kGsmLineGprsParameterGroup, "GPRS Parameter");
    row(kGsmLineGprsAckFunction, "GPRS ACK Message Function", item(GsmItems::kOffOn, c.gprsEnable));
    row(kGsmLineGprsServerIp, "GPRS Server IP Address", c.address[kAddressGprsServer]);
    row(kGsmLineGprsServerPort, "GPRS Server Port Number", c.port[kPortGprsServer]);
    row(kGsmLineGprsApnServer, "GPRS APN Server", text(c.apn));
    row(kGsmLineGprsApnName, "GPRS APN Name", text(c.apnName));
    row(kGsmLineGprsApnUserName, "GPRS APN UserName", text(c.apnUser));
    row(kGsmLineGprsApnPassword, "GPRS APN Password", masked(c.apnPassword));
    // The receiving settings are reported only while message receiving is on, as shared_ holds it.
    if (shared_.messageReceiving) {
        group(kGsmLineGprsRedundancyGroup, "GPRS Server Redundancy Setting");
        row(kGsmLineGprsRedundancyFunction, "GPRS Server Redundancy Function",
            item(de, c.gprsRedundancy));
        row(kGsmLineSecondReceivedServerIp, "2nd GPRS Received Server IP Address",
            c.address[kAddressSecondReceivedServer]);
        row(kGsmLineSecondReceivedServerPort, "2nd GPRS Received Server Port Number",
            c.port[kPortSecondReceivedServer]);
        // Printed as the list position itself.
        row(-1, "GPRS Server Total Retry", c.totalRetry >= 0 ? std::to_string(c.totalRetry) : "");
        group(kGsmLineReceivedServerGroup, "GPRS Received Server Setting");
        row(kGsmLineReceivedServerIp, "GPRS Received Server IP Address",
            c.address[kAddressReceivedServer]);
        row(kGsmLineReceivedServerPort, "GPRS Received Server IP Port Number",
            c.port[kPortReceivedServer]);
        row(kGsmLineSignalCheckTime, "GPRS Received Signal Check Time",
            std::to_string(c.signalCheckTime));
        row(kGsmLineReceiveAliveMessage, "GPRS Receive Alive Message", item(de, c.aliveEnable));
        row(kGsmLineAliveMessageInterval, "GPRS Received Alive Message Interval",
            std::to_string(c.aliveInterval));
        row(kGsmLineMessageIdType, "GPRS Received Message ID Type",
            item(GsmItems::kMessageId, c.messageIdType));
        row(kGsmLineInRangeFunction, "In Range RX GPRS Function", item(de, c.inRangeFunction));
        row(kGsmLineInRangeInterval, "In Range RX GPRS Interval",
            c.inRangeInterval >= 0 ? std::to_string(c.inRangeInterval + 1) + " min" : "");
        row(kGsmLineInRangeDuration, "In Range RX GPRS Duration",
            c.inRangeDuration >= 0 ? std::to_string(c.inRangeDuration + 1) + " sec" : "");
        row(-1, "Out of Range RX GPRS Function", item(de, c.outRangeEnable));
        row(-1, "Out of Range RX GPRS Interval",
            c.outRangeInterval >= 0 ? std::to_string(c.outRangeInterval + 3) + " min" : "");
        row(-1, "Out of Range RX GPRS Duration",
            c.outRangeDuration >= 0 ? std::to_string(c.outRangeDuration + 3) + " sec" : "");
        row(kGsmLineTxConnect, "GPRS TX Connect Message", item(de, c.txConnect));
        row(kGsmLineTxDisconnect, "GPRS TX Disconnect Message", item(de, c.txDisconnect));
        row(kGsmLineConnectMessage, "GPRS Connect Message", text(c.connectMessage));
        row(kGsmLineDisconnectMessage, "GPRS Disconnect Message", text(c.disconnectMessage));
        row(kGsmLineReceiveByGprs, "Receive Message by GPRS",
            item(GsmItems::kReceiveByGprs, c.receiveByGprs));
        row(-1, "Receive Message by SMS", item(GsmItems::kReceiveBySms, c.receiveBySms));
        const std::string tone = label(kGsmLineToneName, "STD Tone");
        rows.push_back(
            {"", label(kGsmLineAlertFolder, "Folder"), label(kGsmLineAlertPriority, "Priority"),
             label(kGsmLineAlertEscalating, "Escalating"),
             label(kGsmLineAlertFixAlert, "Fix Alert"),
             label(kGsmLineAlertVibrationInterval, "Vibration Interval"),
             label(kGsmLineAlertMode, "Alert Mode"), label(kGsmLineAlertPattern, "Alert Pattern"),
             label(kGsmLinePagingBacklight, "Paging Backlight")});
        const char* const sourceNames[kGsmAlertSourceCount] = {"SMS", "GPRS"};
        for (std::size_t k = 0; k < kGsmAlertSourceCount; ++k) {
            const GsmAlerting& a = c.alerting[k];
            std::string folder;
            // A folder that Shown set to -1, or one that is not enabled, matches no item and
            // leaves an empty cell.
            for (const auto& [number, name] : FolderItems())
                if (number == a.folder) folder = Latin1ToUtf8(name);
            rows.push_back({sourceNames[k], folder, a.priority ? "[X]" : "[ ]",
                            a.escalating ? "[X]" : "[ ]", a.fixAlert ? "[X]" : "[ ]",
                            a.vibrationInterval ? "[X]" : "[ ]",
                            item(GsmItems::kAlertMode, a.alertMode),
                            a.alertPattern >= 0 ? tone + " " + std::to_string(a.alertPattern + 1)
                                                : std::string(),
                            item(GsmItems::kBacklight, a.backlight)});
        }
        row(-1, "GPRS Message Format", item(GsmItems::kMessageFormat, c.gprsMessageFormat));
        row(-1, "Out Of GPRS Range", item(GsmItems::kNoYes, c.outOfGprsRange));
        row(-1, "Out Of GPRS Counter", std::to_string(c.outOfGprsCounter));
    }
    return rows;
}

}  // namespace q5
