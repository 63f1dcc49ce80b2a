#pragma once

// The GSM page without widgets: how the pager acknowledges messages over SMS or GPRS, its GSM
// identity and SIM PIN, the ACK and receiving servers, the APN, the GSM canned answers, the
// alerting of messages received over SMS or GPRS, and the module's factory parameters.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q5 {

struct WorkingSettings;

inline constexpr int kGsmLeadingCodeRows = 7;
inline constexpr int kGsmCanMessages = 10;
inline constexpr int kGsmFolderCount = 32;
inline constexpr int kGsmAlertSourceCount = 2;  // 0 SMS, 1 GPRS
// The function slots whose alerting the page edits for messages received over SMS and GPRS.
inline constexpr int kGsmSmsSource = 503;
inline constexpr int kGsmGprsSource = 504;

inline constexpr int kGsmPagerIdLength = 7;
inline constexpr int kGsmPinMin = 4;
inline constexpr int kGsmPinMax = 8;
inline constexpr int kGsmPhoneLength = 20;
inline constexpr int kGsmEmergencyLength = 35;
inline constexpr int kGsmAckFormatLength = 24;
inline constexpr int kGsmPortLength = 5;
inline constexpr int kGsmApnLength = 31;
inline constexpr int kGsmApnNameLength = 19;
inline constexpr int kGsmApnUserLength = 15;
inline constexpr int kGsmApnPasswordLength = 15;
inline constexpr int kGsmConnectMessageLength = 70;
inline constexpr int kGsmCanMessageLength = 32;
inline constexpr int kGsmLeadingCodeLength = 2;
inline constexpr int kGsmPasswordLength = 10;
inline constexpr int kGsmSubheaderLength = 6;

inline constexpr int kGsmInRangeIntervalItems = 120;   // 1..120 min
inline constexpr int kGsmInRangeDurationItems = 250;   // 1..250 sec
inline constexpr int kGsmOutRangeIntervalItems = 118;  // 3..120 min
inline constexpr int kGsmOutRangeDurationItems = 248;  // 3..250 sec
inline constexpr int kGsmTotalRetryItems = 256;        // 0..255
inline constexpr int kGsmAlertModeItems = 6;
inline constexpr int kGsmAlertPatternItems = 18;
inline constexpr int kGsmBacklightItems = 8;
inline constexpr int kGsmFrequencyBandItems = 13;

inline constexpr const char* kGsmDefaultAckFormat = "#S#I#M";
inline constexpr const char16_t* kGsmDefaultEmergencyContext = u"This is Q5 Emergency Message.";

// The four IP address edits, in the order the page corrects them.
enum GsmAddress : int {
    kAddressGprsServer = 0,
    kAddressReceivedServer,
    kAddressSecondReceivedServer,
    kAddressSecondAckServer,
    kGsmAddressCount
};
// The four port edits, in the order the page checks them.
enum GsmPort : int {
    kPortGprsServer = 0,
    kPortReceivedServer,
    kPortSecondReceivedServer,
    kPortSecondAckServer,
    kGsmPortCount
};

// Alerting of the messages of one source (Alert and Folder settings of its function slot).
struct GsmAlerting {
    int folder = 0;  // folder number - 1; -1 in a controls state: no item
    bool priority = false;
    bool escalating = false;
    bool fixAlert = false;
    bool vibrationInterval = false;
    int alertMode = 0;     // list position; -1: no item
    int alertPattern = 0;  // "STD Tone 1" = 0; -1: no item
    int backlight = 0;

    friend bool operator==(const GsmAlerting&, const GsmAlerting&) = default;
};

// One state of the page: the page values, or what the controls show. Texts are 8-bit pager
// text; in a controls state the emergency context is the page text in emergencyContextText.
// A list position of -1 (controls only) means no item is selected: the stored value stays.
struct GsmValues {
    // "GSM Settings"
    std::string pagerId;
    int identityOption = 0;  // "Pager ID", "GSM IMEI Number"
    std::string pinCode;
    std::string smsNumber;     // with a leading "+" when international
    int smsInternational = 0;  // follows the number's "+" whenever the number is edited
    std::string cellNumber;
    int emergencyOption = 0;  // "Disable", "Enable"
    std::string emergencyContext;
    std::u16string emergencyContextText;
    int emergencyPath = 0;  // "SMS", "GPRS"
    int ackTimeout = 120;   // seconds, 30..200
    std::string ackFormat;
    int dummyDuration = 60;  // minutes, 1..1440
    int dummyInterval = 5;   // minutes, 1..255
    int dummyOutCount = 30;
    int dummyInCount = 30;
    int dummyAck = 0;
    int manualAckFunction = 0;  // "Disable", "Enable"
    int manualAckTime = 0;      // minutes; 0 while disabled
    int ackRedundancy = 0;
    std::array<std::string, kGsmAddressCount> address{};
    std::array<std::string, kGsmPortCount> port{};
    int relayStatusReport = 0;  // "Off", "On"
    int oneButtonAck = 0;
    int ackWithString = 0;  // "No", "With String"
    std::string spaceMark;
    int manualAckPopup = 0;
    int powerOffAck = 0;
    int onOffDutyAck = 0;

