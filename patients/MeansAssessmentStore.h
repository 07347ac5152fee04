#pragma once
// The statements of the means assessment (patient_free) and its print: numbering, the stored row,
// the insert and the update of one assessment. Run on core::MainConn with bound values; failures are
// raised as rt::RuntimeError for the caller's handler. The table is MyISAM: each save is one
// statement, without a transaction.
#include <QHash>
#include <QString>
#include <QVariant>

#include "patients/MeansAssessmentRecord.h"
#include "platform/report/Data.h"

namespace patients {

// Largest number, -1 when the table is empty. (Previous and next step by lab::StepKey.)
double LastAssessmentNo();

// One stored assessment: every column of the row by its name in lower case (NULL as a null
// QVariant); empty when no row has that number.
struct StoredAssessment {
    bool found = false;
    QHash<QString, QVariant> columns;
};
StoredAssessment LoadAssessment(double aid);

// A new row of the answers with who saved it and the server time; returns the number the database gave.
qint64 InsertAssessment(const AssessmentAnswers& answers, const QString& savedBy, const QString& savedAt);
// Rewrites the answer columns of that row; who saved it first and when stay. A number without a row
// raises the no-current-row error (3021) and writes nothing.
void UpdateAssessment(double aid, const AssessmentAnswers& answers);
// The error an update of a number without a row raises.
[[noreturn]] void raiseNoAssessmentRow();

// The row of that number for the print (no row: the columns alone).
report::RowSet AssessmentPrintRows(double aid);

}  // namespace patients
