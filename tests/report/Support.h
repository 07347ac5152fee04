#pragma once
// Small helpers shared by the report tests.
#include <QStringList>
#include <QVariantList>
#include <initializer_list>

#include "platform/report/Report.h"

namespace rtest {

inline report::RowSet rows(const QStringList& columns, std::initializer_list<QVariantList> data) {
    report::RowSet r;
    r.columns = columns;
    for (const QVariantList& row : data) r.append(row);
    return r;
}

// All text items of all pages, in reading order.
inline QStringList allTexts(const QList<report::Page>& pages) {
    QStringList out;
    for (const report::Page& p : pages) out << p.texts();
    return out;
}

// Items of a page that came from the band of that name, top to bottom.
inline QList<report::PlacedItem> fromBand(const report::Page& page, const QString& band) {
    QList<report::PlacedItem> out;
    for (const report::PlacedItem& p : page.items)
        if (p.band == band) out << p;
    return out;
}

}  // namespace rtest
