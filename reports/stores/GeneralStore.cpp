#include "reports/stores/GeneralStore.h"

#include "reports/ListLayout.h"

namespace reports {

namespace storelist {

double columnX(const std::vector<Column>& cols, const char* field) {
    double x = 0;
    for (const Column& c : cols) {
        if (QString(c.field) == field) return x;
        x += c.width;
    }
    return x;
}

std::unique_ptr<report::Document> list(const char* name, const char* heading, const std::vector<Column>& cols,
                                       QPageLayout::Orientation o) {
    auto d = std::make_unique<report::Document>(name);
    listlayout::setUpPage(*d, o, 8);
    const double width = o == QPageLayout::Landscape ? 277 : 190;
    listlayout::headingAndTitle(*d, width, heading);
    report::Band& h = d->pageHeader().setName("Heading").setHeight(7);
    report::Band& line = d->detail().setName("Line").setHeight(5);
    double x = 0;
    for (const Column& c : cols) {
        h.addText(x, 0, c.width, 5, c.heading).setBold();
        report::Item& f = c.formula ? line.addFormula(x, 0, c.width - listlayout::kCellGap, 5, c.formula).setName(c.field)
                                    : line.addField(x, 0, c.width - listlayout::kCellGap, 5, c.field)
                                          .setName(QStringLiteral("fld") + c.field);
        if (*c.format) f.setFormat(c.format);
        x += c.width;
    }
    h.addLine(0, 6, width, 6);
    d->pageFooter().setHeight(6).addPageNumber(0, 1, width, 5).setAlign(Qt::AlignHCenter);
    return d;
}

}  // namespace storelist

namespace {

using storelist::Column;

QVariant byMark(const report::Context& c, const char* mark) {
    if (c.field("IOT").toString().compare(mark, Qt::CaseInsensitive) != 0) return QVariant();
    return c.field("AcpQty");
}

std::vector<Column> ledgerColumns(bool average) {
    std::vector<Column> cols = {
        {"Date", "TDT", 22, "dd/MM/yyyy"},
        {"Type", "Ttype", 14},
        {"Doc #", "TSR", 16},
        {"Party", "Supplier", 48, "", [](const report::Context& c) {
             const QString s = c.field("Supplier").toString().trimmed();
             return QVariant(s.isEmpty() ? c.field("ForDept").toString().trimmed() : s);
         }},
        {"In", "QtyIn", 18, "0.##", [](const report::Context& c) { return byMark(c, "I"); }},
        {"Out", "QtyOut", 18, "0.##", [](const report::Context& c) { return byMark(c, "O"); }},
        {"Rate", "RATE", 20, "0.00"},
        {"Amount", "Amnt", 24, "0.00"},
        {"Stock", "Stk", 20, "0.##"},
    };
    if (average) {
        cols.push_back({"Avg Price", "AvgPrice", 22, "0.00"});
        cols.push_back({"Amount Avg", "AmountAvg", 26, "0.00"});
    }
    return cols;
}

std::unique_ptr<report::Document> ledger(const char* name, const char* heading, bool average) {
    const std::vector<Column> cols = ledgerColumns(average);
    auto d = storelist::list(name, heading, cols);
    report::Group& g = d->addGroup("Code").setOrder(report::GroupOrder::Ascending);
    report::Band& gh = g.header().setName("Item").setHeight(6);
    gh.addField(0, 0, 30, 5, "Code").setName("fldCode").setBold();
    gh.addField(30, 0, 150, 5, "itemDesc").setName("ItemName").setBold();
    if (average) {
        report::Band& gf = g.footer().setName("ItemTotals").setHeight(7);
        const double x = storelist::columnX(cols, "AmountAvg");
        gf.addLine(0, 0.5, 277, 0.5);
        gf.addText(x - 30, 1, 30, 5, "Total").setBold();
        gf.addSummary(x, 1, 25, 5, report::SummaryOp::Sum, "AmountAvg").setName("TotalAmountAvg").setFormat("0.00");
    }
    return d;
}

}  // namespace

std::unique_ptr<report::Document> make_StoreItemLedger() { return ledger(kSTR_Ledger, "STORE ITEM LEDGER", false); }
std::unique_ptr<report::Document> make_StoreItemLedgerAtAverage() {
    return ledger(kStr_LedgerAVG, "STORE ITEM LEDGER AT AVERAGE PRICE", true);
}

std::unique_ptr<report::Document> make_StoreCurrentStock() {
    return storelist::list(kStR_CurStock, "CURRENT STOCK",
                           {{"Code", "ItmCod", 22},
                            {"Description", "ItmDES", 62},
                            {"Head", "ItmType", 32},
                            {"Store", "StRType", 36},
                            {"Opening", "opStk", 18, "0.##"},
                            {"Processed", "PrcStk", 20, "0.##"},
                            {"Min", "MinStk", 15, "0.##"},
                            {"Pur Rate", "PurchaseRate", 18, "0.00"},
                            {"Sale Rate", "SaleRate", 18, "0.00"},
                            {"Avg Price", "AvgPrice", 20, "0.00"}});
}

std::unique_ptr<report::Document> make_StoreCurrentStockDetail() {
    return storelist::list(kStR_CurStockDetail, "CURRENT STOCK (DETAIL)",
                           {{"Code", "ItmCod", 22},
                            {"Description", "ItmDES", 70},
                            {"Opening", "opStk", 18, "0.##"},
                            {"Received", "grn", 20, "0.##"},
                            {"Rec Amount", "PurPriceSum", 24, "0.00"},
                            {"Issued", "OutQty", 20, "0.##"},
                            {"Current", "CurStock", 20, "0.##"},
                            {"Avg Price", "AvgPrice", 20, "0.00"},
                            {"Pur Rate", "PurchaseRate", 20, "0.00"},
                            {"Op Rate", "OpRate", 20, "0.00"}});
}

std::unique_ptr<report::Document> make_StorePeriodStock() {
    auto closing = [](const char* open, const char* in, const char* out) {
        return [=](const report::Context& c) {
            return QVariant(c.field(open).toDouble() + c.field(in).toDouble() - c.field(out).toDouble());
        };
    };
    const std::vector<Column> cols = {{"Code", "ItmCod", 22},
                                      {"Description", "ItmDES", 63},
                                      {"Opening", "opStk", 18, "0.##"},
                                      {"In", "QTYIN", 16, "0.##"},
                                      {"Out", "QTYOUT", 16, "0.##"},
                                      {"Closing", "Closing", 18, "0.##", closing("opStk", "QTYIN", "QTYOUT")},
                                      {"Op Value", "opStkVAL", 26, "0.00"},
                                      {"In Value", "QTYINVAL", 24, "0.00"},
                                      {"Out Value", "QTYOUTVAL", 24, "0.00"},
                                      {"Cl Value", "ClosingVal", 26, "0.00", closing("opStkVAL", "QTYINVAL", "QTYOUTVAL")}};
    auto d = storelist::list(kCr_STR_CurStock, "STOCK DATE WISE", cols);
    report::Group& g = d->addGroup("ItmType").setOrder(report::GroupOrder::Ascending);
    g.header().setName("Head").setHeight(6).addField(0, 0, 120, 5, "ItmType").setName("fldItmType").setBold();
    // Totals of the head and of the store, the closing figures from the totals of their parts.
    struct Sum {
        const char* column;
        const char* name;
    };
    const Sum sums[] = {{"opStk", "opStk"}, {"QTYIN", "QTYIN"}, {"QTYOUT", "QTYOUT"},
                        {"opStkVAL", "opStkVAL"}, {"QTYINVAL", "QTYINVAL"}, {"QTYOUTVAL", "QTYOUTVAL"}};
    auto totals = [&](report::Band& b, const char* scope, report::TotalScope ts) {
        b.addLine(0, 0.5, 277, 0.5);
        for (const Sum& s : sums) {
            const QString total = QString(scope) + s.name;
            d->defineTotal(total, report::SummaryOp::Sum, s.column, ts);
            b.addFormula(storelist::columnX(cols, s.column), 1, 24, 5,
                         [total](const report::Context& c) { return c.total(total); })
                .setName(total)
                .setFormat(QString(s.column).endsWith("VAL") ? "0.00" : "0.##");
        }
        const QString p = scope;
        b.addFormula(storelist::columnX(cols, "Closing"), 1, 18, 5, [p](const report::Context& c) {
             return QVariant(c.total(p + "opStk").toDouble() + c.total(p + "QTYIN").toDouble() -
                             c.total(p + "QTYOUT").toDouble());
         }).setName(p + "Closing").setFormat("0.##");
        b.addFormula(storelist::columnX(cols, "ClosingVal"), 1, 26, 5, [p](const report::Context& c) {
             return QVariant(c.total(p + "opStkVAL").toDouble() + c.total(p + "QTYINVAL").toDouble() -
                             c.total(p + "QTYOUTVAL").toDouble());
         }).setName(p + "ClosingVal").setFormat("0.00");
    };
    report::Band& gf = g.footer().setName("HeadTotals").setHeight(7);
    gf.addText(0, 1, 80, 5, "Head Total").setBold();
    totals(gf, "Head", report::TotalScope::ofGroup(0));
    report::Band& rf = d->reportFooter().setName("StoreTotals").setHeight(7);
    rf.addText(0, 1, 80, 5, "Store Total").setBold();
    totals(rf, "Store", report::TotalScope::report());
    return d;
}

std::unique_ptr<report::Document> make_StorePendingDemands() {
    auto d = storelist::list(kSTR_PndDmnd, "PENDING DEMAND",
                             {{"Code", "Code", 26},
                              {"Description", "ItmD", 90},
                              {"Unit", "Unt", 24},
                              {"Demanded", "DQty", 24, "0.##"},
                              {"Received", "PrByGRN", 24, "0.##"},
                              {"Pending", "Pending", 24, "0.##", [](const report::Context& c) {
                                   return QVariant(c.field("DQty").toDouble() - c.field("PrByGRN").toDouble());
                               }}});
    report::Group& g = d->addGroup("DmNo").setOrder(report::GroupOrder::Ascending);
    report::Band& h = g.header().setName("Demand").setHeight(6);
    h.addText(0, 0, 22, 5, "Demand #").setBold();
    h.addField(22, 0, 20, 5, "DmNo").setName("fldDmNo");
    h.addText(45, 0, 12, 5, "Sr").setBold();
    h.addField(57, 0, 15, 5, "DmSr").setName("fldDmSr");
    h.addText(75, 0, 12, 5, "Date").setBold();
    h.addField(87, 0, 25, 5, "Dat").setName("fldDat").setFormat("dd/MM/yyyy");
    h.addText(115, 0, 12, 5, "From").setBold();
    h.addField(127, 0, 100, 5, "Frm").setName("fldFrm");
    return d;
}

std::unique_ptr<report::Document> make_StoreTransactions() {
    const std::vector<Column> cols = {{"Date", "TDT", 20, "dd/MM/yyyy"}, {"Type", "Ttype", 12},
                                      {"No", "TSR", 14},                 {"Code", "Code", 22},
                                      {"Description", "itemDesc", 64},   {"Unit", "Unt", 16},
                                      {"Qty", "AcpQty", 16, "0.##"},     {"Rate", "RATE", 20, "0.00"},
                                      {"Amount", "Amnt", 24, "0.00"},    {"Avg Price", "AvgPrice", 22, "0.00"},
                                      {"Amount Avg", "AmountAvg", 26, "0.00"}};
    auto d = storelist::list(kSTR_Transc, "STORE TRANSACTIONS", cols);
    d->section("Line").setName("Lines");
    report::Group& g = d->addGroup("TMN").setOrder(report::GroupOrder::Ascending);
    report::Band& h = g.header().setName("TransHeader").setHeight(6);
    const std::tuple<double, double, const char*, const char*> head[] = {
        {0, 20, "TSR", ""}, {22, 14, "Ttype", ""}, {38, 24, "TDT", "dd/MM/yyyy"}, {64, 80, "Supplier", ""},
        {146, 30, "IGPNO", ""}, {178, 30, "BlNo", ""}};
    for (const auto& [x, w, column, format] : head) {
        report::Item& it = h.addField(x, 0, w, 5, column).setName(QStringLiteral("fld") + column).setBold();
        if (*format) it.setFormat(format);
    }
    report::Band& lt = g.addFooter("LineTotals").setHeight(6);
    lt.addText(storelist::columnX(cols, "Amnt") - 30, 0.5, 30, 5, "Total").setBold();
    lt.addSummary(storelist::columnX(cols, "Amnt"), 0.5, 24, 5, report::SummaryOp::Sum, "Amnt")
        .setName("LineAmount").setFormat("0.00");
    lt.addSummary(storelist::columnX(cols, "AmountAvg"), 0.5, 26, 5, report::SummaryOp::Sum, "AmountAvg")
        .setName("LineAmountAvg").setFormat("0.00");
    report::Band& ta = g.addFooter("TransAmounts").setHeight(6);
    const char* const amounts[] = {"TtlAmnt", "Tax", "Disc", "NtAmnt", "Frg", "Lbr"};
    const char* const captions[] = {"Total", "Tax", "Disc", "Net", "Freight", "Labour"};
    for (int i = 0; i < 6; ++i) {
        ta.addText(i * 45, 0.5, 15, 5, captions[i]);
        ta.addField(i * 45 + 15, 0.5, 28, 5, amounts[i]).setName(QStringLiteral("fld") + amounts[i]).setFormat("0.00");
    }
    report::Band& tt = d->reportFooter().setName("TransTotals").setHeight(7);
    tt.addLine(0, 0.5, 277, 0.5);
    tt.addText(0, 1, 40, 5, "Net Total").setBold();
    tt.addSummary(60, 1, 40, 5, report::SummaryOp::Sum, "NtAmnt").setName("TotalNet").setFormat("0.00");
    return d;
}

std::unique_ptr<report::Document> make_StoreTransactionSummary() {
    const std::vector<Column> cols = {{"Code", "Code", 24},        {"Description", "itemDesc", 90},
                                      {"Qty", "AcpQty", 20, "0.##"}, {"Amount", "Amnt", 26, "0.00"},
                                      {"Amount Avg", "AmountAvg", 28, "0.00"}};
    auto d = storelist::list(kSTR_Transc_Sumry, "STORE TRANSACTIONS SUMMARY", cols);
    d->section("Line").setName("ItemDetail");
    d->addGroup("Ttype").setOrder(report::GroupOrder::Ascending).header().setName("DocType").setHeight(6).addField(0, 0, 60, 5, "Ttype").setName("fldTtype").setBold();
    report::Group& head = d->addGroup("ItmTyp").setOrder(report::GroupOrder::Ascending);
    head.header().setName("Head").setHeight(6).addField(6, 0, 100, 5, "ItmTyp").setName("fldItmTyp").setBold();
    report::Band& f = head.footer().setName("HeadTotals").setHeight(6);
    f.addText(6, 0.5, 60, 5, "Head Total");
    f.addSummary(storelist::columnX(cols, "AcpQty"), 0.5, 20, 5, report::SummaryOp::Sum, "AcpQty").setName("HeadQty").setFormat("0.##");
    f.addSummary(storelist::columnX(cols, "Amnt"), 0.5, 26, 5, report::SummaryOp::Sum, "Amnt").setName("HeadAmount").setFormat("0.00");
    f.addSummary(storelist::columnX(cols, "AmountAvg"), 0.5, 28, 5, report::SummaryOp::Sum, "AmountAvg")
        .setName("HeadAmountAvg").setFormat("0.00");
    return d;
}

std::unique_ptr<report::Document> make_StoreMinimumStock() {
    return storelist::list(kSTR_MinStk, "STORE DEMAND",
                           {{"Code", "ItmCod", 24},
                            {"Description", "ItmDES", 70},
                            {"Head", "ItmType", 34},
                            {"Min", "MinStk", 20, "0.##"},
                            {"Opening", "opStk", 20, "0.##"},
                            {"Processed", "PrcStk", 22, "0.##"}},
                           QPageLayout::Portrait);
}

}  // namespace reports
