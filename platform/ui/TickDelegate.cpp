#include "platform/ui/TickDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

QString TickDelegate::Unticked() { return QStringLiteral("q"); }
QString TickDelegate::Ticked() { return QString(QChar(0x00FE)); }

void TickDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant state = index.data(Qt::CheckStateRole);  // a grid's check cell
    if (!state.isValid() && text != Ticked() && text != Unticked())
        return QStyledItemDelegate::paint(painter, option, index);
    const bool on = state.isValid() ? state.toInt() == Qt::Checked : text == Ticked();
    const QVariant back = index.data(Qt::BackgroundRole);
    if (back.canConvert<QBrush>()) painter->fillRect(option.rect, back.value<QBrush>());
    QStyleOptionButton box;
    const int side = qMax(8, qMin(option.rect.height(), option.rect.width()) - 4);
    box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
    box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    QWidget* w = qobject_cast<QWidget*>(parent());
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, w);
}

}  // namespace ui
