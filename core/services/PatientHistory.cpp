#include "core/services/PatientHistory.h"

#include <QDateTime>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/Lookups.h"

namespace core {

void InsertIntoPatHistory(const QString& patId, const QString& patName, const QString& descp,
                          const QString& doctor, const QString& enType, const QString& table,
                          const QString& srvName, const QString& srvType, const QString& recptNo) {
    Proc p("InsertIntoPatHistory", "BasicMod");
    p.run([&] {
        p.at(10);
        const double autoId = FndMaxValue("AutoID", "PateintHistory", "") + 1;
        p.at(20);
        const QString edate = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
        p.at(30);
        MainConn.Execute("insert into PateintHistory(AutoID,PatID,PatName,Descp,Dctr,EnType,Eby,Tble,Edate,SrvName,"
                         "SrvType,RecptNo) values(?,?,?,?,?,?,?,?,?,?,?,?)",
                         {qlonglong(autoId), patId, patName, descp, doctor, enType, session().CurUser, table, edate, srvName,
                          srvType, recptNo});
    });
}

}  // namespace core
