#include "core/BasicModUtils.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "core/ErrorHandler.h"
#include "core/FormControls.h"
#include "core/Globals.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace core {

void CenterForm(QWidget* form, QWidget* frame) {
    // The window itself is placed by the kit's routine; the frame follows the form's outer size.
    resumeNext([&] { ui::centerForm(form, nullptr); });
    resumeNext([&] {
        if (!form || !frame || frame == form) return;
        const QSize outer = form->frameGeometry().size();
        frame->move((outer.width() - frame->width()) / 2, (outer.height() - frame->height()) / 2);
    });
}

QString FmtDateTime(const QVariant& value) { return rt::Format(value, "dd-mmm-yy hh:mm:ss"); }

QVariant TickLoginRights(const QString& login, QWidget* form) {
    resumeNext([&] {
        data::Recordset rs;
        rs.Open("select * from loginrights where updLogin=?", MainConn, {login});
        while (!rs.eof()) {
            TickRightCheckBox(rt::CStr(rs.Fields("DisplayMnu")), form);
            rs.MoveNext();
        }
        rs.Close();
    });
    return QVariant();
}

QVariant TickRightCheckBox(const QString& caption, QWidget* form) {
    if (!form) throw rt::RuntimeError(91, "Object variable or With block variable not set");
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (box->text() == caption) box->setChecked(true);
    return QVariant();
}

QString DriveFolder(const QString& drive) {
    QString letter = drive.trimmed().left(1).toUpper();
    if (letter == "D") return settings::site().exportFolder;
    return "/";
}

QString FndDriveSerial(const QString& drive) { return sys::volumeSerial(DriveFolder(drive)); }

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

void ScrollDown(QWidget* control) {
    if (!control) throw rt::RuntimeError(91, "Object variable or With block variable not set");
    ui::scrollLineDown(control);
}

double SplitDiscount(short amount, short count) {
    if (count == 0) {
        ui::MsgBox("Can not Calculate Discount \nPlease contact to your administrator",
                   ui::vbInformation | ui::vbOKOnly, "Velkor");
        return 0;
    }
    return rt::Round(double(amount) / double(count), 2);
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

void PurgeTempFiles() {
    resumeNext([] {
        QDir dir(sys::programFolder());
        for (const QString& name : dir.entryList({"*.tmp"}, QDir::Files | QDir::Hidden)) {
            if (!QFile::remove(dir.filePath(name))) return;  // one that will not go ends the clean-up
        }
    });
}

void WaitLoop() {
    volatile int sink = 0;
    for (int i = 1; i <= 5000; ++i) sink = i;  // kept: the compiler may not drop the loop
    (void)sink;
}

}  // namespace core
