#include "shell/single_instance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace q5 {

namespace {
constexpr int kConnectTimeoutMs = 1000;

QString SocketName(const QString& key) {
    // Local socket names are per machine; the user's name keeps two users apart.
    QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    QString name = key + QLatin1Char('-') + user;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

QString LockPath(const QString& key) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(SocketName(key) + QStringLiteral(".lock"));
}
}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
}

SingleInstance::~SingleInstance() {
    server_.close();
}

bool SingleInstance::Claim(const QStringList& filesToOpen) {
    lock_ = std::make_unique<QLockFile>(LockPath(key_));
    lock_->setStaleLockTime(0);  // a lock left by a crashed run is detected by its process id
    if (lock_->tryLock(0)) {
        const QString name = SocketName(key_);
        QLocalServer::removeServer(name);  // a socket file left behind by a crash
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.listen(name);
        return true;
    }

    QLocalSocket socket;
    socket.connectToServer(SocketName(key_));
    if (socket.waitForConnected(kConnectTimeoutMs)) {
        QByteArray message;
        QDataStream out(&message, QIODevice::WriteOnly);
        out << filesToOpen;
        socket.write(message);
        socket.waitForBytesWritten(kConnectTimeoutMs);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
            in.startTransaction();
            QStringList files;
            in >> files;
            if (!in.commitTransaction()) return;  // the rest is still on its way
            emit activationRequested(files);
        });
    }
}

}  // namespace q5
