#pragma once

#include <QString>

class QSettings;

namespace q5 {

// The serial port a new installation starts with.
QString DefaultCommPort();

// Reads "CommPort"; when it is missing the default is written first and read back. Never fails:
// a store that cannot be read or written gives the default.
QString ReadCommPort(QSettings& settings);
QString ReadCommPort();

// Writes "CommPort" and returns what the store now holds.
QString WriteCommPort(QSettings& settings, const QString& port);
QString WriteCommPort(const QString& port);

}  // namespace q5