    // "GSM ACK Leading Code Setting"
    std::array<std::string, kGsmLeadingCodeRows> leadingCode{};
    std::array<std::array<bool, 3>, kGsmLeadingCodeRows> ackFlag{};  // received, read, response
    std::array<int, kGsmLeadingCodeRows> ackPath{};                  // "SMS", "GPRS"

    // "GSM CAN Message"
    int canAck = 0;
    int canPath = 0;
    std::array<std::string, kGsmCanMessages> canMessage{};

    // "GPRS Setting"
    int gprsEnable = 0;  // "Off", "On"
    std::string apn;
    std::string apnName;
    std::string apnUser;
    std::string apnPassword;
    int gprsRedundancy = 0;
    int totalRetry = 0;  // 0..255
    int signalCheckTime = 60;
    int aliveEnable = 0;
    int aliveInterval = 1;  // minutes
    int messageIdType = 0;  // "IMEI", "IMSI"
    int inRangeFunction = 0;
    int inRangeInterval = 1;  // stored minutes; controls: list position
    int inRangeDuration = 1;  // stored seconds; controls: list position
    int outRangeEnable = 0;
    int outRangeInterval = 3;
    int outRangeDuration = 3;
    int txConnect = 0;
    int txDisconnect = 0;
    std::string connectMessage;
    std::string disconnectMessage;
    int receiveByGprs = 0;  // "OFF", "ON"
    int receiveBySms = 0;   // "OFF", "Local", "SIM Card", "Both"
    std::array<GsmAlerting, kGsmAlertSourceCount> alerting{};
    int gprsMessageFormat = 0;     // "ASCII", "Unicode"
    int connectMessageFormat = 0;  // "None", "Selectric"
    int outOfGprsRange = 0;        // "No", "Yes"
    int outOfGprsCounter = 3;      // 0..15

    // "GSM Manufactory Settings" (hidden)
    int smsFormat = 0;  // "Text MODE", "PDU MODE"
    std::string delimiterCode = "@";
    int serviceAckPath = 0;
    int dtrPin = 0;  // "OLD PIN18", "NEW PIN71"
    std::string gsmPassword;
    int frequencyBand = 0;
    int checkSysRegTimeout = 15;
    int pinErrorTimeout = 5;
    int dialTimeout = 1;
    int smsTxTimeout = 1;
    int idleTurnOff = 1;
    int uniMessageDisabled = 0;  // "On", "Off"
    std::string subheader;

    friend bool operator==(const GsmValues&, const GsmValues&) = default;
};

// Which controls are enabled and which are shown, for a controls state.
struct GsmView {
    bool gprsParameters = false;  // server IP and port, APN server, name, user, password
    bool emergencyContext = false;
    bool manualAckTime = false;
    bool secondReceivedServer = false;
    bool secondAckServer = false;
    bool canPath = false;
    bool aliveInterval = false;
    std::array<bool, kGsmLeadingCodeRows> leadingCodeRow{};
    bool messageReceiving = false;  // the message-receiving settings are shown
};

// Values the page takes from other pages.
struct GsmShared {
    int characterSet = 0;
    std::uint32_t folderEnable = 0;  // bit n - 1 = folder n
    std::array<std::string, kGsmFolderCount> folderNames{};
    std::array<std::string, kGsmFolderCount> folderLeadingCodes{};
    bool messageReceiving = false;  // cpfQel_Support_GSM_Message_Receives
};

// Where a store failed: the edit that gets the focus.
enum class GsmFocus : int {
    None = 0,
    PagerId,
    PinCode,
    Address,  // index in focusIndex
    Port,     // index in focusIndex
    LeadingCode,
};

