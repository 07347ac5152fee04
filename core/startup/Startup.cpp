#include "core/startup/Startup.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>

#include "core/startup/DbConnect.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/services/ServerTime.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {

std::function<void()>& loginLauncher() {
    static std::function<void()> f;
    return f;
}

}  // namespace

void setLoginFormLauncher(std::function<void()> launcher) { loginLauncher() = std::move(launcher); }

void Main() {
    // A connection waiting for its server to come back holds the program up: show that it is busy.
    // So does a statement whose answer is long in coming (a stopped server): the window is held up
    // until the answer or the read time-out, and says why.
    data::setWaitHook([](bool waiting) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        if (waiting) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else QGuiApplication::restoreOverrideCursor();
        // The status bar's date panel says so meanwhile (its clock is held up too).
        static QString shown;
        if (MainWindow* w = MainWindow::instance()) {
            if (auto* panel = w->statusBar()->findChild<QLabel*>("Stbar_Panel2")) {
                if (waiting) {
                    shown = panel->text();
                    panel->setText("Waiting for the database server...");
                } else {
                    panel->setText(shown);
                }
                w->statusBar()->repaint();  // the window's own loop is held up by the statement
            }
        }
    });
    const settings::Site& s = settings::site();
    session().YearOpen = 0;
    session().DefCollegeSect = "College Sect";
    session().RptPath = s.reportShare.isEmpty() ? "\\\\" + s.reportHost + "\\Hospital_Reports\\" : s.reportShare;
    session().SrgRptPath = session().RptPath + "SrgicalRpt\\";
    SetCurrentTime();
    DbConct(s.startDatabase);
    session().CurDateTime = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
    ShowBroadcastMsg();
    if (loginLauncher()) loginLauncher()();
    LoadLastClosedMonth();
    session().AdmFormCaption = "";
    session().ExportPath = s.exportFolder;
}

void ShowBroadcastMsg() {
    Proc p("ShowBroadcastMsg", "BasicMod");
    p.runSilent([&] {
        data::Recordset rs;
        rs.Open("select * from messages order by mID Desc limit 0,1", MainConn);
        if (!rs.eof()) {
            session().BroadcastTicks = rt::Val(rs.Fields("MsgTme").toString());
            if (session().BroadcastTicks > 0) ui::MsgBox(rs.Fields("Msg").toString(), ui::vbInformation | ui::vbOKOnly, "Velkor");
        }
        rs.Close();
    });
}

void LoadLastClosedMonth() {
    Proc p("LoadLastClosedMonth", "BasicMod");
    p.runSilent([&] {
        data::Recordset rs;
        rs.Open("select max(CloseMonth) as CMnth from str_monthclosing", MainConn);
        const QVariant v = rs.Fields(0);
        if (v.isNull()) rt::raise(rt::err::InvalidUseOfNull);
        session().LastClosedMonth = short(rt::CDate(v).date().month());
        rs.Close();
    });
}

}  // namespace core
