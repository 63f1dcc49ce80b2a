#include "tests/e2e/process_harness.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace q5::e2e {

QString BinaryPath(const char* name) {
    return QString(Q5QEL_BIN_DIR) + "/" + name;
}

SimulatedPager::SimulatedPager(const QTemporaryDir& dir, const QStringList& options)
    : process_(std::make_unique<QProcess>()), inventory_(dir.filePath("ports.json")) {
    process_->start(BinaryPath("q5qel-sim"), QStringList(options) << "--inventory" << inventory_);
    // The device path is the first line it prints, once the inventory is written.
    while (process_->waitForReadyRead(10'000)) {
        if (process_->canReadLine()) {
            device_ = QString::fromUtf8(process_->readLine()).trimmed();
            break;
        }
    }
}

SimulatedPager::~SimulatedPager() {
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5'000);
    }
}

bool SimulatedPager::Stop() {
    process_->terminate();
    const bool ended = process_->waitForFinished(10'000);
    log_ = QString::fromUtf8(process_->readAllStandardError());
    return ended && process_->exitStatus() == QProcess::NormalExit && process_->exitCode() == 0;
}

CliRun RunCli(const QStringList& args, const QString& inventory, const QByteArray& input,
              int limitMs) {
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("Q5QEL_PORT_INVENTORY", inventory);
    // Backups of the reads stay in the test's folder, not in the user's.
    env.insert("XDG_DATA_HOME", QFileInfo(inventory).absoluteDir().filePath("data"));
    cli.setProcessEnvironment(env);
    // Without a controlling terminal a password question cannot wait for a keyboard.
    cli.setChildProcessModifier([] { setsid(); });
    cli.start(BinaryPath("q5qel-cli"), args);
    cli.write(input);
    cli.closeWriteChannel();
    CliRun run;
    run.finished = cli.waitForFinished(limitMs);
    if (!run.finished) {
        cli.kill();
        cli.waitForFinished(5'000);
    }
    run.exitCode = cli.exitCode();
    run.out = QString::fromUtf8(cli.readAllStandardOutput());
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

}  // namespace q5::e2e
