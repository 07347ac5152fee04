#pragma once
// A grid column of ticks. The cell keeps its text, Unticked() or Ticked(): the letters the symbol font
// of the old screens drew as an empty and a ticked box, and what the saves read back. The box is drawn
// here in the cell's background; any other text is drawn as text. A grid's check cell (a tick state
// in the check-state role, FlexGrid::setCellChecked) is drawn the same way.
//
//   grid->setItemDelegateForColumn(TickCol, new ui::TickDelegate(grid));
#include <QString>

#include "platform/ui/FlexGrid.h"

namespace ui {

class TickDelegate : public CellDelegate {
public:
    using CellDelegate::CellDelegate;

    static QString Unticked();  // "q"
    static QString Ticked();    // "þ"

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace ui
