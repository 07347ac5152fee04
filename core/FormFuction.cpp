#include "core/FormFuction.h"

#include "core/ErrorHandler.h"
#include "core/Globals.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {
// Whole numbers come out exactly; others in the shortest form that reads back the same.
QString valueText(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: return QString::number(v.toDouble(), 'g', 17);
        default: return rt::CStr(v);
    }
}
}  // namespace

double FndMaxValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params) {
    double result = -1;
    if (MainRs.isOpen()) MainRs.Close();
    MainRs.Open("select max(" + field + ") from " + table + " " + condition, MainConn, params);
    while (!MainRs.eof()) {
        const QVariant v = MainRs.Fields(0);
        result = v.isNull() ? -1 : rt::Val(valueText(v));
        MainRs.MoveNext();
    }
    MainRs.Close();
    return result;
}

double FndMinValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params) {
    double result = 0;
    Proc p("FndMinValue", "FormFuction");
    p.runSilent([&] {
        if (MainRs.isOpen()) MainRs.Close();
        MainRs.Open("select MIN(" + field + ") from " + table + " " + condition, MainConn, params);
        while (!MainRs.eof()) {
            const QVariant v = MainRs.Fields(0);
            result = v.isNull() ? 0 : rt::CDbl(v);
            MainRs.MoveNext();
        }
        MainRs.Close();
    });
    return result;
}

QString FndValue(const QString& field, const QString& table, const QString& condition,
                 const QVariantList& params) {
    QString result = "0";
    Proc p("FndValue", "FormFuction");
    p.runSilent([&] {
        data::Recordset rs;
        rs.Open("select " + field + "  from " + table + condition, MainConn, params);
        if (!rs.eof()) {
            const QVariant v = rs.Fields(field);
            if (v.isNull()) rt::raise(rt::err::InvalidUseOfNull);
            result = valueText(v);
        }
        rs.Close();
    });
    return result;
}

void UpdTable(const QString& table, const QString& setList, const QString& condition,
              const QVariantList& params) {
    try {
        MainConn.Execute("Update " + table + " set " + setList + " where " + condition, params);
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
}

}  // namespace core
