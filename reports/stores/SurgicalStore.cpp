#include "reports/stores/SurgicalStore.h"

#include <array>

#include "reports/ListLayout.h"
#include "reports/OwnData.h"

namespace reports {

namespace {

constexpr double kWidth = 190;  // A4 less 10 mm each side

void labelled(report::Band& b, double x, double y, double labelW, double fieldW, const QString& label,
              const char* column, const QString& format = QString()) {
    b.addText(x, y, labelW, 5, label).setBold();
    report::Item& f = b.addField(x + labelW, y, fieldW, 5, column).setName(QStringLiteral("fld") + column);
    if (!format.isEmpty()) f.setFormat(format);
}

struct Column {
    const char* heading;
    const char* field;
    double width;
    const char* format;
};

// A heading band and the matching detail line, left to right.
void columns(report::Band& head, double y, report::Band& line, std::initializer_list<Column> cols,
             double width = kWidth) {
    double x = 0;
    for (const Column& c : cols) {
        head.addText(x, y, c.width, 5, c.heading).setBold();
        report::Item& f = line.addField(x, 0, c.width, 5, c.field).setName(QStringLiteral("fld") + c.field);
        if (c.format && *c.format) f.setFormat(c.format);
        x += c.width;
    }
    head.addLine(0, y + 5.5, width, y + 5.5);
}

// The money of a document and who entered it, under a rule: the columns of total, discount, net,
// cash, credit, comments and the user, as each table names them.
void totals(report::Band& f, const std::array<const char*, 7>& col) {
    f.addLine(0, 1, kWidth, 1);
    const char* const money[] = {"Total", "Discount", "Net", "Cash", "Credit"};
    for (int i = 0; i < 5; ++i) labelled(f, 120, 3 + 6 * i, 30, 40, money[i], col[i], "0.00");
    labelled(f, 0, 3, 24, 90, "Comments", col[5]);
    labelled(f, 0, 9, 24, 60, "Entered by", col[6]);
}

// Every column of a voucher line with its header, as the voucher prints read them.
constexpr const char* kTransColumns =
    "select Trans_ID, Trans_Date, Trans_Type, ClientName, BillAmount, Disc, NetAmount, Cash, "
    "Credit, Coments, EnteryBy, PatSrNo, Bedno, History, WardNo, VRTypes, MainTrans_ID, SrNo, "
    "ItemType, Descrption, Item_Unit, Stock, RtType, Rate, Qty, Amount, Pur_Rate, ItemCode "
    "from v_transdetail";

void pageFoot(report::Document& d) {
    d.pageFooter().setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignHCenter);
}

}  // namespace

std::unique_ptr<report::Document> make_SurgicalVoucherReceipt() {
    auto d = std::make_unique<report::Document>(kS_TrnasRecipt);
    // No title: the control's preview then carries the empty title it is given.
    d->setParameter(kOwnData, kTransColumns);
    d->setParameter(kOwnDataOrder, "Trans_ID, SrNo");
    report::Group& g = d->addGroup("Trans_ID");
    report::Band& h = g.header().setName("Header").setHeight(44);
    h.addText(0, 0, kWidth, 8, "SURGICAL STORE VOUCHER").setName("ReportTitle").setBold().setFontSize(14)
        .setAlign(Qt::AlignHCenter);
    labelled(h, 0, 12, 24, 40, "Voucher #", "Trans_ID");
    labelled(h, 100, 12, 20, 60, "Date", "Trans_Date", "dd/MM/yyyy hh:mm");
    labelled(h, 0, 18, 24, 70, "Party", "ClientName");
    labelled(h, 100, 18, 20, 30, "Type", "Trans_Type");
    labelled(h, 0, 24, 24, 40, "Sr No", "PatSrNo");
    labelled(h, 100, 24, 20, 30, "Bed No", "Bedno");
    labelled(h, 0, 30, 24, 40, "History", "History");
    labelled(h, 100, 30, 20, 30, "Ward", "WardNo");
    report::Band& line = d->detail().setName("Line").setHeight(5);
    columns(h, 37, line,
            {{"Sr", "SrNo", 10, ""}, {"Medicine", "Descrption", 80, ""}, {"Unit", "Item_Unit", 25, ""},
             {"Rate", "Rate", 25, "0.00"}, {"Qty", "Qty", 20, "0.##"}, {"Amount", "Amount", 30, "0.00"}});
    report::Band& f = g.footer().setName("Totals").setHeight(40);
    totals(f, {"BillAmount", "Disc", "NetAmount", "Cash", "Credit", "Coments", "EnteryBy"});
    pageFoot(*d);
    return d;
}

