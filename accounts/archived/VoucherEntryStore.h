#pragma once
// The 2008-09 book's side of its voucher entry: the voucher types, the account look-ups, the next
// document number of a type and month, the voucher written in one statement under its number, and
// the lines of a saved voucher for the print. Everything runs on the book's connection, bound.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

#include "platform/report/Data.h"

namespace data {
class Connection;
class ServerLock;
class Transaction;
}  // namespace data

namespace accounts {

// Largest value of field in the book's table, -1 when there is none, it is NULL or the book cannot
// be read (no message: a number shown only).
double FndMaxOld(const QString& field, const QString& table, const QString& condition,
                 const QVariantList& params = {});
// The first row's field as text; "0" for no row or NULL. A failed statement is raised.
QString FndValueOld(const QString& field, const QString& table, const QString& condition,
                    const QVariantList& params = {});

// The types' descriptions in the book's order; a failure is raised.
QStringList VoucherTypeDescriptions();
// The code of the type of that description (the last row's), empty when there is none.
QString VoucherTypeCode(const QString& description);

// The next document number of the type in the date's month: 1 when there is none, 0 when the book
// cannot be read.
qint64 FndDocNo(const QString& type, const QDate& date);

// An account's look-up by its codes, compared as numbers. `found` is the description ("0" for no
// account, a NULL description or a code that is not a plain number); `code` is the looked-up code as
// the book stores it.
struct CodeLookup {
    QString found = QStringLiteral("0");
    QString code;
};
CodeLookup MainCodeLookup(const QString& main);
CodeLookup ControlCodeLookup(const QString& main, const QString& control);
CodeLookup SubCodeLookup(const QString& main, const QString& control, const QString& sub);

struct VoucherLine {
    QString main, control, sub, narration, chequeNo, debit, credit;  // amounts as plain numbers
};

// The voucher statement as the accountant reads it before the prompt, the values written in.
QString VoucherStatementText(const QList<VoucherLine>& lines, const QString& vdate, const QString& type,
                             const QString& docNo, const QString& user);

// One voucher's save: the number's lock taken and a transaction opened on the connection, the next
// number read under them; write() inserts every line in one statement; commit() keeps it. Destroyed
// uncommitted, nothing stays written. Another workstation's save of any type waits for the lock.
class VoucherSave {
public:
    VoucherSave(data::Connection& conn, const QString& type, const QDate& date);
    ~VoucherSave();
    qint64 docNo() const { return docNo_; }
    void write(const QList<VoucherLine>& lines, const QString& vdate, const QString& user);
    void commit();

private:
    data::Connection& conn_;
    QString type_;
    qint64 docNo_ = 0;
    std::unique_ptr<data::ServerLock> lock_;
    std::unique_ptr<data::Transaction> trans_;
};

// The voucher saved last in this run, which the print shows; docNo 0 before any save.
struct SavedVoucher {
    qint64 docNo = 0;
    int month = 0, year = 0;
    QString type;
};
SavedVoucher& lastSavedVoucher();

// Every column of the saved voucher's lines, in the book's order; none for docNo 0. A failure is raised.
report::RowSet SavedVoucherLines(const SavedVoucher& v);

}  // namespace accounts
