#include "core/services/FormHelpers.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "core/services/FormControls.h"
#include "core/startup/Globals.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace core {

short ChkDateInPeriod(const QVariant& d) {
    try {
        const QString day = rt::CDate(d).toString("yyyy-MM-dd");
        const QString from = session().PeriodFrom.toString("yyyy-MM-dd");
        const QString to = session().PeriodTo.toString("yyyy-MM-dd");
        return (day >= from && day <= to) ? 1 : 0;
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
    return 0;
}

QString KeepDigits(const QString& text) {
    QString out = QStringLiteral("");  // a text without digits gives "", never a null string
    for (QChar c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

void SetWhiteBack(QWidget* form, QWidget* frame) {
    for (QWidget* w : {form, frame}) {
        resumeNext([&] {
            if (!w) return;
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, QColor(255, 255, 255));
            w->setPalette(pal);
            w->setAutoFillBackground(true);
        });
    }
}

void SetDatePicker(QWidget* form, const QString& controlName) {
    resumeNext([&] {
        auto* box = qobject_cast<QDateTimeEdit*>(Control(form, controlName));
        if (!box) return;
        // Qt drops the time of day when the format changes, so the value goes in last.
        box->setDisplayFormat("dd-MMM-yyyy");
        box->setDateTime(QDateTime::currentDateTime());
    });
}

QString FndVersion() {
    QString result;
    Proc p("FndVersion", "FormFunctions");
    p.runShort([&] {
        QString version = QCoreApplication::applicationVersion();
        if (version.isEmpty()) version = "1.0.0";
        QStringList parts = version.split('.');
        while (parts.size() < 3) parts << "0";
        QStringList out;
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            const int n = parts[i].trimmed().toInt(&ok);
            if (!ok) rt::raise(rt::err::TypeMismatch);
            out << QString::number(n);
        }
        result = out.join('.');
    });
    return result;
}

void SelAllText(QWidget* textBox) {
    if (auto* e = qobject_cast<QLineEdit*>(textBox)) return e->setSelection(0, int(e->text().size()));
    if (auto* t = qobject_cast<QPlainTextEdit*>(textBox)) return t->selectAll();
    if (auto* t = qobject_cast<QTextEdit*>(textBox)) return t->selectAll();
    throw rt::RuntimeError(438, "Object doesn't support this property or method");
}

namespace {
// Selects after the focus event: a mouse press that gave the focus would otherwise place the caret.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* e = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, e, [e] { e->selectAll(); });
        return false;
    }
};
}  // namespace

void SelAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectOnFocus(box)); }

void PutAcInVcEntry(const QString& mainId, const QString& controlId, const QString& subId, const QString& mainDesc,
                    const QString& controlDesc, const QString& subDesc) {
    // The entry form may have been closed (and deleted) since the finder opened.
    QWidget* entry = session().AcEntryForm;
    const bool open = entry && QApplication::allWidgets().contains(entry) && entry->isVisible();
    const std::pair<const char*, const QString*> boxes[] = {{"txtmainid", &mainId},       {"txtControlID", &controlId},
                                                            {"txtSubID", &subId},         {"txtmaindesc", &mainDesc},
                                                            {"txtCntrlDesc", &controlDesc}, {"txtSubDesc", &subDesc}};
    for (const auto& [name, value] : boxes)
        resumeNext([&] {
            if (!open) rt::raise(rt::err::InvalidCall);
            SetControlText(entry, name, *value);
        });
    resumeNext([&] {
        if (QWidget* finder = ui::FormRegistry::instance("Ac_Fnd_Party")) {
            // Its window in the main window goes with it, or an empty frame would stay behind.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(finder->parentWidget())) sub->hide();
            finder->hide();
        }
    });
    resumeNext([&] {
        if (!open) rt::raise(rt::err::InvalidCall);
        Control(entry, "txtNarration")->setFocus();
    });
}

void FndDiscForAll() {
    int line = 0;
    try {
        line = 20;
        line = 30;
        data::Recordset rs;
        line = 40;
        rs.Open("select * from mislenousN where Descp ='TempDiscForAll'", MainConn);
        line = 50;
        if (!rs.eof()) {
            line = 60;
            session().DiscForAllValue = rt::CStr(rt::Val(rt::CStr(rs.Fields("Value"))));
        }
        line = 80;
        rs.Close();
    } catch (const rt::RuntimeError& e) {
        logAndShow(e, "FndDiscForAll", line, "FormFunction", "%1 in procedure FndDiscForAll of Module FormFuction");
    }
}

void CenterForm(QWidget* form, QWidget* frame) {
    // The window itself is placed by the kit's routine; the frame follows the form's outer size.
    resumeNext([&] { ui::centerForm(form, nullptr); });
    resumeNext([&] {
        if (!form || !frame || frame == form) return;
        const QSize outer = form->frameGeometry().size();
        frame->move((outer.width() - frame->width()) / 2, (outer.height() - frame->height()) / 2);
    });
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

void WaitLoop() {
    volatile int sink = 0;
    for (int i = 1; i <= 5000; ++i) sink = i;  // kept: the compiler may not drop the loop
    (void)sink;
}

void LimitToColumns(QWidget* form, const QString& table, const QList<std::pair<QString, QString>>& boxColumns) {
    for (const auto& [box, column] : boxColumns) {
        auto* edit = form->findChild<QLineEdit*>(box);
        if (!edit) continue;
        data::TextWidth w;
        try {
            w = MainConn.textWidth(table, column);
        } catch (const std::exception&) {
            return;
        }
        // A TEXT column counts bytes: four per character is the most any character takes.
        const qint64 chars = w.bytes ? w.limit / 4 : w.limit;
        if (w.limit < 0 || chars >= 32767) continue;
        if (edit->maxLength() > chars) edit->setMaxLength(int(chars));
    }
}

}  // namespace core
