/*
 * Declares the Canned messages page: a Qt widget that implements the SettingPage interface. The
 * page's values and rules sit in a CannedRules member, which Rules() exposes read-only.
 * ReceiveShared gives the rules the pager's character set, which Shown and Store use to convert
 * texts.
 */
#pragma once

// The Canned messages page: the pager's canned replies in a two-column grid and the error
// message that goes with them.

#include <QWidget>

#include "pages/canned/canned_rules.h"
#include "shell/setting_page.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace q5 {

class TFrameCannedMsg : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFrameCannedMsg(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::CannedMessage; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;
    void SetUpOnce() override;

    const CannedRules& Rules() const { return rules_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void SetRowCount(int messageRows);
    CannedControls ReadControls() const;
    void WriteControls(const CannedControls& controls);

    // A reference member, so the host must outlive the page.
    CodeplugPageHost& host_;
    CannedRules rules_;

    QLabel* lb_header = nullptr;
    QTableWidget* TntStringGrid1 = nullptr;
    QLabel* lb_err_canned_text_msg = nullptr;
    QLineEdit* ed_err_canned_text_msg = nullptr;
    QLabel* lb_cpbFma_can_revsion_check1 = nullptr;
    QLabel* lb_cpbFma_can_revsion_check2 = nullptr;
    QLineEdit* ed_cpbFma_can_revsion_check = nullptr;
    // A hidden control; it can change the row count only while every row holds a message.
    QSpinBox* cs_Text_Can_Msg_items = nullptr;
};

}  // namespace q5
