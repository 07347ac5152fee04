#include "core/Globals.h"

namespace core {

data::Connection& MainConn = *new data::Connection;
data::Recordset MainRs;
data::Recordset ThirdRs;
data::Recordset RptRs;
data::Connection& OldConn0708 = *new data::Connection;
data::Connection& OldConn0809 = *new data::Connection;

Session& session() {
    static Session* s = new Session;  // never destroyed, like the connections
    return *s;
}

QString& CurUser = session().CurUser;
double& SessionLogID = session().SessionLogID;
QString& WorkstationID = session().WorkstationID;
QString& CurLoginTo = session().CurLoginTo;
QString& CurFYear = session().CurFYear;
QDate& PeriodFrom = session().PeriodFrom;
QDate& PeriodTo = session().PeriodTo;
short& YearOpen = session().YearOpen;
short& AcYearOpen = session().AcYearOpen;
short& IsPwrUser = session().IsPwrUser;
QString& UserDept = session().UserDept;
short& DiscountedLoad = session().DiscountedLoad;
QString& DiscForAllValue = session().DiscForAllValue;
bool& RightVcBilled = session().RightVcBilled;
bool& RightVcCash = session().RightVcCash;
bool& RightVcBilledMultiple = session().RightVcBilledMultiple;
bool& RightLabEmail = session().RightLabEmail;
bool& RightLabExport = session().RightLabExport;
bool& RightLabPrint = session().RightLabPrint;
bool& RightViewOnly = session().RightViewOnly;
QString& CurDbName = session().CurDbName;
QString& WorkFolder = session().WorkFolder;
QString& RptPath = session().RptPath;
QString& CurDateTime = session().CurDateTime;
short& LastClosedMonth = session().LastClosedMonth;
double& PrintVcSrNo = session().PrintVcSrNo;
double& PrintDirect = session().PrintDirect;
QWidget*& AcEntryForm = session().AcEntryForm;
double& AgeYears = session().AgeYears;
double& AgeMonths = session().AgeMonths;
double& AgeDays = session().AgeDays;
short& SchemeColor1 = session().SchemeColor1;
QString& GridRowColor1 = session().GridRowColor1;
short& IsSqlServer = session().IsSqlServer;

void resetSession() {
    MainRs.Close();
    ThirdRs.Close();
    RptRs.Close();
    session() = Session{};
}

}  // namespace core
