/*
 * Converts between the working settings and the Password / OTA page's values, and checks a
 * controls state before it becomes those values. TakeSettings copies the block fields into values_
 * and unpacks the admin and owner key passwords. GiveSettings writes values_ back and repacks a
 * key password only when its keys differ. Shown turns values_ into a controls state, and Store
 * reads one back: it cuts and pads the texts, clamps the timeout and checks both key passwords
 * before committing. The encryption key lives only in values_, so TakeSettings carries it over and
 * GiveSettings never writes it.
 */
#include "pages/password/password_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "model/password_keys.h"
#include "model/working_settings.h"

namespace q5 {

namespace {

const char* const kDisableEnable[] = {"Disable", "Enable"};

// Maps a stored list value to a control position; anything outside 0 to items - 1 becomes -1, the
// no-selection position, e.g. PositionOf(2, 2) gives -1.
int PositionOf(int value, int items) {
    return value >= 0 && value < items ? value : -1;
}
// The reverse of PositionOf: an unselected (-1) or out-of-range position keeps the current value
// instead of overwriting it.
int ValueOf(int position, int items, int current) {
    return position >= 0 && position < items ? position : current;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool AllKeys(const std::string& keys) {
    return std::all_of(keys.begin(), keys.end(),
                       [](char c) { return c == 'L' || c == 'R' || c == 'U' || c == 'D'; });
}

// Digits as typed; whatever is typed, the sum cannot overflow.
std::int64_t Number(const std::string& digits) {
    constexpr std::int64_t kCap = 1'000'000'000;  // far above any valid part of a timeout
    std::int64_t n = 0;
    for (char c : digits) {
        // Non-digits are skipped, so "1a2" reads as 12 and an empty text as 0.
        if (c < '0' || c > '9') continue;
        // Clamping at every step keeps n * 10 + 9 near 1e10 at most, e.g. "99999999999" stops at
        // 1'000'000'000.
        n = std::min<std::int64_t>(n * 10 + (c - '0'), kCap);
    }
    return n;
}

std::string DisableEnable(int value) {
    return value == 0 || value == 1 ? kDisableEnable[value] : std::string();
}

}  // namespace

std::string PasswordRules::PadWithZeros(const std::string& text, std::size_t length) {
    std::string out;
    for (char c : text)
        if (c != ' ') out.push_back(c);
    // A text of blanks only keeps its blanks and is then zero-filled in front, e.g. "  " with
    // length 4 becomes "00  ".
    if (out.empty()) out = text;
    // Blanks go first and zeros after: "12 34" with length 6 becomes "1234", then "001234". A
    // longer text is not cut.
    if (out.size() < length) out.insert(0, length - out.size(), '0');
    return out;
}

int PasswordRules::CheckAdminPassword(const std::string& keys) {
    // The text must be exactly 12 letters, each one L, R, U or D.
    return keys.size() == static_cast<std::size_t>(kAdminPasswordKeys) && AllKeys(keys) ? 1 : -54;
}

int PasswordRules::CheckOwnerPassword(const std::string& keys) {
    // The length must lie between kOwnerPasswordMinKeys and 9 keys, using only L, R, U and D.
    if (keys.size() < static_cast<std::size_t>(kOwnerPasswordMinKeys) ||
        keys.size() > static_cast<std::size_t>(kOwnerPasswordStoredKeys) || !AllKeys(keys))
        return -55;
    // The packed word holds eight keys: a ninth, first key always reads back as "L".
    if (keys.size() == static_cast<std::size_t>(kOwnerPasswordStoredKeys) && keys.front() != 'L')
        return -55;
    return 1;
}

std::string PasswordRules::Masked(const std::string& text) {
    return std::string(text.size(), '*');
}

void PasswordRules::TakeSettings(const WorkingSettings& s) {
    const BlockBSettings& b = s.blockB;
    PasswordValues v;
    v.security = b.cpbDlc_security;
    v.programmingPassword = std::string(SlotText(b.cpbDlc_Password));
    v.otaProgramming = s.blockA.cpfFma_Rf_Programming_Disabled;
    v.silentProgramming = b.cpfFma_Rf_Silent_Program;
    v.otaPassword = std::string(SlotText(b.otaPassword));
    v.messagePassword = b.cpfPfc_Rd_Msg_Pswd_Enable;
    v.passwordLevel = b.cpfPfc_Rd_Msg_Pswd_Level;
    v.userChange = b.cpbPfc_Rd_Msg_Pswd_User_Change;
    v.timeout = b.cpwPfc_Rd_Msg_Valid_Duration;
    // The admin password is always unpacked as 12 keys; the owner password is unpacked as the key
    // count stored beside its word.
    v.adminPassword = UnpackPasswordKeys(b.cpbPfc_Rd_Msg_Super_Pswd, kAdminPasswordKeys);
    v.ownerPassword = UnpackPasswordKeys(b.cpwPfc_Rd_Msg_Ower_Pswd, b.ownerPasswordKeyCount);
    // The encryption key has no field of its own: the page keeps it for its window's run.
    v.encryptionKey = values_.encryptionKey;
    values_ = v;
}

void PasswordRules::GiveSettings(WorkingSettings& s) const {
    BlockBSettings& b = s.blockB;
    const PasswordValues& v = values_;
    b.cpbDlc_security = static_cast<ListIndex>(v.security);
    SetSlotText(b.cpbDlc_Password, v.programmingPassword);
    s.blockA.cpfFma_Rf_Programming_Disabled = static_cast<Flag>(v.otaProgramming);
    b.cpfFma_Rf_Silent_Program = static_cast<Flag>(v.silentProgramming);
    SetSlotText(b.otaPassword, v.otaPassword);
    b.cpfPfc_Rd_Msg_Pswd_Enable = static_cast<Flag>(v.messagePassword);
    b.cpfPfc_Rd_Msg_Pswd_Level = static_cast<Flag>(v.passwordLevel);
    b.cpbPfc_Rd_Msg_Pswd_User_Change = static_cast<Flag>(v.userChange);
    b.cpwPfc_Rd_Msg_Valid_Duration = static_cast<std::uint16_t>(v.timeout);
    // The packed words are rewritten only for new keys, so bits no key shows stay as stored.
    if (UnpackPasswordKeys(b.cpbPfc_Rd_Msg_Super_Pswd, kAdminPasswordKeys) != v.adminPassword)
        b.cpbPfc_Rd_Msg_Super_Pswd = PackPasswordKeys(v.adminPassword);
    // Compared with the keys read under the old count, so a change in length alone also rewrites
    // the word and the count.
    if (UnpackPasswordKeys(b.cpwPfc_Rd_Msg_Ower_Pswd, b.ownerPasswordKeyCount) != v.ownerPassword) {
        b.cpwPfc_Rd_Msg_Ower_Pswd =
            static_cast<std::uint16_t>(PackPasswordKeys(v.ownerPassword) & 0xFFFFu);
        b.ownerPasswordKeyCount = static_cast<std::uint16_t>(v.ownerPassword.size());
    }
}

PasswordValues PasswordRules::Shown() const {
    const PasswordValues& v = values_;
    PasswordValues c = v;
    c.security = PositionOf(v.security, 2);
    c.silentProgramming = PositionOf(v.silentProgramming, 2);
    c.messagePassword = PositionOf(v.messagePassword, 2);
    c.passwordLevel = PositionOf(v.passwordLevel, 2);
    c.userChange = PositionOf(v.userChange, 2);
    // Splits the seconds for the three edits, e.g. 3725 gives "1", "2" and "5".
    c.timeoutHours = std::to_string(v.timeout / 3600);
    c.timeoutMinutes = std::to_string((v.timeout / 60) % 60);
    c.timeoutSeconds = std::to_string(v.timeout % 60);
    return c;
}

int PasswordRules::Store(PasswordValues& c, std::vector<int>& notices) {
    // Works on a copy so that -54 or -55 leaves values_ untouched; by then the controls state c
    // may already carry the padded texts and any timeout reset.
    PasswordValues v = values_;
    v.security = ValueOf(c.security, 2, v.security);
    v.programmingPassword = Upper(c.programmingPassword).substr(0, kProgrammingPasswordLength);
    v.silentProgramming = ValueOf(c.silentProgramming, 2, v.silentProgramming);
    // The text is cut before its blanks are removed: "ab 12" becomes "AB 12", then "AB12", then
    // "000000AB12".
    v.otaPassword =
        PadWithZeros(Upper(c.otaPassword).substr(0, kOtaPasswordLength), kOtaPasswordLength);
    v.encryptionKey =
        PadWithZeros(c.encryptionKey.substr(0, kEncryptionKeyLength), kEncryptionKeyLength);
    c.otaPassword = v.otaPassword;
    c.encryptionKey = v.encryptionKey;
    v.messagePassword = ValueOf(c.messagePassword, 2, v.messagePassword);
    v.passwordLevel = ValueOf(c.passwordLevel, 2, v.passwordLevel);
    v.userChange = ValueOf(c.userChange, 2, v.userChange);

    // Number caps each part, so the sum fits easily; e.g. "1", "30", "0" gives 5400.
    const std::int64_t timeout =
        Number(c.timeoutHours) * 3600 + Number(c.timeoutMinutes) * 60 + Number(c.timeoutSeconds);
    // Both 0 seconds and "13", "0", "0" (46800) become 43200 and add notice -51, and the store
    // goes on.
    if (timeout <= 0 || timeout > kPasswordTimeoutMax) {
        v.timeout = kPasswordTimeoutMax;
        c.timeoutHours = "12";
        c.timeoutMinutes = "0";
        c.timeoutSeconds = "0";
        notices.push_back(-51);
    } else {
        v.timeout = static_cast<int>(timeout);
    }

    // Checked after the timeout, so -51 can already be in notices when -54 or -55 returns; the
    // admin password comes first, so with both wrong the result is -54.
    const std::string admin = Upper(c.adminPassword);
    if (const int r = CheckAdminPassword(admin); r != 1) return r;
    v.adminPassword = admin;
    const std::string owner = Upper(c.ownerPassword);
    if (const int r = CheckOwnerPassword(owner); r != 1) return r;
    v.ownerPassword = owner;
    values_ = v;
    return 1;
}

ProfileChange PasswordRules::OtaProgrammingClicked(bool enable, ProfileContext context) {
    // The value is set at once, not through Store, and the context copy carries it so the limit
    // uses the new state.
    values_.otaProgramming = enable ? 1 : 0;
    context.otaProgramming = enable;
    return LimitProfiles(context);
}

std::vector<PageReportRow> PasswordRules::ReportRows() const {
    const PasswordValues& v = values_;
    const std::string timeout = std::to_string(v.timeout / 3600) + " h " +
                                std::to_string((v.timeout / 60) % 60) + " m " +
                                std::to_string(v.timeout % 60) + " s";
    // Rows with an empty value are section headings. OTA Programming reads "Enable" only for 1 and
    // "Disable" otherwise, while the other lists give an empty text outside 0 and 1.
    return {
        {0, "Programming Options", ""},
        {1, "Security", DisableEnable(v.security)},
        {4, "Programming Password", Masked(v.programmingPassword)},
        {5, "OTA Options", ""},
        {6, "OTA Programming", v.otaProgramming == 1 ? "Enable" : "Disable"},
        {9, "OTA Silent Programming", DisableEnable(v.silentProgramming)},
        {12, "OTA Programming Password", Masked(v.otaPassword)},
        {15, "Message Security", ""},
        {16, "Message Password", DisableEnable(v.messagePassword)},
        {19, "Message Password Change", DisableEnable(v.userChange)},
        {22, "Message Admin Password", Masked(v.adminPassword)},
        {23, "Message Owner Password", Masked(v.ownerPassword)},
        {24, "Password Timeout", timeout},
    };
}

}  // namespace q5
