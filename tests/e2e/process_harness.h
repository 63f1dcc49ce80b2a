#pragma once

// Starting q5qel-sim and q5qel-cli as processes for end-to-end tests.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace q5::e2e {

// A running q5qel-sim with its port inventory in a temporary folder.
class SimulatedPager {
  public:
    SimulatedPager(const QTemporaryDir& dir, const QStringList& options);
    ~SimulatedPager();

    bool Started() const { return !device_.isEmpty(); }
    const QString& Device() const { return device_; }
    const QString& InventoryPath() const { return inventory_; }
    // Stops it with SIGTERM; true when it exited cleanly. Its stderr is kept in Log().
    bool Stop();
    const QString& Log() const { return log_; }

  private:
    std::unique_ptr<QProcess> process_;
    QString device_;
    QString inventory_;
    QString log_;
};

struct CliRun {
    bool finished = false;  // false: it did not end within the limit and was killed
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs q5qel-cli with the simulator's inventory; the limit only guards the test run against a
// hang.
CliRun RunCli(const QStringList& args, const QString& inventory, const QByteArray& input = {},
              int limitMs = 240'000);

QString BinaryPath(const char* name);

}  // namespace q5::e2e
