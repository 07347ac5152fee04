#include "admin/ClockForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/startup/Session.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Text.h"

ClockForm::ClockForm(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("DateGet");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    auto box = [this](const char* name) {
        auto* b = new QLineEdit("Text1", this);
        b->setObjectName(name);
        b->setEnabled(false);
        return b;
    };
    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    Text1 = box("Text1");
    Text2 = box("Text2");
    Text3 = box("Text3");
    Command1 = new QPushButton("Set", this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Command2", this);
    Command2->setObjectName("Command2");
    grid->addWidget(label("Label2", "Local"), 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(label("Label1", "Tms"), 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Text3, 2, 1);
    grid->addWidget(Command2, 3, 0);
    grid->addWidget(Command1, 3, 1);
    setTabOrder(Command1, Command2);
    setFixedSize(360, 170);
    connect(Command1, &QPushButton::clicked, this, guarded([this] { Command1_Click(); }));
}

void ClockForm::Form_Load() {
    setCaption("Set Time");
    Command1->setFocus();
}

// Text3 never holds a date, so the conversion's error is shown and the timestamp keeps its value:
// a wrong one would reach the entry dates of other forms.
void ClockForm::Command1_Click() {
    Text1->setText(rt::CStr(QDateTime::currentDateTime()));
    const QDateTime stamp = rt::CDate(Text3->text());
    core::session().CurDateTime = stamp.toString("yyyy-MM-dd hh:mm:ss");
}

sys::TimeOfDay ClockForm::ReadServerTime(const QString& server) {
    const QString name = server.startsWith("\\\\") ? server : "\\\\" + server;
    sys::TimeOfDay record;
    if (!sys::remoteTimeOfDay(name, record)) record = sys::TimeOfDay{};
    return record;
}

QDateTime ClockForm::SetClockFromServer(const QString& server) {
    const sys::TimeOfDay r = ReadServerTime(server);
    sys::SystemTime utc;
    utc.year = quint16(r.year);
    utc.month = quint16(r.month);
    utc.day = quint16(r.day);
    utc.hour = quint16(r.hours);
    utc.minute = quint16(r.minutes);
    utc.second = quint16(r.seconds);
    // A date value without a zone, as the old run time held it.
    const QDateTime local = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)
                                .addSecs(qint64(r.elapsedSeconds) - qint64(r.timezoneMinutes) * 60);
    Text2->setText(rt::CStr(QDateTime(local.date(), local.time())));
    if (sys::setSystemClock(utc)) return QDateTime(local.date(), local.time());
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}
