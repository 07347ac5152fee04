#include "platform/ui/Scheme.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/ui/Controls.h"

namespace ui {

namespace {
Scheme& current() {
    static Scheme s;
    return s;
}

int component(int start, int end, double k) {
    const double v = (start / 255.0) * (255.0 - k) + (end / 255.0) * k;
    return std::clamp(static_cast<int>(std::nearbyint(v)), 0, 255);  // the default rounding: halves to even
}
}  // namespace

void setScheme(const Scheme& s) { current() = s; }
const Scheme& scheme() { return current(); }
void resetScheme() { current() = Scheme{}; }

QColor vbColor(qint64 value) {
    if (value < 0 || value > 0xFFFFFF) return QColor();
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor vbColor(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? vbColor(v) : QColor();
}

qint64 vbColorValue(const QColor& c) {
    return qint64(c.red()) + 256 * qint64(c.green()) + 65536 * qint64(c.blue());
}

QColor gradientColor(const Scheme& s, double y, double height, GradientStep precision) {
    if (height <= 0) return s.start;
    double k;
    if (precision == GradientStep::Single) {
        const float step = static_cast<float>(height / 255.0);
        k = static_cast<float>(y) / step;
    } else {
        k = y / (height / 255.0);
    }
    return QColor(component(s.start.red(), s.end.red(), k), component(s.start.green(), s.end.green(), k),
                  component(s.start.blue(), s.end.blue(), k));
}

void paintGradient(QPainter& p, int width, int height, double pixelsPerMm, const Scheme& s, GradientStep step) {
    if (width <= 0 || height <= 0 || pixelsPerMm <= 0) return;
    const double heightMm = height / pixelsPerMm;
    const int lines = static_cast<int>(std::floor(heightMm));
    constexpr double halfPen = 3.0;  // lines 6 pixels thick, centred on their millimetre
    for (int i = 0; i <= lines; ++i) {
        const double top = i == 0 ? 0.0 : i * pixelsPerMm - halfPen;
        // the next line paints over the rest of this one; the last one also fills the bottom edge
        const double bottom = i == lines ? height : (i + 1) * pixelsPerMm - halfPen;
        const int y0 = static_cast<int>(std::lround(top));
        const int y1 = i == lines ? height : static_cast<int>(std::lround(bottom));
        if (y1 > y0) p.fillRect(0, y0, width, y1 - y0, gradientColor(s, i, heightMm, step));
    }
}

void SetScheme(QWidget* root) {
    if (!root) return;
    QList<AMButton*> buttons = root->findChildren<AMButton*>();
    if (auto* self = qobject_cast<AMButton*>(root)) buttons.prepend(self);
    for (AMButton* b : buttons) b->applyScheme(scheme());
}

}  // namespace ui
