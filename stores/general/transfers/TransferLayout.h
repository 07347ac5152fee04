#pragma once
// The transfer's two document types, its grid columns and the stored line columns the grid shows.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "stores/common/LineEntry.h"

namespace stores {

inline const QString kTransferIn = QStringLiteral("In");
inline const QString kTransferOut = QStringLiteral("Out");

// The item columns alone: no location, no rate.
inline const std::vector<ui::FlexGrid::Heading>& transferColumns() {
    static const std::vector<ui::FlexGrid::Heading> h = itemColumns(800, 2400);
    return h;
}

inline const QStringList& transferLineColumns() { return itemLineColumns(); }

}  // namespace stores
