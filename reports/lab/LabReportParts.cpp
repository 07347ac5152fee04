#include "reports/lab/LabReportParts.h"

#include <QPageSize>

#include "platform/settings/SiteSettings.h"

namespace reports::labrpt {

using report::Context;

QString text(const Context& c, const char* column) {
    if (!c.row().isValid()) return QString();
    const QVariant v = c.field(column);
    return report::isNullValue(v) ? QString() : v.toString().trimmed();
}

double number(const Context& c, const char* column) { return text(c, column).toDouble(); }

report::Item& line(report::Band& b, double x, double y, double w, double h, const char* name,
                   std::function<QString(const Context&)> f) {
    return b.addFormula(x, y, w, h, [f](const Context& c) { return QVariant(f(c)); }).setName(name);
}

QString unitText(const QString& unit, const QString& superscript) {
    static const QString digits = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const QString s = superscript.trimmed();
    if (s.isEmpty() || s == "0") return unit;
    QString up;
    for (QChar ch : s) {
        if (ch.isDigit()) up += digits.at(ch.digitValue());
        else if (ch == '-') up += QString::fromUtf8("⁻");
        else up += ch;
    }
    return unit + up;
}

namespace {

QString dateText(const Context& c, const char* column, const QString& pattern) {
    if (!c.row().isValid()) return QString();
    const QVariant v = c.field(column);
    if (report::isNullValue(v)) return QString();
    QDateTime t = v.toDateTime();
    if (!t.isValid()) t = QDateTime::fromString(v.toString().left(19), "yyyy-MM-dd hh:mm:ss");
    return t.isValid() ? t.toString(pattern) : v.toString();
}

}  // namespace

void hospitalHeading(report::Document& d) {
    report::Band& b = d.pageHeader().setName("HospitalHeading").setHeight(13);
    b.setSuppressIf([](const Context&) {
        const settings::Site& s = settings::site();
        return s.hospitalName.trimmed().isEmpty() && s.hospitalAddress.trimmed().isEmpty() &&
               s.hospitalPhone.trimmed().isEmpty();
    });
    b.addFormula(0, 0, kWidth, 7, [](const Context&) { return QVariant(settings::site().hospitalName.trimmed()); })
        .setName("HospitalName")
        .setBold()
        .setFontSize(15)
        .setAlign(Qt::AlignHCenter)
        .setCanGrow();
    b.addFormula(0, 7.5, kWidth, 5, [](const Context&) {
         const settings::Site& s = settings::site();
         QStringList parts;
         if (!s.hospitalAddress.trimmed().isEmpty()) parts << s.hospitalAddress.trimmed();
         if (!s.hospitalPhone.trimmed().isEmpty()) parts << "Phone: " + s.hospitalPhone.trimmed();
         return QVariant(parts.join("    "));
     })
        .setName("HospitalAddress")
        .setAlign(Qt::AlignHCenter)
        .setCanGrow();
}

void patientBlock(report::Document& d, const QString& heading) {
    hospitalHeading(d);
    report::Band& h = d.addBand(report::Area::PageHeader, "PageHeaderSection1").setHeight(36);
    h.addText(0, 0, kWidth, 7, heading).setName("ReportHeading").setBold().setFontSize(14).setAlign(Qt::AlignHCenter);
    h.addLine(0, 8, kWidth, 8, 0.4);
    const double l = 0, r = 110, w1 = 108, w2 = 80;
    line(h, l, 10, w1, 5, "Patient", [](const Context& c) {
        QString s = text(c, "P_Name");
        const QString of = text(c, "P_Sof");
        if (!of.isEmpty() && of != "-") s += "  " + text(c, "WSD") + " " + of;
        return "Patient: " + s;
    }).setBold();
    line(h, r, 10, w2, 5, "LabNo", [](const Context& c) { return "Lab No: " + text(c, "LabNo"); }).setBold();
    line(h, l, 15, w1, 5, "AgeSex", [](const Context& c) {
        return "Age / Sex: " + (text(c, "P_Age") + " " + text(c, "P_AgeCal")).trimmed() + " / " + text(c, "P_Sex");
    });
    line(h, r, 15, w2, 5, "BillNo", [](const Context& c) { return "Bill No: " + text(c, "BillNo"); });
    line(h, l, 20, w1, 5, "RegID", [](const Context& c) { return "Reg ID: " + text(c, "P_RegID"); });
    line(h, r, 20, w2, 5, "Ward", [](const Context& c) {
        const QString ward = text(c, "sWard");
        return "Ward: " + (ward.isEmpty() ? text(c, "InOutDoor") : ward);
    });
    line(h, l, 25, w1, 5, "Consultant", [](const Context& c) { return "Referred By: " + text(c, "Consultant"); });
    line(h, r, 25, w2, 5, "SampleTime", [](const Context& c) {
        return "Sample: " + dateText(c, "SampleDateTime", "dd/MM/yyyy hh:mm");
    });
    line(h, r, 30, w2, 5, "ReportTime", [](const Context& c) {
        return "Reported: " + dateText(c, "EdateReportMain", "dd/MM/yyyy hh:mm");
    });
    h.addLine(0, 35.5, kWidth, 35.5, 0.4);
}

void signatures(report::Band& b, double y) {
    line(b, 0, y, 95, 5, "ReportBy", [](const Context& c) { return "Reported By: " + text(c, "ReportBy"); });
    line(b, 95, y, 95, 5, "ApprBy", [](const Context& c) {
        const QString by = text(c, "ApprBy");
        if (by.isEmpty()) return QString("Not approved");
        const QString on = dateText(c, "ApprDate", "dd/MM/yyyy hh:mm");
        return "Approved By: " + by + (on.isEmpty() ? QString() : "  on " + on);
    }).setAlign(Qt::AlignRight);
}

void pageFooter(report::Document& d) {
    report::Band& f = d.pageFooter().setName("PageFooterSection1").setHeight(10);
    f.addLine(0, 1, kWidth, 1);
    f.addText(0, 2, 120, 5, "This report is not valid for medico-legal purposes.").setName("Disclaimer").setItalic();
    f.addPageNumber(120, 2, 70, 5).setName("PageNo").setAlign(Qt::AlignRight);
}

void pageSetup(report::Document& d) {
    d.page().size = QPageSize(QPageSize::A4);
    d.page().orientation = QPageLayout::Portrait;
    d.page().margins = QMarginsF(10, 10, 10, 10);
    QFont font = d.defaultFont();
    font.setPointSizeF(9);
    d.setDefaultFont(font);
}

}  // namespace reports::labrpt
