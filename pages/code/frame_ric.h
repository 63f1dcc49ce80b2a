/*
 * Declares the Code page, a Qt widget that shows and edits one code at a time, chosen by `code_`,
 * through the `SettingPage` interface its host calls. The code's values live in `rules_`.
 * `ReadControls` and `WriteControls` move them between that model and the widgets as a
 * `CodeControls` value. Each function of the code gets one `Row` of widgets in `rows_`, and the
 * shared column labels sit above those rows. The page exchanges values with other pages through
 * `PublishShared` and `ReceiveShared` on `SharedValues`.
 */
#pragma once

// The Code page: one code (the RIC the tree selects) with its frequencies and its four
// functions A..D.

#include <QWidget>
#include <array>

#include "pages/code/code_rules.h"
#include "shell/setting_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace q5 {

// Inherits `QWidget` for display and `SettingPage` for the host's page protocol; `Widget()`
// returns the object itself, so host and page are one object.
class TFrameRic : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFrameRic(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::Code; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void PublishShared(SharedValues& shared) const override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;

    const CodeRules& Rules() const { return rules_; }
    // The code the page shows (index into the 128 codes).
    int CurrentCode() const { return code_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The widgets of one function's line; every pointer stays null until the controls are built.
    struct Row {
        QLabel* label = nullptr;
        QLabel* alertLabel = nullptr;
        QLineEdit* name = nullptr;
        QComboBox* type = nullptr;
        QComboBox* folder = nullptr;
        QCheckBox* encryption = nullptr;
        QCheckBox* priority = nullptr;
        QCheckBox* escalating = nullptr;
        QCheckBox* fixAlert = nullptr;
        QCheckBox* vibrationInterval = nullptr;
        QComboBox* alertMode = nullptr;
        QComboBox* alertPattern = nullptr;
        QPushButton* preview = nullptr;
        QComboBox* backlight = nullptr;
    };

    void BuildControls();
    // Gathers the widgets' current state into one `CodeControls` value for the rules to take.
    CodeControls ReadControls() const;
    void WriteControls(const CodeControls& controls);
    void FillItems();
    // A value the window hands over counts only when the page that owns it exists; otherwise
    // the value read from the working settings stays.
    bool OwnerBuilt(SharedValue value);
    void PreviewTone(int row);

    // Held by reference, so the host must outlive the page; the page never owns it.
    CodeplugPageHost& host_;
    CodeRules rules_;
    int code_ = 0;

    // Item texts for the function type, alert mode and backlight combo boxes, one string per item,
    // sized by the rules' item counts.
    std::array<QString, kFunctionTypeItemCount> typeItems_;
    std::array<QString, kAlertModeItemCount> alertModeItems_;
    std::array<QString, kBacklightItemCount> backlightItems_;
    QString toneName_ = QStringLiteral("STD Tone");

    QGroupBox* gb_code = nullptr;
    QLineEdit* ed_code = nullptr;
    QWidget* pnl_cpbPsd_Capcode_F1F2 = nullptr;
    QCheckBox* ck_cpbPsd_Capcode_F1 = nullptr;
    QLabel* lb_cpbPsd_Capcode_F1 = nullptr;
    QCheckBox* ck_cpbPsd_Capcode_F2 = nullptr;
    QLabel* lb_cpbPsd_Capcode_F2 = nullptr;
    QCheckBox* ck_cpbPsd_Capcode_F3 = nullptr;
    QLabel* lb_cpbPsd_Capcode_F3 = nullptr;
    QCheckBox* ck_cpbMdc_Encryption_Ric = nullptr;
    QLabel* lb_cpbMdc_Encryption_Ric = nullptr;
    QCheckBox* ck_cpbFma_OOR_Act_Source_Index = nullptr;
    QLabel* lb_cpbFma_OOR_Act_Source_Index = nullptr;

    QLabel* lb_sourcePrompt = nullptr;
    QLabel* lb_cpbPsd_Fma_Msg_Info_Tbl_folder = nullptr;
    QLabel* lb_functionType = nullptr;
    QLabel* lb_MessageEncryption = nullptr;
    QWidget* alertColumns_ = nullptr;
    QLabel* lb_priority = nullptr;
    QLabel* lb_escalating = nullptr;
    QLabel* lb_fixAlert = nullptr;
    QLabel* lb_interruptVib = nullptr;
    QLabel* lb_alertMode = nullptr;
    QLabel* lb_alertPattern = nullptr;
    QLabel* lb_pagingBacklight = nullptr;
    // Value-initialized, so every `Row` starts with all pointers null.
    std::array<Row, kFunctionsPerCode> rows_{};

    QPushButton* Button1 = nullptr;
    // Like the other widget pointers, this one stays null until the controls are built.
    QSpinBox* cs_edit = nullptr;
};

}  // namespace q5
