#pragma once
// The corporate clients' statements: numbering, the insert of a client with its first rate list, the
// update of a client's particulars with a new list, the quick disable of a service by name, and the
// discount look-up the voucher counters make. All run on core::MainConn with bound values; failures
// are raised as rt::RuntimeError for the caller's handler.
//
// A rate list is written whole under one new number (the table's largest plus one), read under a
// row lock so that two saves at the same moment cannot take the same number, and in one transaction
// with the client's own row: a failed save leaves no half list in force.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/data/Data.h"

class QWidget;

namespace masters {

// The largest SrN plus one; 0 for an empty table. A failed read is raised, never taken as empty.
double NextCorporateID();

// The particulars of a corporate as the form's boxes hold them.
struct CorporateInfo {
    QString name;
    QString address;
    QString telephone;
    QString fax;
    QString contactPerson;  // Authrty01
    QString designation;    // AuthrtyDsg01
    QString contactPhone;   // Phone
    double openingBalance = 0;
};

// One row of a rate list. rate and discount are null when the grid cell is empty.
struct RateLine {
    QString group;    // SrvLab
    QString service;  // Services
    QVariant rate;    // RateFrCorp
    QVariant discount;  // Corp_Disc
};

// Inserts the corporate under `key` (ProcessBal 0, Eby `eby`) and, when `lines` is not empty, its
// first rate list under `Company` = its name. One transaction. Returns the list number written, or
// -1 when no list was written.
int InsertCorporate(double key, const CorporateInfo& info, const QString& eby, const QList<RateLine>& lines);

// Writes `lines` (when not empty) as a new list of `name` and rewrites the particulars of every
// corporate of that name (the name itself stays). One transaction. Returns the list number written,
// or -1 when none was.
int UpdateCorporate(const QString& name, const CorporateInfo& info, const QList<RateLine>& lines);

// The number of the corporate's list in force (its highest), -1 when it has none.
int CorporateListNo(const QString& company);

// Fills the list with every corporate's name, through core::FillCombo (a failure stops the filling
// silently).
void FillCorporateNames(QWidget* form, const QString& list);

// The charges of the service of that name, as text; empty when there is none.
QString ServiceCharges(const QString& service);

// The corporates of that name, every column (the form shows each on its own).
data::Recordset FindCorporates(const QString& name);

// List number n of the company, in its order; empty texts for NULL group and service.
QList<RateLine> RateList(const QString& company, int n);

// The names of the dental charges, for the quick disable.
QStringList DentalServices();

// Marks every service of that name disabled; returns how many services the name matched.
int DisableServiceByName(const QString& name);

// The package discount percent that the corporate's list in force gives the service, as the text a
// discount box shows: "0" when the corporate has no list (as for "None"), when its newest list does
// not name the service (an older list is never consulted), when the service is empty, or when the
// stored percent is empty. Names compare without letter case. The list is found by its corporate as
// well as its number, so two corporates that ever shared a number never mix their discounts.
// Touches no shared recordset.
QString FndCorpRate(const QString& corporate, const QString& service);

}  // namespace masters
