#include "platform/data/Data.h"

#include "platform/data/ResultStream.h"
#include "platform/data/ServerWait.h"
#include "platform/data/ServerWarnings.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>
#include <climits>
#include <dlfcn.h>
#include <optional>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <poll.h>
#include <thread>

namespace data {

using namespace Qt::Literals::StringLiterals;

namespace {

QAtomicInteger<qint64> g_statements;
QAtomicInteger<qint64> g_prepares;

const QString kClosedText = "Operation is not allowed when the object is closed.";

bool isLostConnection(int code) {
    // gone away, lost during query, killed, disconnected for inactivity, server shutting down
    return code == 2006 || code == 2013 || code == 1927 || code == 4031 || code == 1053;
}

int nativeNumber(const QSqlError& e) {
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    return ok ? n : -1;
}

QString describe(const QSqlError& e) {
    QString t = e.databaseText();
    if (t.isEmpty()) t = e.driverText();
    return t;
}

// The session ended under a statement. mayHaveRun: the server had the whole statement and may have
// carried it out before the answer was lost ("gone away" and "inactivity" come before sending).
struct LinkLost {
    int number;
    QString text;
    bool mayHaveRun;
};

[[noreturn]] void fail(int n, const QString& text, bool executing) {
    if (isLostConnection(n)) throw LinkLost{n, text, executing && n != 2006 && n != 4031};
    throw DbError(n, text);
}

[[noreturn]] void fail(const QSqlError& e, bool executing) { fail(nativeNumber(e), describe(e), executing); }

// A statement that only reads cannot have saved anything.
bool onlyReads(const QString& sql) {
    return startsWithWord(sql, 1, {"SELECT"_L1, "SHOW"_L1, "DESCRIBE"_L1, "DESC"_L1, "EXPLAIN"_L1});
}

// The client library's session behind a driver connection, or null when this driver does not tell it.
void* clientHandle(const QSqlDatabase& db) {
    if (!db.driver()) return nullptr;
    const QVariant h = db.driver()->handle();
    if (qstrcmp(h.typeName(), "MYSQL*") != 0 && qstrcmp(h.typeName(), "st_mysql*") != 0) return nullptr;
    return *static_cast<void* const*>(h.constData());
}

// The client library's socket of a session, or -1 when this driver does not tell it. Qt hands out
// the library's handle; the library itself was loaded by the driver.
int socketOf(const QSqlDatabase& db) {
    using GetSocket = int (*)(void*);
    static const GetSocket getSocket = []() -> GetSocket {
        void* lib = ::dlopen("libmariadb.so.3", RTLD_LAZY | RTLD_NOLOAD);
        return lib ? reinterpret_cast<GetSocket>(::dlsym(lib, "mysql_get_socket")) : nullptr;
    }();
    void* mysql = getSocket ? clientHandle(db) : nullptr;
    return mysql ? getSocket(mysql) : -1;
}

// Results being handed over row by row, per connection. The session can carry nothing else until
// such a result is read to its end: a statement that comes meanwhile (a timer's, on the same
// connection) first reads the rest of it into memory.
QHash<const void*, ResultStream*>& openStreams() {
    static QHash<const void*, ResultStream*> streams;
    return streams;
}

// Set while the EXECUTE of a bound plain read runs: its rows may be handed over as they come.
bool g_executingRead = false;

const QString kLostTransaction =
    "Lost connection to the database server inside a transaction; the server has rolled the transaction "
    "back and nothing of it was saved";

bool hasDates(const QSqlRecord& rec) {
    for (int i = 0; i < rec.count(); ++i) {
        const int t = rec.field(i).metaType().id();
        if (t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime) return true;
    }
    return false;
}

bool isPlainRead(const QString& sql) { return startsWithWord(sql, INT_MAX, {"SELECT"_L1, "WITH"_L1}); }

// The few statements that still go through the driver, whose calls block (a bound read whose rows go
// to a report, a procedure's CALL, a read with a column of a kind the data layer does not read
// itself, a statement run again while its own rows are being handed over), are watched as every
// statement once was: on the windows' thread the driver's call runs on this helper thread while the
// caller waits for it, and after kSlowMs the caller tells the wait hook, then waits on. Other
// threads, and a program without a hook, make the call themselves. Every other statement waits on
// its own thread (ServerWait).
class SlowCallWatch {
public:
    static constexpr int kSlowMs = ServerWait::kSlowMs;

