#include "tests/support/CollegeFixture.h"

#include <QApplication>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

void register_college_forms();
void register_reports_forms();

namespace collegefx {

data::Connection& side() {
    static data::Connection* c = nullptr;
    if (!c) {
        c = new data::Connection;
        c->Open(testdb::serverParams(testdb::suiteDatabase()));
    }
    return *c;
}

QStringList collegeTables() { return {"Clg_Applications", "clg_applicationsqual", "loginprofile", "ErrorLog"}; }

void signIn(const QString& user) {
    core::Session& s = core::session();
    s.CurUser = user;
    s.SessionLogID = 21;
    s.CurLoginTo = "HOSPITAL";
    s.DefCollegeSect = "College Sect";
}

void sideExec(const QString& sql, const QVariantList& params) { side().Execute(sql, params); }

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void loadAccounts() {
    testdb::truncate({"ac_vouchertypes", "ac_subcodes_party"});
    sideExec("INSERT INTO ac_vouchertypes (atid, VDESC, Vtp, Dsable) VALUES (0,'MBBS','Program',0),"
             "(1,'BDS','Program',0),(2,'2017-2018','Seson',0),(3,'2018-2019','Seson',0),(4,'2016-2017','Seson',1),"
             "(9,'Hospital','vnu',0)");
    sideExec("INSERT INTO ac_subcodes_party (SrNo, Mainid, CntID, SubID, SubDes, Dsable, Vnu) VALUES "
             "(1,'16','01','0001','College Bank',0,'College'),(2,'16','01','0001','Hospital Bank',0,'Hospital'),"
             "(3,'16','01','0002','College Old Bank',1,'College'),(4,'17','01','0001','College Cash',0,'College')");
}

void CollegeTest::SetUp() {
    static const bool registered = [] {
        register_college_forms();
        register_reports_forms();
        return true;
    }();
    (void)registered;
    core::resetSession();
    testdb::openMain();
    core::session().CurDbName = testdb::suiteDatabase();
    testdb::truncate(collegeTables());
    signIn();
    ui::script::clear();
}

void CollegeTest::TearDown() {
    ui::FormRegistry::closeAll();
    settle();
    ui::script::clear();
}

}  // namespace collegefx
