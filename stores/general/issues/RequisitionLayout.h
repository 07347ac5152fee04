#pragma once
// The requisition's document type, its grid columns and the stored line columns the grid shows.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace stores {

inline const QString kRequisitionType = QStringLiteral("SIN");

// Sr#, the item (1 to 11), its location (12 to 21) and an empty last column.
inline const std::vector<ui::FlexGrid::Heading>& requisitionColumns() {
    using G = ui::FlexGrid;
    static const std::vector<G::Heading> h = {
        {"Sr#", 700, G::flexAlignCenterCenter},         {"Code", 1000, G::flexAlignLeftCenter},
        {"Item Type", 1500, G::flexAlignLeftCenter},    {"Item Description", 3400, G::flexAlignLeftCenter},
        {"Unit", 1000, G::flexAlignCenterCenter},       {"Per Pack", 1000, G::flexAlignCenterCenter},
        {"Sale Price", 0, G::flexAlignCenterCenter},    {"Pur Price", 0, G::flexAlignCenterCenter},
        {"Stock", 800, G::flexAlignCenterCenter},       {"Qty", 800, G::flexAlignCenterCenter},
        {"Serail No", 1000, G::flexAlignCenterCenter},  {"Remarks", 2400, G::flexAlignCenterCenter},
        {"Unit", 2400, G::flexAlignCenterCenter},       {"Unit Code", 2400, G::flexAlignCenterCenter},
        {"Site", 2400, G::flexAlignCenterCenter},       {"Site Code", 2400, G::flexAlignCenterCenter},
        {"Dept", 2400, G::flexAlignCenterCenter},       {"Dept Code", 2400, G::flexAlignCenterCenter},
        {"Floor", 2400, G::flexAlignCenterCenter},      {"Floor Code", 2400, G::flexAlignCenterCenter},
        {"Room", 2400, G::flexAlignCenterCenter},       {"Room Code", 2400, G::flexAlignCenterCenter},
        {"", 960, G::flexAlignLeftCenter},
    };
    return h;
}

// The stored columns of grid columns 1 to 21.
inline const QStringList& requisitionLineColumns() {
    static const QStringList c = {"Code",     "ItmTyp", "itemDesc", "Unt",  "PrPck",    "SLPRIC", "PurPrice",
                                  "RcQty",    "AcpQty", "ItmSrNo",  "Rmrk", "Unit",     "UnitCode", "Site",
                                  "SiteCode", "Dept",   "DeptCode", "Floor", "FloorCode", "Room", "RoomCode"};
    return c;
}

}  // namespace stores
