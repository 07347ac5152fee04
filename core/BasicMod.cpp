#include "core/BasicMod.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>

#include "core/ErrorHandler.h"
#include "core/FormFuction.h"
#include "core/Globals.h"
#include "core/SqlDialect.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {

IdleClock* g_idleClock = nullptr;

std::function<void()>& loginLauncher() {
    static std::function<void()> f;
    return f;
}

const char* kStamp = "yyyy-MM-dd hh:mm:ss";

// The text of one connection; a site on a Unix socket names it after the ODBC-style keys.
QString connectionString(const QString& database, const QString& server) {
    const settings::Site& s = settings::site();
    QString text = "Driver={MySQL ODBC 3.51 Driver};Database=" + database + ";Server=" + server +
                   ";Port=" + QString::number(s.port) + ";Option=19;Stmt=;Uid=" + s.user + ";Pwd =" + s.password;
    if (!s.socket.isEmpty()) text += ";Socket=" + s.socket;
    return text;
}

}  // namespace

void setLoginFormLauncher(std::function<void()> launcher) { loginLauncher() = std::move(launcher); }

QString MainConnectionString(const QString& database) { return connectionString(database, DbServer); }

void Main() {
    // A connection waiting for its server to come back holds the program up: show that it is busy.
    data::setWaitHook([](bool waiting) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        if (waiting) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else QGuiApplication::restoreOverrideCursor();
    });
    const settings::Site& s = settings::site();
    YearOpen = 0;
    DefCollegeSect = "College Sect";
    RptPath = s.reportShare.isEmpty() ? "\\\\" + s.reportHost + "\\Hospital_Reports\\" : s.reportShare;
    SrgRptPath = RptPath + "SrgicalRpt\\";
    SetCurrentTime();
    DbConct(s.startDatabase);
    CurDateTime = QDateTime::currentDateTime().toString(kStamp);
    ShowBroadcastMsg();
    if (loginLauncher()) loginLauncher()();
    LoadLastClosedMonth();
    AdmFormCaption = "";
    ExportPath = s.exportFolder;
}

void DbConct(const QString& databaseName) {
    Proc p("DbConct", "BasicMod");
    p.run([&] {
        const settings::Site& s = settings::site();
        p.at(10);
        WorkFolder = s.workFolder;
        p.at(20);
        if (MainConn.isOpen()) MainConn.Close();
        p.at(30);
        CurDbName = databaseName;
        p.at(40);
        DbServer = s.server;
        p.at(50);
        const QString me = FndComputerName().toUpper();
        for (const QString& host : s.dbHosts)
            if (host.toUpper() == me) DbServer = "Localhost";
        p.at(60);
        if (DbServer == "Localhost") ui::MsgBox("Local Conection", ui::vbOKOnly);
        p.at(70);
        MainConn.Open(MainConnectionString(databaseName));
        p.at(80);
        KillOldProcess();
        p.at(90);
        if (DbServer != "Localhost") {
            if (OldConn0708.isOpen()) OldConn0708.Close();
            OldConn0708.Open(connectionString(s.archiveDatabase, s.server));
        }
    });
}

void setIdleClock(IdleClock* clock) { g_idleClock = clock; }
IdleClock* idleClock() { return g_idleClock; }

QVariant KillOldProcess() {
    if (MainRs.isOpen()) MainRs.Close();
    MainRs.Open("SHOW PROCESSLIST", MainConn);
    while (!MainRs.eof()) {
        const qlonglong id = MainRs.Fields("ID").toLongLong();
        double time = MainRs.Fields("Time").toDouble();
        if (IdleClock* clock = idleClock()) time = clock->idleSeconds(id, time);
        if (time > 300) MainConn.Execute("KILL " + QString::number(id));
        MainRs.MoveNext();
    }
    MainRs.Close();
    return QVariant();
}

QString FndRptLogon() { return "UID=" + settings::site().user + ";PWD=" + settings::site().password; }

void ShowBroadcastMsg() {
    Proc p("ShowBroadcastMsg", "BasicMod");
    p.runSilent([&] {
        data::Recordset rs;
        rs.Open("select * from messages order by mID Desc limit 0,1", MainConn);
        if (!rs.eof()) {
            BroadcastTicks = rt::Val(rs.Fields("MsgTme").toString());
            if (BroadcastTicks > 0) ui::MsgBox(rs.Fields("Msg").toString(), ui::vbInformation | ui::vbOKOnly, "Velkor");
        }
        rs.Close();
    });
}