    ~SlowCallWatch() {
        {
            std::lock_guard<std::mutex> lock(m_);
            quit_ = true;
        }
        work_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    bool run(const std::function<bool()>& call) {
        std::unique_lock<std::mutex> lock(m_);
        if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
        call_ = &call;
        done_ = false;
        work_.notify_all();
        if (!finished_.wait_for(lock, std::chrono::milliseconds(kSlowMs), [this] { return done_; })) {
            lock.unlock();
            if (waitHook()) waitHook()(true);
            lock.lock();
            finished_.wait(lock, [this] { return done_; });
            lock.unlock();
            if (waitHook()) waitHook()(false);
            return result_;
        }
        return result_;
    }

private:
    void loop() {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            work_.wait(lock, [this] { return quit_ || call_; });
            if (quit_) return;
            const std::function<bool()>* call = call_;
            call_ = nullptr;
            lock.unlock();
            const bool ok = (*call)();
            lock.lock();
            result_ = ok;
            done_ = true;
            finished_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable work_;
    std::condition_variable finished_;
    const std::function<bool()>* call_ = nullptr;
    bool done_ = false;
    bool result_ = false;
    bool quit_ = false;
    std::thread thread_;
};

// The rows' sink taken from the connection while its rows are handed over, so that a statement run
// meanwhile (a timer's) keeps its own rows; given back at the end of the scope.
struct LentSink {
    RowSink*& slot;
    RowSink* sink;
    ~LentSink() { slot = sink; }
};

// The driver's call of one statement, watched when it runs on the windows' thread.
bool watched(const std::function<bool()>& call) {
    if (!waitHook() || !onWindowsThread()) return call();
    static SlowCallWatch watch;
    return watch.run(call);
}

}  // namespace

void setWaitHook(std::function<void(bool waiting)> hook) { waitHook() = std::move(hook); }

qint64 statementCount() { return g_statements.loadRelaxed(); }
qint64 prepareCount() { return g_prepares.loadRelaxed(); }

QString Placeholders(qsizetype n) {
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(',');
}

QString PlaceholderRows(qsizetype rows, int width) {
    const QString one = "(" + Placeholders(width) + ")";
    QStringList all;
    for (qsizetype r = 0; r < rows; ++r) all << one;
    return all.join(',');
}

QString LikeContains(const QString& typed) {
    QString escaped = typed;
    escaped.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    return "%" + escaped + "%";
}

QList<std::pair<QString, QString>> connectionStringParts(const QString& text) {
    QList<std::pair<QString, QString>> parts;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype eq = text.indexOf('=', i);
        const qsizetype semi = text.indexOf(';', i);
        if (eq < 0 || (semi >= 0 && semi < eq)) {  // a part without a value
            if (semi < 0) break;
            i = semi + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed().toLower();
        qsizetype j = eq + 1;
        QString value;
        if (j < n && text[j] == '{') {
            for (++j; j < n; ++j) {
                if (text[j] == '}') {
                    if (j + 1 < n && text[j + 1] == '}') {
                        value += '}';
                        ++j;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += text[j];
            }
            const qsizetype end = text.indexOf(';', j);
            i = end < 0 ? n : end + 1;
        } else {
            const qsizetype end = text.indexOf(';', j);
            value = text.mid(j, end < 0 ? -1 : end - j);
            i = end < 0 ? n : end + 1;
        }
        parts.append({key, value});
    }
    return parts;
}

QString quoteConnectionValue(const QString& value) {
    static const QRegularExpression plain("^[^;{}=\\s]([^;{}=]*[^;{}=\\s])?$");
    if (value.isEmpty() || plain.match(value).hasMatch()) return value;
    QString v = value;
    v.replace("}", "}}");
    return "{" + v + "}";
}

ConnectionParams parseConnectionString(const QString& text) {
    ConnectionParams p;
    p.password.clear();
    for (const auto& [key, value] : connectionStringParts(text)) {
        if (key == "database") p.database = value;
        else if (key == "server") p.host = value;
        else if (key == "port") p.port = value.toInt();
        else if (key == "socket") p.socket = value;
        else if (key == "uid" || key == "user") p.user = value;
        else if (key == "pwd" || key == "password") p.password = value;
    }
    return p;
}

struct Connection::Result {
    QStringList columns;
    std::vector<QVariantList> rows;
    int affected = 0;
};

Connection::Connection() : name_("conn-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

Connection::~Connection() {
    closeDriver();
    if (QSqlDatabase::contains(name_)) QSqlDatabase::removeDatabase(name_);
}

void Connection::Open(const QString& connectionString) { Open(parseConnectionString(connectionString)); }

void Connection::Open(const ConnectionParams& params) {
    Close();
    params_ = params;
    sessionDb_ = params.database;
    unansweredAt_.invalidate();
    briefFailed_ = false;
    openDriver(10);
    open_ = true;
}

void Connection::openDriver(int connectTimeoutSeconds) {
    QSqlDatabase db = QSqlDatabase::contains(name_) ? QSqlDatabase::database(name_, false)
                                                    : QSqlDatabase::addDatabase("QMYSQL", name_);
    db.setDatabaseName(sessionDb_);
    db.setUserName(params_.user);
    db.setPassword(params_.password);
    QString options = "MYSQL_OPT_CONNECT_TIMEOUT=" + QString::number(connectTimeoutSeconds) + ";CLIENT_FOUND_ROWS=1";
    // A server that stops answering (stopped, a dead network) fails the statement in time.
    if (params_.readTimeoutSeconds > 0)
        options += ";MYSQL_OPT_READ_TIMEOUT=" + QString::number(params_.readTimeoutSeconds) +
                   ";MYSQL_OPT_WRITE_TIMEOUT=" + QString::number(params_.readTimeoutSeconds);
    if (!params_.socket.isEmpty()) {
        options += ";UNIX_SOCKET=" + params_.socket;
        db.setHostName("localhost");
    } else {
        db.setHostName(params_.host);
        db.setPort(params_.port);
    }
    db.setConnectOptions(options);
    if (!db.open()) {
        const QSqlError e = db.lastError();
        throw DbError(nativeNumber(e), describe(e));
    }
    linked_ = true;
    // The session the program's statements were written for: not strict (an insert may leave out a
    // NOT NULL column), a key 0 stays 0, grouping as loose as the old server allowed.
    QSqlQuery q(db);
    const char* setup[] = {
        "SET SESSION sql_mode='NO_AUTO_VALUE_ON_ZERO,NO_ENGINE_SUBSTITUTION'",
        "SET SESSION group_concat_max_len=1048576",
        "SET NAMES utf8mb4 COLLATE utf8mb4_general_ci",
    };
    for (const char* s : setup) {
        if (!q.exec(s)) {
            const QSqlError e = q.lastError();
            closeDriver();
            throw DbError(nativeNumber(e), describe(e));
        }
    }
    socket_ = socketOf(db);
    // The session's calls wait for the server without blocking (ServerWait); the driver's own
    // blocking calls on it work as before.
    if (void* handle = clientHandle(db)) allowNonBlocking(handle);
}

QSqlQuery& Connection::preparedFor(const QString& sql) {
    auto it = prepared_.find(sql);
    if (it != prepared_.end()) return **it;
    if (prepared_.size() >= 256) dropPrepared();
    auto* q = new QSqlQuery(QSqlDatabase::database(name_, false));
    q->setForwardOnly(true);
    g_prepares.fetchAndAddRelaxed(1);
    if (!watched([&] { return q->prepare(sql); })) {
        const QSqlError e = q->lastError();
        delete q;
        fail(e, false);  // a statement that did not prepare was not carried out
    }
    prepared_.insert(sql, q);
    return *q;
}

void Connection::dropPrepared() {
    qDeleteAll(prepared_);
    prepared_.clear();
    bound_.clear();
}

void Connection::closeDriver() {
    if (ResultStream* s = openStreams().value(this)) s->drain();
    dropPrepared();
    serverStatements_.clear();  // the server forgets them with the session
    if (QSqlDatabase::contains(name_)) {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen()) db.close();
    }
    linked_ = false;
    socket_ = -1;
}

void Connection::Close() {
    closeDriver();
    locks_.clear();
    lockLost_ = false;
    open_ = false;
    inTrans_ = false;
    lostInTrans_ = false;
    serverAway_ = false;
}

bool Connection::sessionAlive() const {
    // The protocol is question and answer: with nothing asked, anything to read on the socket (an end
    // of file, an error packet) means the server has ended the session, as after a KILL or a restart.
    if (socket_ < 0) return true;  // not known here: the statement itself will tell
    pollfd p{socket_, POLLIN | POLLRDHUP, 0};
    return ::poll(&p, 1, 0) <= 0;
}

namespace {
std::function<void(Connection&)>& relinkHook() {
    static std::function<void(Connection&)> hook;
    return hook;
}
// A try that got no answer holds back the next ones this long, unless the user acts anew (allowTries).
constexpr int kUnansweredHoldMs = 5000;
// The time-out of a try of a write that only records a failure: a server that is up answers a
// connect at once.
constexpr int kBriefConnectSeconds = 1;
constexpr int kConnectSeconds = 3;
}  // namespace

void setRelinkHook(std::function<void(Connection& conn)> hook) { relinkHook() = std::move(hook); }

bool Connection::tryOpen(int connectTimeoutSeconds, DbError& failure) {
    QElapsedTimer took;
    took.start();
    try {
        openDriver(connectTimeoutSeconds);
    } catch (const DbError& e) {
        failure = e;
        lastLinkFailure_ = e;
        // The whole time-out waited out: the server is not answering at all, and the next try would
        // only wait as long again.
        if (took.elapsed() >= connectTimeoutSeconds * 1000 - 250) unansweredAt_.start();
        return false;
    }
    serverAway_ = false;
    briefFailed_ = false;
    unansweredAt_.invalidate();
    if (relinkHook()) relinkHook()(*this);
    return true;
}

void Connection::cannotLink(const DbError& failure) const {
    throw DbError(failure.number(), "The connection to the database server was lost and cannot be made again (" +
                                        failure.description() +
                                        "). The statement was not carried out; the next one tries to connect again.");
}

void Connection::relink() {
    closeDriver();
    // A server that has just let a try wait out its time-out is not tried again at once: each try
    // would hold the user up as long again.
    if (unansweredAt_.isValid() && unansweredAt_.elapsed() < kUnansweredHoldMs) cannotLink(lastLinkFailure_);
    DbError last(-1, QString());
    if (brief_ > 0) {
        if (serverAway_ || briefFailed_) cannotLink(lastLinkFailure_);
        if (tryOpen(kBriefConnectSeconds, last)) return;
        briefFailed_ = true;
        cannotLink(last);
    }
    // A server that has just gone gets a few tries with a short backoff (a restart, another
    // workstation's KILL); one that was already away when last tried gets one, so a caller that runs
    // statements often (the main window's timer) does not hold the program up.
    static constexpr int kDelayMs[] = {0, 250, 750, 1500};
    const int attempts = serverAway_ ? 1 : int(std::size(kDelayMs));
    struct Busy {
        explicit Busy(bool on) : on(on && waitHook()) { if (this->on) waitHook()(true); }
        ~Busy() { if (on) waitHook()(false); }
        bool on;
    } busy(attempts > 1);
    for (int i = 0; i < attempts; ++i) {
        if (kDelayMs[i] > 0) QThread::msleep(kDelayMs[i]);
        if (tryOpen(kConnectSeconds, last)) return;
        // A server that answers "no" to the login will not say yes a second later; one that does
        // not answer at all will not answer the next try sooner.
        if (last.number() == 1044 || last.number() == 1045 || last.number() == 1049) break;
        if (unansweredAt_.isValid()) break;
    }
    serverAway_ = true;
    cannotLink(last);
}

// A bound query read as text: a prepared SET puts the bound values into session variables, and the
// query, prepared on the server under a name of its own, takes them from there, so the values still
// travel bound and the rows come back as a plain query's do.
Connection::Result Connection::readBound(const QString& sql, const QVariantList& params) {
    constexpr int kNames = 256;
    QString name = serverStatements_.value(sql);
    if (name.isEmpty()) {
        // A bounded set of names: PREPARE under a name in use replaces that statement.
        name = "tavk_read" + QString::number(serverStatementSeq_++ % kNames);
        serverStatements_.removeIf([&](const QHash<QString, QString>::iterator& it) { return it.value() == name; });
        g_prepares.fetchAndAddRelaxed(1);
        runOnce("PREPARE " + name + " FROM " + quoteLiteral(sql), {}, false);
        serverStatements_.insert(sql, name);
    }
    QStringList vars;
    for (int i = 1; i <= params.size(); ++i) vars << "@tavk_v" + QString::number(i);
    runOnce("SET " + vars.join(" = ?, ") + " = ?", params, false);
    try {
        struct Reading {
            bool was = std::exchange(g_executingRead, false);
            ~Reading() { g_executingRead = was; }
        } reading;
        g_executingRead = isPlainRead(sql);
        return runOnce("EXECUTE " + name + " USING " + vars.join(", "), {}, true);
    } catch (const DbError&) {
        serverStatements_.remove(sql);  // prepared afresh next time
        throw;
    }
}

Connection::Result Connection::runOnce(const QString& sql, const QVariantList& params, bool wantRows) {
    Result r = runStatement(sql, params, wantRows);
    if (writesRows(sql)) refuseChangedValues(sql, params);
    return r;
}

Connection::Result Connection::runStatement(const QString& sql, const QVariantList& params, bool wantRows) {
    if (ResultStream* s = openStreams().value(this)) s->drain();
    // The driver's reading of a prepared statement's rows is trusted only where it is sound: with some
    // client library releases it gives every DATE and DATETIME empty, and it cuts off values computed
    // from a bound value without an error. Such a query is read as text (readBound); so is a bound
    // query that is not a plain SELECT, so that nothing that may change data ever runs twice.
    const bool boundRead = wantRows && !params.isEmpty();
    // Rows handed to a sink (a report's) are streamed as the server sends them, never stored whole
    // first as a prepared statement's result is.
    if (boundRead && !sink_ && isPlainRead(sql))
        if (void* handle = clientHandle(QSqlDatabase::database(name_, false)))
            if (std::optional<Result> r = queryBound(handle, sql, params)) return std::move(*r);
    if (boundRead && (serverStatements_.contains(sql) || !isPlainRead(sql))) return readBound(sql, params);
    // A statement without bound values runs on the client library's session, waited for without
    // blocking; its rows are read as the driver reads a text result. stream: a report's rows are
    // handed over as the server sends them (the library holds no copy of the whole result, which a
    // year's list would take twice over); else the result is read whole first. Nothing (the driver
    // reads it again) for a read with a column of a kind not read here.
    auto onSession = [&](void* handle, bool stream, bool readAgain) -> std::optional<Result> {
        ResultStream rows(handle);
        g_statements.fetchAndAddRelaxed(1);
        Result r;
        {
            ServerWait wait(handle);
            if (!rows.send(sql.toUtf8(), wait)) fail(rows.errorNumber(), rows.errorText(), true);
            if (!rows.open(stream ? nullptr : &wait)) {
                if (rows.errorNumber() != 0) fail(rows.errorNumber(), rows.errorText(), true);
                r.affected = int(rows.affectedRows());
                lastInsertId_ = rows.insertId() ? QVariant(quint64(rows.insertId())) : QVariant();
                return r;
            }
        }
        lastInsertId_ = QVariant();
        if (!wantRows) return r;  // rows nobody asked for: let go with the stream
        if (!rows.convertible()) {
            if (readAgain) {
                rows.close();
                return std::nullopt;
            }
            rows.convertAll();  // a statement that may change data never runs twice
        }
        r.columns = rows.columns();
        LentSink lend{sink_, std::exchange(sink_, nullptr)};
        RowSink* const sink = lend.sink;
        struct Open {
            const void* owner;
            bool on;
            ~Open() {
                if (on) openStreams().remove(owner);
            }
        } opened{this, stream};
        if (stream) openStreams().insert(this, &rows);
        if (sink) sink->begin(r.columns, rows.rowCount());
        QVariantList row;
        while (rows.next(row)) {
            if (sink) sink->row(row);
            else r.rows.push_back(std::move(row));
        }
        if (rows.errorNumber() != 0) fail(rows.errorNumber(), rows.errorText(), true);
        return r;
    };
    // A reconnect goes back to the database the session was in.
    auto notedUse = [&] {
        if (!startsWithWord(sql, 0, {"USE"_L1})) return;
        static const QRegularExpression use("^\\s*USE\\s+`?([^`;\\s]+)`?\\s*;?\\s*$",
                                            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = use.match(sql);
        if (m.hasMatch()) sessionDb_ = m.captured(1);
    };

    QSqlDatabase db = QSqlDatabase::database(name_, false);
    // A bound statement whose rows nobody reads runs on the session itself. A procedure's CALL may
    // answer with several results: it stays with the driver.
    const bool isCall = startsWithWord(sql, 0, {"CALL"_L1});
    if (!wantRows && !params.isEmpty() && !isCall)
        if (void* handle = clientHandle(db))
            if (std::optional<Result> r = runBound(handle, sql, params)) return std::move(*r);
    std::optional<QSqlQuery> plain;
    QSqlQuery* query;
    if (params.isEmpty()) {
        // A change of the schema may change what a prepared statement returns: prepare afresh after it.
        if (startsWithWord(sql, 0, {"CREATE"_L1, "ALTER"_L1, "DROP"_L1, "TRUNCATE"_L1, "RENAME"_L1, "USE"_L1})) {
            if (!prepared_.isEmpty() || !bound_.empty()) dropPrepared();
            rooms_.clear();
            ++roomsGeneration_;
        }
        const bool reading = std::exchange(g_executingRead, false);
        if (!isCall)
            if (void* handle = clientHandle(db)) {
                const bool stream = wantRows && sink_ && (reading || isPlainRead(sql));
                if (std::optional<Result> r = onSession(handle, stream, reading || onlyReads(sql))) {
                    notedUse();
                    return std::move(*r);
                }
            }
        plain.emplace(db);
        plain->setForwardOnly(true);
        query = &*plain;
    } else {
        query = &preparedFor(sql);
    }
    QSqlQuery& q = *query;
    g_statements.fetchAndAddRelaxed(1);
    bool ok;
    if (params.isEmpty()) {
        ok = watched([&] { return q.exec(sql); });
    } else {
        for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
        ok = watched([&] { return q.exec(); });
    }
    if (!ok) {
        const QSqlError e = q.lastError();
        if (!params.isEmpty()) {
            // A statement that failed is prepared afresh next time (the server may have dropped it).
            delete prepared_.take(sql);
            // Another session changed the table under a prepared query: its result has new columns.
            // Only a query that returns rows gets this, so running it again prepared anew is harmless.
            if (nativeNumber(e) == 2057) return runStatement(sql, params, wantRows);
        }
        fail(e, true);
    }
    if (params.isEmpty()) notedUse();
    Result r;
    r.affected = q.isSelect() ? 0 : q.numRowsAffected();
    lastInsertId_ = q.lastInsertId();
    if (wantRows && q.isSelect()) {
        const QSqlRecord rec = q.record();
        if (boundRead && hasDates(rec)) {
            q.finish();
            delete prepared_.take(sql);
            return readBound(sql, params);
        }
        for (int i = 0; i < rec.count(); ++i) r.columns << rec.fieldName(i);
        {
            LentSink lend{sink_, std::exchange(sink_, nullptr)};
            RowSink* const sink = lend.sink;
            if (sink) sink->begin(r.columns, q.size());
            while (q.next()) {
                QVariantList row;
                row.reserve(rec.count());
                for (int i = 0; i < rec.count(); ++i) {
                    QVariant v = q.value(i);
                    // A server time is the wall-clock time it shows, whichever zone the driver assumes.
                    if (v.metaType().id() == QMetaType::QDateTime && !v.isNull()) {
                        const QDateTime t = v.toDateTime();
                        if (t.timeSpec() != Qt::LocalTime) v = QDateTime(t.date(), t.time());
                    }
                    row << v;
                }
                if (sink) sink->row(row);
                else r.rows.push_back(std::move(row));
            }
        }
        if (q.lastError().isValid()) {
            const QSqlError e = q.lastError();
            q.finish();
            if (boundRead) {
                delete prepared_.take(sql);
                return readBound(sql, params);
            }
            throw DbError(nativeNumber(e), describe(e));
        }
    }
    q.finish();
    return r;
}

std::optional<Connection::Result> Connection::runBound(void* handle, const QString& sql, const QVariantList& params) {
    for (bool again = false;; again = true) {
        BoundStatements::Outcome o;
        {
            ServerWait wait(handle);
            o = bound_.execute(wait, sql, params);
        }
        if (o.unsupported) return std::nullopt;
        if (o.prepared) g_prepares.fetchAndAddRelaxed(1);
        if (!o.failedAtPrepare) g_statements.fetchAndAddRelaxed(1);
        if (o.ok) {
            Result r;
            r.affected = int(o.affected);
            lastInsertId_ = o.insertId ? QVariant(quint64(o.insertId)) : QVariant();
            return r;
        }
        // The server no longer knows the statement (1243): it was not carried out; prepared anew once.
        if (o.error == 1243 && !again) continue;
        fail(o.error, o.text, !o.failedAtPrepare);
    }
}

// A bound plain read: the rows come typed as a plain query's. Nothing (the caller reads it another
// way) for a column of a kind not read here; a read may run twice.
std::optional<Connection::Result> Connection::queryBound(void* handle, const QString& sql, const QVariantList& params) {
    for (bool again = false;; again = true) {
        Result r;
        LentSink lend{sink_, std::exchange(sink_, nullptr)};
        RowSink* const sink = lend.sink;
        ServerWait wait(handle);
        const BoundStatements::Outcome o = bound_.query(
            wait, sql, params,
            [&](const QStringList& columns, int rows) {
                r.columns = columns;
                if (sink) sink->begin(columns, rows);
            },
            [&](QVariantList& row) {
                if (sink) sink->row(row);
                else r.rows.push_back(std::move(row));
            });
        if (o.unsupported) return std::nullopt;
        if (o.prepared) g_prepares.fetchAndAddRelaxed(1);
        if (!o.failedAtPrepare) g_statements.fetchAndAddRelaxed(1);
        if (o.ok) {
            lastInsertId_ = o.insertId ? QVariant(quint64(o.insertId)) : QVariant();
            return r;
        }
        // Unknown to the server (1243), or the table changed under it (2057, new columns): prepared
        // anew once; a read changes nothing.
        if ((o.error == 1243 || o.error == 2057) && !again) continue;
        fail(o.error, o.text, !o.failedAtPrepare);
    }
}

void Connection::heldLock(const QString& name) { locks_ << name; }

bool Connection::droppedLock(const QString& name) {
    const bool kept = !lockLost_ && linked_;
    locks_.removeOne(name);
    if (locks_.isEmpty()) lockLost_ = false;
    return kept;
}

QString Connection::lockLostText() const {
    return "Lost connection to the database server while holding the lock " + locks_.join(", ") +
           ", which the server let go with the session. Nothing more was carried out; save again";
}

Connection::Result Connection::run(const QString& sql, const QVariantList& params, bool wantRows) {
    if (ResultStream* s = openStreams().value(this)) s->drain();
    if (!open_) throw DbError(ErrClosed, kClosedText);
    if (lostInTrans_) throw DbError(2013, kLostTransaction + ".");
    if (lockLost_) throw DbError(2013, lockLostText() + ".");
    bool again = false;
    for (;;) {
        if (linked_ && !sessionAlive()) closeDriver();  // ended while idle: nothing of this was sent
        if (!linked_) {
            if (inTrans_) {
                lostInTrans_ = true;
                throw DbError(2013, kLostTransaction + ".");
            }
            // A new session would not hold the lock: going on there would work unguarded.
            if (!locks_.isEmpty()) {
                lockLost_ = true;
                throw DbError(2013, lockLostText() + ".");
            }
            relink();
        }
        QElapsedTimer took;
        took.start();
        try {
            return runOnce(sql, params, wantRows);
        } catch (const DbError& e) {
            // A deadlock victim's whole transaction is undone by the server: it is as good as lost.
            if (e.number() == 1213 && inTrans_) lostInTrans_ = true;
            throw;
        } catch (const LinkLost& lost) {
            closeDriver();
            if (inTrans_) {
                // The server undoes an open transaction when its session ends; half of it is never
                // sent again on a new session.
                lostInTrans_ = true;
                if (startsWithWord(sql, 0, {"COMMIT"_L1}))
                    throw DbError(lost.number, "Lost connection to the database server during COMMIT (" + lost.text +
                                                   "); whether the transaction was saved is not known. Check before "
                                                   "you enter it again.");
                throw DbError(lost.number, kLostTransaction + " (" + lost.text + ").");
            }
            if (!locks_.isEmpty()) {
                lockLost_ = true;
                throw DbError(lost.number, lockLostText() + " (" + lost.text + ").");
            }
            if (!lost.mayHaveRun) {
                // Not answered within the whole read time-out before it ran (a stopped server, a dead
                // network): a new session would only wait out the connect time-out as well.
                const int readTimeoutMs = params_.readTimeoutSeconds * 1000;
                if (readTimeoutMs > 0 && took.elapsed() >= readTimeoutMs - 250)
                    throw DbError(lost.number, "The database server did not answer before the statement ran (" +
                                                   lost.text + "). It was not carried out; the next one connects again.");
                if (!again) {
                    again = true;
                    continue;
                }
                throw DbError(lost.number,
                              "The database server ended the session again before the statement reached it (" +
                                  lost.text + "). It was not carried out; the next one connects again.");
            }
            // Sent, and maybe carried out: sending it again could save it twice, or start again a
            // statement that someone killed on purpose.
            if (onlyReads(sql))
                throw DbError(lost.number, "Lost connection to the database server while the statement ran (" +
                                               lost.text + "). It was not run again; the next one connects again.");
            throw DbError(lost.number, "Lost connection to the database server while the statement ran (" + lost.text +
                                           "); it may have been carried out. It was not run again: check whether it "
                                           "was saved before you enter it again.");
        }
    }
}

const QHash<QString, ColumnRoom>& Connection::roomsOf(const QString& database, const QString& table) {
    const QString key = database.toLower() + "." + table.toLower();
    auto it = rooms_.find(key);
    if (it != rooms_.end()) return *it;
    QHash<QString, ColumnRoom> columns;
    const Result r = run("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH, "
                         "NUMERIC_PRECISION, NUMERIC_SCALE, COLUMN_TYPE "
                         "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?",
                         {database, table}, true);
    for (const QVariantList& row : r.rows) {
        ColumnRoom room;
        const QString type = row[1].toString().toLower();
        if (!row[2].isNull()) {
            const bool text = type.endsWith("text");
            room.text = TextWidth{(text ? row[3] : row[2]).toLongLong(), text};
        } else {
            room.number = numberRoom(type, row[4].toInt(), row[5].toInt(), row[6].toString());
            if (room.number.kind == NumberRoom::None) continue;
        }
        columns.insert(row[0].toString().toLower(), room);
    }
    ++roomsGeneration_;
    return *rooms_.insert(key, columns);
}

TextWidth Connection::textWidth(const QString& table, const QString& column) {
    const qsizetype dot = table.indexOf('.');
    const QString db = dot >= 0 ? table.left(dot) : sessionDb_;
    if (db.isEmpty()) return {};
    return roomsOf(db, dot >= 0 ? table.mid(dot + 1) : table).value(column.toLower()).text;
}

Connection::WritePlan& Connection::planOf(const QString& sql) {
    auto plan = boundColumns_.find(sql);
    if (plan == boundColumns_.end()) {
        if (boundColumns_.size() >= 1024) boundColumns_.clear();
        plan = boundColumns_.insert(sql, WritePlan{boundColumns(sql)});
    }
    return *plan;
}

void Connection::checkWidths(const QString& sql, const QVariantList& params) {
    WritePlan& plan = planOf(sql);
    const BoundColumns& b = plan.columns;
    if (b.table.isEmpty()) return;
    const size_t n = std::min(b.at.size(), size_t(params.size()));
    const QString db = b.database.isEmpty() ? sessionDb_ : b.database;
    if (db.isEmpty()) return;
    // roomsOf may read the table's columns, never write: no plan is added meanwhile, so this one stays put.
    if (!plan.rooms || plan.roomsGeneration != roomsGeneration_ || plan.roomsDb != db) {
        plan.rooms = &roomsOf(db, b.table);
        plan.roomsDb = db;
        plan.roomsGeneration = roomsGeneration_;
    }
    const QHash<QString, ColumnRoom>& rooms = *plan.rooms;
    for (size_t i = 0; i < n; ++i) {
        if (b.at[i].isEmpty()) continue;
        const auto room = rooms.constFind(b.lower[i]);
        if (room == rooms.constEnd()) continue;
        const QVariant& v = params[qsizetype(i)];
        auto ofRow = [&] { return b.rowsOf[i] > 1 ? QString(" (row %1)").arg(b.row[i]) : QString(); };
        if (room->number.kind == NumberRoom::None) {
            if (v.typeId() != QMetaType::QString) continue;
            const TextWidth& w = room->text;
            qint64 length = 0;
            if (fits(w, v.toString(), &length)) continue;
            throw ValueChanged(1406, "Data too long for column " + b.at[i] + ": it holds " + QString::number(w.limit) +
                                         (w.bytes ? " bytes" : " characters") + " and the text has " +
                                         QString::number(length) + ofRow() + ". Nothing was saved.",
                               b.at[i], b.row[i]);
        }
        QString why;
        const NumberFit fit = numberFits(room->number, v, &why);
        if (fit == NumberFit::Fits) continue;
        const int code = fit == NumberFit::NotANumber ? 1366 : fit == NumberFit::NotWhole ? 1265 : 1264;
        const char* what = fit == NumberFit::NotANumber ? "Incorrect number for column "
                           : fit == NumberFit::NotWhole ? "Data truncated for column "
                                                        : "Out of range value for column ";
        throw ValueChanged(code, what + b.at[i] + ": " + why + ofRow() + ". Nothing was saved.", b.at[i], b.row[i]);
    }
}

void Connection::refuseChangedValues(const QString& sql, const QVariantList& params) {
    // The answer to every write carries its warning count: only when there are any are they asked for.
    void* handle = clientHandle(QSqlDatabase::database(name_, false));
    if (!handle || warningCount(handle) == 0) return;
    std::vector<ServerWarning> warnings;
    int error = 0;
    QString text;
    g_statements.fetchAndAddRelaxed(1);
    bool read;
    {
        ServerWait wait(handle);
        read = readWarnings(wait, warnings, &error, &text);
    }
    if (!read) {
        // The write itself was carried out: a loss now must never send it again.
        if (isLostConnection(error)) throw LinkLost{error, text, true};
        throw DbError(error, text);
    }
    for (const ServerWarning& w : warnings) {
        if (!changesValue(w, params, columnsOf(sql))) continue;
        // Outside a transaction the statement has taken effect (so it has in a table without
        // transactions): there is nothing to undo it by.
        throw ValueChanged(w.code,
                           w.message + (inTrans_ ? ": the server would store a value other than the one sent, so the "
                                                   "statement fails."
                                                 : ": the server stored a value other than the one sent. The statement "
                                                   "fails but was carried out: check what was saved before you enter "
                                                   "it again."),
                           warningColumn(w.message), warningRow(w.message));
    }
}

int Connection::Execute(const QString& sql, const QVariantList& params) {
    if (!params.isEmpty() && open_) checkWidths(sql, params);
    return run(sql, params, false).affected;
}

void Connection::Query(const QString& sql, const QVariantList& params, RowSink& sink) {
    struct Reset {
        RowSink*& sink;
        ~Reset() { sink = nullptr; }
    } reset{sink_};
    sink_ = &sink;
    run(sql, params, true);
}

Recordset Connection::Query(const QString& sql, const QVariantList& params) {
    Result r = run(sql, params, true);
    Recordset rs;
    rs.d_ = std::make_shared<Recordset::Data>();
    rs.d_->open = true;
    rs.d_->columns = std::move(r.columns);
    rs.d_->rows = std::move(r.rows);
    rs.d_->conn = this;
    return rs;
}

void Connection::BeginTrans() {
    // START TRANSACTION would silently commit the open one; a lost one stays its owner's to roll back.
    if (inTrans_) throw DbError(-1, "A transaction is already open on this connection.");
    run("START TRANSACTION", {}, false);
    inTrans_ = true;
}

void Connection::CommitTrans() {
    if (!inTrans_) throw DbError(-1, "No transaction is active.");
    run("COMMIT", {}, false);
    inTrans_ = false;
}

void Connection::RollbackTrans() {
    if (!inTrans_) throw DbError(-1, "No transaction is active.");
    inTrans_ = false;
    if (lostInTrans_) {
        lostInTrans_ = false;
        return;
    }
    if (ResultStream* s = openStreams().value(this)) s->drain();
    // A session that has ended took its transaction with it; nothing to send, nothing to wait for.
    if (!linked_ || !sessionAlive()) {
        closeDriver();
        return;
    }
    try {
        runOnce("ROLLBACK", {}, false);
    } catch (const LinkLost&) {
        closeDriver();
    }
}

qint64 Connection::serverThreadId() {
    Recordset rs = Query("SELECT CONNECTION_ID()");
    return rs.Fields(0).toLongLong();
}

QString Connection::quoteLiteral(const QString& text) const {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    QSqlField f("v", QMetaType(QMetaType::QString));
    f.setValue(text);
    return db.driver()->formatValue(f);
}

// ---- Recordset ----

void Recordset::requireOpen() const {
    if (!isOpen()) throw DbError(ErrClosed, kClosedText);
}

void Recordset::Open(const QString& sql, Connection& conn, const QVariantList& params) {
    Close();
    *this = conn.Query(sql, params);
}

void Recordset::OpenTable(const QString& table, Connection& conn) {
    Open("SELECT * FROM " + table + " LIMIT 0", conn);
    d_->table = table;
}

void Recordset::Close() {
    if (d_) d_->open = false;
    d_.reset();
}

bool Recordset::eof() const {
    requireOpen();
    return d_->pos >= int(d_->rows.size());
}

bool Recordset::bof() const {
    requireOpen();
    return d_->rows.empty() || d_->pos < 0;
}

void Recordset::MoveNext() {
    requireOpen();
    if (d_->pos >= int(d_->rows.size())) throw DbError(ErrNoCurrentRow, "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
    ++d_->pos;
}

void Recordset::MovePrevious() {
    requireOpen();
    if (d_->pos < 0) throw DbError(ErrNoCurrentRow, "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
    --d_->pos;
}

void Recordset::MoveFirst() { requireOpen(); d_->pos = 0; }
void Recordset::MoveLast() { requireOpen(); d_->pos = std::max(0, int(d_->rows.size()) - 1); }
int Recordset::RecordCount() const { requireOpen(); return int(d_->rows.size()); }

int Recordset::AbsolutePosition() const {
    requireOpen();
    return (d_->pos >= 0 && d_->pos < int(d_->rows.size())) ? d_->pos + 1 : 0;
}

int Recordset::FieldCount() const { requireOpen(); return d_->columns.size(); }
QString Recordset::FieldName(int index) const { requireOpen(); return d_->columns.value(index); }

int Recordset::indexOf(const QString& name) const {
    // A loop over the rows asks for the same names on every row: each is looked for once.
    const auto known = d_->byName.constFind(name);
    if (known != d_->byName.constEnd()) return *known;
    int found = -1;
    for (int i = 0; i < d_->columns.size() && found < 0; ++i)
        if (d_->columns[i].compare(name, Qt::CaseInsensitive) == 0) found = i;
    d_->byName.insert(name, found);
    return found;
}

bool Recordset::hasField(const QString& name) const { return isOpen() && indexOf(name) >= 0; }

QVariant Recordset::Fields(const QString& name) const {
    requireOpen();
    const int i = indexOf(name);
    if (i < 0) throw DbError(ErrNoSuchField, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    return Fields(i);
}

QVariant Recordset::Fields(int index) const {
    requireOpen();
    if (index < 0 || index >= d_->columns.size())
        throw DbError(ErrNoSuchField, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    if (d_->adding) {
        const int k = d_->newNames.indexOf(d_->columns[index]);
        return k >= 0 ? d_->newValues[k] : QVariant();
    }
    if (d_->pos < 0 || d_->pos >= int(d_->rows.size()))
        throw DbError(ErrNoCurrentRow, "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
    return d_->rows[d_->pos][index];
}

const QStringList& Recordset::columns() const { requireOpen(); return d_->columns; }
const std::vector<QVariantList>& Recordset::rows() const { requireOpen(); return d_->rows; }

void Recordset::AddNew() {
    requireOpen();
    if (d_->table.isEmpty()) throw DbError(-1, "The recordset was not opened on a table.");
    d_->adding = true;
    d_->newNames.clear();
    d_->newValues.clear();
}

void Recordset::setField(const QString& name, const QVariant& value) {
    requireOpen();
    const int i = indexOf(name);
    if (i < 0) throw DbError(ErrNoSuchField, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    if (!d_->adding) throw DbError(ErrNoCurrentRow, "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
    const QString col = d_->columns[i];
    const int k = d_->newNames.indexOf(col);
    if (k >= 0) d_->newValues[k] = value;
    else {
        d_->newNames << col;
        d_->newValues << value;
    }
}

void Recordset::Update() {
    requireOpen();
    if (!d_->adding) return;
    QStringList cols;
    for (const QString& c : d_->newNames) cols << "`" + c + "`";
    const QString sql =
        "INSERT INTO " + d_->table + " (" + cols.join(',') + ") VALUES (" + Placeholders(d_->newNames.size()) + ")";
    d_->conn->Execute(sql, d_->newValues);
    QVariantList row;
    for (const QString& c : d_->columns) {
        const int k = d_->newNames.indexOf(c);
        row << (k >= 0 ? d_->newValues[k] : QVariant());
    }
    d_->rows.push_back(row);
    d_->pos = int(d_->rows.size()) - 1;
    d_->adding = false;
}

}  // namespace data
