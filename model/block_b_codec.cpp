/*
 * Converts block B of the codeplug image to and from the working settings, using the same Io
 * template pattern as block A. TransferBlockB runs six transfer groups in a fixed order;
 * DecodeBlockB instantiates it with FieldDecoder and EncodeBlockB with FieldEncoder. The tables at
 * the top place the feature flags and message prompt flags in their bytes and give the stored
 * values of list fields. Decoding pulls stored values that fall outside their lists back into
 * range. Encoding either rebuilds a byte from zero or overlays named bits on the stored byte, so
 * that the unnamed bits survive. The image's effective production type decides basicLite, which
 * turns two menu options off when decoding.
 */
#include "model/block_b_codec.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/field_index.h"
#include "model/field_io.h"
#include "model/identity.h"
#include "model/password_keys.h"
#include "model/password_scrambler.h"

namespace q5 {

// Entry i holds FeatureFlag[i]. Together with the named bits of TransferFeatureBytes, these cover
// every bit of bytes 4036, 4045, 4052, 4055, 4056 and 4059. Entries 11 and 12 lie in block A byte
// 23; the block A codec writes them and this file's loop skips them.
const std::array<FlagBit, 17> kFeatureFlagBits = {{
    {kFieldFeatureByte4045, 0},
    {kFieldFeatureByte4045, 1},
    {kFieldFeatureByte4045, 5},
    {kFieldFeatureByte4052, 1},
    {kFieldFeatureByte4052, 2},
    {kFieldFeatureByte4055, 1},
    {kFieldFeatureByte4055, 2},
    {kFieldFeatureByte4045, 3},
    {kFieldFeatureByte4055, 3},
    {kFieldTurnOnPager, 6},
    {kFieldTurnOnPager, 7},
    {kFieldFeatureByte23, 2},
    {kFieldFeatureByte23, 3},
    {kFieldFeatureByte4052, 4},
    {kFieldDisplayByte4056, 4},
    {kFieldDisplayByte4056, 3},
    {kFieldOorActSource, 7},
}};

// Group g: option 1, option 2.
const std::array<std::array<FlagBit, 2>, 8> kMessagePromptFlagBits = {{
    {{{kFieldMessagePrompt1, 5}, {kFieldMessagePrompt1, 4}}},
    {{{kFieldMessagePrompt1, 7}, {kFieldMessagePrompt1, 6}}},
    {{{kFieldMessagePrompt1, 1}, {kFieldMessagePrompt1, 0}}},
    {{{kFieldMessagePrompt1, 3}, {kFieldMessagePrompt1, 2}}},
    {{{kFieldMessagePrompt2, 1}, {kFieldMessagePrompt2, 0}}},
    {{{kFieldMessagePrompt2, 3}, {kFieldMessagePrompt2, 2}}},
    {{{kFieldMessagePrompt2, 5}, {kFieldMessagePrompt2, 4}}},
    {{{kFieldMessagePrompt2, 7}, {kFieldMessagePrompt2, 6}}},
}};

// Stored values of the fields transferred with io.Coded; kAlertSecondsList serves all five
// per-alert durations.
const std::array<std::uint8_t, 9> kOutOfRangeTimeList = {4, 8, 15, 23, 30, 38, 45, 75, 113};
const std::array<std::uint8_t, 4> kMaxMsgsInFolderList = {25, 50, 75, 99};
const std::array<std::uint8_t, 4> kAlertDurationList = {2, 8, 15, 30};
const std::array<std::uint8_t, 10> kAlertSecondsList = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30};

