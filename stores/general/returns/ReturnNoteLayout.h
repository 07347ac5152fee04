#pragma once
// The return note's document type, its grid columns and the stored line columns the grid shows.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "stores/common/LineEntry.h"

namespace stores {

inline const QString kReturnNoteType = QStringLiteral("SRN");
inline const QString kServiceable = QStringLiteral("Serviceable");

inline const std::vector<ui::FlexGrid::Heading>& returnNoteColumns() {
    static const std::vector<ui::FlexGrid::Heading> h = [] {
        std::vector<ui::FlexGrid::Heading> c = itemColumns(0, 2200);
        c.push_back({"Status", 1000, ui::FlexGrid::flexAlignCenterCenter});
        return c;
    }();
    return h;
}

// The stored columns of grid columns 1 to 12.
inline const QStringList& returnNoteLineColumns() {
    static const QStringList c = itemLineColumns() + QStringList{"Status"};
    return c;
}

}  // namespace stores
