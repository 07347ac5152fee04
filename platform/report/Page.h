#pragma once
// The laid-out pages: every visible thing with its place on the page in millimetres and, for
// texts, the text as printed. Painting, printing, PDF and the viewer all draw from this model,
// and tests read it to see what a page shows.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace report {

struct PlacedItem {
    enum Kind { Text, Line, Box, Picture };
    Kind kind = Text;
    QString name;          // the item's name, empty when it has none
    QString band;          // the band's name, empty when it has none
    QRectF rect;           // mm from the page's top left corner
    QString text;
    QFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    QColor color = Qt::black;
    QColor fill;
    double penWidth = 0.2;  // mm
    QImage image;
};

struct Page {
    int number = 0;       // 1-based
    QSizeF sizeMm;
    QList<PlacedItem> items;  // in the order they were placed

    QStringList texts() const;             // texts in reading order (top to bottom, left to right)
    bool hasText(const QString& text) const;  // some text item reads exactly this
    bool containsText(const QString& part) const;  // some text item contains this
    QList<PlacedItem> named(const QString& itemName) const;
};

// Draws a page on a painter whose device is the page (origin at the paper's corner). zoom scales
// everything, fonts included, for the viewer; printing and PDF use 1.
void paintPage(QPainter& painter, const Page& page, double zoom = 1.0);

}  // namespace report
