#pragma once
// A look, from the event loop, at whether the server of a connection answers: its socket or address
// connected without blocking and the server's greeting read, so a server that is away, hung or behind
// a dead network costs the caller no wait. Nothing logs in: the look only tells whether a login would
// find a server to talk to.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include "platform/data/Data.h"

class QIODevice;
class QTimer;

namespace data {

class ServerProbe : public QObject {
    Q_OBJECT
public:
    explicit ServerProbe(QObject* parent = nullptr);
    ~ServerProbe() override;

    // Starts a look at the server params name, unless one is under way. A look that has not reached
    // the server within connectMs is given up (a dead network); one that reached it waits up to
    // greetingMs for its greeting (a hung server answers when it wakes), so a hung server is not
    // knocked at over and over.
    void start(const ConnectionParams& params, int connectMs = 2000, int greetingMs = 30000);
    bool busy() const { return device_ != nullptr; }
    void cancel();

    // Where a connection of params reaches its server: a Unix socket path, or empty for host and port.
    static QString socketPath(const ConnectionParams& params);

signals:
    // The look is over: up when the server greeted, false when it was refused, failed or gave up.
    void answered(bool up);

private:
    void finish(bool up);
    void readGreeting();
    void checkTime();

    QIODevice* device_ = nullptr;
    bool reached_ = false;  // connected: what is left is the server's greeting
    int connectMs_ = 0;
    int greetingMs_ = 0;
    QElapsedTimer since_;   // from the start, then from the connect
    QTimer* clock_ = nullptr;
};

}  // namespace data
