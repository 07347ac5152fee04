#pragma once
// The statements of the laboratory's list reports: the sample-taking report and the progress report.
// They run on core::MainConn with every chosen or typed value bound; failures are raised as
// rt::RuntimeError for the caller's handler. Nothing here writes.
#include <QDate>
#include <QString>

#include "platform/report/Data.h"

class QWidget;

namespace lab {

// What the sample-taking report is asked for; an empty text is no choice.
struct SampleListChoice {
    enum Basis { SampleDate, VoucherDate };
    enum State { All, Done, Pending };
    QDate from, to;  // calendar days, both included
    Basis basis = SampleDate;
    State state = Done;
    QString login;   // LAB_SAMPLES.Eby
    QString test;    // LAB_SAMPLES.Testd
    QString group;   // b_service.TestGroup of the sampled test
    bool testsInLine = true;
};

// The statement as sent (placeholders for the values) and its values in order.
struct BoundStatement {
    QString sql;
    QVariantList params;
};
BoundStatement SampleListStatement(const SampleListChoice& choice);
// The rows in the columns the sample-taking document reads, in the server's order.
report::RowSet SampleListRows(const SampleListChoice& choice);

// The progress report: voucher lines whose result was entered on the days from..to, of one test when
// test is not empty (a voucher whose patient row is missing is left out).
report::RowSet ProgressRows(const QDate& from, const QDate& to, const QString& test);

// What the results report is asked for; an empty text is no choice.
struct ResultListChoice {
    enum Basis { SampleDate, ResultDate };
    enum State { All, Resulted, Pending };
    enum Layout { Summary, Detail, Inline };
    QDate from, to;  // calendar days, both included
    Basis basis = SampleDate;
    State state = Resulted;
    Layout layout = Detail;
    QString login;   // Lab_ReportsMain.Eby
    QString test;    // LAB_SAMPLES.Testd
    QString ward;    // LAB_SAMPLES.sWard
    QString group;   // b_service.TestGroup of the report line's test
};
BoundStatement ResultListStatement(const ResultListChoice& choice);
// Summary and detail: one row per sample (per result line in the detail); inline: one row per test of
// a laboratory number with its results joined, by laboratory number. Pending samples in every layout.
report::RowSet ResultListRows(const ResultListChoice& choice);

// The count of billed services over voucher dates (both days included), per service and test group:
// lines with a service type only; the amount less discounts, or 0 in the laboratory mode. A service
// name held by two service rows counts once, with the test group of the lowest key.
struct CountChoice {
    QDate from, to;
    QString historyNo;  // the patient number: vouchers of "OPD-" + it
    QString service;
    QString type;
    bool labMode = false;
};
BoundStatement CountStatement(const CountChoice& choice);
report::RowSet CountRows(const CountChoice& choice);

// The count report's lists, through core::FillCombo (a failure stops the filling silently). Logins:
// every login, disabled ones too. Service types: the enabled ones, in the laboratory mode only the
// laboratory's own and the sent-out types. Services: the enabled services of that type.
void FillCountLogins(QWidget* form, const QString& list);
void FillCountServiceTypes(QWidget* form, const QString& list, bool labMode);
void FillCountServices(QWidget* form, const QString& list, const QString& type);

}  // namespace lab
