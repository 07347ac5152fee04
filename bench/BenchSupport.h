#pragma once
// What the benchmarks share: a private MariaDB server on a scratch folder, the plain driver
// connection the bare statements run on, and for the save benchmarks the capture of a form's
// statements from the server's general log, their timed replay in turns against the form and the
// printed times.
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/localdb/LocalServer.h"

namespace bench {

// CPU time of this process in all its threads (any helper thread too; the server is a
// process of its own), in nanoseconds: what the client spends besides waiting for the server.
qint64 clientCpuNs();

// A private server whose data live in a scratch folder (in /dev/shm where there is one), removed
// with it.
class Server {
public:
    // `name` begins the scratch folder's name.
    explicit Server(const QString& name);
    // Stops the server, whichever way the benchmark ends, before its folder goes.
    ~Server();
    // Prints the reason to stderr when the server does not start.
    bool start();
    void stop();
    QString base() const { return base_.path(); }
    QString socketPath() const { return server_->socketPath(); }
    QString password() const { return options_.password; }
    // root on the server's socket, no database.
    data::ConnectionParams params() const;

private:
    QTemporaryDir base_;
    localdb::Options options_;
    std::unique_ptr<localdb::Server> server_;
};

// The site of a workstation on the server that prints into a folder under base, every prompt
// taking its default button (Yes).
void useFolderSite(const Server& server);

// The plain driver connection "bare" as root to the database; not open (the reason printed) when
// it fails.
QSqlDatabase openBare(const Server& server, const QString& database);
void closeBare(QSqlDatabase& db);

// Drops and makes the year databases afresh, each seeded.
void createDatabases(data::Connection& admin, const QStringList& names,
                     const std::function<void(const QString& name)>& seed);

// Opens core::MainConn on the database (params.database set), signs the session in with a work
// folder under the server's base, registers the forms and shows the main window. A wait hook is
// set as the program sets one, so statements run as they do there (BENCH_NO_WAIT_HOOK=1: none).
void openApp(const Server& server, data::ConnectionParams& params, const QString& database, core::Session session);
// Closes the forms, the main window, the connections and the server.
void closeApp(data::Connection& admin, Server& server);

// One pass of a form's saves: fill readies the form (not captured, its client CPU measured apart),
// save saves it. Before each fill the event loop turns once, as it does between two patients at a
// counter (the screen is painted then, outside both). What a form defers to the next turn of the
// event loop (a grid's layout) is run at the end of the fill and of the save, inside their figures.
struct Saves {
    int count = 0;
    std::function<void()> fill;
    std::function<void()> save;
};

// The statements a pass of saves sent, from the server's general log.
struct Capture {
    QList<QStringList> perSave;  // the statements of each save, in order
    // Queries with bound values prepared on the server under names of their own, in or out of the
    // saves: a bare connection that replays their EXECUTEs prepares them first.
    QStringList namedPrepares;
    int prepares = 0;  // protocol prepares within the saves
    // Round trips of the saves that the log does not show: resets of a prepared statement on the
    // server before it is run again (COM_STMT_RESET). The bare replay has none.
    qint64 resets = 0;
    qint64 statements() const;
};

// Runs the saves on core::MainConn with the general log on. The server writes the bound values of a
// prepared statement into the log only when the log was on at its prepare, so the log goes on first
// and the connection (params) is opened afresh, nothing prepared before. A marker on that
// connection opens and closes each save, so the statements of filling the form stay out.
// BENCH_SHOW=1 lists the statements of the first save on stderr.
Capture captureSaves(data::Connection& admin, const data::ConnectionParams& params, const Saves& saves);

// Opens core::MainConn afresh and saves once, untimed: the timed pass then runs on statements
// prepared while the log is off, as a workstation's would be.
void prepareUntimed(const data::ConnectionParams& params, const Saves& saves);


// The event loop's turn between two saves (paints, timers); not timed.
void settle();
// Runs what the form deferred to the next turn of the event loop (queued calls), nothing else.
void runDeferred();

struct Times {
    static constexpr int kTurn = 10;
    qint64 fillCpuNs = 0;  // client CPU of the timed saves' fills
    qint64 formNs = 0;
    qint64 bareNs = 0;
    qint64 formCpuNs = 0;
    qint64 bareCpuNs = 0;
    qint64 sent = 0;  // statements counted by the program through the form
    double medianRatio = 0;
};

// Times the form's saves against the captured statements run bare, on a plain driver connection to
// bareDb (in the first state), each with the values it was run with: the two take turns, kTurn
// saves each, so a machine whose load changes during the run weighs on both alike (fill is not
// timed). With prepareNamed the capture's named statements are prepared on it first. False (the
// statement and the error printed) when the connection or a bare statement fails: a replay that
// skips one compares unequal work.
bool timeAgainstBare(const Server& server, const QString& bareDb, const Saves& saves, const Capture& capture,
                     bool prepareNamed, Times* times);

// The times per save, their ratio, the client CPU of save and fill and the statements per save, below
// the caller's title line.
void printTimes(int saves, const Times& times, const Capture& capture);

// With BENCH_GRAB=<folder>: the main window at 1366x768 as it shows now, into <folder>/<name>.png,
// so that two builds' screens can be compared.
void grabScreen(const QString& name);

// The cashier's session the counter benchmarks run the program with.
core::Session cashierSession();

// The voucher prints go nowhere while this lives.
class SilentVoucherPrints {
public:
    SilentVoucherPrints();
    ~SilentVoucherPrints();
    SilentVoucherPrints(const SilentVoucherPrints&) = delete;
    SilentVoucherPrints& operator=(const SilentVoucherPrints&) = delete;
};

// Every captured save wrote its voucher into bench_app; when not, says how many did and why.
bool allVouchersWritten(data::Connection& admin, int saves, const Capture& capture);

}  // namespace bench
