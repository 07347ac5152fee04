#include "tests/support/ArchivedBooksFixture.h"

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"
#include "tests/support/TestDb.h"

namespace archivedfx {

namespace {

const QStringList kBookTables = {"tblmaincode", "tblcontrolcode", "tblsubcode", "tbltransaction", "tblentry",
                                 "LedgerMaster"};

data::Connection& helper(const QString& tag) {
    static data::Connection* first = nullptr;
    static data::Connection* second = nullptr;
    data::Connection*& c = tag == k0708 ? first : second;
    if (!c) {
        makeBooks();
        c = new data::Connection;
        c->Open(testdb::serverParams(bookDatabase(tag)));
    }
    return *c;
}

}  // namespace

QString bookDatabase(const QString& tag) {
    return testdb::suiteDatabase() + (tag == k0708 ? "_b0708" : "_b0809");
}

void makeBooks() {
    static bool made = false;
    if (made) return;
    made = true;
    data::Connection c;
    c.Open(testdb::serverParams());
    for (const char* tag : {k0708, k0809}) {
        c.Execute("DROP DATABASE IF EXISTS `" + bookDatabase(tag) + "`");
        schema::createArchivedBook(c, bookDatabase(tag));
    }
}

void emptyBooks() {
    for (const char* tag : {k0708, k0809})
        for (const QString& t : kBookTables) helper(tag).Execute("TRUNCATE TABLE " + t);
}

void useBooksInSettings() {
    settings::Site s = settings::site();
    s.archiveDatabase = bookDatabase(k0708);
    s.archiveDatabase2 = bookDatabase(k0809);
    s.archiveServer2 = "main";
    settings::setSite(s);
}

void openBooks() {
    closeBooks();
    core::OldConn0708.Open(testdb::serverParams(bookDatabase(k0708)));
    core::OldConn0809.Open(testdb::serverParams(bookDatabase(k0809)));
}

void closeBooks() {
    core::OldConn0708.Close();
    core::OldConn0809.Close();
}

void exec(const QString& tag, const QString& sql, const QVariantList& params) { helper(tag).Execute(sql, params); }

QVariant scalar(const QString& tag, const QString& sql, const QVariantList& params) {
    data::Recordset rs = helper(tag).Query(sql, params);
    return rs.eof() ? QVariant() : rs.Fields(0);
}

int count(const QString& tag, const QString& table) {
    return scalar(tag, "SELECT COUNT(*) FROM " + table).toInt();
}

void addAccount(const QString& tag, const Account& a) {
    exec(tag,
         "INSERT INTO tblsubcode(MAINCODE,CONTROLCODE,SUBCODE,SUBCODEDESC,OPDR,OPCR,CurBal,Stus,MndES,CntrlDesc) "
         "VALUES(?,?,?,?,?,?,?,1,?,?)",
         {a.main, a.control, a.sub, a.name, a.opDr, a.opCr, a.curBal, a.mainDesc, a.controlDesc});
}

void addLedger(const QString& tag, const QString& code, const QString& name, double opening,
               const QList<LedgerLine>& lines) {
    for (const LedgerLine& l : lines)
        exec(tag,
             "INSERT INTO LedgerMaster(AmntDb,AmntCrt,Nrtn,Dtd,DcNo,SrNO,Status,ClndCod,ClnNAME,Op) "
             "VALUES(?,?,?,?,?,?,1,?,?,?)",
             {l.debit, l.credit, l.narration, l.date, l.docNo, l.srNo, code, name, opening});
}

void ArchivedBooksTest::SetUp() {
    core::resetSession();
    testdb::openMain();
    core::session().CurDbName = testdb::suiteDatabase();
    app::registerAllForms();
    makeBooks();
    emptyBooks();
    useBooksInSettings();
    openBooks();
    ui::script::clear();
}

void ArchivedBooksTest::TearDown() {
    ui::FormRegistry::closeAll();
    ui::script::clear();
}

}  // namespace archivedfx
