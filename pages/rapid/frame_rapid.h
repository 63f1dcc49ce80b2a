/*
 * Declares the Rapid call page widget, which builds one CodeBox of controls for each rapid call
 * code, plus the timeout list, and leaves every value rule to its RapidRules member. The host
 * drives it through the SettingPage calls: TakeSettings and ShowValues fill the controls,
 * StoreValues checks and keeps them, GiveSettings writes them back, and the shared-value calls
 * trade codes and the frequency count with other pages.
 */
#pragma once

// The Rapid call page: the rapid call start code and the alphanumeric rapid call code, and
// the rapid call timeout.

#include <QWidget>
#include <array>

#include "pages/rapid/rapid_rules.h"
#include "shell/setting_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace q5 {

class TFrameRapid : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFrameRapid(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::RapidCall; }
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void PublishShared(SharedValues& shared) const override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;

    const RapidRules& Rules() const { return rules_; }

  protected:
    // Turns a mouse press on a tagged control into its help entry.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The controls of one code.
    struct CodeBox {
        QCheckBox* inUse = nullptr;
        QLabel* inUseLabel = nullptr;
        QLabel* codeLabel = nullptr;
        QLineEdit* code = nullptr;
        QLabel* frameLabel = nullptr;
        QLineEdit* frame = nullptr;
        QWidget* panel = nullptr;  // F1 and F2
        QCheckBox* f1 = nullptr;
        QLabel* f1Label = nullptr;
        // The holder of the F2 box and label, hidden along with the panel.
        QWidget* f2Row = nullptr;
        QCheckBox* f2 = nullptr;
        QLabel* f2Label = nullptr;
    };

    void BuildControls();
    RapidControls ReadControls() const;
    void WriteControls(const RapidControls& controls);
    void ApplyView(const RapidView& view);
    void CodeLeft(int which);

    CodeplugPageHost& host_;
    RapidRules rules_;
    std::array<CodeBox, kRapidCallCodeCount> boxes_{};
    QGroupBox* gb_rcTimeout = nullptr;
    QComboBox* cb_cpwPsd_Rc_Addr_Drop_PatchNum_Index = nullptr;
};

}  // namespace q5
