#pragma once
// The statements of the test parameters (lab_Parameters), the lists their form offers (service
// types, tests, units, coded values) and the priority rewrite. All run on core::MainConn with bound
// values; failures are raised as rt::RuntimeError for the form's handler.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace lab {

// One printed line of a test as the form writes it.
struct TestParameter {
    qint64 testId = 0;
    QString service;      // the test's name
    QVariant serviceId;   // its S_ID
    QString particulars, results, units;
    double comboId = 0;
    double partHeadNo = 0;
    QString partHead;
    double priority = 0, priorityHead = 0;
    QString heading;
    double headingNo = 0;
    int bold = 0, referNextLine = 0, receptionPrint = 0, hPerCalc = 0;
    QString superscript, male, female, children, newborn, remarks;
};

// A stored row as the list reads it: every column as the database gives it (NULL kept).
struct ParameterRow {
    QVariant SericeID, Service, PartHead, PARTICULARS, Results, units, ComboID, MALE, Remarks, SUPERSCRIPT,
        TestID, PriorityHead, Children, Newborn, Priority, Bold, HeadingNo, Heading, ReferRngOnNxtLine,
        LabReceptionPrint, HPerCalc, FEMALE;
};

// Which listed parameters the list shows (always only enabled rows with a service key).
struct ParameterFilter {
    enum Kind { All, OfTest, NameLike } kind = All;
    QString text;  // OfTest: the test's name; NameLike: LIKE '%' + text + '%', its wildcards kept
};

// The steps of an update, in their order, each writing one column; the number is what an error
// reports as the line reached.
struct UpdateStep {
    int step;
    const char* column;
};
const std::vector<UpdateStep>& parameterUpdateSteps();

namespace ParameterStore {

double MaxTestId();  // -1 for an empty table
// Whether the test already has a parameter of that name under that sub-heading.
bool Exists(const QString& test, const QString& particulars, const QString& heading);
void Insert(const TestParameter& p);
// Every column of the row of key p.testId, in parameterUpdateSteps() order, in one transaction: a
// failing step leaves the row as it was. `reached` is the step being run when it failed.
void Update(const TestParameter& p, int& reached);
// The stored female reference text of a key (null when none or no row).
QVariant FemaleText(qint64 testId);
// The row of a key, whatever its state.
std::optional<ParameterRow> Find(qint64 testId);
// Rows are handed over one by one as read, so a failure part-way keeps those already handed over.
void List(const ParameterFilter& f, const std::function<void(const ParameterRow&)>& row);
// The enabled descriptions of a coded list, in stored order.
QStringList CodedValues(double comboId);
void SetPriority(const QVariant& testId, double priority);

// The form's lists, through core::FillCombo (a failure stops the filling silently; the list keeps
// what it had taken). Service types: the two laboratory types. Tests of a type, upper-cased, S_ID as
// item data; `clearing` is the clearing step's variant, which lists only while the type is the
// laboratory's own. Units: the enabled units in stored case.
void FillServiceTypes(QWidget* form, const QString& list);
void FillTests(QWidget* form, const QString& list, const QString& type, bool clearing);
void FillUnits(QWidget* form, const QString& list);
// The type of a service (its SrvType as stored), empty when there is no such service.
QString ServiceTypeOf(double serviceId);

}  // namespace ParameterStore

}  // namespace lab