std::unique_ptr<report::Document> make_SurgicalGrnReceipt() {
    auto d = std::make_unique<report::Document>(kGRNrecipt);
    d->setTitle("Goods Received Note");
    report::Band& h = d->reportHeader().setName("Header").setHeight(52);
    h.addText(0, 0, kWidth, 8, "GOODS RECEIVED NOTE").setName("ReportTitle").setBold().setFontSize(14)
        .setAlign(Qt::AlignHCenter);
    h.addText(150, 0, 40, 6, "DUPLICATE").setName(kGRNReprintMark).setBold().setAlign(Qt::AlignRight);
    labelled(h, 0, 12, 24, 40, "Recpt No", "RecptNo");
    labelled(h, 100, 12, 20, 60, "Date", "Rdate", "dd/MM/yyyy hh:mm");
    labelled(h, 0, 18, 24, 70, "Supplier", "Supplier");
    labelled(h, 100, 18, 20, 40, "IGP No", "IGP_No");
    labelled(h, 0, 24, 24, 40, "Bill No", "Bill_No");
    labelled(h, 100, 24, 20, 40, "Bill Date", "Bill_Date", "dd/MM/yyyy");
    labelled(h, 0, 30, 24, 40, "Challan", "Ch_No");
    labelled(h, 100, 30, 20, 40, "Vehicle", "Veh_No");
    labelled(h, 0, 36, 24, 160, "Description", "Descrption");
    report::Band& line = d->detail().setName("Line").setHeight(5);
    columns(h, 45, line,
            {{"Sr", "SrNo", 10, ""}, {"Medicine", "ItemDesc", 62, ""}, {"Unit", "ItemUnit", 20, ""},
             {"Batch", "BatchNo", 22, ""}, {"Expiry", "ItemExpiry", 22, "dd/MM/yyyy"},
             {"Rate", "ItemRate", 18, "0.00"}, {"Qty", "ItemQty", 14, "0.##"}, {"Amount", "Amount", 22, "0.00"}});
    report::Band& f = d->reportFooter().setName("Totals").setHeight(34);
    totals(f, {"Bill_Amount", "Discount", "Net_Amount", "Cash", "Credit", "Comments", "Entery_By"});
    pageFoot(*d);
    return d;
}

std::unique_ptr<report::Document> make_SurgicalGrnLines() {
    auto d = std::make_unique<report::Document>(kS_Grn_Detail);
    d->setTitle("Surgical Store - GRN Detail");
    report::Band& h = d->pageHeader().setName("Heading").setHeight(18);
    h.addText(0, 0, kWidth, 8, "SURGICAL STORE - GOODS RECEIVED").setName("ReportTitle").setBold().setFontSize(13)
        .setAlign(Qt::AlignHCenter);
    report::Band& line = d->detail().setName("Line").setHeight(5);
    columns(h, 11, line,
            {{"Recpt", "RecptNo", 14, ""}, {"Date", "Rdate", 20, "dd/MM/yyyy"}, {"Supplier", "Supplier", 40, ""},
             {"Medicine", "ItemDesc", 52, ""}, {"Unit", "ItemUnit", 16, ""}, {"Rate", "ItemRate", 14, "0.00"},
             {"Qty", "ItemQty", 12, "0.##"}, {"Amount", "Amount", 22, "0.00"}});
    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 1, kWidth, 1);
    f.addText(100, 2, 40, 5, "Total").setBold();
    f.addSummary(168, 2, 22, 5, report::SummaryOp::Sum, "Amount").setName("TotalAmount").setFormat("0.00");
    pageFoot(*d);
    return d;
}

std::unique_ptr<report::Document> make_SurgicalPendingDemands() {
    auto d = std::make_unique<report::Document>(kSrg_PndDemand);
    listlayout::setUpPage(*d, QPageLayout::Landscape, 9);
    constexpr double kLandscape = 277;
    listlayout::headingAndTitle(*d, kLandscape, "SURGICAL STORE - PENDING DEMANDS");
    report::Band& h = d->pageHeader().setName("Heading").setHeight(7);
    report::Band& line = d->detail().setName("Line").setHeight(5);
    columns(h, 0, line,
            {{"Dno", "Dno", 12, ""}, {"Sr No", "dSrNo", 16, ""}, {"Date", "Entery_Date", 20, "dd/MM/yyyy"},
             {"Dept", "Frm", 40, ""}, {"Type", "ItemType", 26, ""}, {"Medicine", "ItemDesc", 55, ""},
             {"Code", "ItemCode", 12, ""}, {"Unit", "ItemUnit", 14, ""}, {"Demand", "DmndQty", 18, "0.##"},
             {"To Purchase", "ItemQty", 22, "0.##"}, {"Received", "PurcQty", 18, "0.##"}},
            kLandscape);
    h.addText(253, 0, 24, 5, "Pending").setBold();
    line.addFormula(253, 0, 24, 5, [](const report::Context& c) {
            return QVariant(c.field("ItemQty").toDouble() - c.field("PurcQty").toDouble());
        }).setName("Pending").setFormat("0.##");
    pageFoot(*d);
    return d;
}

