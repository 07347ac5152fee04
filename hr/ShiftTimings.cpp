#include "hr/ShiftTimings.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

#include "core/services/ErrorHandler.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TimeBox.h"

namespace {

// The screen's rows of two fields. The pairing of captions and columns is how stored shifts have
// always been read back, so it stays as it is (the shift's end time in OST, the arrival allow time in
// SETM, ...): D1..D10 are the columns of kShiftTimeColumns in order, T1..T7 those of
// kShiftFigureColumns.
struct Field {
    const char* caption;
    const char* control;
};
const Field kRows[10][2] = {
    {{"Shift", "txtShift"}, {"Half Day Based on", "T7"}},
    {{"Shift Start Time", "D1"}, {"Shift End Time", "D6"}},
    {{"Arrival Allow Time", "D2"}, {"Arrival Finish", "D7"}},
    {{"Shift Late Time", "D3"}, {"Over Time Start", "D8"}},
    {{"Break Start Time", "D4"}, {"Break End", "D9"}},
    {{"Half Day Start", "D5"}, {"Half Day End Time", "D10"}},
    {{"Half Day Max Hours", "T1"}, {"Half Day Min Hours", "T4"}},
    {{"Early O.T Min Hours", "T2"}, {"Total Hours", "T5"}},
    {{"Break Deduct", "T3"}, {"Nights", "T6"}},
    {{"Remark", "TxtDesc"}, {nullptr, nullptr}},
};

}  // namespace

ShiftTimings::ShiftTimings(QWidget* parent)
    : HrEntryForm("txtAutoIDS", "AutoID", {"HR_ShiftTiming", "AutoID", hr::ListEnd::Empty}, parent) {
    setObjectName("HR_ShiftTiming");
    keyBox->setReadOnly(true);
    keyBox->setFocusPolicy(Qt::NoFocus);
    QGridLayout* g = fields();
    QWidget* b = body();

    txtShift = new QLineEdit(b);
    txtShift->setMaxLength(20);
    TxtDesc = new QLineEdit(b);
    TxtDesc->setMaxLength(40);
    for (size_t i = 0; i < D.size(); ++i) D[i] = new ui::TimeBox(b);
    for (size_t i = 0; i < T.size(); ++i) {
        T[i] = new QLineEdit(b);
        T[i]->setMaxLength(20);
    }
    auto control = [&](const QString& name) -> QWidget* {
        if (name == "txtShift") return txtShift;
        if (name == "TxtDesc") return TxtDesc;
        const int n = name.mid(1).toInt();
        return name.startsWith('D') ? static_cast<QWidget*>(D[size_t(n - 1)]) : T[size_t(n - 1)];
    };
    QList<QWidget*> order;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 2; ++c) {
            const Field& f = kRows[r][c];
            if (!f.caption) continue;
            QWidget* w = control(f.control);
            w->setObjectName(f.control);
            w->setMinimumWidth(150);
            g->addWidget(new QLabel(f.caption, b), r, 2 * c);
            g->addWidget(w, r, 2 * c + 1);
        }
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 2; ++c)
            if (kRows[r][c].caption) order << control(kRows[r][c].control);
    order << AMButton1;
    setEnterOrder(order);
    g->setColumnMinimumWidth(2, 140);
}

void ShiftTimings::Form_Load() {
    setCaption("Shift Timing");
    run([this] { Clear(); });
}

void ShiftTimings::Clear() {
    ShowNextKey();
    ClearSub();
}

void ShiftTimings::ClearSub() {
    for (QLineEdit* e : T) e->setText("0");
    TxtDesc->clear();
    txtShift->clear();
    const QTime now = QTime::currentTime();
    for (ui::TimeBox* d : D) d->setValue(QTime(now.hour(), now.minute(), now.second()));
}

void ShiftTimings::SaveShift() {
    hr::Shift s;
    s.name = txtShift->text();
    for (size_t i = 0; i < D.size(); ++i) s.times[i] = D[i]->time();
    for (size_t i = 0; i < T.size(); ++i) s.figures[i] = T[i]->text();
    s.remarks = TxtDesc->text();
    // The key is read now, whatever the key box shows: a shown shift's key is never taken again.
    store_.Add(s);
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    Clear();
}

void ShiftTimings::FndNavMain(const QVariant& key) {
    core::resumeNext([this] { ClearSub(); });
    std::optional<hr::Shift> s;
    core::resumeNext([&] { s = store_.Find(key.toLongLong()); });
    if (s) {
        txtShift->setText(s->name);
        T[6]->setText(s->figures[6]);
        for (size_t i = 0; i < D.size(); ++i)
            if (s->times[i].isValid()) D[i]->setValue(s->times[i]);
        for (size_t i = 0; i < 6; ++i) T[i]->setText(s->figures[i]);
        TxtDesc->setText(s->remarks);
    }
    showUpdateMode();
}
