// The voucher counter's grids: the service lines of the voucher and the lines of an earlier token.
#include "outdoor/Form1.h"
#include "platform/ui/FlexGrid.h"

namespace {

struct Column {
    const char* heading;
    int twips;  // 0 hides the column
    int alignment;
};

void layOut(ui::FlexGrid* g, std::initializer_list<Column> columns) {
    g->Clear();
    g->setRows(1);
    g->setCols(int(columns.size()));
    int c = 0;
    for (const Column& col : columns) {
        g->setTextMatrix(0, c, QString::fromUtf8(col.heading));
        g->setColWidth(c, col.twips);
        g->setColAlignment(c, col.alignment);
        ++c;
    }
}

}  // namespace

void Form1::GridHead() {
    using G = ui::FlexGrid;
    layOut(FGrid, {{"Sr #", 700, G::flexAlignCenterCenter},
                   {"Service Type", 2200, G::flexAlignLeftCenter},
                   {"Service Name", 4400, G::flexAlignLeftCenter},
                   {"Rate", 900, G::flexAlignCenterCenter},
                   {"Trail", 800, G::flexAlignCenterCenter},
                   {"Disc Rs", 0, G::flexAlignCenterCenter},
                   {"Disc", 0, G::flexAlignCenterCenter},
                   {"Amount", 1200, G::flexAlignCenterCenter},
                   {"", 0, G::flexAlignLeftTop}});
    LineCount = 0;
    EditRow = 0;
    EditFlag = 0;
}

void Form1::AGridHead() {
    using G = ui::FlexGrid;
    layOut(AServiceGrid, {{"Sr #", 500, G::flexAlignCenterCenter},
                          {"Type", 1000, G::flexAlignLeftCenter},
                          {"Service", 2000, G::flexAlignLeftCenter}});
}

void Form1::FndCredit() {
    // The totals (total, discounts, grand total, cash and credit, amount in words) come with the
    // service grid's line entry.
}
