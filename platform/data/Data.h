#pragma once
// The data-access layer: one Connection over Qt SQL's MySQL driver, Recordsets read forward by column
// name or index, and one error type carrying the server's error number and text. Every value a user
// types or picks is passed as a bound parameter ("?" in the statement), never joined into the text.
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

#include "platform/runtime/Error.h"

namespace data {

class DbError : public rt::RuntimeError {
public:
    using rt::RuntimeError::RuntimeError;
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
};

// Reads an ODBC-style connection text ("Driver=...;Database=x;Server=y;Port=3306;Uid=root;Pwd =z").
// Keys are compared without case and blanks around them; "Socket" names a Unix socket.
ConnectionParams parseConnectionString(const QString& text);

class Recordset;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Open(const QString& connectionString);
    void Open(const ConnectionParams& params);
    void Close();
    bool isOpen() const { return open_; }
    int State() const { return open_ ? 1 : 0; }  // adStateClosed / adStateOpen

    // Runs one statement; returns the rows it changed (matched rows for an UPDATE).
    int Execute(const QString& sql, const QVariantList& params = {});
    // Runs one query and reads its whole result.
    Recordset Query(const QString& sql, const QVariantList& params = {});
    QVariant lastInsertId() const { return lastInsertId_; }

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool inTransaction() const { return inTrans_; }

    qint64 serverThreadId();  // CONNECTION_ID() of the current session
    const ConnectionParams& params() const { return params_; }
    QString DefaultDatabase() const { return params_.database; }
    // Quotes an internal (never typed) text as a literal, for the statements that cannot take "?".
    QString quoteLiteral(const QString& text) const;

private:
    struct Result;
    Result run(const QString& sql, const QVariantList& params, bool wantRows);
    Result runOnce(const QString& sql, const QVariantList& params, bool wantRows);
    void openDriver();
    void closeDriver();

    QSqlQuery& preparedFor(const QString& sql);
    void dropPrepared();
    Result readBound(const QString& sql, const QVariantList& params);

    QString name_;
    ConnectionParams params_;
    // Statements with bound values stay prepared on the server, so running one again is one round trip.
    QHash<QString, QSqlQuery*> prepared_;
    // Queries with bound values, prepared on the server under a name of their own (see readBound).
    QHash<QString, QString> serverStatements_;
    int serverStatementSeq_ = 0;
    bool open_ = false;
    bool inTrans_ = false;
    bool lostInTrans_ = false;  // the server dropped us inside a transaction; refuse until rolled back
    QVariant lastInsertId_;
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
    };
    friend class Connection;
    int indexOf(const QString& name) const;
    void requireOpen() const;
    std::shared_ptr<Data> d_;
};

// Test hook: counts statements sent to the server (round trips), for the performance checks.
qint64 statementCount();
// Test hook: counts statements prepared on the server (a bound statement is prepared once per connection).
qint64 prepareCount();

}  // namespace data
