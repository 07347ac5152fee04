#pragma once
// A query's rows handed over as the server sends them (the client library's use-result mode), not
// stored whole in the client first: a year's list then needs the memory of its rows once, in the
// report's own row set. Values come out as the SQL driver gives them for a text result.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace data {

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

    // Sends the statement; false (errorNumber/errorText set) when it failed.
    bool send(const QByteArray& sql);
    // After send: true when rows follow. False: the statement returned none (errorNumber 0), or the
    // result could not be opened (errorNumber set).
    bool open();
    // Every column of a type whose values this reader converts as the driver does.
    bool convertible() const;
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
};

}  // namespace data
