#include "platform/ui/TickDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

QString TickDelegate::Unticked() { return QStringLiteral("q"); }
QString TickDelegate::Ticked() { return QString(QChar(0x00FE)); }

void TickDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The cell as the grid holds it: its text, back colour and tick state.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    const bool checkCell = cell.features & QStyleOptionViewItem::HasCheckIndicator;
    if (!checkCell && text != Ticked() && text != Unticked()) return CellDelegate::paint(painter, option, index);
    const bool on = checkCell ? cell.checkState == Qt::Checked : text == Ticked();
    if (cell.backgroundBrush.style() != Qt::NoBrush) painter->fillRect(option.rect, cell.backgroundBrush);
    QStyleOptionButton box;
    const int side = qMax(8, qMin(option.rect.height(), option.rect.width()) - 4);
    box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
    box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    QWidget* w = qobject_cast<QWidget*>(parent());
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, w);
}

}  // namespace ui
