#pragma once
// The two archived accounts books every archived-books suite works on: two databases of their own on
// the test server beside the suite's year database (made by the schema tool's call for a book),
// emptied before each test, with core::OldConn0708 and core::OldConn0809 open on them as the program
// opens them (the 2008-09 book through archive_server2 = "main").
//
//   class MyTest : public archivedfx::ArchivedBooksTest {};
//   TEST_F(MyTest, ...) { archivedfx::addAccount(archivedfx::k0708, {...}); ... }
#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

namespace archivedfx {

inline constexpr const char* k0708 = "0708";
inline constexpr const char* k0809 = "0809";

// The database of a book of this suite: the suite database's name + "_b0708" or "_b0809".
QString bookDatabase(const QString& tag);
// Both books made fresh (once per suite run) and every table of both emptied.
void makeBooks();
void emptyBooks();
// The site settings naming the two books, the 2008-09 book on the main server.
void useBooksInSettings();
// Opens (or closes) the books' connections of the program on the two databases.
void openBooks();
void closeBooks();

// A statement on a connection of the fixture's own to a book.
void exec(const QString& tag, const QString& sql, const QVariantList& params = {});
QVariant scalar(const QString& tag, const QString& sql, const QVariantList& params = {});
int count(const QString& tag, const QString& table);

struct Account {
    QString main, control, sub, name;
    double opDr = 0, opCr = 0, curBal = 0;
    QString mainDesc, controlDesc;
};
void addAccount(const QString& tag, const Account& a);

struct LedgerLine {
    double debit = 0, credit = 0;
    QString narration, date, docNo;  // date "yyyy-mm-dd hh:mm:ss"
    qint64 srNo = 0;
};
// A ledger of one account into the book's LedgerMaster, as a finished ledger run leaves it.
void addLedger(const QString& tag, const QString& code, const QString& name, double opening,
               const QList<LedgerLine>& lines);

class ArchivedBooksTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace archivedfx
