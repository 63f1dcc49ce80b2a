/*
 * Tests the GSM page's rules without any widgets. `Taken` hands shared folder and character-set
 * values to a GsmRules and then takes working settings. `Shown` returns the values the page
 * displays, and `Store` checks edited values in a fixed order, replacing `Values` only when every
 * check passes. `Derive` computes which controls are enabled or visible, and `GiveSettings` writes
 * the stored values back. The static `Left`/`Changed` functions model single edits being left or
 * changed. The return codes tested are: 1 for success, -86 pager ID, -84 PIN, -85 empty port, -87
 * port out of range, -83 address parts, and -95 to -98 for the leading-code table.
 */
#include <gtest/gtest.h>

#include "model/field_io.h"
#include "pages/gsm/gsm_rules.h"
#include "shell/caption_lines.h"
#include "tests/model/settings_fixture.h"

namespace q5 {
namespace {

// The same GSM production type as the page tests, loaded through the settings fixture.
Codeplug GsmDefault() {
    PagerIdentity gsm;
    gsm.productionType = 0xC;
    return test::LoadDefault(gsm);
}

// A GSM pager set up as a technician would leave it: every check passes.
WorkingSettings Configured() {
    WorkingSettings s = GsmDefault().settings;
    BlockCSettings& c = s.blockC;
    SetSlotText(c.cpbGsc_Msg_PagerID, "0000123");
    SetSlotText(c.cpbGsc_Pin_Code, "1234");
    SetSlotText(c.cpbGsc_GPRS_IP_Address, "10.0.0.1");
    SetSlotText(c.cpbGsc_GPRS_IP_PORT, "9000");
    SetSlotText(c.gprsReceivedServerAddress, "192.168.1.20");
    SetSlotText(c.gprsReceivedServerPort, "8080");
    SetSlotText(c.cpbGss_GSM_ACK_Format, "#S#I#M");
    SetSlotText(c.cpbGss_Emergency_ACK_Context, "Help");
    SetSlotText(c.cpbGss_SMS_Phone_Number, "4930123");
    c.smsPhoneNumberLength = 7;
    c.cpbGss_Max_ACK_Timeout_Timer = 120;
    c.cpbFma_OTA_Dummy_Max_Period_Timer = 60;
    c.cpbFma_OTA_Dummy_Min_Period_Timer = 5;
    c.cpbPfc_OTA_Dummy_Out_Range_Cnt = 30;
    c.cpbPfc_OTA_Dummy_In_Range_Cnt = 30;
    SetSlotText(c.cpwFma_Customer_ACK_Leading_Code[0], "AK");
    c.leadingCodeFlags[0] = {1, 0, 1, 1};
    c.In_Range_RX_GPRS_Interval = 10;
    c.In_Range_RX_GPRS_Duration = 30;
    c.cpbUif_OutRange_GPRS_Period_Interval = 20;
    c.cpbUif_OutRange_GPRS_Preiod_Duration = 60;
    s.blockB.Manual_ACK_Timeout_Time = 7;
    return s;
}

// Bitmap 0x0F enables folders one to four, whose names appear in the list items as "F3 - Home".
// The leading code "WK" on folder two is the one an ACK leading code may not reuse.
GsmShared FoldersOneToFour() {
    GsmShared shared;
    shared.folderEnable = 0x0F;
    shared.folderNames = {"Inbox", "Work", "Home", "Misc"};
    shared.folderLeadingCodes[1] = "WK";
    return shared;
}

// Sets the shared values before taking settings, the same order the page frame uses.
GsmRules Taken(const WorkingSettings& s, const GsmShared& shared = FoldersOneToFour()) {
    GsmRules rules;
    rules.SetShared(shared);
    rules.TakeSettings(s);
    return rules;
}

// Takes the settings by value and returns the filled copy, so the caller's settings stay unchanged
// for comparison.
WorkingSettings Given(const GsmRules& rules, WorkingSettings s) {
    rules.GiveSettings(s);
    return s;
}

// An ID shorter than seven characters is left-padded with '0', for example "7" to "0000007". A
// seven-character ID such as "ABC1234" is kept. An empty or all-space ID fails with -86 and is
// left as typed.
TEST(GsmLeavingEdits, PagerIdIsPaddedAndMustNotBeBlank) {
    struct Case {
        const char* typed;
        int code;
        const char* after;
    } cases[] = {{"123", 1, "0000123"},
                 {"ABC1234", 1, "ABC1234"},
                 {"       ", -86, "       "},
                 {"", -86, ""},
                 {"7", 1, "0000007"}};
    for (const Case& k : cases) {
        GsmValues c;
        c.pagerId = k.typed;
        EXPECT_EQ(GsmRules::PagerIdLeft(c), k.code) << k.typed;
        EXPECT_EQ(c.pagerId, k.after);
    }
}

// Fewer than four characters or a '+' fails with -84. Eight digits pass.
TEST(GsmLeavingEdits, PinNeedsFourDigitsAndNoPlus) {
    struct Case {
        const char* pin;
        int code;
    } cases[] = {{"123", -84}, {"", -84}, {"1234", 1}, {"12345678", 1}, {"+1234", -84}};
    for (const Case& k : cases) {
        GsmValues c;
        c.pinCode = k.pin;
        EXPECT_EQ(GsmRules::PinLeft(c), k.code) << k.pin;
    }
}

// Message receiving and every redundancy switch are on, so all four ports are checked in index
// order. The first failure sets `focusIndex`: an empty port gives -85, while "70000" or "+80"
// gives -87. "65535" and "0" pass.
TEST(GsmLeavingEdits, PortsAreCheckedInOrderAndAllWithinRange) {
    struct Case {
        std::array<std::string, kGsmPortCount> ports;
        int code;
        int focus;
    } cases[] = {
        {{"9000", "9000", "9000", "9000"}, 1, 0},
        {{"", "9000", "9000", "9000"}, -85, kPortGprsServer},
        {{"9000", "70000", "9000", "9000"}, -87, kPortReceivedServer},
        {{"9000", "9000", "", "9000"}, -85, kPortSecondReceivedServer},
        {{"9000", "9000", "9000", "70000"}, -87, kPortSecondAckServer},
        {{"+80", "9000", "9000", "9000"}, -87, kPortGprsServer},
        {{"65535", "0", "9000", "9000"}, 1, 0},
    };
    GsmShared receiving;
    receiving.messageReceiving = true;
    GsmRules rules;
    rules.SetShared(receiving);
    for (const Case& k : cases) {
        GsmValues c;
        c.gprsEnable = 1;
        c.gprsRedundancy = 1;
        c.ackRedundancy = 1;
        c.port = k.ports;
        const GsmStoreResult r = rules.PortLeft(c);
        EXPECT_EQ(r.code, k.code) << k.ports[0] << " " << k.ports[1];
        if (k.code != 1) {
            EXPECT_EQ(r.focusIndex, k.focus);
        }
    }
}

// With nothing switched on, even "99999" in the second ACK port passes. Turning on ACK redundancy
// checks that port and fails with -87. Turning on GPRS instead checks the empty GPRS server port
// and fails with -85.
TEST(GsmLeavingEdits, APortOfAServerSwitchedOffIsNotChecked) {
    // Its edit is disabled or hidden: an empty port there must not trap the user on the page.
    GsmRules rules;
    GsmValues c;
    c.port = {"", "", "", "99999"};
    EXPECT_EQ(rules.PortLeft(c).code, 1);
    c.ackRedundancy = 1;
    EXPECT_EQ(rules.PortLeft(c).code, -87);
    c.ackRedundancy = 0;
    c.gprsEnable = 1;
    EXPECT_EQ(rules.PortLeft(c).code, -85);
}

// A '+' is kept only as the first character: "+12+34" becomes "+1234", and "1+2" becomes "12".
TEST(GsmLeavingEdits, SmsNumberKeepsOnlyALeadingPlus) {
    GsmValues c;
    c.smsNumber = "+12+34";
    GsmRules::SmsNumberLeft(c);
    EXPECT_EQ(c.smsNumber, "+1234");
    c.smsNumber = "1+2";
    GsmRules::SmsNumberLeft(c);
    EXPECT_EQ(c.smsNumber, "12");
}

// Stores "+12+34" under both SMS formats. The number becomes "+1234" and is flagged international
// each time. The length byte is 4 with format 1 and 5, the full character count, with format 0.
TEST(GsmSmsNumber, InternationalFlagAndLengthFollowTheStoredNumber) {
    for (int format : {1, 0}) {
        WorkingSettings s = Configured();
        s.blockC.cpbGsc_SMS_Format = static_cast<Flag>(format);
        GsmRules rules = Taken(s);
        GsmValues c = rules.Shown();
        c.smsNumber = "+12+34";
        ASSERT_EQ(rules.Store(c).code, 1);
        const WorkingSettings given = Given(rules, s);
        EXPECT_STREQ(given.blockC.cpbGss_SMS_Phone_Number.data(), "+1234");
        EXPECT_EQ(given.blockC.smsNumberInternational, 1);
        EXPECT_EQ(given.blockC.smsPhoneNumberLength, format == 1 ? 4 : 5);
    }
}

TEST(GsmSmsNumber, TheLengthGivenBackIsTheNumbersOwnSoNoDigitIsDropped) {
    // A length byte that fell behind the number, or a number edited without it.
    WorkingSettings s = Configured();
    SetSlotText(s.blockC.cpbGss_SMS_Phone_Number, "0123456789");
    // The stored length of 4 lags behind the ten-digit number.
    s.blockC.smsPhoneNumberLength = 4;
    GsmRules rules = Taken(s);
    // All ten digits are shown, and the length given back is 10. After a save and reload the whole
    // number is still in the file.
    EXPECT_EQ(rules.Shown().smsNumber, "0123456789");
    EXPECT_EQ(Given(rules, s).blockC.smsPhoneNumberLength, 10);

    Codeplug codeplug = GsmDefault();
    codeplug.settings = Given(rules, s);
    const Codeplug saved = test::SaveAndReload(codeplug);
    EXPECT_STREQ(saved.settings.blockC.cpbGss_SMS_Phone_Number.data(), "0123456789");
}

TEST(GsmAddresses, ShownPaddedStoredPlainAndOnlyTheEditedOneChanges) {
    WorkingSettings s = Configured();
    GsmRules rules = Taken(s);
    GsmValues c = rules.Shown();
    EXPECT_EQ(c.address[kAddressGprsServer], "010.000.000.001");
    EXPECT_EQ(c.address[kAddressSecondReceivedServer], "255.255.255.255");  // none stored
    EXPECT_EQ(c.port[kPortSecondReceivedServer], "9000");
    c.address[kAddressReceivedServer] = "300.168.001.020";
    ASSERT_EQ(rules.Store(c).code, 1);
    EXPECT_EQ(c.address[kAddressReceivedServer], "255.168.001.020");
    const WorkingSettings given = Given(rules, s);
    EXPECT_STREQ(given.blockC.gprsReceivedServerAddress.data(), "255.168.1.20");
    EXPECT_STREQ(given.blockC.cpbGsc_GPRS_IP_Address.data(), "10.0.0.1");
    EXPECT_STREQ(given.blockC.secondGprsReceivedServerAddress.data(), "");
    EXPECT_STREQ(given.blockC.secondGprsReceivedServerPort.data(), "");
}

TEST(GsmAddresses, ShowAndStoreForms) {
    struct Case {
        const char* stored;
        const char* shown;
    } shows[] = {{"10.0.0.1", "010.000.000.001"},
                 {"1a.2.3.4", "111.002.003.004"},
                 {"", ""},
                 {"192.168.100.255", "192.168.100.255"}};
    for (const Case& k : shows) EXPECT_EQ(GsmRules::ShownAddress(k.stored), k.shown) << k.stored;

    // `StoredAddress` drops leading zeros from each of the four parts. "..." gives an empty
    // address and still succeeds. Three or five parts fail.
    std::string stored;
    EXPECT_TRUE(GsmRules::StoredAddress("010.000.000.001", stored));
    EXPECT_EQ(stored, "10.0.0.1");
    EXPECT_TRUE(GsmRules::StoredAddress("...", stored));
    EXPECT_EQ(stored, "");
    EXPECT_FALSE(GsmRules::StoredAddress("1.2.3", stored));
    EXPECT_FALSE(GsmRules::StoredAddress("1.2.3.4.5", stored));
}

// A three-part address fails with -83, and the result points focus at that address's index.
TEST(GsmStore, AnAddressOfOtherThanFourPartsIsRefused) {
    GsmRules rules = Taken(Configured());
    GsmValues c = rules.Shown();
    c.address[kAddressSecondAckServer] = "1.2.3";
    const GsmStoreResult r = rules.Store(c);
    EXPECT_EQ(r.code, -83);
    EXPECT_EQ(r.focus, GsmFocus::Address);
    EXPECT_EQ(r.focusIndex, kAddressSecondAckServer);
}

// Cases are ordered so each adds one passing field: pager ID, then PIN, then the GPRS port, the
// order in which `Store` checks them. A failure returns its code and focus and leaves `Values`
// equal to what was taken. Success takes the APN, pads the pager ID to "0000001" and keeps port
// "80".
TEST(GsmStore, ChecksRunInOrderAndAFailureKeepsThePageValues) {
    struct Case {
        const char* pagerId;
        const char* pin;
        const char* gprsPort;
        int code;
        GsmFocus focus;
    } cases[] = {
        {"", "12", "", -86, GsmFocus::PagerId}, {"1", "12", "", -84, GsmFocus::PinCode},
        {"1", "1234", "", -85, GsmFocus::Port}, {"1", "1234", "99999", -87, GsmFocus::Port},
        {"1", "1234", "80", 1, GsmFocus::None},
    };
    for (const Case& k : cases) {
        GsmRules rules = Taken(Configured());
        const GsmValues before = rules.Values();
        GsmValues c = rules.Shown();
        c.pagerId = k.pagerId;
        c.pinCode = k.pin;
        c.gprsEnable = 1;
        c.port[kPortGprsServer] = k.gprsPort;
        c.apn = "internet";
        const GsmStoreResult r = rules.Store(c);
        EXPECT_EQ(r.code, k.code) << k.pagerId << "/" << k.pin << "/" << k.gprsPort;
        EXPECT_EQ(r.focus, k.focus);
        if (k.code != 1) {
            EXPECT_EQ(rules.Values(), before);
        } else {
            EXPECT_EQ(rules.Values().apn, "internet");
            EXPECT_EQ(rules.Values().pagerId, "0000001");
            EXPECT_EQ(rules.Values().port[kPortGprsServer], "80");
        }
    }
}

TEST(GsmLeadingCodes, TableChecksAndTheirCodes) {
    struct Case {
        // Rows 1 to 3 are filled with these codes, while the preset first row of `Configured` is
        // replaced.
        std::array<const char*, 3> codes;  // rows 1..3
        std::array<bool, 3> readAck;
        int code;
        int row;
    } cases[] = {
        {{"AB", "", "AB"}, {false, false, false}, -98, 2},
        {{"A", "", ""}, {true, false, false}, -95, 0},
        {{"A", "", ""}, {false, false, false}, 1, 0},
        {{"A ", "", ""}, {true, false, false}, -97, 0},
        {{"", "WK", ""}, {false, false, false}, -96, 1},
        {{"AB", "CD", "EF"}, {true, true, false}, 1, 0},
    };
    for (const Case& k : cases) {
        GsmRules rules = Taken(Configured());
        GsmValues c = rules.Shown();
        for (std::size_t r = 0; r < 3; ++r) {
            c.leadingCode[r] = k.codes[r];
            // Only the middle flag of each row is driven by `readAck`.
            c.ackFlag[r] = {false, k.readAck[r], false};
        }
        const GsmStoreResult result = rules.Store(c);
        EXPECT_EQ(result.code, k.code) << k.codes[0] << "," << k.codes[1] << "," << k.codes[2];
        if (k.code != 1) {
            EXPECT_EQ(result.focusIndex, k.row);
        }
    }
}

// `Configured` gives the first row code "AK", so `Derive` reports it enabled. Clearing the code
// and calling `LeadingCodeChanged` clears all three flags and disables the row.
TEST(GsmLeadingCodes, AnEmptyCodeRowIsUncheckedAndDisabled) {
    GsmRules rules = Taken(Configured());
    GsmValues c = rules.Shown();
    EXPECT_TRUE(rules.Derive(c).leadingCodeRow[0]);
    c.leadingCode[0].clear();
    GsmRules::LeadingCodeChanged(c);
    EXPECT_EQ(c.ackFlag[0], (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(rules.Derive(c).leadingCodeRow[0]);
    EXPECT_EQ(c.ackPath[0], 1);  // the path stays as it was
}

// On take, the timer value 250 becomes 30 and an in-range count of 0 becomes 1. On store, a
// duration of 5 that is not above the interval of 5 is given back as 60, and a timeout of 29 is
// given back as 30.
TEST(GsmLimits, AppliedAtLoadAtStoreAndAtGiveBack) {
    WorkingSettings s = Configured();
    s.blockC.cpbGss_Max_ACK_Timeout_Timer = 250;
    s.blockC.cpbFma_OTA_Dummy_Max_Period_Timer = 0;
    s.blockC.cpbPfc_OTA_Dummy_In_Range_Cnt = 0;
    GsmRules rules = Taken(s);
    EXPECT_EQ(rules.Values().ackTimeout, 30);
    EXPECT_EQ(rules.Values().dummyInCount, 1);
    // Duration 0 becomes 1, which is not above the interval 5: 60 and 5.
    EXPECT_EQ(rules.Values().dummyDuration, 60);
    EXPECT_EQ(rules.Values().dummyInterval, 5);

    GsmValues c = rules.Shown();
    c.dummyDuration = 5;
    c.dummyInterval = 5;
    c.ackTimeout = 29;
    ASSERT_EQ(rules.Store(c).code, 1);
    const WorkingSettings given = Given(rules, s);
    EXPECT_EQ(given.blockC.cpbFma_OTA_Dummy_Max_Period_Timer, 60);
    EXPECT_EQ(given.blockC.cpbFma_OTA_Dummy_Min_Period_Timer, 5);
    EXPECT_EQ(given.blockC.cpbGss_Max_ACK_Timeout_Timer, 30);
    EXPECT_EQ(given.blockC.cpbPfc_OTA_Dummy_In_Range_Cnt, 1);
}

// Choosing emergency option 1 keeps the context text, and option 0 empties it. On store, an empty
// context, an all-space ACK format and an empty delimiter take the defaults checked below.
TEST(GsmDefaults, EmptiedTextsGetTheirDefaultsOnStore) {
    GsmRules rules = Taken(Configured());
    GsmValues c = rules.Shown();
    EXPECT_EQ(c.emergencyContextText, u"Help");
    GsmRules::EmergencyOptionChanged(c, 1);
    EXPECT_EQ(c.emergencyContextText, u"Help");
    GsmRules::EmergencyOptionChanged(c, 0);
    EXPECT_TRUE(c.emergencyContextText.empty());
    c.ackFormat = "   ";
    c.delimiterCode.clear();
    ASSERT_EQ(rules.Store(c).code, 1);
    EXPECT_EQ(rules.Values().emergencyContext, "This is Q5 Emergency Message.");
    EXPECT_EQ(rules.Values().ackFormat, "#S#I#M");
    EXPECT_EQ(rules.Values().delimiterCode, "@");
}

// With character set 1 the stored byte 0x5B shows as 'Ä'. Storing "Grüße" writes 0x7D for 'ü' and
// 0x7E for 'ß'.
TEST(GsmEmergencyContext, ConvertedWithTheCharacterSet) {
    GsmShared german = FoldersOneToFour();
    german.characterSet = 1;
    WorkingSettings s = Configured();
    SetSlotText(s.blockC.cpbGss_Emergency_ACK_Context,
                "\x5B"
                "rger");
    GsmRules rules = Taken(s, german);
    GsmValues c = rules.Shown();
    EXPECT_EQ(c.emergencyContextText, u"Ärger");
    c.emergencyContextText = u"Grüße";
    ASSERT_EQ(rules.Store(c).code, 1);
    EXPECT_EQ(rules.Values().emergencyContext,
              "Gr\x7D\x7E"
              "e");
}

TEST(GsmManualAck, TheTimeBecomesOneOnlyWhenSwitchedOn) {
    GsmRules rules = Taken(Configured());
    GsmValues c = rules.Shown();
    EXPECT_EQ(c.manualAckFunction, 1);
    EXPECT_EQ(c.manualAckTime, 7);
    GsmRules::ManualAckFunctionChanged(c, 1);  // chosen again: nothing changes
    EXPECT_EQ(c.manualAckTime, 7);
    // Switching the function off sets the time to 0. Switching it back on sets it to 1, and a time
    // of 0 typed while it is on is raised to 1. The stored 12 is written to block B.
    GsmRules::ManualAckFunctionChanged(c, 0);
    EXPECT_EQ(c.manualAckTime, 0);
    GsmRules::ManualAckFunctionChanged(c, 1);
    EXPECT_EQ(c.manualAckTime, 1);
    GsmRules::ManualAckTimeChanged(c, 0);
    EXPECT_EQ(c.manualAckTime, 1);
    GsmRules::ManualAckTimeChanged(c, 12);
    ASSERT_EQ(rules.Store(c).code, 1);
    EXPECT_EQ(Given(rules, Configured()).blockB.Manual_ACK_Timeout_Time, 12);
}

// SMS folder value 2 is folder 3, which is enabled, so it is shown as value 2. GPRS value 20 is
// folder 21, outside bitmap 0x0F, so it is shown as -1 and given back unchanged as 20 while its
// alert mode still changes to 4.
TEST(GsmAlerting, FolderListsFollowTheBitmapAndADisabledFolderKeepsItsValue) {
    WorkingSettings s = Configured();
    s.codes.FunctionFolder[kGsmSmsSource] = 2;    // folder 3, enabled
    s.codes.FunctionFolder[kGsmGprsSource] = 20;  // folder 21, disabled
    GsmRules rules = Taken(s);
    const auto items = rules.FolderItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[2].first, 2);
    EXPECT_EQ(items[2].second, "F3 - Home");
    GsmValues c = rules.Shown();
    EXPECT_EQ(c.alerting[0].folder, 2);
    EXPECT_EQ(c.alerting[1].folder, -1);
    c.alerting[0].folder = 3;
    c.alerting[1].alertMode = 4;
    ASSERT_EQ(rules.Store(c).code, 1);
    const WorkingSettings given = Given(rules, s);
    EXPECT_EQ(given.codes.FunctionFolder[kGsmSmsSource], 3);
    EXPECT_EQ(given.codes.FunctionFolder[kGsmGprsSource], 20);
    EXPECT_EQ(given.codes.FunctionAlertMode[kGsmGprsSource], 4);
    EXPECT_EQ(given.codes.FunctionFolder[kGsmGprsSource + 1], s.codes.FunctionFolder[505]);

    // The list follows a new bitmap at the next show.
    GsmShared wider = FoldersOneToFour();
    // Setting bit 20 enables folder 21. The next `Shown` then offers and selects the GPRS value
    // 20.
    wider.folderEnable |= 1u << 20;
    rules.SetShared(wider);
    EXPECT_EQ(rules.Shown().alerting[1].folder, 20);
}

// In the configured settings GPRS, the emergency context and message receiving are off, while the
// manual ACK time is enabled. Switching each list on, together with shared message receiving,
// turns the dependent parts on.
TEST(GsmView, EnablingAndVisibilityFollowTheirLists) {
    GsmShared shared = FoldersOneToFour();
    GsmRules rules = Taken(Configured(), shared);
    GsmValues c = rules.Shown();
    GsmView view = rules.Derive(c);
    EXPECT_FALSE(view.gprsParameters);
    EXPECT_FALSE(view.emergencyContext);
    EXPECT_TRUE(view.manualAckTime);
    EXPECT_FALSE(view.messageReceiving);
    c.gprsEnable = 1;
    c.gprsRedundancy = 1;
    c.canAck = 1;
    c.aliveEnable = 1;
    c.ackRedundancy = 1;
    shared.messageReceiving = true;
    rules.SetShared(shared);
    view = rules.Derive(c);
    EXPECT_TRUE(view.gprsParameters);
    EXPECT_TRUE(view.secondReceivedServer);
    EXPECT_TRUE(view.canPath);
    EXPECT_TRUE(view.aliveInterval);
    EXPECT_TRUE(view.secondAckServer);
    EXPECT_TRUE(view.messageReceiving);
}

TEST(GsmRoundTrip, AVisitChangesNothingBeyondTheGiveBackLimits) {
    // A factory default pager (its store fails: no pager ID), a configured one, and one whose
    // list bytes hold values no list offers.
    WorkingSettings unmatched = Configured();
    {
        BlockCSettings& c = unmatched.blockC;
        c.GPRS_Message_Format = 0xFF;
        c.In_Range_RX_GPRS_Interval = 127;
        c.In_Range_RX_GPRS_Duration = 255;
        c.cpbUif_OutRange_GPRS_Period_Interval = 127;
        c.cpbUif_OutRange_GPRS_Preiod_Duration = 2;
        unmatched.codes.FunctionAlertMode[kGsmSmsSource] = 7;
        unmatched.codes.FunctionAlertPattern[kGsmSmsSource] = 31;
        unmatched.codes.FunctionFolder[kGsmGprsSource] = 31;
        c.gprsReceivedServerAddress.fill(0);
        c.gprsReceivedServerPort.fill(0);
        SetSlotText(c.cpbGss_Cell_Phone_Number, "\xFF\xFF");
        c.gsmCanMessages[3].fill(0xFF);
    }
    const std::vector<WorkingSettings> cases = {GsmDefault().settings, Configured(), unmatched};
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        GsmRules rules = Taken(cases[k]);
        // Giving back before any store is the baseline. The factory default case fails its store
        // with -86, so its values stay as taken. The other cases store the shown values unchanged,
        // and both must give back the baseline.
        const WorkingSettings untouched = Given(rules, cases[k]);
        GsmValues c = rules.Shown();
        EXPECT_EQ(rules.Store(c).code, k == 0 ? -86 : 1);
        EXPECT_TRUE(Given(rules, cases[k]) == untouched);
        // Only the documented limits differ from what was taken.
        WorkingSettings expected = cases[k];
        expected.blockC.cpbGss_Max_ACK_Timeout_Timer =
            untouched.blockC.cpbGss_Max_ACK_Timeout_Timer;
        expected.blockC.cpbFma_OTA_Dummy_Max_Period_Timer =
            untouched.blockC.cpbFma_OTA_Dummy_Max_Period_Timer;
        expected.blockC.cpbFma_OTA_Dummy_Min_Period_Timer =
            untouched.blockC.cpbFma_OTA_Dummy_Min_Period_Timer;
        expected.blockC.cpbPfc_OTA_Dummy_Out_Range_Cnt =
            untouched.blockC.cpbPfc_OTA_Dummy_Out_Range_Cnt;
        expected.blockC.cpbPfc_OTA_Dummy_In_Range_Cnt =
            untouched.blockC.cpbPfc_OTA_Dummy_In_Range_Cnt;
        EXPECT_TRUE(untouched == expected);
    }
}

TEST(GsmReport, SecretsAreMaskedAndListsReadAsShown) {
    WorkingSettings s = Configured();
    SetSlotText(s.blockC.cpbGss_GPRS_Password, "secret");
    GsmRules rules = Taken(s);
    // The callback gives a caption only for the PIN line. Every other label in the report keeps
    // its built-in text.
    const auto rows = rules.ReportRows(
        [](int line) { return line == kGsmLinePinCode ? std::string("PIN") : std::string(); });
    // A label cell is the label followed by two tabs. The value is the row's second cell.
    auto find = [&](const std::string& label) -> std::string {
        for (const auto& row : rows)
            if (row.size() >= 2 && row[0] == label + "\t\t") return row[1];
        ADD_FAILURE() << "no row " << label;
        return {};
    };
    // Secrets are replaced by one '*' per character: four for "1234", six for "secret". No cell
    // may contain the password itself.
    EXPECT_EQ(find("PIN"), "****");
    EXPECT_EQ(find("GPRS APN Password"), "******");
    EXPECT_EQ(find("GSM Pager ID"), "0000123");
    EXPECT_EQ(find("GPRS Server IP Address"), "010.000.000.001");
    EXPECT_EQ(find("Manual ACK Timeout Function"), "Enable");
    for (const auto& row : rows)
        for (const std::string& cell : row) EXPECT_EQ(cell.find("secret"), std::string::npos);
}

// Each byte is written as two upper-case hex digits, separated by spaces: 'A' is 41, 'Z' is 5A and
// '0' is 30.
TEST(GsmSubheader, ShownAsHexadecimalCodes) {
    EXPECT_EQ(GsmRules::SubheaderHex("AZ0"), "41 5A 30");
    EXPECT_EQ(GsmRules::SubheaderHex(""), "");
}

}  // namespace
}  // namespace q5
