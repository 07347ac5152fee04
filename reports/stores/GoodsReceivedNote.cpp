#include "reports/stores/GoodsReceivedNote.h"

#include <QPageSize>

#include "platform/report/Registry.h"

namespace reports {

namespace {

constexpr double kWidth = 190;  // A4 less 10 mm each side
const char* const kMoney = "#,##0.00";

void labelled(report::Band& b, double x, double y, double labelW, double fieldW, const QString& label,
              const char* column) {
    b.addText(x, y, labelW, 5, label).setBold();
    b.addField(x + labelW, y, fieldW, 5, column).setName(QStringLiteral("fld") + column);
}

void header(report::Document& d) {
    report::Band& h = d.reportHeader().setName("Header").setHeight(40);
    h.addText(0, 0, kWidth, 8, "GOODS RECEIVED NOTE").setName("Title").setBold().setFontSize(14).setAlign(Qt::AlignHCenter);
    h.addText(140, 1, 50, 6, "DUPLICATE COPY").setName("ReprintMark").setBold().setAlign(Qt::AlignRight);
    labelled(h, 0, 10, 22, 40, "GRN No", "TMN");
    labelled(h, 64, 10, 16, 20, "Serial", "TSR");
    h.addText(110, 10, 14, 5, "Date").setBold();
    h.addField(124, 10, 66, 5, "TDT").setName("fldTDT").setFormat("dd-MM-yyyy hh:mm");
    labelled(h, 0, 16, 22, 90, "Supplier", "Supplier");
    labelled(h, 114, 16, 20, 56, "Store", "Strtyp");
    labelled(h, 0, 22, 22, 40, "Bill No", "BlNo");
    labelled(h, 64, 22, 16, 44, "IGP No", "IGPNO");
    labelled(h, 126, 22, 20, 44, "Challan", "ChallNo");
    labelled(h, 0, 28, 22, 60, "Purchased By", "PurBy");
    labelled(h, 96, 28, 20, 74, "For Dept", "ForDept");
    labelled(h, 0, 34, 22, 168, "Description", "Descr");
}

struct Column {
    const char* title;
    const char* field;
    double x, w;
    bool number;
};
const Column kColumns[] = {
    {"Sr#", "SrNo", 0, 10, true},         {"Demand", "DmndNo", 10, 14, true},   {"Code", "Code", 24, 22, false},
    {"Item Description", "itemDesc", 46, 52, false}, {"Unit", "Unt", 98, 14, false}, {"Recv", "RcQty", 112, 14, true},
    {"Rej", "RejQty", 126, 12, true},     {"Acpt", "AcpQty", 138, 14, true},    {"Rate", "RATE", 152, 18, true},
    {"Amount", "Amnt", 170, 20, true},
};

void lines(report::Document& d) {
    report::Band& ph = d.pageHeader().setName("ColumnHeads").setHeight(7);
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
    report::Band& f = d.reportFooter().setName("Totals").setHeight(30);
    f.addLine(0, 1, kWidth, 1);
    struct Total {
        const char* label;
        const char* field;
        double y;
    } const shown[] = {{"Total", "TtlAmnt", 3}, {"Tax", "Tax", 8}, {"Discount", "Disc", 13},
                       {"Freight", "Frg", 18}, {"Labour", "Lbr", 23}};
    for (const Total& t : shown) {
        f.addText(120, t.y, 30, 5, t.label).setBold();
        f.addField(150, t.y, 40, 5, t.field).setName(QStringLiteral("fld") + t.field).setAlign(Qt::AlignRight).setFormat(kMoney);
    }
    f.addText(0, 23, 30, 5, "Net Amount").setBold();
    f.addField(30, 23, 40, 5, "NtAmnt").setName("fldNtAmnt").setFormat(kMoney);
}

}  // namespace

std::unique_ptr<report::Document> make_GoodsReceivedNote() {
    auto d = std::make_unique<report::Document>(kSRT_GRN);
    d->setTitle("Goods Received Note");
    d->page().size = QPageSize(QPageSize::A4);
    d->page().margins = QMarginsF(10, 10, 10, 10);
    QFont font = d->defaultFont();
    font.setPointSizeF(8);
    d->setDefaultFont(font);
    header(*d);
    lines(*d);
    totals(*d);
    return d;
}

report::Document& goodsReceivedNote() {
    if (!report::hasDocument(kSRT_GRN)) report::registerDocument(kSRT_GRN, [] { return make_GoodsReceivedNote(); });
    return report::sharedDocument(kSRT_GRN);
}

}  // namespace reports
