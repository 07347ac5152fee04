#include "platform/report/Page.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "platform/report/LayoutInternal.h"

namespace report {

namespace {

// A text item line by line, as the layout broke it: each line in its own strip of the item, and a
// line that this device's font draws wider than the item narrowed to it, so no output lets it run
// into the next column.
void drawCell(QPainter& painter, const PlacedItem& p, const QRectF& r, double pxY) {
    const QStringList lines = detail::cellLines(p.font, p.text, p.rect.width(), p.wordWrap);
    const double step = detail::lineStepMm(p.font) * pxY;
    const double lineH = detail::linesHeightMm(p.font, 1) * pxY;
    const double total = detail::linesHeightMm(p.font, int(lines.size())) * pxY;
    double y = r.top();
    if (p.align & Qt::AlignBottom) y = r.bottom() - total;
    else if (p.align & Qt::AlignVCenter) y = r.top() + (r.height() - total) / 2;
    const Qt::Alignment h = p.align & Qt::AlignHorizontal_Mask;
    // Unhinted, the font's widths follow the zoom, as the layout's measure does.
    QFont font = p.font;
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    const QFontMetricsF fm(font, painter.device());
    for (const QString& line : lines) {
        const double w = fm.horizontalAdvance(line);
        if (w > r.width() && r.width() > 0) {
            painter.save();
            painter.translate(r.left(), 0);
            painter.scale(r.width() / w, 1);
            painter.drawText(QRectF(0, y, w, lineH), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip), line);
            painter.restore();
        } else {
            painter.drawText(QRectF(r.left(), y, r.width(), lineH), int(h | Qt::AlignTop | Qt::TextDontClip), line);
        }
        y += step;
    }
}

}  // namespace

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
            drawCell(painter, p, r, pxY);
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
