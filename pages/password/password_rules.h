#pragma once

// The Password / OTA page without widgets: the programming and OTA passwords, the message
// security settings with their direction-key passwords, the store checks, and the OTA
// programming switch that can shrink the number of profiles.

#include <cstdint>
#include <string>
#include <vector>

#include "pages/alert/report_row.h"
#include "pages/password/profile_limit.h"

namespace q5 {

struct WorkingSettings;

inline constexpr int kProgrammingPasswordLength = 10;
inline constexpr int kOtaPasswordLength = 10;
inline constexpr int kEncryptionKeyLength = 16;
inline constexpr int kAdminPasswordKeys = 12;
inline constexpr int kOwnerPasswordEditKeys = 8;    // what the edit takes
inline constexpr int kOwnerPasswordStoredKeys = 9;  // what the codeplug can hold
inline constexpr int kPasswordTimeoutMax = 43200;   // 12 hours

// One state of the page. As page values the lists hold their working values; as a controls
// state they hold the control's item position, -1 when no item is selected. The timeout is
// seconds in the page values and hours, minutes and seconds (as typed) in a controls state.
struct PasswordValues {
    int security = 0;  // cpbDlc_security: 0 "Disable", 1 "Enable"
    std::string programmingPassword;
    int otaProgramming = 1;  // cpfFma_Rf_Programming_Disabled: 1 "Enable", 0 "Disable"
    int silentProgramming = 0;
    std::string otaPassword;
    std::string encryptionKey;  // hidden
    int messagePassword = 0;
    int passwordLevel = 0;  // hidden
    int userChange = 0;
    int timeout = kPasswordTimeoutMax;
    std::string timeoutHours;  // controls state only
    std::string timeoutMinutes;
    std::string timeoutSeconds;
    std::string adminPassword;  // key letters L, R, U, D
    std::string ownerPassword;

    friend bool operator==(const PasswordValues&, const PasswordValues&) = default;
};

class PasswordRules {
  public:
    // Removes the blanks (a text of blanks only keeps them) and puts "0" in front up to length.
    static std::string PadWithZeros(const std::string& text, std::size_t length);
    // 1 when the text is a message owner password the codeplug holds as typed, else -55.
    static int CheckOwnerPassword(const std::string& keys);
    // 1 when the text is a message admin password (exactly 12 keys), else -54.
    static int CheckAdminPassword(const std::string& keys);
    // A password as the page and the report show it: one "*" per character.
    static std::string Masked(const std::string& text);

    void TakeSettings(const WorkingSettings& settings);
    void GiveSettings(WorkingSettings& settings) const;

    const PasswordValues& Values() const { return values_; }
    void SetValues(const PasswordValues& values) { values_ = values; }

    PasswordValues Shown() const;
    // Checks a controls state and, on 1, makes it the page values: 1, -54 or -55. A timeout of
    // 0 or above 12 hours becomes 12 hours and adds -51 to notices (the store goes on); the
    // controls then show 12 hours. On failure nothing changes.
    int Store(PasswordValues& controls, std::vector<int>& notices);

    // The OTA programming buttons: the value changes at once; the profile count and enabled
    // codes follow the new reservation (context names the other pages' values).
    ProfileChange OtaProgrammingClicked(bool enable, ProfileContext context);

    // The user typed into the programming password edit (the write procedure reads the mark).
    void MarkProgrammingPasswordEdited() { programmingPasswordEdited_ = true; }
    bool ProgrammingPasswordEdited() const { return programmingPasswordEdited_; }

    // Passwords appear masked.
    std::vector<PageReportRow> ReportRows() const;

  private:
    PasswordValues values_;
    bool programmingPasswordEdited_ = false;
};

}  // namespace q5
