#pragma once
// Statements with bound values run on the client library's session itself: each text is prepared
// once per session and executed again with new values as it stands. The SQL driver resets a
// prepared statement on the server before every execution, one round trip more each time.
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace data {

class ServerWait;

class BoundStatements {
public:
    BoundStatements() = default;
    ~BoundStatements();
    BoundStatements(const BoundStatements&) = delete;
    BoundStatements& operator=(const BoundStatements&) = delete;

    struct Outcome {
        bool ok = false;
        bool prepared = false;     // the text was prepared on the server for this execution
        bool failedAtPrepare = false;  // nothing was sent for execution
        int error = 0;             // the client library's error number
        QString text;
        qint64 affected = 0;       // 0 for a statement that returned rows
        quint64 insertId = 0;
        bool unsupported = false;
    };

    // The session the statements belong to is the one of `wait` (MYSQL*), whose calls wait for the
    // server without blocking. A statement that fails is closed, and prepared afresh when it comes again.
    Outcome execute(ServerWait& wait, const QString& sql, const QVariantList& params);
    // Runs a query and hands over its columns, then its rows, the values typed as a plain query's
    // (text) result gives them. Not ok and `unsupported` (nothing handed over, the result let go):
    // a column of a kind not read here, or the statement is busy handing over rows; the caller reads
    // it another way.
    Outcome query(ServerWait& wait, const QString& sql, const QVariantList& params,
                  const std::function<void(const QStringList& columns, int rows)>& begin,
                  const std::function<void(QVariantList& row)>& row);
    // Closes every statement; called before the session closes, which would leave them dangling.
    void clear();
    bool empty() const { return statements_.isEmpty(); }

private:
    void* prepared(ServerWait& wait, const QString& sql, Outcome& o);
    bool run(ServerWait& wait, void* stmt, const QString& sql, const QVariantList& params, Outcome& o);
    bool store(ServerWait& wait, void* stmt, const QString& sql, Outcome& o);
    void drop(const QString& sql);

    void* session_ = nullptr;
    void* busy_ = nullptr;    // the statement whose rows are being handed over
    void* orphan_ = nullptr;  // that one, when the others were closed meanwhile
    QHash<QString, void*> statements_;  // text -> MYSQL_STMT*
};

}  // namespace data
