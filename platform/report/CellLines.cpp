// How a text item's lines are found, once for the layout's heights and again when a page is drawn.
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include "platform/report/LayoutInternal.h"

namespace report::detail {

namespace {

constexpr double kPxPerMm = kDpi / 25.4;

QPaintDevice* device() {
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(qRound(kDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kDpi / 0.0254));
        return i;
    }();
    return &img;
}

void wrapParagraph(const QFont& font, const QString& para, double widthPx, const QFontMetricsF& fm, QStringList& out) {
    if (para.isEmpty()) {
        out << QString();
        return;
    }
    QTextLayout layout(para, font, device());
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPx);
        QString piece = para.mid(line.textStart(), line.textLength());
        // The blank a line broke at belongs to neither line.
        while (piece.endsWith(' ')) piece.chop(1);
        if (fm.horizontalAdvance(piece) > widthPx) piece = fm.elidedText(piece, Qt::ElideRight, widthPx);
        out << piece;
    }
    layout.endLayout();
}

}  // namespace

QStringList cellLines(const QFont& font, const QString& text, double widthMm, bool wrap) {
    const QFontMetricsF fm(font, device());
    const double widthPx = std::max(0.0, widthMm * kPxPerMm);
    QStringList out;
    QString all = text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    for (const QString& para : all.split('\n')) {
        if (wrap) {
            wrapParagraph(font, para, widthPx, fm, out);
        } else {
            out << (fm.horizontalAdvance(para) > widthPx ? fm.elidedText(para, Qt::ElideRight, widthPx) : para);
        }
    }
    return out;
}

std::array<double, 95> asciiAdvancesMm(const QFont& font) {
    const QFontMetricsF fm(font, device());
    std::array<double, 95> out{};
    for (char16_t c = 0x20; c < 0x7f; ++c) out[c - 0x20] = fm.horizontalAdvance(QChar(c)) / kPxPerMm;
    return out;
}

double pairKerningMm(const QFont& font, QChar a, QChar b) {
    const QFontMetricsF fm(font, device());
    const QChar pair[] = {a, b};
    return (fm.horizontalAdvance(QString(pair, 2)) - fm.horizontalAdvance(a) - fm.horizontalAdvance(b)) / kPxPerMm;
}

double lineStepMm(const QFont& font) {
    const QFontMetricsF fm(font, device());
    return (fm.height() + std::max(0.0, fm.leading())) / kPxPerMm;
}

double linesHeightMm(const QFont& font, int lines) {
    if (lines <= 0) return 0;
    const QFontMetricsF fm(font, device());
    return (lines * fm.height() + (lines - 1) * std::max(0.0, fm.leading())) / kPxPerMm;
}

}  // namespace report::detail
