/*
 * Builds the shared page controls: named drop-down lists filled from Latin-1 item texts, and radio
 * groups that place their buttons in a grid. Each button's id is its index, so a position can be
 * checked or read back through the group.
 */
#include "pages/alert/page_widgets.h"

#include <QGridLayout>

namespace q5::page_widgets {

QComboBox* List(QWidget* parent, const char* name, int tag, const std::vector<std::string>& items) {
    auto* box = Named(new QComboBox(parent), name, tag);
    for (const std::string& item : items) box->addItem(FromLatin1(item));
    return box;
}

void SetPosition(QComboBox* box, int position) {
    // Any position outside 0..count-1 gives index -1, which selects no item; for example 5 in a
    // three-item list shows an empty box.
    box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

RadioGroup::RadioGroup(QWidget* parent, const char* name, const QString& title, int columns,
                       int tag, const std::vector<std::string>& items)
    : QGroupBox(title, parent) {
    Named(this, name, tag);
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* button = new QRadioButton(FromLatin1(items[static_cast<std::size_t>(i)]), this);
        if (tag > 0) button->setProperty(kTag, tag);
        // The id equals the item index, so Position() returns the same index the item list used.
        buttons_.addButton(button, i);
        // Buttons fill rows left to right: with 3 columns, button 4 goes to row 1, column 1.
        layout->addWidget(button, i / columns, i % columns);
    }
}

void RadioGroup::SetPosition(int position) {
    if (QAbstractButton* button = buttons_.button(position)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    buttons_.setExclusive(false);
    for (QAbstractButton* button : buttons_.buttons()) button->setChecked(false);
    buttons_.setExclusive(true);
}

}  // namespace q5::page_widgets
