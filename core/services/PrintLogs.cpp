#include "core/services/PrintLogs.h"

#include <QDateTime>

#include "core/services/ErrorLog.h"
#include "core/services/FieldText.h"
#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/ServerTime.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"

namespace core {

using namespace detail;

void InsPrintLog(const QString& kind, double number, const QString& operation, const QString& disc) {
    const double key = FndMaxValue("SrID", "Printing", "") + 1;
    MainConn.Execute("insert into Printing (SrID,Typ,Operaton,Disc,Login,Dat,TypNo) values(?,?,?,?,?,?,?)",
                     {numberParam(key), kind, operation, disc, session().CurUser, session().CurDateTime, numberParam(number)});
}

int IsPrinted(const QString& kind, double number) {
    int result = 0;
    try {
        data::Recordset rs;
        rs.Open("select * from Printing where ucase(Operaton)=ucase('Printed') and Typ=? and TypNo =?", MainConn,
                {kind, numberParam(number)});
        if (!rs.eof()) {
            result = 1;
            const QVariant when = rs.Fields("Dat");
            QString shown;
            if (when.typeId() == QMetaType::QDateTime) {
                shown = when.toDateTime().toString("yyyy-MM-dd hh:mm:ss");  // as it was written
            } else {
                shown = textOrEmpty(when);
            }
            ui::MsgBox("Report is already printed on " + shown + " by  " + textOrEmpty(rs.Fields("Login")), ui::vbOKOnly);
        }
        rs.Close();
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e, ui::vbInformation, "Print Status");
    }
    return result;
}

bool LogPrinting(double reportId, double labNo, double patId, double billNo, const QString& patInfo,
                 const QString& service, const QString& /*unused*/) {
    int line = 0;
    try {
        line = 20;
        const QString sql = "Insert into Lab_Printing (ReportID,LabNo,PatID,BillNo,PatInfo,Service,Eby,Edate,Operation) "
                            "Values (?,?,?,?,?,?,?,?,?)";
        QVariantList values;
        line = 30;
        values << numberParam(reportId);
        line = 40;
        values << numberParam(labNo);
        line = 50;
        values << numberParam(patId);
        line = 60;
        values << numberParam(billNo);
        line = 70;
        values << patInfo;
        line = 80;
        values << service;
        line = 90;
        values << session().CurUser;
        line = 100;
        values << FndServerTime("");
        line = 110;
        values << QString("Print");
        line = 120;
        MainConn.Execute(sql, values);
        line = 130;
        return true;
    } catch (const rt::RuntimeError& e) {
        logAndShow(e, "LogPrinting", line, "formFunctions",
                   "Line No " + QString::number(line) + "  %1 in procedure LogPrinting of Module FormFuction");
    }
    return false;
}

}  // namespace core