namespace {

constexpr std::size_t kOtaPasswordDelta = 6;       // the text sits at 4001..4010
// 6623 - 6427 + 1 = 197.
constexpr std::size_t kBlockBZeroFillBytes = 197;  // 6427..6623
// Floor applied on decoding to the reminder alert value and to bytes 3993, 6296, 6302 and 6303.
constexpr std::uint8_t kAtLeast19 = 19;

// Only raises the value. Callers name V explicitly, because kAtLeast19 is uint8_t and would
// otherwise clash with a uint16_t value during deduction.
template <typename V>
void AtLeast(V& value, V minimum) {
    if (value < minimum) value = minimum;
}

// Decoding strips the blanks of the OTA password and pads it in front with "0" to 10.
void NormaliseOtaPassword(TextSlot<11>& slot) {
    // Reads at most 10 characters, stopping at the first zero, and drops spaces, so "12 34"
    // becomes "0000001234". Slot index 10 stays zero as the terminator.
    std::string text;
    for (std::size_t i = 0; i < 10 && slot[i] != 0; ++i)
        if (slot[i] != ' ') text.push_back(slot[i]);
    if (text.size() < 10) text.insert(0, 10 - text.size(), '0');
    slot.fill(0);
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 10), slot.begin());
}

template <class Io, class S>
void TransferOptionGroups(Io& io, S& s) {
    // Each group has three bytes. Byte 0 is taken whole. Byte 1 holds a 7-bit value with a flag in
    // bit 7. Byte 2 has bit 7 cleared and the flags from bit 0 upward.
    const int fields[2] = {kFieldOptionGroup1, kFieldOptionGroup2};
    for (std::size_t g = 0; g < 2; ++g) {
        auto& group = s.blockB.optionGroups[g];
        io.Byte(fields[g], 0, group.byte);
        io.Bits(fields[g], 1, 0, 7, group.value);
        io.Bit(fields[g], 1, 7, group.flag);
        io.ClearBits(fields[g], 2, 0x80);
        for (std::size_t i = 0; i < group.flags.size(); ++i)
            io.Bit(fields[g], 2, static_cast<int>(i), group.flags[i]);
    }
}

template <class Io, class S>
void TransferAlerts(Io& io, S& s) {
    auto& b = s.blockB;
    io.DWordLE(kFieldFolderEnable, 0, b.cplPsd_Folder_Enable);
    // 3984/3985: reminder alert, both bytes rebuilt.
    io.Fill(kFieldReminderAlert, 0, 2, 0);
    io.Bits(kFieldReminderAlert, 0, 0, 3, b.cpbPsd_Reminder_Alert_alert_mode);
    io.Bits(kFieldReminderAlert, 0, 3, 5, b.reminderAlertValue);
    // The value has 5 bits, so decoded values lie in 19..31.
    if constexpr (Io::kDecoding) AtLeast<std::uint16_t>(b.reminderAlertValue, kAtLeast19);
    io.Bit(kFieldReminderAlert, 1, 0, b.cpfPsd_Reminder_vib_interval);
    io.Bit(kFieldReminderAlert, 1, 1, b.cpfPsd_Reminder_escalating);
    io.Bit(kFieldReminderAlert, 1, 2, b.cpfPsd_Reminder_Alert);
    io.Bits(kFieldReminderAlert, 1, 3, 2, b.cpbPsd_Reminder_Alert_duration);
    io.Bits(kFieldReminderAlert, 1, 5, 3, b.cpbPsd_Reminder_Alert_interval);
    io.Byte(kFieldReminderTimeout, 0, b.cpbPfc_Reminder_Timeout_Period);
    // 3987: alert mode byte, rebuilt.
    io.Fill(kFieldAlertModeByte, 0, 1, 0);
    io.Bits(kFieldAlertModeByte, 0, 0, 2, b.cpfMpc_Alert_mode);
    io.Bits(kFieldAlertModeByte, 0, 2, 3, b.cpfMpc_Alert_Volume);
    if constexpr (Io::kDecoding)
        b.cpfMpc_Alert_Volume = std::min<ListIndex>(b.cpfMpc_Alert_Volume, 4);
    io.Bit(kFieldAlertModeByte, 0, 5, b.AlertListFlag[0]);
    io.Bit(kFieldAlertModeByte, 0, 6, b.cpfMpc_Out_Of_Range);
    io.Bit(kFieldAlertModeByte, 0, 7, b.cpfFma_Pfc_Mpc_Alert_By_Folder);
    // 3988: chirp, vibrate interval and a value in the high nibble (at least 1 when below 16).
    io.Fill(kFieldChirpByte, 0, 1, 0);
    io.Bits(kFieldChirpByte, 0, 0, 2, b.cpfMpc_chirp);
    io.Bits(kFieldChirpByte, 0, 2, 2, b.cpfMpc_Vibrate_Interval);
    io.Bits(kFieldChirpByte, 0, 4, 4, b.chirpByteValue);
    if constexpr (Io::kDecoding) {
        // Tests the raw byte, so a zero high nibble makes the value 1 while the low bits still
        // decode: 0x0B gives chirp 3, vibrate interval 2 and value 1.
        if (io.Peek(kFieldChirpByte) < 16) b.chirpByteValue = 1;
    }
    io.Coded(kFieldOutOfRangeTime, 0, kOutOfRangeTimeList, 4, 3, b.cpbPsd_Out_Of_Range_Time);
    io.Bytes(kFieldBytes3990, 0, b.bytes3990);
    io.Byte(kFieldByte3992, 0, b.byte3992);
    io.Byte(kFieldByte3993, 0, b.byte3993);
    if constexpr (Io::kDecoding) AtLeast<std::uint8_t>(b.byte3993, kAtLeast19);
    io.Byte(kFieldByte3994, 0, b.byte3994);
}

