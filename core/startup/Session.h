#pragma once
// The one login session: who signed in, at which venue and for which year, the database and
// workstation, the rights read at sign-in, the folders and start values, and the few values one form
// hands to the next. Members keep the names the procedures read them by. Read and written on the one
// UI thread.
//
// Tests set a session up in one call:
//   core::session() = core::Session{.CurUser = "ADMIN", .CurLoginTo = "Hospital"};
#include <QDate>
#include <QString>

class QWidget;

namespace core {

struct Session {
    // Who is logged in, where and for which year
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
    // The authority to replace a stored purchase order: "1" allows it. Nothing sets it yet.
    QString PurOrdUpdateRight;

    // Connection, folders and start values
    QString CurDbName;
    QString DbServer;
    QString WorkFolder;
    QString RptPath;
    QString SrgRptPath;
    QString ExportPath;
    QString DefCollegeSect;
    QString AdmFormCaption;

    // Times and start-up readings
    QString CurDateTime;
    double BroadcastTicks = 0;
    short LastClosedMonth = 0;

    // Values handed from one form to another
    double PrintVcSrNo = 0;
    double PrintDirect = 0;
    double PrintTransNo = 0;
    QWidget* AcEntryForm = nullptr;
    QString OldRptTitle;  // the title an archived-book viewer gives its document
    QString OldBookYear;  // the archived book a viewer reads: "0708", or the 2008-09 book
    double AgeYears = 0;
    double AgeMonths = 0;
    double AgeDays = 0;

    // Colour scheme
    short SchemeColor1 = 0, SchemeColor2 = 0, SchemeColor3 = 0, SchemeColor4 = 0, SchemeColor5 = 0,
          SchemeColor6 = 0;
    QString SchemeName;
    QString BtnBackColor, BtnForeColor, BtnType, BtnHandPointer, BtnSpecialEffect;
    QString GridRowColor1, GridRowColor2;

    // SQL dialect switch: nothing sets it, so every statement is MySQL.
    short IsSqlServer = 0;
};

// The program's one session; it lives as long as the program.
Session& session();

}  // namespace core
