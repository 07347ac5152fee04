#pragma once
// The wait of one statement for the server, on the thread that runs it: the client library's
// non-blocking calls (the session set to MYSQL_OPT_NONBLOCK) are driven to their end here, the
// thread asleep in poll() on the session's socket until the server answers. Nothing is handed to
// another thread. On the windows' thread, with a wait hook set, a wait that grows past kSlowMs tells
// the hook (true), and tells it again (false) when the statement is done. The session's read time-out
// comes back from the library as a time to wait, after which the call fails as a lost connection.
#include <QElapsedTimer>
#include <functional>

namespace data {

class ServerWait {
public:
    static constexpr int kSlowMs = 2000;

    // mysql: the client library's session (MYSQL*) of the statement.
    explicit ServerWait(void* mysql);
    ~ServerWait();
    ServerWait(const ServerWait&) = delete;
    ServerWait& operator=(const ServerWait&) = delete;

    // Runs one call: start() gives the library's first status, cont(events) the next ones; 0 ends it.
    template <class Start, class Cont> void run(Start&& start, Cont&& cont) {
        for (int status = start(); status != 0;) status = cont(events(status));
    }
    void* session() const { return mysql_; }

private:
    // Waits for what the status asks (read, write, a time-out); the events that came.
    int events(int status);

    void* mysql_;
    QElapsedTimer since_;  // from the first wait of the statement
    bool watched_;         // the windows' thread, with a wait hook
    bool told_ = false;
};

// Lets the session's calls be driven without blocking (the session's blocking calls still work).
bool allowNonBlocking(void* mysql);

// The hook setWaitHook sets, and whether this is the thread of the windows (the only one told).
std::function<void(bool)>& waitHook();
bool onWindowsThread();

}  // namespace data
