#pragma once
// The requisition's document type, its grid columns and the stored line columns the grid shows.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "stores/common/LineEntry.h"

namespace stores {

inline const QString kRequisitionType = QStringLiteral("SIN");

// Sr#, the item (1 to 11), its location (12 to 21) and an empty last column.
inline const std::vector<ui::FlexGrid::Heading>& requisitionColumns() {
    using G = ui::FlexGrid;
    static const std::vector<G::Heading> h = [] {
        std::vector<G::Heading> c = itemColumns(800, 2400);
        for (const char* l : {"Unit", "Unit Code", "Site", "Site Code", "Dept", "Dept Code", "Floor", "Floor Code", "Room",
                              "Room Code"})
            c.push_back({l, 2400, G::flexAlignCenterCenter});
        c.push_back({"", 960, G::flexAlignLeftCenter});
        return c;
    }();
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
