#pragma once

#include <QWidget>
#include <memory>

#include "shell/setting_page.h"

namespace q5 {

// Stands in for a page that is not built yet: it shows nothing and changes nothing, so the
// settings it would edit go back to the image exactly as they were decoded.
class EmptySettingPage final : public SettingPage {
  public:
    EmptySettingPage(PageKind kind, QWidget* parent);

    PageKind Kind() const override { return kind_; }
    QWidget* Widget() override { return widget_.get(); }
    void TakeSettings(const WorkingSettings&) override {}
    void ShowValues() override {}
    int StoreValues() override { return 1; }
    void GiveSettings(WorkingSettings&) const override {}
    void LoadCaptions(const QString&) override {}

  private:
    PageKind kind_;
    std::unique_ptr<QWidget> widget_;
};

}  // namespace q5