std::unique_ptr<report::Document> make_SurgicalCurrentStock() {
    auto d = std::make_unique<report::Document>(kSrg_CurStock);
    listlayout::setUpPage(*d, QPageLayout::Portrait, 9);
    listlayout::headingAndTitle(*d, kWidth, "SURGICAL STORE - CURRENT STOCK");
    report::Band& h = d->pageHeader().setName("Heading").setHeight(7);
    report::Band& line = d->detail().setName("Line").setHeight(5);
    columns(h, 0, line,
            {{"Code", "Item_Code", 14, ""}, {"Type", "Item_Type", 26, ""}});
    // The medicines carry their name in Item_Name, the other items in ItemName.
    h.addText(40, 0, 62, 5, "Item").setBold();
    listlayout::cell(line, 40, 62, "Name", [](const report::Context& c) {
        const QString name = listlayout::text(c, "Item_Name");
        return name.isEmpty() ? listlayout::text(c, "ItemName") : name;
    });
    const Column rest[] = {{"Unit", "Item_Unit", 16, ""}, {"Opening", "Item_OpStock", 18, "0.##"},
                           {"Current", "Item_CurStock", 18, "0.##"}, {"Min", "MinStock", 14, "0.##"}};
    double x = 102;
    for (const Column& c : rest) {
        h.addText(x, 0, c.width, 5, c.heading).setBold();
        report::Item& f = line.addField(x, 0, c.width, 5, c.field).setName(QStringLiteral("fld") + c.field);
        if (*c.format) f.setFormat(c.format);
        x += c.width;
    }
    h.addText(x, 0, 190 - x, 5, "In Hand").setBold();
    line.addFormula(x, 0, 190 - x, 5, [](const report::Context& c) {
            return QVariant(c.field("Item_OpStock").toDouble() + c.field("Item_CurStock").toDouble());
        }).setName("InHand").setFormat("0.##");
    pageFoot(*d);
    return d;
}

std::unique_ptr<report::Document> make_SurgicalItemLedger() {
    auto d = std::make_unique<report::Document>(kSrg_LedgerItem);
    listlayout::setUpPage(*d, QPageLayout::Portrait, 9);
    listlayout::headingAndTitle(*d, kWidth, "SURGICAL STORE - ITEM LEDGER");
    report::Band& h = d->pageHeader().setName("Heading").setHeight(7);
    report::Band& line = d->detail().setName("Line").setHeight(5);
    columns(h, 0, line,
            {{"Sr", "SrNo", 10, ""}, {"Date", "EDate", 40, ""}, {"Doc #", "InvNo", 18, ""},
             {"Kind", "Etype", 24, ""}, {"Qty", "Qty", 16, "0.##"}, {"P/M", "DbCr", 10, ""},
             {"Unit", "UOM", 22, ""}, {"Opening", "OpBalance", 22, "0.##"}, {"Balance", "Balance", 28, "0.##"}});
    pageFoot(*d);
    return d;
}

namespace {

// The voucher or requisition lines of a period, one line each, with the total amount.
std::unique_ptr<report::Document> transLines(const char* name, const char* heading) {
    auto d = std::make_unique<report::Document>(name);
    listlayout::setUpPage(*d, QPageLayout::Landscape, 9);
    constexpr double kLandscape = 277;
    listlayout::headingAndTitle(*d, kLandscape, heading);
    report::Band& h = d->pageHeader().setName("Heading").setHeight(7);
    report::Band& line = d->detail().setName("Line").setHeight(5);
    columns(h, 0, line,
            {{"No", "Trans_ID", 16, ""}, {"Date", "Trans_Date", 32, "dd/MM/yyyy hh:mm"}, {"Kind", "VRTypes", 24, ""},
             {"In/Out", "Trans_Type", 14, ""}, {"Party", "ClientName", 50, ""}, {"Medicine", "Descrption", 60, ""},
             {"Code", "ItemCode", 14, ""}, {"Unit", "Item_Unit", 17, ""}, {"Rate", "Rate", 14, "0.00"},
             {"Qty", "Qty", 14, "0.##"}, {"Amount", "Amount", 22, "0.00"}},
            kLandscape);
    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 1, kLandscape, 1);
    f.addText(200, 2, 40, 5, "Total").setBold();
    f.addSummary(255, 2, 22, 5, report::SummaryOp::Sum, "Amount").setName("TotalAmount").setFormat("0.00");
    pageFoot(*d);
    return d;
}

}  // namespace

std::unique_ptr<report::Document> make_SurgicalTransactionLines() {
    return transLines(kS_Trans_Detail, "SURGICAL STORE - VOUCHERS / REQUISITIONS");
}

std::unique_ptr<report::Document> make_SurgicalDeptTransactionLines() {
    auto d = transLines(kS_Dept_Trans_Detail, "SURGICAL STORE - DEPARTMENT TRANSACTIONS");
    d->setParameter(kOwnData, kTransColumns);
    d->setParameter(kOwnDataOrder, "Trans_Date, Trans_ID, SrNo");
    return d;
}

}  // namespace reports
