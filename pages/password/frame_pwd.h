/*
 * Declares the page class, which is both a QWidget and a SettingPage, so the host drives it
 * through the SettingPage overrides and shows what Widget() returns. It holds a reference to the
 * host, a PasswordRules object that keeps the values, shared values from other pages cached with
 * starting defaults, and raw pointers to its child controls, which stay null until the constructor
 * builds them.
 */
#pragma once

// The Password / OTA page: cable programming password, over-the-air programming and the
// message security of the pager. Passwords are shown masked until the user asks to see them.

#include <QWidget>
#include <array>

#include "pages/password/password_rules.h"
#include "shell/setting_page.h"

// Forward declarations are enough here because the class holds only pointers to these types.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace q5 {

namespace page_widgets {
class RadioGroup;
}

class TFramePwd : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFramePwd(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::Password; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void PublishShared(SharedValues& shared) const override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;

    // Read-only access to the rules for callers outside the page.
    const PasswordRules& Rules() const { return rules_; }
    // The user typed into the programming password edit in this window's run.
    bool ProgrammingPasswordEdited() const { return rules_.ProgrammingPasswordEdited(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    PasswordValues ReadControls() const;
    void WriteControls(const PasswordValues& controls);
    // Slot for clicks on the two OTA programming radio buttons.
    void OtaProgrammingClicked(bool enable);
    void ShowPasswords(bool show);

    // Held by reference, so the host must outlive the page.
    CodeplugPageHost& host_;
    PasswordRules rules_;
    // Shared values cached by ReceiveShared. These defaults hold until a value is handed in, and
    // OtaProgrammingClicked replaces the profile and enabled code counts with what the rules
    // return.
    int codeCount_ = 16;
    int productionType_ = 4;
    bool selfProgrammingMenu_ = false;
    int profileCount_ = 1;
    int enabledCodeCount_ = 0;

    QLabel* lb_programming_options = nullptr;
    page_widgets::RadioGroup* rg_cpbDlc_security = nullptr;
    QGroupBox* gb_cpbDlc_Password = nullptr;
    QLineEdit* ed_cpbDlc_Password = nullptr;
    QLabel* lb_ota_options = nullptr;
    // A plain group box despite its prefix; eventFilter treats it as a radio control by comparing
    // pointers.
    QGroupBox* rg_cpfFma_Rf_Programming_Disabled = nullptr;
    QRadioButton* rb_cpfFma_Rf_Programming_Disable = nullptr;
    QRadioButton* rb_cpfFma_Rf_Programming_Enable = nullptr;
    page_widgets::RadioGroup* rg_cpfFma_Rf_Silent_Program = nullptr;
    QGroupBox* gb_otaPassword = nullptr;
    QLineEdit* ed_otaPassword = nullptr;
    QLabel* lb_message_encryption = nullptr;
    QGroupBox* gb_cpbMdc_Aes_Decryption_Key = nullptr;
    QLineEdit* ed_cpbMdc_Aes_Decryption_Key = nullptr;
    QLabel* lb_message_security = nullptr;
    QLabel* lb_cpfPfc_Rd_Msg_Pswd_Enable = nullptr;
    QComboBox* cb_cpfPfc_Rd_Msg_Pswd_Enable = nullptr;
    QLabel* lb_cpbPfc_Rd_Msg_Pswd_User_Change = nullptr;
    QComboBox* cb_cpbPfc_Rd_Msg_Pswd_User_Change = nullptr;
    QLabel* lb_cpbPfc_Rd_Msg_Super_Pswd = nullptr;
    QLineEdit* ed_cpbPfc_Rd_Msg_Super_Pswd = nullptr;
    QLabel* lb_cpwPfc_Rd_Msg_Ower_Pswd = nullptr;
    QLineEdit* ed_cpwPfc_Rd_Msg_Ower_Pswd = nullptr;
    QLabel* lb_cpwPfc_Rd_Msg_Valid_Duration = nullptr;
    QLineEdit* ed_cpwPfc_Rd_Msg_Valid_Duration_h = nullptr;
    QLineEdit* ed_cpwPfc_Rd_Msg_Valid_Duration_m = nullptr;
    QLineEdit* ed_cpwPfc_Rd_Msg_Valid_Duration_s = nullptr;
    // Hidden and outside the layout, yet read and written along with the other controls.
    QComboBox* cb_cpfPfc_Rd_Msg_Pswd_Level = nullptr;
    QCheckBox* ck_show_passwords = nullptr;
};

}  // namespace q5
