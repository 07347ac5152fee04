#pragma once
// The saves of laboratory reports (result sheets and cultures) into lab_reportsmain and
// lab_reportdetail: one report per laboratory number and test, numbered the largest plus one under
// one server lock held from the look-up to the commit, so two workstations never take one id nor
// give one test two reports. The result save's header, its lines in one bound statement and the copy
// of an updated report are here too. All values are bound; failures are raised as rt::RuntimeError
// for the form's handler.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace data {
class Connection;
class ServerLock;
class Transaction;
}  // namespace data

namespace lab {

// A box's number as the number it holds, read whole ("1,000" is none); any other text goes as typed,
// and the check before sending refuses it for a number column.
QVariant boxNumber(const QString& box);
// A box's key for a condition: the whole number it holds, else NULL, which finds no row (the server
// would read "1,000" as 1).
QVariant boxKey(const QString& box);
// A text as the empty text, never NULL: the columns' empty default is what the readers look for.
QString boxText(const QString& s);

// The report of the laboratory number's test (by the lines' ServceName), the first the server gives.
std::optional<double> SavedReportOf(data::Connection& conn, const QVariant& labNo, const QString& test);

// The values of one report line, in the order of ResultLineColumns().
using ReportLineValues = QVariantList;
// "ReportID,Test,...,Value2Dated": the 33 columns of a result line.
const char* ResultLineColumns();
constexpr int kResultLineWidth = 33;

// The header of a result report.
struct ResultHeader {
    double reportId = 0;
    QString labNo, billNo, inOutDoor, patientId, patientInfo;
    QString eby, edate;
    QString source;  // the "Reffered BY" letter, empty when none is chosen
    QString notes, testLM, ward;
};

// One report save: the lock and the transaction are taken when it is made; nothing stays written
// unless commit() is reached.
class ReportSave {
public:
    ReportSave();  // on the main connection
    explicit ReportSave(data::Connection& conn);
    virtual ~ReportSave();
    ReportSave(const ReportSave&) = delete;
    ReportSave& operator=(const ReportSave&) = delete;

    // The stored report of the laboratory number's test, or nothing.
    std::optional<double> reportOf(const QVariant& labNo, const QString& test);
    // The next report id (the largest plus one, 1 for the first).
    double nextReportId();
    void deleteLines(double reportId);
    bool headerExists(double reportId);
    // Every line of the bill whose service, upper-cased, is the test's name upper-cased.
    void markReported(const QString& billNo, const QString& test, const QString& login, const QString& time);
    void commit();
    void rollback();  // now, so an error row written next is not undone with the save

protected:
    data::Connection& conn_;

private:
    std::unique_ptr<data::ServerLock> lock_;
    std::unique_ptr<data::Transaction> trans_;
};

// The result sheet's save.
class ResultSave : public ReportSave {
public:
    using ReportSave::ReportSave;
    // A new header, or the stored one's Eby, Edate and Notes (and Source when a letter is chosen);
    // its other columns keep their first values.
    void saveHeader(const ResultHeader& h);
    // All lines in one statement; none given writes nothing.
    void insertLines(const std::vector<ReportLineValues>& lines);
};

// The version being saved, written over any copy of its id in a transaction of its own (the header's
// Source, Notes and TestLM are no columns of the copy).
void WriteReportCopy(const ResultHeader& h, const std::vector<ReportLineValues>& lines);

}  // namespace lab
