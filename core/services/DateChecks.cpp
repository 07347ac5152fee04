#include "core/services/DateChecks.h"

#include <QDateTime>
#include <QWidget>

#include "core/services/ErrorHandler.h"
#include "core/services/FormControls.h"
#include "core/startup/Session.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/MsgBox.h"

namespace core {

QString FmtDateTime(const QVariant& value) { return rt::Format(value, "dd-mmm-yy hh:mm:ss"); }

QVariant FormatDateBox(const QString& text, QWidget* form, const QString& controlName) {
    QWidget* box = Control(form, controlName);
    if (rt::IsDate(text)) {
        SetControlText(box, rt::CDate(text).toString("yyyy-MM-dd hh:mm:ss"));
        return QVariant();
    }
    SetControlText(box, "");
    return 0;
}

short ChkCurrentTime() {
    if (session().CurDateTime == "1970-01-01 00:00:00") {
        ui::MsgBox("Invalid Date ", ui::vbCritical | ui::vbOKOnly, "Velkor");
        session().CurDateTime = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
    }
    return 1;
}

short ChkPeriodDate(const QVariant& d) {
    short result = 0;
    resumeNext([&] {
        if (!session().PeriodFrom.isValid() || !session().PeriodTo.isValid()) rt::raise(rt::err::TypeMismatch);
        const QString day = rt::CDate(d).toString("yyyy-MM-dd");
        const QString from = session().PeriodFrom.toString("yyyy-MM-dd");
        const QString to = session().PeriodTo.toString("yyyy-MM-dd");
        if (from <= day && day <= to) {
            result = 1;
            return;
        }
        ui::MsgBox("InValid Date\nFinancail Period is From " + from + " to " + to + "\n Where as your date is " + day,
                   ui::vbCritical | ui::vbOKOnly, "Velkor");
    });
    return result;
}

}  // namespace core
