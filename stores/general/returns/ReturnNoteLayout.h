#pragma once
// The return note's document type, its grid columns and the stored line columns the grid shows.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace stores {

inline const QString kReturnNoteType = QStringLiteral("SRN");
inline const QString kServiceable = QStringLiteral("Serviceable");

inline const std::vector<ui::FlexGrid::Heading>& returnNoteColumns() {
    using G = ui::FlexGrid;
    static const std::vector<G::Heading> h = {
        {"Sr#", 700, G::flexAlignCenterCenter},        {"Code", 1000, G::flexAlignLeftCenter},
        {"Item Type", 1500, G::flexAlignLeftCenter},   {"Item Description", 3400, G::flexAlignLeftCenter},
        {"Unit", 1000, G::flexAlignCenterCenter},      {"Per Pack", 1000, G::flexAlignCenterCenter},
        {"Sale Price", 0, G::flexAlignCenterCenter},   {"Pur Price", 0, G::flexAlignCenterCenter},
        {"Stock", 0, G::flexAlignCenterCenter},        {"Qty", 800, G::flexAlignCenterCenter},
        {"Serail No", 1000, G::flexAlignCenterCenter}, {"Remarks", 2200, G::flexAlignCenterCenter},
        {"Status", 1000, G::flexAlignCenterCenter},
    };
    return h;
}

// The stored columns of grid columns 1 to 12.
inline const QStringList& returnNoteLineColumns() {
    static const QStringList c = {"Code",  "ItmTyp", "itemDesc", "Unt",     "PrPck", "SLPRIC",
                                  "PurPrice", "RcQty", "AcpQty", "ItmSrNo", "Rmrk",  "Status"};
    return c;
}

}  // namespace stores
