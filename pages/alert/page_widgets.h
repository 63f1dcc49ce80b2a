#pragma once

// Small pieces the Alert, Password / OTA and Features pages build their controls from: named
// controls with help numbers, drop-down lists and radio groups that can show "no item", and
// Latin-1 text for the page values.

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <string>
#include <vector>

namespace q5::page_widgets {

// The property that carries a control's help number.
inline constexpr char kTag[] = "Tag";

template <typename T>
T* Named(T* widget, const char* name, int tag = 0) {
    widget->setObjectName(QLatin1String(name));
    if (tag > 0) widget->setProperty(kTag, tag);
    return widget;
}

QComboBox* List(QWidget* parent, const char* name, int tag, const std::vector<std::string>& items);

// Selects position, or no item for a position outside the list.
void SetPosition(QComboBox* box, int position);

// A radio group: a titled box of buttons in columns. Position -1 checks no button.
class RadioGroup : public QGroupBox {
  public:
    RadioGroup(QWidget* parent, const char* name, const QString& title, int columns, int tag,
               const std::vector<std::string>& items);
    int Position() const { return buttons_.checkedId(); }
    void SetPosition(int position);
    QRadioButton* Button(int i) const { return static_cast<QRadioButton*>(buttons_.button(i)); }
    int Count() const { return static_cast<int>(buttons_.buttons().size()); }
    QButtonGroup& Buttons() { return buttons_; }

  private:
    QButtonGroup buttons_;
};

inline std::string Latin1(const QString& text) {
    return text.toLatin1().toStdString();
}
inline QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace q5::page_widgets
