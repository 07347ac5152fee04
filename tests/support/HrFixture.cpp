#include "tests/support/HrFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>

#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

namespace hrfx {

namespace {

data::Connection& side() {
    static data::Connection* c = nullptr;
    if (!c) {
        c = new data::Connection;
        c->Open(testdb::serverParams(testdb::suiteDatabase()));
    }
    return *c;
}

}  // namespace

QStringList hrTables() {
    return {"HR_Employee", "HR_Misc", "Hr_LeaveAdjust", "HR_MasterRoster", "HR_ShiftTiming", "str_clients", "loginprofile", "ErrorLog"};
}

void reset() {
    core::session() = core::Session{.CurUser = kUser, .SessionLogID = 5, .CurDateTime = kWorkstationTime};
    testdb::openMain();
    testdb::truncate(hrTables());
    sideExec("INSERT INTO str_clients (SrNo, CName, ClntType, STRType, Dsable) VALUES "
             "(1,'OPD Ward','Dept','Hospital',0),(2,'Medical Ward','Dept','General Store',0),"
             "(3,'Closed Ward','Dept','Hospital',1),(4,'Supplier Co','Supplier','Hospital',0),"
             "(5,'O''Neil Block','Dept','College',0)");
    ui::script::clear();
    ui::script::clearFiles();
}

void sideExec(const QString& sql, const QVariantList& params) { side().Execute(sql, params); }

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void employee(const EmployeeRow& e) {
    sideExec("INSERT INTO HR_Employee (EmpID, EmpCode, EmpName, DESG, CsLv, SkLv, ErnLc, Pic, Salary, DutyHrs, "
             "Eby, Edate) VALUES (?,?,?,?,?,?,?,?,'1000','8','setup','2017-01-01 08:00:00')",
             {e.id, e.code, e.name, e.desig, e.casual, e.sick, e.earned, e.pic});
}

Failing::Failing(const QString& table, Kind kind, const QString& when)
    : trigger_(QString(kind == Insert ? "fail_insert_" : "fail_update_") + table) {
    const QString fail = "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'";
    sideExec("DROP TRIGGER IF EXISTS " + trigger_);
    sideExec("CREATE TRIGGER " + trigger_ + (kind == Insert ? " BEFORE INSERT ON " : " BEFORE UPDATE ON ") + table +
             " FOR EACH ROW " + (when.isEmpty() ? fail : "IF " + when + " THEN " + fail + "; END IF"));
}

Failing::~Failing() { sideExec("DROP TRIGGER IF EXISTS " + trigger_); }

std::vector<steppingfx::Case> endOfListCases() {
    std::vector<steppingfx::Case> out;
    for (steppingfx::Case c : steppingfx::cases()) {
        if (c.step == steppingfx::Step::Next && c.box == "0") {
            // Key 0 stays the answer only where it is the first key of the table.
            const bool fromStart = c.start.trimmed().isEmpty() || c.start == "-1" || c.start == "abc";
            const bool zeroFirst = !c.keys.empty() && *std::min_element(c.keys.begin(), c.keys.end()) == 0;
            if (!(fromStart && zeroFirst)) {
                c.box = QString();
                if (c.shows == steppingfx::Shows::Row) c.shows = steppingfx::Shows::Nothing;
            }
        }
        out.push_back(c);
    }
    out.push_back({"previous reaches key 0", {0, 5, 9}, "5", steppingfx::Step::Previous, "0", steppingfx::Shows::Row});
    out.push_back({"next of an ended list starts again from key 0", {0, 5, 9}, "", steppingfx::Step::Next, "0",
                   steppingfx::Shows::Untouched});
    return out;
}

void HrTest::TearDown() {
    ui::FormRegistry::closeAll();
    settle();
    ui::script::clear();
    ui::script::clearFiles();
}

}  // namespace hrfx
