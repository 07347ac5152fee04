#include "platform/data/ServerProbe.h"

#include <QLocalSocket>
#include <QTcpSocket>
#include <QTimer>

namespace data {

namespace {
// The client library's own default for "localhost" with no socket named.
QString defaultSocket() {
    const QByteArray env = qgetenv("MYSQL_UNIX_PORT");
    return env.isEmpty() ? QStringLiteral("/run/mysqld/mysqld.sock") : QString::fromLocal8Bit(env);
}
constexpr int kClockMs = 100;
}  // namespace

ServerProbe::ServerProbe(QObject* parent) : QObject(parent) {
    auto* clock = new QTimer(this);
    clock->setInterval(kClockMs);
    connect(clock, &QTimer::timeout, this, &ServerProbe::checkTime);
    clock_ = clock;
}

ServerProbe::~ServerProbe() { delete device_; }

QString ServerProbe::socketPath(const ConnectionParams& params) {
    if (!params.socket.isEmpty()) return params.socket;
    return params.host.compare("localhost", Qt::CaseInsensitive) == 0 ? defaultSocket() : QString();
}

void ServerProbe::start(const ConnectionParams& params, int connectMs, int greetingMs) {
    if (device_) return;
    connectMs_ = connectMs;
    greetingMs_ = greetingMs;
    reached_ = false;
    since_.start();
    const QString path = socketPath(params);
    if (!path.isEmpty()) {
        auto* s = new QLocalSocket(this);
        device_ = s;
        connect(s, &QLocalSocket::connected, this, [this] {
            reached_ = true;
            since_.start();
        });
        connect(s, &QLocalSocket::readyRead, this, &ServerProbe::readGreeting);
        connect(s, &QLocalSocket::errorOccurred, this, [this] { finish(false); });
        connect(s, &QLocalSocket::disconnected, this, [this] { finish(false); });
        static_cast<QTimer*>(clock_)->start();
        s->connectToServer(path);
    } else {
        auto* s = new QTcpSocket(this);
        device_ = s;
        connect(s, &QTcpSocket::connected, this, [this] {
            reached_ = true;
            since_.start();
        });
        connect(s, &QTcpSocket::readyRead, this, &ServerProbe::readGreeting);
        connect(s, &QTcpSocket::errorOccurred, this, [this] { finish(false); });
        connect(s, &QTcpSocket::disconnected, this, [this] { finish(false); });
        static_cast<QTimer*>(clock_)->start();
        s->connectToHost(params.host, quint16(params.port));
    }
}

void ServerProbe::cancel() {
    if (!device_) return;
    static_cast<QTimer*>(clock_)->stop();
    QIODevice* d = device_;
    device_ = nullptr;
    d->disconnect(this);
    d->deleteLater();
}

void ServerProbe::finish(bool up) {
    if (!device_) return;
    cancel();
    // Told from the event loop, never from inside start() or a socket's own signal.
    QTimer::singleShot(0, this, [this, up] { emit answered(up); });
}

void ServerProbe::readGreeting() {
    if (!device_) return;
    // A packet: three bytes of length, one of sequence, then the payload, whose first byte is the
    // protocol version (10) of a greeting, or 0xff for an error (too many connections, a blocked host).
    if (device_->bytesAvailable() < 5) return;
    const QByteArray head = device_->peek(5);
    finish(quint8(head[4]) == 0x0a);
}

void ServerProbe::checkTime() {
    if (!device_) return;
    if (since_.elapsed() >= (reached_ ? greetingMs_ : connectMs_)) finish(false);
}

}  // namespace data
