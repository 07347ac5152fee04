#pragma once
// A query's rows read straight from the client library, as the SQL driver gives them for a text
// result: either handed over as the server sends them (the library's use-result mode), so that a
// year's list needs the memory of its rows once, in the report's own row set; or read whole first,
// so that the session is free for the next statement at once.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace data {

class ServerWait;

// The type the SQL driver gives the values of a column of a text result, from the column's type and
// flags as the client library tells them; -1 for a type not read here.
int columnValueType(int type, unsigned flags);

class ResultStream {
public:
    // handle: the client library's session (MYSQL*), as the SQL driver hands it out.
    explicit ResultStream(void* handle) : mysql_(handle) {}
    ~ResultStream();
    ResultStream(const ResultStream&) = delete;
    ResultStream& operator=(const ResultStream&) = delete;

    // Sends the statement and waits for its answer; false (errorNumber/errorText set) when it failed.
    bool send(const QByteArray& sql, ServerWait& wait);
    // After send: true when rows follow. False: the statement returned none (errorNumber 0), or the
    // result could not be opened (errorNumber set). With a wait the whole result is read first (the
    // session is free again at once); without, rows are read from the server as they are asked for.
    bool open(ServerWait* wait = nullptr);
    // The rows of a result read whole; -1 for one read as it comes.
    int rowCount() const;
    // Every column of a type whose values this reader converts as the driver does.
    bool convertible() const;
    // Reads the columns of other types as text too.
    void convertAll();
    // What the last statement changed, when it returned no rows.
    qint64 affectedRows() const;
    quint64 insertId() const;
    const QStringList& columns() const { return columns_; }
    // The next row; false at the end or on a failure (errorNumber set).
    bool next(QVariantList& row);
    // Reads what is left of the result into memory, so the session is free for another statement;
    // next() goes on from there.
    void drain();
    // Ends the result, reading and dropping what the server still sends.
    void close();

    int errorNumber() const { return errorNumber_; }
    QString errorText() const { return errorText_; }

private:
    bool fetch(QVariantList& row);
    void takeError();

    void* mysql_;
    void* result_ = nullptr;
    QStringList columns_;
    QList<int> types_;  // per column: the QMetaType id of its values
    QList<bool> bytes_; // per column: binary, kept as bytes
    QList<QVariantList> drained_;
    qsizetype drainedAt_ = 0;
    int errorNumber_ = 0;
    QString errorText_;
    bool supported_ = true;
    bool stored_ = false;
};

}  // namespace data
