#pragma once
// The connections, the shared recordsets, and the session values under their old names.
#include <QDate>
#include <QString>

#include "core/Session.h"
#include "platform/data/Data.h"

class QWidget;

namespace core {

// Connections and shared recordsets
// Never destroyed: the driver's own globals may be gone when the program's statics end.
extern data::Connection& MainConn;
extern data::Recordset MainRs;
extern data::Recordset ThirdRs;
extern data::Recordset RptRs;
extern data::Connection& OldConn0708;
extern data::Connection& OldConn0809;

// The session's values under their old names, while callers move to session().
// Who is logged in, where and for which year
extern QString& CurUser;
extern double& SessionLogID;
extern QString& WorkstationID;
extern QString& CurLoginTo;
extern QString& CurFYear;
extern QDate& PeriodFrom;
extern QDate& PeriodTo;
extern short& YearOpen;
extern short& AcYearOpen;
extern short& IsPwrUser;
extern QString& UserDept;
extern short& DiscountedLoad;
extern QString& DiscForAllValue;
extern bool& RightVcBilled;
extern bool& RightVcCash;
extern bool& RightVcBilledMultiple;
extern bool& RightLabEmail;
extern bool& RightLabExport;
extern bool& RightLabPrint;
extern bool& RightViewOnly;

// Connection, folders and start values
extern QString& CurDbName;
extern QString& WorkFolder;
extern QString& RptPath;

// Times and start-up readings
extern QString& CurDateTime;
extern short& LastClosedMonth;

// Values handed from one form to another
extern double& PrintVcSrNo;
extern double& PrintDirect;
extern QWidget*& AcEntryForm;
extern double& AgeYears;
extern double& AgeMonths;
extern double& AgeDays;

// Colour scheme
extern short& SchemeColor1;
extern QString& GridRowColor1;

// SQL dialect switch: nothing sets it, so every statement is MySQL.
extern short& IsSqlServer;

// Back to the start values, as a new run would see them (tests).
void resetSession();

}  // namespace core