template <class Io, class S>
void TransferPasswords(Io& io, S& s) {
    auto& b = s.blockB;
    io.Text(kFieldOtaPasswordArea, kOtaPasswordDelta, b.otaPassword);
    if constexpr (Io::kDecoding) NormaliseOtaPassword(b.otaPassword);
    io.Bytes(kFieldBytes4011, 0, b.bytes4011);
    io.Bytes(kFieldBytes4017, 0, b.bytes4017);
    // 4023: the programming password, stored scrambled.
    if constexpr (Io::kDecoding) {
        std::array<std::uint8_t, kPasswordLength> stored{};
        io.Bytes(kFieldProgrammingPassword, 0, stored);
        const std::string clear = UnscramblePassword(std::string(stored.begin(), stored.end()));
        b.cpbDlc_Password.fill(0);
        std::copy_n(clear.begin(), kPasswordLength, b.cpbDlc_Password.begin());
    } else {
        // strnlen stops the text at kPasswordLength characters or its first zero, whichever comes
        // first, before padding and scrambling. kPasswordLength scrambled bytes are stored.
        const std::string scrambled = ScramblePassword(PadPassword(std::string(
            b.cpbDlc_Password.data(), strnlen(b.cpbDlc_Password.data(), kPasswordLength))));
        for (std::size_t i = 0; i < kPasswordLength; ++i)
            io.Poke(kFieldProgrammingPassword, i, static_cast<std::uint8_t>(scrambled[i]));
    }
    // 4033: owner password key count - 2 in bits 2..0, bit 4 a flag; bits 7..5 and 3 kept.
    if constexpr (Io::kDecoding) {
        // The 3-bit field holds the count less kOwnerPasswordMinKeys. The encoder clamps first, so
        // a count outside the range stores its nearest bound.
        std::uint16_t bits = 0;
        io.Bits(kFieldOwnerPasswordLength, 0, 0, 3, bits);
        b.ownerPasswordKeyCount = static_cast<std::uint16_t>(bits + kOwnerPasswordMinKeys);
    } else {
        const int count =
            std::clamp<int>(b.ownerPasswordKeyCount, kOwnerPasswordMinKeys, kOwnerPasswordMaxKeys);
        io.Bits(kFieldOwnerPasswordLength, 0, 0, 3, count - kOwnerPasswordMinKeys);
    }
    io.Bit(kFieldOwnerPasswordLength, 0, 4, b.ownerPasswordBit4);
    io.WordLE(kFieldReadMsgValidDuration, 0, b.cpwPfc_Rd_Msg_Valid_Duration);
}

