#include "core/services/ActivityLog.h"

#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "core/startup/Globals.h"
#include "core/services/ServerTime.h"

namespace core {

void cEvent(const QString& activity) {
    Proc p("cEvent", "BasicMod");
    p.run([&] {
        p.at(10);
        const QString comp = FndComputerName();
        const qlonglong logId = qlonglong(session().SessionLogID);
        const QString sessionId = comp + "-" + QString("%1").arg(logId, 6, 10, QChar('0'));
        // The line must not hold the user up: with no session up, one short try at most. A line the
        // server cannot take goes to this workstation's own log; the failure is reported as ever.
        const data::Connection::Brief brief(MainConn);
        try {
            p.at(20);
            const QString when = FndServerTime("");
            p.at(30);
            MainConn.Execute("insert into loginprofile(SessionID,LogID,LoginName,Machine,LgDate,Operations) "
                             "values(?,?,?,?,?,?)",
                             {sessionId, logId, session().CurUser, comp, when, activity});
        } catch (const rt::RuntimeError& e) {
            if (Proc::isLinkFailure(e)) WriteLocalActivityLog(sessionId, activity, e.description());
            throw;
        }
    });
}

}  // namespace core
