#include "reports/outdoor/VoucherSlip.h"

#include <QPageSize>

#include "core/services/AmountInWords.h"
#include "platform/report/Registry.h"

namespace reports {

namespace {

using report::Context;

constexpr double kWidth = 136;  // A5 less 6 mm each side
const char* const kMoney = "#,##0.00";

QString text(const Context& c, const char* column) {
    const QVariant v = c.field(column);
    return report::isNullValue(v) ? QString() : v.toString().trimmed();
}

double number(const Context& c, const char* column) { return c.field(column).toDouble(); }

// A caption and its field on one header line.
void labelled(report::Band& b, double x, double y, double labelW, double fieldW, const QString& label,
              const char* column) {
    b.addText(x, y, labelW, 5, label).setBold();
    b.addField(x + labelW, y, fieldW, 5, column).setName(QStringLiteral("fld") + column);
}

void header(report::Document& d) {
    report::Band& h = d.reportHeader().setName("Header").setHeight(55);
    h.addText(0, 0, kWidth, 7, "OUTDOOR VOUCHER").setName("Title").setBold().setFontSize(13).setAlign(Qt::AlignHCenter);
    // The copy captions share the corner: a slip is one copy or the other.
    h.addText(100, 1, 36, 5, "Office Copy").setName("FirstCopyCaption").setBold().setAlign(Qt::AlignRight);
    h.addText(100, 1, 36, 5, "Patient Copy").setName("SecondCopyCaption").setBold().setAlign(Qt::AlignRight);
    h.addText(0, 8, kWidth, 5, "GYNAE CAMP").setName("CampObject").setBold().setAlign(Qt::AlignHCenter);

    labelled(h, 0, 14, 19, 27, "Token #", "T_TokenID");
    labelled(h, 48, 14, 16, 20, "Serial #", "T_SrNo");
    h.addText(88, 14, 10, 5, "Date").setBold();
    h.addField(98, 14, 38, 5, "T_Date").setName("fldT_Date").setFormat("dd-MM-yyyy hh:mm");

    labelled(h, 0, 20, 19, 53, "Patient", "P_Name");
    h.addFormula(72, 20, 30, 5, [](const Context& c) {
         const QString of = text(c, "P_Sof");
         return of.isEmpty() || of == "-" ? QString() : text(c, "WSD") + " " + of;
     }).setName("fldRelation");
    labelled(h, 104, 20, 12, 20, "Reg #", "P_RegID");

    h.addText(0, 26, 19, 5, "Age/Sex").setBold();
    h.addFormula(19, 26, 53, 5, [](const Context& c) {
         const QString age = text(c, "P_Age");
         if (age.isEmpty() && text(c, "P_Sex").isEmpty()) return QString();
         return (age + " " + text(c, "P_AgeCal")).trimmed() + " / " + text(c, "P_Sex");
     }).setName("fldAgeSex");

    labelled(h, 0, 32, 19, 53, "Doctor", "Dr_Name");
    labelled(h, 72, 32, 19, 45, "Dept", "Dr_Dept");
    labelled(h, 0, 38, 19, 53, "Condition", "T_PCondition");
    labelled(h, 72, 38, 19, 45, "Corporate", "T_Corp");

    // Office details that only power users see.
    h.addFormula(0, 44, kWidth, 5, [](const Context& c) {
         return "Issued by " + text(c, "T_Eby") + "   Dr. commission " +
                report::formatValue(c.field("Dr_Coms"), QString(), QString()) + " %";
     }).setName("PowerUserObject").setItalic();
    // The voucher's state and references: designed for office prints, hidden by every caller.
    h.addFormula(0, 49, 68, 5, [](const Context& c) {
         return "Status " + text(c, "VcStatus") + "  CA " + text(c, "CACancel") + "  DA " + text(c, "DaCancl");
     }).setName("HiddenObjectA");
    h.addFormula(68, 49, 68, 5, [](const Context& c) {
         return "Ref " + text(c, "T_TokenIDRFND") + "  " + text(c, "Comnts") + "  " + text(c, "CanlRsn");
     }).setName("HiddenObjectB");
}

struct Column {
    const char* title;
    const char* field;
    double x, w;
    const char* format;
    bool right;
};

const Column kColumns[] = {
    {"Type", "SrvType", 0, 30, nullptr, false},        {"Service", "Srvice", 30, 33, nullptr, false},
    {"Rate", "Rate", 63, 12, kMoney, true},            {"Trials", "Trail", 75, 10, nullptr, true},
    {"Disc%", "Disc", 85, 9, nullptr, true},           {"Disc Rs", "TrlDisc", 94, 11, kMoney, true},
    {"Amount", "Amount", 105, 14, kMoney, true},       {"Report", "ReportTime", 120, 16, nullptr, false},
};

void lines(report::Document& d) {
    report::Band& ph = d.pageHeader().setName("ColumnHeads").setHeight(7);
    ph.addLine(0, 0, kWidth, 0);
    for (const Column& c : kColumns)
        ph.addText(c.x, 1, c.w, 5, c.title).setBold().setFontSize(7).setAlign(c.right ? Qt::AlignRight : Qt::AlignLeft);
    ph.addLine(0, 6.5, kWidth, 6.5);

    report::Band& det = d.detail().setName("Line").setHeight(5);
    for (const Column& c : kColumns) {
        report::Item& it = det.addField(c.x, 0, c.w, 5, c.field).setName(QStringLiteral("ln") + c.field);
        if (c.format) it.setFormat(c.format);
        if (c.right) it.setAlign(Qt::AlignRight);
        if (!c.right) it.setCanGrow();  // long names wrap
    }
}

void totals(report::Document& d) {
    report::Band& f = d.reportFooter().setName("Totals").setHeight(42);
    f.addLine(0, 1, kWidth, 1);
    struct Total {
        const char* label;
        const char* field;
        double y;
        const char* format;
    };
    const Total left[] = {{"Cash", "T_Cash", 3, kMoney}, {"Credit", "T_Cred", 9, kMoney}};
    const Total right[] = {{"Total", "TtlAmount", 3, kMoney},
                           {"Discount Rs", "VcDis", 9, kMoney},
                           {"Discount %", "GrPrDis", 15, nullptr},
                           {"Net Amount", "GrandTtl", 21, kMoney}};
    for (const Total& t : left) {
        f.addText(0, t.y, 16, 5, t.label).setBold();
        f.addField(16, t.y, 30, 5, t.field).setName(QStringLiteral("fld") + t.field).setFormat(t.format);
    }
    for (const Total& t : right) {
        f.addText(80, t.y, 26, 5, t.label).setBold();
        report::Item& it =
            f.addField(106, t.y, 30, 5, t.field).setName(QStringLiteral("fld") + t.field).setAlign(Qt::AlignRight);
        if (t.format) it.setFormat(t.format);
    }
    f.addLine(80, 27, kWidth, 27);
    // The registration fee writes no words of its own: they are made from the net amount then.
    f.addFormula(0, 29, kWidth, 5, [](const Context& c) -> QVariant {
         const QString words = text(c, "NumtoText");
         if (!words.isEmpty() && words != "0") return words;
         if (!c.row().isValid()) return QString();
         const double net = number(c, "GrandTtl");
         return net >= 0 && net <= 999999999.99 ? core::NumToWords(net) : QString();
     }).setName("fldNumtoText").setCanGrow();
}

}  // namespace

const QStringList& voucherSlipObjects() {
    static const QStringList names = {"FirstCopyCaption", "SecondCopyCaption", "PowerUserObject",
                                      "CampObject",       "HiddenObjectA",     "HiddenObjectB"};
    return names;
}

std::unique_ptr<report::Document> make_VoucherSlip() {
    auto d = std::make_unique<report::Document>(kCrVouchers);
    d->setTitle("Outdoor Voucher");
    d->page().size = QPageSize(QPageSize::A5);
    d->page().margins = QMarginsF(6, 6, 6, 6);
    QFont font = d->defaultFont();
    font.setPointSizeF(8);
    d->setDefaultFont(font);
    d->setDateFormat("dd-MM-yyyy");
    header(*d);
    lines(*d);
    totals(*d);
    for (const QString& name : voucherSlipObjects()) d->setSuppress(name, true);
    return d;
}

report::Document& voucherSlip() {
    // Start-up registers it; a caller that runs before (a test, a tool) must not be refused the print.
    if (!report::hasDocument(kCrVouchers)) report::registerDocument(kCrVouchers, [] { return make_VoucherSlip(); });
    return report::sharedDocument(kCrVouchers);
}

std::unique_ptr<report::Document> snapshotOf(const report::Document& from) {
    std::unique_ptr<report::Document> copy = make_VoucherSlip();
    for (const QString& name : voucherSlipObjects()) copy->setSuppress(name, from.suppressed(name));
    if (from.hasDataSource()) copy->setDataSource(from.data());
    return copy;
}

}  // namespace reports