void LoadLastClosedMonth() {
    Proc p("LoadLastClosedMonth", "BasicMod");
    p.runSilent([&] {
        if (MainRs.isOpen()) MainRs.Close();
        MainRs.Open("select max(CloseMonth) as CMnth from str_monthclosing", MainConn);
        const QVariant v = MainRs.Fields(0);
        if (v.isNull()) rt::raise(rt::err::InvalidUseOfNull);
        LastClosedMonth = short(rt::CDate(v).date().month());
        MainRs.Close();
    });
}

void SetCurrentTime() { CurDateTime = QDateTime::currentDateTime().toString(kStamp); }

int UpdCurrentTime() {
    SetCurrentTime();
    return 1;
}

void SaveErrorLog(QString& description, const QString& procedureName, const QString& lineNo,
                  const QString& formName) {
    try {
        const QString comp = FndComputerName();
        const QString user = CurUser;
        const QString when = FndServerTime("");
        SqlRemoveSpecailCharacters(description);
        MainConn.Execute(
            "insert into ErrorLog(Comp,Eby,Edate,Descr,ProfileID,SerialNoDrive,ProcedureName,LNo,FormName) "
            "values(?,?,?,?,?,?,?,?,?)",
            {comp, user, when, description, QString::number(qlonglong(SessionLogID)), QString(""), procedureName,
             lineNo, formName});
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

void cEvent(const QString& activity) {
    Proc p("cEvent", "BasicMod");
    p.run([&] {
        p.at(10);
        const QString comp = FndComputerName();
        const qlonglong session = qlonglong(SessionLogID);
        const QString sessionId = comp + "-" + QString("%1").arg(session, 6, 10, QChar('0'));
        p.at(20);
        const QString when = FndServerTime("");
        p.at(30);
        MainConn.Execute("insert into loginprofile(SessionID,LogID,LoginName,Machine,LgDate,Operations) "
                         "values(?,?,?,?,?,?)",
                         {sessionId, session, CurUser, comp, when, activity});
    });
}

void RollbackCn() { resumeNext([] { MainConn.RollbackTrans(); }); }
void RollbackMain() { resumeNext([] { MainConn.RollbackTrans(); }); }

QString FndServerTime(const QString& value) {
    if (!value.isEmpty()) return rt::CDate(value).toString(kStamp);
    data::Recordset rs;
    rs.Open("SELECT CURRENT_TIMESTAMP", MainConn);
    QString result;
    if (!rs.eof()) result = rs.Fields(0).toDateTime().toString(kStamp);
    rs.Close();
    return result;
}

QString FndServerNow() {
    QString result = "-1";
    data::Recordset rs;
    rs.Open("select now()", MainConn);
    if (!rs.eof()) result = FndServerTime(rs.Fields(0).toDateTime().toString(kStamp));
    rs.Close();
    return result;
}

QString FndComputerName() { return sys::computerName(); }

void InsertIntoPatHistory(const QString& patId, const QString& patName, const QString& descp,
                          const QString& doctor, const QString& enType, const QString& table,
                          const QString& srvName, const QString& srvType, const QString& recptNo) {
    Proc p("InsertIntoPatHistory", "BasicMod");
    p.run([&] {
        p.at(10);
        const double autoId = FndMaxValue("AutoID", "PateintHistory", "") + 1;
        p.at(20);
        const QString edate = QDateTime(QDate::currentDate(), QTime(0, 0)).toString(kStamp);
        p.at(30);
        MainConn.Execute("insert into PateintHistory(AutoID,PatID,PatName,Descp,Dctr,EnType,Eby,Tble,Edate,SrvName,"
                         "SrvType,RecptNo) values(?,?,?,?,?,?,?,?,?,?,?,?)",
                         {qlonglong(autoId), patId, patName, descp, doctor, enType, CurUser, table, edate, srvName,
                          srvType, recptNo});
    });
}

namespace {
// The fixed shift of the stored-password scrambling; every workstation must use the same one.
constexpr int kPwdShift = 3;

QString shifted(const QString& text, int by) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode() + by;
        if (c.unicode() > 255 || code < 0 || code > 255) rt::raise(rt::err::InvalidCall);
        out += QChar(code);
    }
    return out;
}
}  // namespace

QString EncodePwd(const QString& text) { return shifted(text, kPwdShift); }
QString DecodePwd(const QString& text) { return shifted(text, -kPwdShift); }

}  // namespace core
