#pragma once
// The data-access layer: one Connection over Qt SQL's MySQL driver, Recordsets read forward by column
// name or index, and one error type carrying the server's error number and text. Every value a user
// types or picks is passed as a bound parameter ("?" in the statement), never joined into the text.
#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/BoundStatements.h"
#include "platform/data/TextWidths.h"
#include "platform/runtime/Error.h"

namespace data {

class DbError : public rt::RuntimeError {
public:
    using rt::RuntimeError::RuntimeError;
};

// A write refused because a value would be stored otherwise than it was sent (a text cut, a number
// clamped): found before sending, or told by the server's warning after it. The number is the
// server's for such a warning; the column and the row as named (row 0: none named).
class ValueChanged : public DbError {
public:
    ValueChanged(int number, const QString& description, QString column, int row)
        : DbError(number, description), column_(std::move(column)), row_(row) {}
    const QString& column() const { return column_; }
    int row() const { return row_; }

private:
    QString column_;
    int row_;
};

// The data layer's own error numbers, as the old data-access objects numbered them.
constexpr int ErrClosed = 3704;       // "Operation is not allowed when the object is closed."
constexpr int ErrNoCurrentRow = 3021; // "Either BOF or EOF is True, or the current record has been deleted..."
constexpr int ErrNoSuchField = 3265;  // "Item cannot be found in the collection corresponding to the requested name or ordinal."

struct ConnectionParams {
    QString host = "localhost";
    int port = 3306;
    QString socket;
    QString database;
    QString user = "root";
    QString password;
    // Seconds to wait for an answer before the statement fails as a lost connection; 0: no limit.
    int readTimeoutSeconds = 0;
};

// Reads an ODBC-style connection text ("Driver=...;Database=x;Server=y;Port=3306;Uid=root;Pwd =z").
// Keys are compared without case and blanks around them; "Socket" names a Unix socket. A value in
// braces ("Pwd={a;b}}c}") is taken whole, "}}" standing for "}".
ConnectionParams parseConnectionString(const QString& text);
// The key=value parts of such a text, keys lower-cased and trimmed, values as written (braces undone).
QList<std::pair<QString, QString>> connectionStringParts(const QString& text);
// A value as it goes into such a text: in braces when it holds ; { } = or blanks at either end.
QString quoteConnectionValue(const QString& value);

// ---- statement text ----
// "?,?,?": n placeholders, for an IN list or one row of VALUES.
QString Placeholders(qsizetype n);
// "(?,?),(?,?)": `rows` rows of `width` placeholders, for an INSERT of many rows.
QString PlaceholderRows(qsizetype rows, int width);
// The value to bind to "LIKE ?" so that it finds the typed text anywhere, its %, _ and \ taken as
// themselves rather than as wildcards.
QString LikeContains(const QString& typed);

class Recordset;

// Takes a query's rows one at a time as they are read, for a caller that keeps them in a form of
// its own in place of a Recordset's list of values per row.
class RowSink {
public:
    virtual ~RowSink() = default;
    // Before the first row; again, from nothing, when the read has to start over. rows: the number
    // the result holds, -1 when not known.
    virtual void begin(const QStringList& columns, int rows) = 0;
    virtual void row(QVariantList& values) = 0;  // may take the values
};

// Told while a connection waits for the server to come back (true, then false), so the program can
// show that it is busy; the data layer itself knows no widgets.
void setWaitHook(std::function<void(bool waiting)> hook);

class Connection;
// Told when a connection has a session again after it lost one (never at Open): the program's chance
// to catch up on what it could not do meanwhile. It must not run statements there, only note them.
void setRelinkHook(std::function<void(Connection& conn)> hook);

// A connection whose server went away stays open: the next statement connects again (a few tries,
// with a short backoff, when the loss is new). A statement is run again on the new session only when
// it cannot have been carried out (the session was gone before it was sent). Inside a transaction
// nothing is run again: the transaction is reported lost until its owner rolls it back. A try that the
// server lets wait out its whole time-out (stopped in its tracks, a dead network) is not repeated at
// once: until the user's next action (allowTries), or a few seconds later, statements fail without one.
class Connection {
public:
    // While one lives, a statement that finds no session up connects again at most once, with a
    // short time-out, and not at all when the server was found away already: for the writes that
    // only record what happened (an error row, an activity line), which must not hold the user up
    // beyond the failure itself.
    class Brief {
    public:
        explicit Brief(Connection& conn) : conn_(conn) { ++conn_.brief_; }
        ~Brief() { --conn_.brief_; }
        Brief(const Brief&) = delete;
        Brief& operator=(const Brief&) = delete;

