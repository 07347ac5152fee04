#include "platform/report/Page.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace report {

QStringList Page::texts() const {
    std::vector<const PlacedItem*> t;
    for (const PlacedItem& p : items)
        if (p.kind == PlacedItem::Text && !p.text.isEmpty()) t.push_back(&p);
    std::stable_sort(t.begin(), t.end(), [](const PlacedItem* a, const PlacedItem* b) { return a->rect.top() < b->rect.top(); });
    // Items whose tops lie within a millimetre read as one line, left to right.
    QStringList out;
    for (size_t i = 0; i < t.size();) {
        size_t j = i + 1;
        while (j < t.size() && t[j]->rect.top() - t[i]->rect.top() < 1.0) ++j;
        std::stable_sort(t.begin() + long(i), t.begin() + long(j),
                         [](const PlacedItem* a, const PlacedItem* b) { return a->rect.left() < b->rect.left(); });
        for (size_t k = i; k < j; ++k) out << t[k]->text;
        i = j;
    }
    return out;
}

bool Page::hasText(const QString& text) const {
    for (const PlacedItem& p : items)
        if (p.kind == PlacedItem::Text && p.text == text) return true;
    return false;
}

bool Page::containsText(const QString& part) const {
    for (const PlacedItem& p : items)
        if (p.kind == PlacedItem::Text && p.text.contains(part)) return true;
    return false;
}

QList<PlacedItem> Page::named(const QString& itemName) const {
    QList<PlacedItem> out;
    for (const PlacedItem& p : items)
        if (p.name.compare(itemName, Qt::CaseInsensitive) == 0) out << p;
    return out;
}

void paintPage(QPainter& painter, const Page& page, double zoom) {
    QPaintDevice* dev = painter.device();
    const double pxX = (dev ? dev->logicalDpiX() : 96) / 25.4;
    const double pxY = (dev ? dev->logicalDpiY() : 96) / 25.4;
    auto px = [&](const QRectF& r) { return QRectF(r.left() * pxX, r.top() * pxY, r.width() * pxX, r.height() * pxY); };
    painter.save();
    painter.scale(zoom, zoom);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const PlacedItem& p : page.items) {
        const QRectF r = px(p.rect);
        switch (p.kind) {
        case PlacedItem::Text:
            painter.setFont(p.font);
            painter.setPen(p.color);
            painter.drawText(r, int(p.align) | (p.wordWrap ? int(Qt::TextWordWrap) : 0), p.text);
            break;
        case PlacedItem::Line:
            painter.setPen(QPen(p.color, std::max(1.0, p.penWidth * pxX)));
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PlacedItem::Box:
            painter.setPen(p.penWidth > 0 ? QPen(p.color, p.penWidth * pxX) : QPen(Qt::NoPen));
            painter.setBrush(p.fill.isValid() ? QBrush(p.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            painter.setBrush(Qt::NoBrush);
            break;
        case PlacedItem::Picture:
            if (!p.image.isNull()) {
                // Fit inside the frame, keeping the picture's proportions.
                QSizeF s = p.image.size();
                s.scale(r.size(), Qt::KeepAspectRatio);
                const QRectF target(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2,
                                    s.width(), s.height());
                painter.drawImage(target, p.image);
            }
            break;
        }
    }
    painter.restore();
}

}  // namespace report
