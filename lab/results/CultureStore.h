#pragma once
// The statements of the culture report form: the saved culture of a laboratory number's test, the
// save (header once, lines replaced whole, the voucher line marked) under the report numbers' lock
// in one transaction, the reload of a saved culture's lines and the print mark of the voucher line.
// All run on core::MainConn with bound values; failures are raised as rt::RuntimeError for the
// form's handler.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "lab/results/ReportSave.h"

namespace lab {

// What every line of a culture carries.
struct CultureEntries {
    QString test;
    QString specimen, collectedFrom, cultureReport, gramStain, znStain, sputumAfb;
    QStringList organisms;  // the four organism boxes, O1 to O4
    QString remarks;
};

// One sensitivity of one organism.
struct CultureSensitivity {
    int organNo = 0;
    QString organism;
    QString antibiotic;
    QString entry;  // as the grid holds it
};

// The header of a new culture report.
struct CultureHeader {
    double reportId = 0;
    QString labNo, billNo, inOutDoor, patientId, patientInfo;
    QString eby, edate;
};

// One saved line read back.
struct CultureLine {
    int organNo = 0;
    QString orgType, antibiotic, entry;
    QString specimen, collectedFrom, cultureReport, gramStain, znStain, sputumAfb, remarks;  // NULL as empty
};

struct SavedCulture {
    std::vector<std::pair<int, QString>> organisms;  // OrganNo, OrgType of the grouped lines
    std::vector<CultureLine> lines;
};

namespace CultureStore {

// The report of the laboratory number's test (by the lines' ServceName), the first the server gives.
std::optional<double> ReportOf(const QString& labNo, const QString& test);
// The TestID of the parameter named like the test, 0 when there is none.
double TestIdOf(const QString& test);
SavedCulture Load(double reportId);
// The voucher line of the laboratory number's test marked printed.
void MarkPrinted(const QString& labNo, const QString& test, const QString& login, const QString& time);

}  // namespace CultureStore

// One culture save: the report numbers' lock and the transaction are taken when it is made; nothing
// stays written unless commit() is reached.
class CultureSave : public ReportSave {
public:
    using ReportSave::ReportSave;
    void insertHeader(const CultureHeader& h);
    // The lines of one organism in one statement; none given writes nothing.
    void insertLines(double reportId, double testId, const CultureEntries& e,
                     const std::vector<CultureSensitivity>& lines);
    // The one line of a culture without sensitivities.
    void insertPlainLine(double reportId, double testId, const CultureEntries& e);
};

}  // namespace lab