template <class Io, class S>
void TransferFeatureBytes(Io& io, S& s) {
    // The network ID source takes bits 6..0 of 4036; its bit 7, feature flag 17, is written by the
    // loop at the end.
    auto& b = s.blockB;
    // 4036: 7+1, the network ID source code and feature flag 17.
    io.Bits(kFieldOorActSource, 0, 0, 7, s.codes.cpbFma_OOR_Act_Source_Index);
    io.Byte(kFieldOutOfRangeTimeout, 0, b.cpbUif_Out_Of_Range_Timeout);
    if constexpr (Io::kDecoding) {
        // A stored 0 reads as 3; encoding writes the value unchanged.
        if (b.cpbUif_Out_Of_Range_Timeout == 0) b.cpbUif_Out_Of_Range_Timeout = 3;
    }
    io.WordLE(kFieldOwnerPasswordKeys, 0, b.cpwPfc_Rd_Msg_Ower_Pswd);
    // The top nibble is never written, so it is not part of the working value either.
    if constexpr (Io::kDecoding) {
        io.DWordLE(kFieldSuperPasswordKeys, 0, b.cpbPfc_Rd_Msg_Super_Pswd);
        b.cpbPfc_Rd_Msg_Super_Pswd &= 0x0FFFFFFFu;
    } else {
        io.DWordLE(kFieldSuperPasswordKeys, 0, b.cpbPfc_Rd_Msg_Super_Pswd & 0x0FFFFFFFu);
    }
    io.Bit(kFieldFeatureByte4045, 0, 2, b.byte4045Bit2);
    io.Bit(kFieldFeatureByte4045, 0, 4, b.cpfFma_Rmm_duplication);
    io.Bit(kFieldFeatureByte4045, 0, 6, b.cpfFma_Duplication_Recorrect);
    io.Bit(kFieldFeatureByte4045, 0, 7, b.cpfPfc_Multi_Profile_Active);
    io.WordLE(kFieldRepeatMatchCharNum, 0, b.cpwFma_Repeat_Allow_Match_CharNum);
    io.Byte(kFieldRepeatErrorCharNum, 0, b.cpbFma_Repeat_Allow_Error_CharNum);
    io.Constant(kFieldConstant4049, 0, 68, b.constant4049);
    io.Coded(kFieldMaxMsgsInFolder, 0, kMaxMsgsInFolderList, 3, 3, b.cpbFma_Max_Msgs_In_Folder);
    io.Byte(kFieldSeqLockoutPeriod, 0, b.cpbFma_Seq_Lockout_Period);
    io.Bit(kFieldFeatureByte4052, 0, 0, b.byte4052Bit0);
    io.Bit(kFieldFeatureByte4052, 0, 3, b.byte4052Bit3);
    io.Bit(kFieldFeatureByte4052, 0, 5, b.cpfPfc_Rd_Msg_Pswd_Enable);
    io.Bit(kFieldFeatureByte4052, 0, 6, b.cpfPfc_Rd_Msg_Pswd_Level);
    io.Bit(kFieldFeatureByte4052, 0, 7, b.cpbPfc_Rd_Msg_Pswd_User_Change);
    // Each group's two options sit in adjacent bits: groups 0..3 in the first prompt byte and
    // groups 4..7 in the second.
    for (std::size_t g = 0; g < kMessagePromptFlagBits.size(); ++g)
        for (std::size_t o = 0; o < 2; ++o)
            io.Bit(kMessagePromptFlagBits[g][o].field, 0, kMessagePromptFlagBits[g][o].bit,
                   b.MessagePromptFlag[g][o]);
    // 4055: bit 7 written 0.
    io.ClearBits(kFieldFeatureByte4055, 0, 0x80);
    io.Bit(kFieldFeatureByte4055, 0, 0, b.AlertListFlag[1]);
    io.Bit(kFieldFeatureByte4055, 0, 4, b.AlertListFlag[2]);
    io.Bit(kFieldFeatureByte4055, 0, 5, b.AlertListFlag[3]);
    io.Bit(kFieldFeatureByte4055, 0, 6, b.cpbPfc_Show_Toolbar_Prompt);
    // 4056: display format (3 reads as 0); bit 6 written 0.
    io.ClearBits(kFieldDisplayByte4056, 0, 0x40);
    io.Bits(kFieldDisplayByte4056, 0, 0, 2, b.cpfDis_Display_Format);
    if constexpr (Io::kDecoding) {
        if (b.cpfDis_Display_Format == 3) b.cpfDis_Display_Format = 0;
    }
    io.Bit(kFieldDisplayByte4056, 0, 2, b.byte4056Bit2);
    io.Bit(kFieldDisplayByte4056, 0, 5, b.AlertListFlag[4]);
    io.Bit(kFieldDisplayByte4056, 0, 7, b.AlertListFlag[5]);
    // 4057: bits 7..4 written 0.
    io.ClearBits(kFieldBacklightByte, 0, 0xF0);
    io.Bits(kFieldBacklightByte, 0, 0, 3, b.cpfBlc_Normal_Backlight);
    io.Bit(kFieldBacklightByte, 0, 3, b.byte4057Bit3);
    // 4058: 0..3 and 5..9 stand for themselves, anything else is 4.
    if constexpr (Io::kDecoding) {
        const std::uint8_t v = io.Peek(kFieldOptimalContrast);
        b.cpbDis_Optimal_Contrast = v <= 9 ? v : 4;
    } else {
        io.Poke(kFieldOptimalContrast, 0,
                static_cast<std::uint8_t>(b.cpbDis_Optimal_Contrast <= 9 ? b.cpbDis_Optimal_Contrast
                                                                         : 4));
    }
    // 4059: bits 4..0 coded 1, 2, 3 at positions 0..2 (position 0 also for anything else).
    if constexpr (Io::kDecoding) {
        // Only bits 4..0 are read here; bit 5 and the feature flags in bits 6 and 7 are
        // transferred separately. Encoding stores position + 1, so position 1 stores 2 and reads
        // back as 1.
        const int v = io.Peek(kFieldTurnOnPager) & 0x1F;
        b.cpfPfc_Turn_On_Pager = (v == 2 || v == 3) ? static_cast<ListIndex>(v - 1) : 0;
    } else {
        const int position = b.cpfPfc_Turn_On_Pager <= 2 ? b.cpfPfc_Turn_On_Pager : 0;
        io.Bits(kFieldTurnOnPager, 0, 0, 5, position + 1);
    }
    io.Bit(kFieldTurnOnPager, 0, 5, b.byte4059Bit5);
    // 4060: each nibble is a list position + 1; 0 means no item.
    if constexpr (Io::kDecoding) {
        // A zero nibble decodes to -1, and -1 encodes back to 0. Byte 0x32 gives duty position 1
        // and saved-window position 2.
        const std::uint8_t v = io.Peek(kFieldDutyAndSavedWindow);
        b.cpbBlc_Normal_Backlight_Duty = static_cast<std::int16_t>((v & 0x0F) - 1);
        b.cpbUif_Saved_Window_Timeout = static_cast<std::int16_t>((v >> 4) - 1);
    } else {
        const int low = (b.cpbBlc_Normal_Backlight_Duty + 1) & 0x0F;
        const int high = (b.cpbUif_Saved_Window_Timeout + 1) & 0x0F;
        io.Poke(kFieldDutyAndSavedWindow, 0, static_cast<std::uint8_t>((high << 4) | low));
    }
    io.Byte(kFieldByte4061, 0, b.byte4061);
    // Only bits 3..0 are transferred; the upper nibble keeps its stored value.
    io.Bits(kFieldStateTimeout, 0, 0, 4, b.cpbUif_State_Timeout);
    io.Byte(kFieldByte4063, 0, b.byte4063);
    // Feature flags, each in its own bit of the bytes above (and of block A byte 23).
    for (std::size_t i = 0; i < kFeatureFlagBits.size(); ++i)
        if (kFeatureFlagBits[i].field != kFieldFeatureByte23)
            io.Bit(kFeatureFlagBits[i].field, 0, kFeatureFlagBits[i].bit, b.FeatureFlag[i]);
}

