#pragma once
// The admission application as keyed in from the printed form (a row of Clg_Applications) and one of
// its qualification lines (a row of clg_applicationsqual), as the entry form holds them: texts as
// typed, dates as picked.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace college {

struct Application {
    qint64 srNo = 0;
    qint64 frmNo = 0;  // the form number's leading number; 0 for an empty or non-numeric box
    QString program, candidate, so, nameSo;
    QDate dob;
    QString prcAge;  // days-months-years as the age boxes show them
    QString nic, domicile, ptcl, mobile, fax, email, present, permanent;
    QString hobby1, hobby2, hobby3;
    QString fullName;
    QDate dae1;
    QString fullNameAp, parentGurdName, frnType;
    QDate date;
    QString eby;
    double fsc = 0;
    double mcat = 0;
};

// What a look-up shows of a stored application; an absent value is a NULL of the row.
struct StoredApplication {
    qint64 srNo = 0;
    std::optional<QString> frmNo, candidate, nameSo, nic, ptcl, mobile, fax, email, present, permanent;
    std::optional<QString> program, so, domicile, rson, frnType;
    std::optional<QDate> dob;
    // Kept for a correction: what the old row held beside what the form shows of it.
    std::optional<QString> hobby1, hobby2, hobby3, fullName, fullNameAp, parentGurdName, prcAge;
    std::optional<QDate> dae1, date;
};

// One qualification line, in the grid's column order, as text.
struct QualificationLine {
    QString srNo, qual, rollNo, regNo, year, inst, ttl, obtain, prAge;
    bool operator==(const QualificationLine&) const = default;
};

}  // namespace college
