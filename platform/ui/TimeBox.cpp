#include "platform/ui/TimeBox.h"

#include "platform/runtime/Error.h"

namespace ui {

TimeBox::TimeBox(QWidget* parent) : QTimeEdit(parent) {
    setCustomFormat(QStringLiteral("hh:mm:ss tt"));
    date_ = QDate::currentDate();
    const QTime now = QTime::currentTime();
    setTime(QTime(now.hour(), now.minute(), now.second()));
    connect(this, &QDateTimeEdit::timeChanged, this, [this](const QTime&) { emit Change(); });
}

QDateTime TimeBox::dateTimeValue() const { return QDateTime(date_, time()); }

QVariant TimeBox::Value() const { return QVariant(dateTimeValue()); }

void TimeBox::setValue(const QVariant& v) {
    QDateTime dt;
    if (v.typeId() == QMetaType::QTime) dt = QDateTime(date_, v.toTime());
    else if (v.typeId() == QMetaType::QDateTime) dt = v.toDateTime();
    else {
        const QString s = v.toString().trimmed();
        for (const char* f : {"HH:mm:ss", "HH:mm", "h:mm:ss AP", "h:mm AP"}) {
            const QTime t = QTime::fromString(s, QString::fromLatin1(f));
            if (t.isValid()) {
                dt = QDateTime(date_, t);
                break;
            }
        }
        if (!dt.isValid()) dt = QDateTime::fromString(s, Qt::ISODate);
    }
    if (!dt.isValid()) throw rt::RuntimeError(380, QStringLiteral("Invalid property value"));
    const bool sameTime = dt.time() == time();
    date_ = dt.date();
    if (sameTime) return;
    setTime(dt.time());  // fires Change through timeChanged
}

void TimeBox::setCustomFormat(const QString& fmt) {
    customFormat_ = fmt;
    QString f = fmt;
    f.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    setDisplayFormat(f);
}

}  // namespace ui
