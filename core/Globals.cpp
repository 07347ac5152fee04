#include "core/Globals.h"

namespace core {

data::Connection& MainConn = *new data::Connection;
data::Recordset MainRs;
data::Recordset SecondRs;
data::Recordset ThirdRs;
data::Recordset RptRs;
data::Connection& OldConn0708 = *new data::Connection;
data::Connection& OldConn0809 = *new data::Connection;

QString CurUser;
double SessionLogID = 0;
QString WorkstationID;
QString CurLoginTo;
QString CurFYear;
QDate PeriodFrom;
QDate PeriodTo;
short YearOpen = 0;
short AcYearOpen = 0;
short IsPwrUser = 0;
QString UserDept;
short DiscountedLoad = 0;
QString DiscForAllValue;
bool RightVcBilled = false;
bool RightVcCash = false;
bool RightVcBilledMultiple = false;
bool RightLabEmail = false;
bool RightLabExport = false;
bool RightLabPrint = false;
bool RightViewOnly = false;

QString CurDbName;
QString DbServer;
QString WorkFolder;
QString RptPath;
QString SrgRptPath;
QString ExportPath;
QString DefCollegeSect;
QString AdmFormCaption;

QString CurDateTime;
double BroadcastTicks = 0;
short LastClosedMonth = 0;

double PrintVcSrNo = 0;
double PrintDirect = 0;
double PrintTransNo = 0;
QWidget* AcEntryForm = nullptr;
QString OldBookTitle;
QString OldBookYear;
double AgeYears = 0;
double AgeMonths = 0;
double AgeDays = 0;

short SchemeColor1 = 0, SchemeColor2 = 0, SchemeColor3 = 0, SchemeColor4 = 0, SchemeColor5 = 0, SchemeColor6 = 0;
QString SchemeName;
QString BtnBackColor, BtnForeColor, BtnType, BtnHandPointer, BtnSpecialEffect;
QString GridRowColor1, GridRowColor2;

short IsSqlServer = 0;

void resetSession() {
    MainRs.Close();
    SecondRs.Close();
    ThirdRs.Close();
    RptRs.Close();
    CurUser.clear();
    SessionLogID = 0;
    WorkstationID.clear();
    CurLoginTo.clear();
    CurFYear.clear();
    PeriodFrom = PeriodTo = QDate();
    YearOpen = AcYearOpen = IsPwrUser = DiscountedLoad = 0;
    UserDept.clear();
    DiscForAllValue.clear();
    RightVcBilled = RightVcCash = RightVcBilledMultiple = false;
    RightLabEmail = RightLabExport = RightLabPrint = RightViewOnly = false;
    CurDbName.clear();
    DbServer.clear();
    WorkFolder.clear();
    RptPath.clear();
    SrgRptPath.clear();
    ExportPath.clear();
    DefCollegeSect.clear();
    AdmFormCaption.clear();
    CurDateTime.clear();
    BroadcastTicks = 0;
    LastClosedMonth = 0;
    PrintVcSrNo = PrintDirect = PrintTransNo = 0;
    AcEntryForm = nullptr;
    OldBookTitle.clear();
    OldBookYear.clear();
    AgeYears = AgeMonths = AgeDays = 0;
    SchemeColor1 = SchemeColor2 = SchemeColor3 = SchemeColor4 = SchemeColor5 = SchemeColor6 = 0;
    SchemeName.clear();
    BtnBackColor.clear(); BtnForeColor.clear(); BtnType.clear(); BtnHandPointer.clear(); BtnSpecialEffect.clear();
    GridRowColor1.clear(); GridRowColor2.clear();
    IsSqlServer = 0;
}

}  // namespace core
