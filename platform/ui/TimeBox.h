#pragma once
// Stands for the time picker, beside the date box (Controls.h): the same property names and Change
// signal. Value() is the time of day together with the date it was given (the display shows the time
// only unless the format has date sections); the date is kept when the user changes the time.
#include <QDateTime>
#include <QTimeEdit>
#include <QVariant>

namespace ui {

class TimeBox : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeBox(QWidget* parent = nullptr);

    QVariant Value() const;            // QDateTime: the kept date with the shown time
    void setValue(const QVariant& v);  // QTime, QDateTime or a time text ("hh:mm", "hh:mm:ss", ISO date-time)
    QDateTime dateTimeValue() const;

    // The display format in the picker's letters (h hh H HH m mm s ss tt); "hh:mm:ss tt" unless set.
    QString CustomFormat() const { return customFormat_; }
    void setCustomFormat(const QString& fmt);

signals:
    void Change();  // the value changed, by the user or the program

private:
    QDate date_;
    QString customFormat_;
};

}  // namespace ui