    private:
        Connection& conn_;
    };

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Open(const QString& connectionString);
    void Open(const ConnectionParams& params);
    void Close();
    bool isOpen() const { return open_; }
    int State() const { return open_ ? 1 : 0; }  // adStateClosed / adStateOpen
    bool linked() const { return linked_; }      // a server session is up now
    // A new action of the user: the next statement that finds no session up tries to connect
    // again, even when a try has just gone unanswered.
    void allowTries() { unansweredAt_.invalidate(); }

    // Runs one statement; returns the rows it changed (matched rows for an UPDATE).
    int Execute(const QString& sql, const QVariantList& params = {});
    // Runs one query and reads its whole result.
    Recordset Query(const QString& sql, const QVariantList& params = {});
    // Runs one query and hands its rows to the sink as they are read.
    void Query(const QString& sql, const QVariantList& params, RowSink& sink);
    QVariant lastInsertId() const { return lastInsertId_; }

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    // True from BeginTrans until the owner commits or rolls back, also when the server lost it.
    bool inTransaction() const { return inTrans_; }
    // Open, or lost by the server and not yet rolled back by its owner.
    bool transactionPending() const { return inTrans_ || lostInTrans_; }
    // The server ended the open transaction (its session went); only a rollback clears this.
    bool transactionLost() const { return lostInTrans_; }

    // Server locks (GET_LOCK) belong to the session: while one is held the connection never connects
    // again by itself. A lost session fails every statement (the lost-connection message, nothing
    // run) until the holder lets its locks go. ServerLock keeps this account.
    void heldLock(const QString& name);
    // Ends the account of a lock; true when the session that took it is still the one up.
    bool droppedLock(const QString& name);
    bool lockLost() const { return lockLost_; }

    qint64 serverThreadId();  // CONNECTION_ID() of the current session
    const ConnectionParams& params() const { return params_; }
    QString DefaultDatabase() const { return params_.database; }
    // Quotes an internal (never typed) text as a literal, for the statements that cannot take "?".
    QString quoteLiteral(const QString& text) const;
    // The room for text of a column of the session's database ("table" or "db.table"), read once per
    // table with the ranges of its number columns. Every INSERT/UPDATE with bound values is held to
    // them: a text that would not fit (1406), a text that is no number or a number out of its column's
    // range (1366, 1264) is refused, naming the column, before the statement is sent.
    TextWidth textWidth(const QString& table, const QString& column);

private:
    struct Result;
    Result run(const QString& sql, const QVariantList& params, bool wantRows);
    Result runOnce(const QString& sql, const QVariantList& params, bool wantRows);
    Result runStatement(const QString& sql, const QVariantList& params, bool wantRows);
    void openDriver(int connectTimeoutSeconds);
    void closeDriver();
    void relink();
    bool tryOpen(int connectTimeoutSeconds, DbError& failure);
    [[noreturn]] void cannotLink(const DbError& failure) const;
    bool sessionAlive() const;
    QString lockLostText() const;

    QSqlQuery& preparedFor(const QString& sql);
    void dropPrepared();
    const QHash<QString, ColumnRoom>& roomsOf(const QString& database, const QString& table);
    struct WritePlan {
        BoundColumns columns;
        // The rooms of its table, as last found: good while the database is the same and rooms_
        // has not changed since (its generation).
        const QHash<QString, ColumnRoom>* rooms = nullptr;
        QString roomsDb;
        quint64 roomsGeneration = 0;
    };
    WritePlan& planOf(const QString& sql);
    const BoundColumns& columnsOf(const QString& sql) { return planOf(sql).columns; }
    void checkWidths(const QString& sql, const QVariantList& params);
    void refuseChangedValues(const QString& sql, const QVariantList& params);
    Result readBound(const QString& sql, const QVariantList& params);
    std::optional<Result> runBound(void* handle, const QString& sql, const QVariantList& params);
    std::optional<Result> queryBound(void* handle, const QString& sql, const QVariantList& params);

