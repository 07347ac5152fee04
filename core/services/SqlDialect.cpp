#include "core/services/SqlDialect.h"

#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"

namespace core {

QString SqlCaseExpr(QString& expression) {
    expression.remove('[').remove(']');
    return "LCASE(" + expression + ")";
}

QString SqlIfNull(const QString& expression, short number, const QString& text) {
    if (!text.isEmpty()) return "IFNULL(" + expression + "," + text + ")";
    return "IFNULL(" + expression + "," + QString::number(number) + ")";
}

QString SqlRemoveSpecailCharacters(QString& text) {
    QString result;
    Proc p("SqlRemoveSpecailCharacters", "MYSQLANDSQL");
    p.runShort([&] {
        QString t = text;
        result = removeSpecialCharacters(t);
        text = t;
    });
    return result;
}

}  // namespace core
