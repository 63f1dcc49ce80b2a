#include "shell/port_setting.h"

#include <QSettings>
#include <memory>

#include "texts/app_identity.h"

namespace q5 {

// Keeps the "CommPort" setting in the user's native settings store, falling back to a platform
// default. Each overload without a QSettings argument opens a fresh store for the program's
// organisation and application and forwards to the overload that takes one.
QString DefaultCommPort() {
#ifdef Q_OS_WIN
    return QStringLiteral("COM1");
#else
    // The pager's USB serial device under Linux's CDC ACM driver.
    return QStringLiteral("/dev/ttyACM0");
#endif
}

namespace {
std::unique_ptr<QSettings> ProgramSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       kSettingsOrganisation, kSettingsApplication);
}
}  // namespace

QString ReadCommPort(QSettings& settings) {
    // A missing key is written and synced first, so from then on the store itself holds the
    // default.
    if (!settings.contains(kCommPortKey)) {
        settings.setValue(kCommPortKey, DefaultCommPort());
        settings.sync();
    }
    const QString port = settings.value(kCommPortKey, DefaultCommPort()).toString();
    // An empty stored value also yields the default.
    return port.isEmpty() ? DefaultCommPort() : port;
}

QString ReadCommPort() {
    return ReadCommPort(*ProgramSettings());
}

QString WriteCommPort(QSettings& settings, const QString& port) {
    settings.setValue(kCommPortKey, port);
    settings.sync();
    // Returns the read-back value, so writing an empty name gives the default back.
    return ReadCommPort(settings);
}

QString WriteCommPort(const QString& port) {
    return WriteCommPort(*ProgramSettings(), port);
}

}  // namespace q5
