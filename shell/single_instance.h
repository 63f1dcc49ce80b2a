#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

namespace q5 {

// Keeps the program to one running instance per user. The first start holds a lock file and
// listens on a local socket; a later start finds the lock taken, sends its file arguments to the
// first instance (which raises its window and opens them) and ends.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // key names the lock and the socket; tests pass their own so they never meet a real run.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first: it now owns the lock and listens. False when another
    // instance runs; the files (possibly none) were then handed to it when it could be reached.
    bool Claim(const QStringList& filesToOpen);

  signals:
    // A later start asked this instance to come to the front and open these files.
    void activationRequested(const QStringList& files);

  private:
    void OnNewConnection();

    QString key_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

}  // namespace q5
