#include "core/services/Lookups.h"

#include "core/services/FieldText.h"
#include "core/startup/Globals.h"
#include "platform/ui/FormBase.h"

namespace core {

using namespace detail;

double FndMaxValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params) {
    return FndMaxValue(MainConn, field, table, condition, params);
}

double FndMaxValue(data::Connection& conn, const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params) {
    double result = -1;
    data::Recordset rs;
    rs.Open("select max(" + field + ") from " + table + " " + condition, conn, params);
    while (!rs.eof()) {
        const QVariant v = rs.Fields(0);
        result = v.isNull() ? -1 : rt::Val(valueText(v));
        rs.MoveNext();
    }
    rs.Close();
    return result;
}

double FndMinValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params) {
    double result = 0;
    data::Recordset rs;
    rs.Open("select MIN(" + field + ") from " + table + " " + condition, MainConn, params);
    while (!rs.eof()) {
        const QVariant v = rs.Fields(0);
        // A value that is no number reads as none, as an empty table does.
        result = v.isNull() || !rt::IsNumeric(v) ? 0 : rt::CDbl(v);
        rs.MoveNext();
    }
    rs.Close();
    return result;
}

QString FndValue(const QString& field, const QString& table, const QString& condition,
                 const QVariantList& params) {
    data::Recordset rs;
    rs.Open("select " + field + "  from " + table + condition, MainConn, params);
    if (rs.eof()) return "0";
    // A field that names no column of the result raises here: a misspelt column is no "none".
    const QVariant v = rs.Fields(field);
    return v.isNull() ? QStringLiteral("0") : valueText(v);
}

bool RowExists(const QString& table, const QString& condition, const QVariantList& params) {
    data::Recordset rs;
    rs.Open("select 1 from " + table + condition + " limit 1", MainConn, params);
    return !rs.eof();
}

void UpdTable(const QString& table, const QString& setList, const QString& condition,
              const QVariantList& params) {
    try {
        MainConn.Execute("Update " + table + " set " + setList + " where " + condition, params);
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

}  // namespace core
