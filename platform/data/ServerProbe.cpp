#include "platform/data/ServerProbe.h"

#include <QLocalSocket>
#include <QTcpSocket>
#include <QTimer>
#include <type_traits>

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
    clock_ = new QTimer(this);
    clock_->setInterval(kClockMs);
    connect(clock_, &QTimer::timeout, this, &ServerProbe::checkTime);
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
    // A local socket or a TCP one: the same signals tell how the look goes.
    auto watch = [this](auto* s) {
        using Socket = std::remove_pointer_t<decltype(s)>;
        device_ = s;
        connect(s, &Socket::connected, this, [this] {
            reached_ = true;
            since_.start();
        });
        connect(s, &Socket::readyRead, this, &ServerProbe::readGreeting);
        connect(s, &Socket::errorOccurred, this, [this] { finish(false); });
        connect(s, &Socket::disconnected, this, [this] { finish(false); });
        clock_->start();
        return s;
    };
    const QString path = socketPath(params);
    if (!path.isEmpty()) watch(new QLocalSocket(this))->connectToServer(path);
    else watch(new QTcpSocket(this))->connectToHost(params.host, quint16(params.port));
}

void ServerProbe::cancel() {
    if (!device_) return;
    clock_->stop();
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
