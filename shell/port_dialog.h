#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "link/port_inventory.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace q5 {

class qelLangPack;

// "Com Port": lists the serial ports, shows the chosen one and stores it as "CommPort". A device
// path that the inventory does not list (a pseudo-terminal) may be typed in.
class TForm1 : public QDialog {
    Q_OBJECT
  public:
    struct Services {
        qelLangPack& langPack;
        std::function<std::optional<std::vector<SerialPortEntry>>()> inventory;
        std::function<QString()> readPort;                 // "CommPort" as stored
        std::function<QString(const QString&)> writePort;  // stores it, returns it read back
        std::function<void(const QString&)> portChosen;  // closes the open port and takes the name
    };

    explicit TForm1(const Services& services, QWidget* parent = nullptr);

    // The device id of a stored port name (without the Windows device-namespace prefix).
    static QString DeviceOfPortName(const QString& portName);

  private:
    void FillList();
    void OnRowClicked(int row);
    void Apply();

    Services services_;
    std::vector<SerialPortEntry> ports_;
    QLabel* label_;
    QListWidget* list_;
    QLineEdit* device_;
    QLineEdit* shown_;
    QPushButton* apply_;
    QPushButton* cancel_;
};

}  // namespace q5
