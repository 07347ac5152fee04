#include "reports/stores/PurchaseOrder.h"

#include <QPageSize>

#include "platform/report/Registry.h"

namespace reports {

namespace {

constexpr double kWidth = 190;  // A4 less 10 mm each side
const char* const kMoney = "#,##0.00";

// An order with no line gives no row: nothing of it is shown, not even its header.
bool noOrder(const report::Context& c) { return c.field("BillNo").isNull(); }

void labelled(report::Band& b, double x, double y, double labelW, double fieldW, const QString& label,
              const char* column) {
    b.addText(x, y, labelW, 5, label).setBold().setSuppressIf(noOrder);
    b.addField(x + labelW, y, fieldW, 5, column).setName(QStringLiteral("fld") + column);
}

void header(report::Document& d) {
    report::Band& h = d.reportHeader().setName("Header").setHeight(52);
    h.addField(0, 0, kWidth, 8, "Godown").setName("fldGodown").setBold().setFontSize(14).setAlign(Qt::AlignHCenter);
    h.addText(0, 9, kWidth, 6, "PURCHASE ORDER").setName("Title").setBold().setFontSize(11).setAlign(Qt::AlignHCenter)
        .setSuppressIf(noOrder);
    labelled(h, 0, 17, 22, 40, "P.O. No", "BillNo");
    h.addText(130, 17, 14, 5, "Date").setBold().setSuppressIf(noOrder);
    h.addField(144, 17, 46, 5, "DAT").setName("fldDAT").setFormat("dd-MMM-yyyy");
    labelled(h, 0, 23, 22, 168, "Supplier", "CLNT");
    labelled(h, 0, 29, 22, 168, "Address", "Addres");
    labelled(h, 0, 35, 22, 60, "Phone", "Phone");
    labelled(h, 96, 35, 24, 70, "NTN/CNIC", "NTNCNIC");
    labelled(h, 0, 41, 22, 80, "Contact", "ContactPerson");
    h.addText(0, 47, 22, 5, "Subject").setBold().setSuppressIf(noOrder);
    h.addField(22, 47, 168, 5, "Subject").setName("fldSubject").setCanGrow();
}

struct Column {
    const char* title;
    const char* field;
    double x, w;
    bool number;
};
const Column kColumns[] = {
    {"Sr #", "SrNo", 0, 10, true},      {"Description", "Descr", 14, 106, false}, {"Qty", "Qty", 120, 20, true},
    {"Price", "SalePrice", 140, 24, true}, {"Amount", "Amount", 164, 26, true},
};

void lines(report::Document& d) {
    report::Band& ph = d.pageHeader().setName("ColumnHeads").setHeight(7).setSuppressIf(noOrder);
    ph.addLine(0, 0, kWidth, 0);
    for (const Column& c : kColumns)
        ph.addText(c.x, 1, c.w, 5, c.title).setBold().setAlign(c.number ? Qt::AlignRight : Qt::AlignLeft);
    ph.addLine(0, 6.5, kWidth, 6.5);
    report::Band& det = d.detail().setName("Line").setHeight(5);
    for (const Column& c : kColumns) {
        report::Item& it = det.addField(c.x, 0, c.w, 5, c.field).setName(QStringLiteral("ln") + c.field);
        if (c.number) it.setAlign(Qt::AlignRight);
        else it.setCanGrow();
    }
}

void totals(report::Document& d) {
    report::Band& f = d.reportFooter().setName("Totals").setHeight(62).setSuppressIf(noOrder);
    f.addLine(0, 1, kWidth, 1);
    struct Total {
        const char* label;
        const char* field;
        double y;
    } const shown[] = {{"Total Bill", "TOTALBILL", 3}, {"Discount", "DISCOUT", 8}, {"Freight", "FREIGHT", 13},
                       {"Net Bill", "NETBILL", 18}};
    for (const Total& t : shown) {
        f.addText(130, t.y, 30, 5, t.label).setBold();
        f.addField(160, t.y, 30, 5, t.field).setName(QStringLiteral("fld") + t.field).setAlign(Qt::AlignRight)
            .setFormat(kMoney);
    }
    f.addText(0, 25, 60, 5, "Terms and Conditions").setBold();
    f.addField(0, 30, kWidth, 15, "TermsCond").setName("fldTermsCond").setCanGrow();
    f.addText(0, 46, 22, 5, "Remarks").setBold();
    f.addField(22, 46, 168, 5, "Remarks").setName("fldRemarks").setCanGrow();
    f.addText(0, 52, 22, 5, "PO #").setBold();
    f.addField(22, 52, 60, 5, "PO").setName("fldPO");
    f.addText(96, 52, 34, 5, "Consignment No").setBold();
    f.addField(130, 52, 60, 5, "PerchiNo").setName("fldPerchiNo");
}

}  // namespace

std::unique_ptr<report::Document> make_PurchaseOrder() {
    auto d = std::make_unique<report::Document>(kCr_PurPrint);
    d->page().size = QPageSize(QPageSize::A4);
    d->page().margins = QMarginsF(10, 10, 10, 10);
    QFont font = d->defaultFont();
    font.setPointSizeF(9);
    d->setDefaultFont(font);
    for (const char* p : kCr_PurPrintParameters) d->setParameter(p, QString());
    header(*d);
    lines(*d);
    totals(*d);
    return d;
}

report::Document& purchaseOrder() {
    if (!report::hasDocument(kCr_PurPrint)) report::registerDocument(kCr_PurPrint, [] { return make_PurchaseOrder(); });
    return report::sharedDocument(kCr_PurPrint);
}

}  // namespace reports
