/*
 * Runs the "Com Port" dialog. The hidden device_ field holds the device id that Apply will store,
 * and shown_ holds what the user sees. FillList seeds device_ from the stored port name, fills the
 * list from the inventory and selects the row that matches it. After that, a row click or typing
 * into shown_ replaces device_. Apply turns device_ back into a port name, stores it through
 * writePort and hands the read-back value to portChosen before closing. Every Services callback is
 * checked before use, so any of them may be left empty.
 */
#include "shell/port_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {
// Windows device-namespace prefix; DeviceOfPortName drops it together with everything in front of
// it.
const QString kWindowsDevicePrefix = QStringLiteral("\\\\.\\");
}

// Example: "\\.\COM10" gives "COM10"; a name without the prefix, such as "/dev/ttyACM0", comes
// back unchanged.
QString TForm1::DeviceOfPortName(const QString& portName) {
    const int at = portName.indexOf(kWindowsDevicePrefix);
    return at >= 0 ? portName.mid(at + kWindowsDevicePrefix.size()) : portName;
}

TForm1::TForm1(const Services& services, QWidget* parent)
    : QDialog(parent, Qt::Tool), services_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Com Port"));
    label_ = new QLabel(QStringLiteral("You have to select an available port from the list."));
    label_->setObjectName(QStringLiteral("TntLabel1"));
    label_->setWordWrap(true);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("TntListBox1"));
    device_ = new QLineEdit;
    device_->setObjectName(QStringLiteral("TntEdit1"));
    device_->hide();
    // Shows the chosen port; a device path typed here is taken as it stands.
    shown_ = new QLineEdit;
    shown_->setObjectName(QStringLiteral("TntEdit2"));
    // Clearing the selection makes Apply take the typed, trimmed text instead of a listed device.
    connect(shown_, &QLineEdit::textEdited, this, [this](const QString& text) {
        list_->clearSelection();
        device_->setText(text.trimmed());
    });
    apply_ = new QPushButton(QStringLiteral("Apply"));
    apply_->setObjectName(QStringLiteral("TntButton2"));
    apply_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"));
    cancel_->setObjectName(QStringLiteral("TntButton1"));
    connect(apply_, &QPushButton::clicked, this, &TForm1::Apply);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &TForm1::OnRowClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(list_);
    layout->addWidget(device_);
    layout->addWidget(shown_);
    layout->addLayout(buttons);
    setTabOrder(list_, shown_);
    setTabOrder(shown_, apply_);
    setTabOrder(apply_, cancel_);

    // A caption is replaced only when menu.l loads and its line is not empty; otherwise the
    // English text set above stays.
    qelLangPack& lang = services_.langPack;
    if (lang.LoadPage(QStringLiteral("menu.l"))) {
        auto caption = [&](auto* widget, int line) {
            const QString text = lang.Text(line);
            if (!text.isEmpty()) widget->setText(text);
        };
        caption(label_, kMenuLinePortPrompt);
        caption(cancel_, kMenuLinePortCancel);
        caption(apply_, kMenuLinePortApply);
    }
    FillList();
}

void TForm1::FillList() {
    // Without readPort the dialog starts with an empty device, so the loop below can match only by
    // exact empty device id.
    device_->setText(DeviceOfPortName(services_.readPort ? services_.readPort() : QString()));
    ports_.clear();
    // An inventory that fails (nullopt) leaves ports_ and the list empty; the typed-path route
    // still works.
    if (services_.inventory)
        ports_ = services_.inventory().value_or(std::vector<SerialPortEntry>{});
    // Signals are blocked so that filling the list cannot run OnRowClicked and overwrite device_
    // with a listed port.
    list_->blockSignals(true);
    for (const SerialPortEntry& port : ports_)
        list_->addItem(QString::fromStdString(PagerDisplayName(port.displayName)));
    list_->blockSignals(false);

    const QString device = device_->text();
    for (int row = 0; row < list_->count(); ++row) {
        // The display name carries the device ("Q5 Pager (COM3)"); the device itself is exact.
        if (QString::fromStdString(ports_[static_cast<std::size_t>(row)].device) == device ||
            (!device.isEmpty() && list_->item(row)->text().contains(device))) {
            list_->blockSignals(true);
            list_->setCurrentRow(row);
            list_->blockSignals(false);
            shown_->setText(list_->item(row)->text());
            return;
        }
    }
    // No row matched: the raw device is shown, so a stored pseudo-terminal path stays visible and
    // editable.
    shown_->setText(device);
}

void TForm1::OnRowClicked(int row) {
    // Rejects the -1 row that Qt reports when the list has no current row, and any row past
    // ports_.
    if (row < 0 || row >= static_cast<int>(ports_.size())) return;
    const SerialPortEntry& port = ports_[static_cast<std::size_t>(row)];
    device_->setText(QString::fromStdString(port.device));
    shown_->setText(QString::fromStdString(PagerDisplayName(port.displayName)));
}

void TForm1::Apply() {
    // portChosen receives the value that writePort read back, not the name built here, so both
    // agree with the store.
    const QString portName =
        QString::fromStdString(PortNameForDevice(device_->text().toStdString()));
    QString stored = portName;
    if (services_.writePort) stored = services_.writePort(portName);
    if (services_.portChosen) services_.portChosen(stored);
    accept();
}

}  // namespace q5