template <class Io, class S>
void TransferProfiles(Io& io, S& s, const FieldOffsetTable& table) {
    auto& b = s.blockB;
    // The valid-source area is addressed at its fixed offset: a delta from the table's entry.
    const std::size_t base = kProfileValidSourcesOffset - table[kFieldProfileValidSources];
    for (std::size_t p = 0; p < kProfileCount; ++p)
        io.Bytes(kFieldProfileValidSources, base + kProfileValidSourceBytes * p,
                 b.ProfileValidSources[p]);
    io.DWordLE(kFieldProfileEnable, 0, b.cplPsd_Profile_Enable);
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        if constexpr (Io::kDecoding) {
            // One bit per profile: profile p uses bit p % 8 of byte p / 8, so profile 10 is byte
            // 1, bit 2. A set bit decodes as 2, and any nonzero value encodes as set.
            b.ProfileActive[p] = ((io.Peek(kFieldProfileActive, p / 8) >> (p % 8)) & 1) ? 2 : 0;
        } else {
            io.Bit(kFieldProfileActive, p / 8, static_cast<int>(p % 8), b.ProfileActive[p] != 0);
        }
    }
    io.Bytes(kFieldProfileBytes, 0, b.profileBytes);
    io.Bytes(kFieldProfileBytes6152, 0, b.profileBytes6152);
    io.Bytes(kFieldFolderLeadCodes, 0, b.cpbPsd_Dynamic_Folder_Leadcode);
}