struct GsmStoreResult {
    int code = 1;
    GsmFocus focus = GsmFocus::None;
    int focusIndex = 0;
};

// The design texts of the page's lists, shared by the widget and the report.
struct GsmItems {
    static const std::array<const char*, 2> kDisableEnable;
    static const std::array<const char*, 2> kOffOn;
    static const std::array<const char*, 2> kSmsGprs;
    static const std::array<const char*, 2> kIdentity;
    static const std::array<const char*, 2> kAckWithString;
    static const std::array<const char*, 2> kMessageId;
    static const std::array<const char*, 2> kNoYes;
    static const std::array<const char*, 2> kReceiveByGprs;
    static const std::array<const char*, 4> kReceiveBySms;
    static const std::array<const char*, 2> kConnectFormat;
    static const std::array<const char*, 2> kMessageFormat;
    static const std::array<const char*, 2> kSmsFormat;
    static const std::array<const char*, 2> kDtrPin;
    static const std::array<const char*, 2> kUniMessage;
    static const std::array<const char*, kGsmAlertModeItems> kAlertMode;
    static const std::array<const char*, kGsmBacklightItems> kBacklight;
    static const std::array<const char*, kGsmFrequencyBandItems> kFrequencyBand;
};

class GsmRules {
  public:
    void TakeSettings(const WorkingSettings& settings);
    void GiveSettings(WorkingSettings& settings) const;

    const GsmValues& Values() const { return values_; }
    void SetShared(const GsmShared& shared) { shared_ = shared; }
    const GsmShared& Shared() const { return shared_; }

    // The controls for the page values: list positions, padded IP addresses, show defaults.
    GsmValues Shown() const;
    GsmView Derive(const GsmValues& controls) const;
    // Folders the alerting lists offer, in folder order: (folder number - 1, item text).
    std::vector<std::pair<int, std::string>> FolderItems() const;

    // Checks a controls state and, on success, makes it the page values. Applies the
    // corrections of leaving each edit to controls. A control that still shows what Shown()
    // gave keeps its stored value, so a visit without an edit changes nothing. On failure the
    // page values stay as they were.
    GsmStoreResult Store(GsmValues& controls);

    // Events: each changes the controls state as the page does.
    static int PagerIdLeft(GsmValues& controls);    // 1 or -86
    static int PinLeft(const GsmValues& controls);  // 1 or -84
    static void SmsNumberLeft(GsmValues& controls);
    static void AddressLeft(GsmValues& controls);
    // 1, -85 or -87. A port whose server is switched off (its edit disabled or hidden) is not
    // checked, since the user could not correct it there.
    GsmStoreResult PortLeft(const GsmValues& controls) const;
    static void EmergencyOptionChanged(GsmValues& controls, int position);
    static void ManualAckFunctionChanged(GsmValues& controls, int position);
    static void ManualAckTimeChanged(GsmValues& controls, int minutes);
    static void LeadingCodeChanged(GsmValues& controls);
    // Leading-code table check: 1, -95, -96, -97 or -98 (row of the failure in focusIndex).
    GsmStoreResult CheckLeadingCodes(const GsmValues& controls) const;
    // The read-only edit beside the subheader: two hexadecimal digits per character.
    static std::string SubheaderHex(const std::string& subheader);

    // The stored SMS number length: its characters, less the "+" that PDU mode keeps apart.
    static int SmsNumberLength(const std::string& number, int smsFormat, int international);
    // Dotted decimal without leading zeros ("010.000.000.001" -> "10.0.0.1"); an address with
    // every part empty is empty. nullopt-like: returns false when it is not four parts.
    static bool StoredAddress(const std::string& shown, std::string& stored);
    // "10.0.0.1" -> "010.000.000.001"; a part with a non-digit shows "111".
    static std::string ShownAddress(const std::string& stored);

    // Report rows (cells from column 1 on) with the captions of the language file where
    // caption(line) gives one. The SIM PIN, the APN password and the GSM password are masked.
    std::vector<std::vector<std::string>> ReportRows(
        const std::function<std::string(int line)>& caption) const;

  private:
    static void ApplyLimits(GsmValues& v);

    GsmValues values_;
    GsmShared shared_;
    // The stored CAN messages as decoded: an untouched message is given back byte for byte.
    std::array<std::array<std::uint8_t, 33>, kGsmCanMessages> canBytes_{};
};

}  // namespace q5
