#include "core/Globals.h"

namespace core {

data::Connection& MainConn = *new data::Connection;
data::Recordset MainRs;
data::Recordset SecondRs;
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
QString& DbServer = session().DbServer;
QString& WorkFolder = session().WorkFolder;
QString& RptPath = session().RptPath;
QString& SrgRptPath = session().SrgRptPath;
QString& ExportPath = session().ExportPath;
QString& DefCollegeSect = session().DefCollegeSect;
QString& AdmFormCaption = session().AdmFormCaption;
QString& CurDateTime = session().CurDateTime;
double& BroadcastTicks = session().BroadcastTicks;
short& LastClosedMonth = session().LastClosedMonth;
double& PrintVcSrNo = session().PrintVcSrNo;
double& PrintDirect = session().PrintDirect;
double& PrintTransNo = session().PrintTransNo;
QWidget*& AcEntryForm = session().AcEntryForm;
QString& OldBookTitle = session().OldBookTitle;
QString& OldBookYear = session().OldBookYear;
double& AgeYears = session().AgeYears;
double& AgeMonths = session().AgeMonths;
double& AgeDays = session().AgeDays;
short& SchemeColor1 = session().SchemeColor1;
short& SchemeColor2 = session().SchemeColor2;
short& SchemeColor3 = session().SchemeColor3;
short& SchemeColor4 = session().SchemeColor4;
short& SchemeColor5 = session().SchemeColor5;
short& SchemeColor6 = session().SchemeColor6;
QString& SchemeName = session().SchemeName;
QString& BtnBackColor = session().BtnBackColor;
QString& BtnForeColor = session().BtnForeColor;
QString& BtnType = session().BtnType;
QString& BtnHandPointer = session().BtnHandPointer;
QString& BtnSpecialEffect = session().BtnSpecialEffect;
QString& GridRowColor1 = session().GridRowColor1;
QString& GridRowColor2 = session().GridRowColor2;
short& IsSqlServer = session().IsSqlServer;

void resetSession() {
    MainRs.Close();
    SecondRs.Close();
    ThirdRs.Close();
    RptRs.Close();
    session() = Session{};
}

}  // namespace core