template <class Io, class S>
void TransferMenuOptions(Io& io, S& s, bool basicLite) {
    auto& b = s.blockB;
    // 6280..6282: named flags over bytes whose other bits are copied back.
    io.Bytes(kFieldMenuOptions, 0, b.menuOptionBytes);
    // The kept bytes were transferred just before, so on encoding these named bits overwrite only
    // their own positions and all other bits round-trip.
    io.Bit(kFieldMenuOptions, 0, 1, b.cpfUif_Today_Option);
    io.Bit(kFieldMenuOptions, 0, 6, b.cpfUif_User_Guide_Option);
    io.Bit(kFieldMenuOptions, 0, 7, b.cpfUif_Emergency_ACK_Message_Option);
    io.Bit(kFieldMenuOptions, 1, 3, b.cpfUif_On_Off_Duty_Option);
    io.Bit(kFieldMenuOptions, 1, 5, b.cpfUif_Alert_Setting_Option);
    io.Bit(kFieldMenuOptions, 2, 5, b.cpfUif_RF_Test_Option);
    io.Bit(kFieldMenuOptions, 2, 6, b.cpfUif_Self_Prgm_Option);
    if constexpr (Io::kDecoding) {
        // Decoding only; the encoder writes whatever the working values then hold. In block A, a
        // zero self-programming option also clears bit 1 of the production byte.
        if (basicLite) {
            b.cpfUif_Today_Option = 0;
            b.cpfUif_Self_Prgm_Option = 0;
        }
    }
    io.Constant(kFieldConstant6283, 0, 255, b.constant6283);
    io.Byte(kFieldLedRedCycle, 0, b.cpbIlc_Indicator_Led_Red_Cycle);
    io.Byte(kFieldLedGreenCycle, 0, b.cpbIlc_Indicator_Led_Green_Cycle);
    io.WordLE(kFieldWord6286, 0, b.word6286);
    io.WordLE(kFieldWord6288, 0, b.word6288);
    io.Byte(kFieldByte6290, 0, b.byte6290);
    io.Coded(kFieldAlertDuration, 0, kAlertDurationList, 1, 1, b.cpbMpc_Alert_Duration);
    io.Bytes(kFieldBytes6292, 0, b.bytes6292);
    io.Byte(kFieldByte6296, 0, b.byte6296);
    if constexpr (Io::kDecoding) AtLeast<std::uint8_t>(b.byte6296, kAtLeast19);
    io.Byte(kFieldByte6297, 0, b.byte6297);
    io.Byte(kFieldByte6298, 0, b.byte6298);
    io.Byte(kFieldByte6299, 0, b.byte6299);
    io.WordLE(kFieldPriorityAlertPattern, 0, b.word6300);
    // Overlays bits 7..3 of the word's first byte after the whole word was transferred, so on
    // encoding the pattern index wins over word6300 there.
    io.Bits(kFieldPriorityAlertPattern, 0, 3, 5, b.cpwMpc_Priority_Alert_pattern_index);
    io.Byte(kFieldByte6302, 0, b.byte6302);
    io.Byte(kFieldByte6303, 0, b.byte6303);
    if constexpr (Io::kDecoding) {
        AtLeast<std::uint8_t>(b.byte6302, kAtLeast19);
        AtLeast<std::uint8_t>(b.byte6303, kAtLeast19);
    }
    io.Byte(kFieldByte6304, 0, b.byte6304);
    // 6305: bits 7..3 written 0.
    io.Fill(kFieldSecurityByte, 0, 1, 0);
    io.Bits(kFieldSecurityByte, 0, 0, 2, b.cpbDlc_security);
    io.Bit(kFieldSecurityByte, 0, 2, b.cpbDlc_Relay_On_By_Capcode);
    // 6306: toolbar prompt timeout (0 written as 1), a flag and the three standby prompt flags.
    if constexpr (Io::kDecoding) {
        io.Bits(kFieldToolbarPromptByte, 0, 0, 4, b.cpbUif_Toolbar_Prompt_Timeout);
    } else {
        // Tests only the low nibble, so a timeout of 16 is written as 1.
        const int timeout =
            (b.cpbUif_Toolbar_Prompt_Timeout & 0x0F) == 0 ? 1 : b.cpbUif_Toolbar_Prompt_Timeout;
        io.Bits(kFieldToolbarPromptByte, 0, 0, 4, timeout);
    }
    io.Bit(kFieldToolbarPromptByte, 0, 4, b.toolbarPromptBit4);
    io.Bit(kFieldToolbarPromptByte, 0, 5, b.cpfUif_Show_Standby_Prompt1);
    io.Bit(kFieldToolbarPromptByte, 0, 6, b.cpfUif_Show_Standby_Prompt2);
    io.Bit(kFieldToolbarPromptByte, 0, 7, b.cpfUif_Show_Standby_Prompt3);
    io.Text(kFieldStandbyPromptLine1, 0, b.cpbUif_Standby_Prompt_Line_1);
    io.Text(kFieldStandbyPromptLine2, 0, b.cpbUif_Standby_Prompt_Line_2);
    io.Text(kFieldStandbyPromptLine3, 0, b.cpbUif_Standby_Prompt_Line_3);
    io.Byte(kFieldRelayAutoOffTimeout, 0, b.cpbDlc_Relay_Auto_Off_Timeout);
    // 6374: bit 7 kept.
    io.Bits(kFieldBacklightOpByte, 0, 0, 2, b.cpbUif_Backlight_Op_Control_Flag);
    io.Bit(kFieldBacklightOpByte, 0, 2, b.cpbUif_UI_Operation_Mode);
    io.Bit(kFieldBacklightOpByte, 0, 3, b.backlightOpBit3);
    io.Bit(kFieldBacklightOpByte, 0, 4, b.backlightOpBit4);
    io.Bit(kFieldBacklightOpByte, 0, 5, b.cpbBlc_Backlight_Flash_Enable);
    io.Bit(kFieldBacklightOpByte, 0, 6, b.cpfFma_Rf_Silent_Program);
    // Five consecutive bytes, one per alert type, all coded with the same seconds list.
    io.Coded(kFieldAlertDurations, 0, kAlertSecondsList, 0, 0, b.cpbMpc_Gac_Alert_Duration);
    io.Coded(kFieldAlertDurations, 1, kAlertSecondsList, 0, 0, b.cpbMpc_Mac_Alert_Duration);
    io.Coded(kFieldAlertDurations, 2, kAlertSecondsList, 0, 0, b.cpbMpc_Rac_Alert_Duration);
    io.Coded(kFieldAlertDurations, 3, kAlertSecondsList, 0, 0, b.cpbMpc_Oor_Alert_Duration);
    io.Coded(kFieldAlertDurations, 4, kAlertSecondsList, 0, 0, b.cpbMpc_Low_Batt_Alert_Duration);
    io.Bits(kFieldKeyLock, 0, 0, 7, b.cpbUif_Auto_Key_Lock_Time);
    io.Bit(kFieldKeyLock, 0, 7, b.cpbUif_Key_Lock_Enable);
    // 6381: 21 bytes, then a zero at 6402.
    io.Text(kFieldCustomerSerialNumber, 0, b.cpbCns_Customer_Serial_Number_Str);
    // On encoding a zero goes into the slot's last position, so the stored text ends with a
    // terminator even when the text fills the slot.
    io.Fill(kFieldCustomerSerialNumber, b.cpbCns_Customer_Serial_Number_Str.size() - 1, 1, 0);
    io.Byte(kFieldReadMsgStateTimeout, 0, b.cpbUif_Read_Msg_State_Timeout);
    io.Byte(kFieldManualAckTimeout, 0, b.Manual_ACK_Timeout_Time);
    io.Bit(kFieldManualAckByte, 0, 0, b.Manual_ACK_Win_Enable);
    io.Bit(kFieldManualAckByte, 0, 1, b.GSM_CAN_Message_ACK_Function);
    io.Bit(kFieldManualAckByte, 0, 2, b.SwitchToAckOptionsAfterReadingMessage);
    io.Bit(kFieldUniversalAlertByte, 0, 0, b.cpfUif_Universal_Alert_Option);
    // Menu option flag i goes to bit i + 1, above the universal alert option in bit 0.
    for (std::size_t i = 0; i < b.menuOptionFlags.size(); ++i)
        io.Bit(kFieldUniversalAlertByte, 0, static_cast<int>(i + 1), b.menuOptionFlags[i]);
    io.Text(kFieldSecondAckServerAddress, 0, b.secondGsmAckServerAddress);
    io.Text(kFieldSecondAckServerPort, 0, b.secondGsmAckServerPort);
    // Comes last, so this zero fill overrides any earlier write in 6427..6623.
    io.Fill(kFieldBlockBZeroFill, 0, kBlockBZeroFillBytes, 0);
}

template <class Io, class S>
void TransferBlockB(Io& io, S& s, const Codeplug& codeplug) {
    // Read from the image rather than the settings, so on decoding it reflects the bytes as
    // loaded.
    const bool basicLite =
        EffectiveProductionType(codeplug.image.ModelCode(), codeplug.image.ProductionByte()) == 0x2;
    TransferOptionGroups(io, s);
    TransferAlerts(io, s);
    TransferPasswords(io, s);
    TransferFeatureBytes(io, s);
    TransferProfiles(io, s, codeplug.offsets);
    TransferMenuOptions(io, s, basicLite);
}

}  // namespace

void DecodeBlockB(Codeplug& codeplug) {
    const FieldDecoder io(codeplug.image, codeplug.offsets);
    TransferBlockB(io, codeplug.settings, codeplug);
}

void EncodeBlockB(Codeplug& codeplug) {
    FieldEncoder io(codeplug.image, codeplug.offsets);
    // The const view means the encoding instantiation cannot change the working settings; the
    // assignments sit only in the decoding branches.
    TransferBlockB(io, static_cast<const WorkingSettings&>(codeplug.settings), codeplug);
}

}  // namespace q5