    QString name_;
    ConnectionParams params_;
    // Statements with bound values stay prepared on the server, so running one again is one round trip.
    QHash<QString, QSqlQuery*> prepared_;
    // Bound statements, and bound plain reads, run on the client library's session (no reset first).
    BoundStatements bound_;
    // Queries with bound values, prepared on the server under a name of their own (see readBound).
    QHash<QString, QString> serverStatements_;
    int serverStatementSeq_ = 0;
    bool open_ = false;         // opened by the program and not closed by it
    bool linked_ = false;       // a server session is up; open_ may outlive it
    int socket_ = -1;           // the session's socket, when the client library tells it
    bool serverAway_ = false;   // the last reconnect found no server: the next statement tries once
    QElapsedTimer unansweredAt_; // when a try last waited out its time-out (invalid: none since)
    DbError lastLinkFailure_{-1, QString()};
    int brief_ = 0;             // Brief scopes open
    bool briefFailed_ = false;  // a brief try failed: none again until a session is up once more
    QString sessionDb_;         // the session's database (after a USE), which a reconnect returns to
    bool inTrans_ = false;
    bool lostInTrans_ = false;  // the server dropped us inside a transaction; refuse until rolled back
    QStringList locks_;         // server locks the session holds
    bool lockLost_ = false;     // the session went while holding them; refuse until they are let go
    QVariant lastInsertId_;
    QHash<QString, QHash<QString, ColumnRoom>> rooms_;  // "db.table" -> column -> room, all lower case
    quint64 roomsGeneration_ = 1;                       // counts the changes of rooms_
    QHash<QString, WritePlan> boundColumns_;            // per statement text
    RowSink* sink_ = nullptr;   // the rows of the query being run go there, not into its Result
};

// A forward-readable result held in memory, so statements can run while it is being walked. It may
// also be opened on a table for AddNew/Update, which insert one row with bound values.
class Recordset {
public:
    Recordset() = default;

    void Open(const QString& sql, Connection& conn, const QVariantList& params = {});
    void OpenTable(const QString& table, Connection& conn);  // for AddNew/Update
    void Close();
    bool isOpen() const { return d_ && d_->open; }
    int State() const { return isOpen() ? 1 : 0; }

    bool eof() const;
    bool bof() const;
    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    void MoveLast();
    int RecordCount() const;
    int AbsolutePosition() const;  // 1-based, 0 when before the first or after the last row

    int FieldCount() const;
    QString FieldName(int index) const;
    bool hasField(const QString& name) const;
    QVariant Fields(const QString& name) const;  // throws 3265 when no such column, 3021 at EOF
    QVariant Fields(int index) const;
    QVariant operator[](const QString& name) const { return Fields(name); }
    QVariant operator[](int index) const { return Fields(index); }

    // The row source for the report layer and grids: names and every row.
    const QStringList& columns() const;
    const std::vector<QVariantList>& rows() const;

    void AddNew();
    void setField(const QString& name, const QVariant& value);
    void Update();  // inserts the row begun with AddNew

private:
    struct Data {
        bool open = false;
        QStringList columns;
        std::vector<QVariantList> rows;
        int pos = 0;
        QString table;
        Connection* conn = nullptr;
        bool adding = false;
        QStringList newNames;
        QVariantList newValues;
        QHash<QString, int> byName;  // names asked for, as written, and their columns
    };
    friend class Connection;
    int indexOf(const QString& name) const;
    void requireOpen() const;
    std::shared_ptr<Data> d_;
};

// Statements sent to the server since the start (round trips), and statements prepared on it (a
// bound statement is prepared once per connection): what the performance checks count.
qint64 statementCount();
qint64 prepareCount();

}  // namespace data
