#include "reports/assets/AssetPlacement.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 277;  // A4 landscape less 10 mm each side

struct Column {
    double x, w;
    const char* head;
    const char* name;   // the cell's object name
    const char* field;  // the column shown; the code column follows the name in " (code)"
    const char* code;
};
constexpr Column kColumns[] = {
    {0, 30, "Store", "Strtyp", "Strtyp", nullptr},
    {30, 11, "Type", "Ttype", "Ttype", nullptr},
    {41, 18, "Item Code", "ItmCod", "ItmCod", nullptr},
    {59, 50, "Item", "ItmDES", "ItmDES", nullptr},
    {109, 14, "Qty", "AcpQty", "AcpQty", nullptr},
    {123, 26, "For Dept", "ForDept", "ForDept", nullptr},
    {149, 14, "Unit", "UnitCode", "UnitCode", nullptr},
    {163, 30, "Site", "Site", "Site", "SiteCode"},
    {193, 30, "Department", "Dept", "Dept", "DeptCode"},
    {223, 27, "Floor", "Floor", "Floor", "FloorCode"},
    {250, 27, "Room", "Room", "room", "roomcode"},
};

QString withCode(const Context& c, const char* name, const char* code) {
    const QString n = text(c, name);
    const QString k = code ? text(c, code) : QString();
    if (k.isEmpty()) return n;
    return n.isEmpty() ? "(" + k + ")" : n + " (" + k + ")";
}

}  // namespace

std::unique_ptr<report::Document> make_AssetPlacement() {
    auto d = std::make_unique<report::Document>(kCr_FixAssests);
    setUpPage(*d, QPageLayout::Landscape, 7.5);
    headingAndTitle(*d, kWidth, "FIXED ASSETS PLACEMENT");

    report::Band& h = d->pageHeader().setName("ColumnHeads").setHeight(7);
    h.addLine(0, 0.5, kWidth, 0.5);
    for (const Column& c : kColumns) h.addText(c.x, 1, c.w - kCellGap, 5, c.head).setBold();
    h.addLine(0, 6.5, kWidth, 6.5);

    report::Band& r = d->detail().setName("Line").setHeight(5.5);
    for (const Column& col : kColumns) {
        report::Item& i = cell(r, col.x, col.w, col.name, [col](const Context& c) {
            return withCode(c, col.field, col.code);
        });
        if (QLatin1String(col.name) == QLatin1String("AcpQty")) i.setAlign(Qt::AlignRight);
    }

    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, kWidth, 0.5);
    f.addText(0, 2, 20, 5, "Lines:").setBold();
    f.addSummary(20, 2, 20, 5, report::SummaryOp::Count).setName("LineCount");
    d->pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
    return d;
}

}  // namespace reports
