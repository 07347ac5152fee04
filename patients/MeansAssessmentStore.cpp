#include "patients/MeansAssessmentStore.h"

#include <QStringList>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace patients {

namespace {

const char* const kTable = "patient_free";

QStringList answerColumns() {
    QStringList cols;
    for (const AssessmentBox& b : assessmentBoxes()) cols << QString::fromLatin1(b.column);
    return cols;
}

QVariantList answerValues(const AssessmentAnswers& answers) {
    QVariantList values;
    // An empty box is stored as an empty text, never as NULL.
    for (const AssessmentBox& b : assessmentBoxes()) {
        const QString text = answers.value(b.column);
        values << QVariant(text.isNull() ? QStringLiteral("") : text);
    }
    return values;
}

}  // namespace

double LastAssessmentNo() { return core::FndMaxValue("aid", kTable, ""); }

StoredAssessment LoadAssessment(double aid) {
    data::Recordset rs = core::MainConn.Query("select * from patient_free where AID=?", {aid});
    StoredAssessment s;
    if (rs.eof()) return s;
    s.found = true;
    for (int i = 0; i < rs.FieldCount(); ++i) s.columns.insert(rs.FieldName(i).toLower(), rs.Fields(i));
    return s;
}

qint64 InsertAssessment(const AssessmentAnswers& answers, const QString& savedBy, const QString& savedAt) {
    const QStringList cols = answerColumns();
    QVariantList values = answerValues(answers);
    values << savedBy << savedAt;
    core::MainConn.Execute("INSERT INTO patient_free (" + cols.join(',') + ",Eby,Edate) VALUES (" +
                               data::Placeholders(cols.size() + 2) + ")",
                           values);
    return core::MainConn.lastInsertId().toLongLong();
}

void raiseNoAssessmentRow() {
    throw data::DbError(data::ErrNoCurrentRow,
                        "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
                        "requires a current record.");
}

void UpdateAssessment(double aid, const AssessmentAnswers& answers) {
    QStringList sets;
    for (const QString& c : answerColumns()) sets << c + "=?";
    QVariantList values = answerValues(answers);
    values << aid;
    if (core::MainConn.Execute("UPDATE patient_free SET " + sets.join(',') + " WHERE AID = ?", values) == 0)
        raiseNoAssessmentRow();
}

report::RowSet AssessmentPrintRows(double aid) {
    data::Recordset rs = core::MainConn.Query("SELECT * FROM  patient_free where AID = ?", {aid});
    return report::RowSet{rs.columns(), rs.rows()};
}

}  // namespace patients
