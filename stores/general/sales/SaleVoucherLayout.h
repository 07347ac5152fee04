#pragma once
// The sale voucher's document type, its grid columns and the stored line columns the grid shows.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "stores/common/LineEntry.h"

namespace stores {

inline const QString kSaleVoucherType = QStringLiteral("VC");

// The item columns with "Sale Price" shown: it holds the typed rate.
inline const std::vector<ui::FlexGrid::Heading>& saleVoucherColumns() {
    static const std::vector<ui::FlexGrid::Heading> h = [] {
        std::vector<ui::FlexGrid::Heading> c = itemColumns(800, 2400);
        c[6].twips = 1000;
        return c;
    }();
    return h;
}

inline const QStringList& saleVoucherLineColumns() { return itemLineColumns(); }

}  // namespace stores
