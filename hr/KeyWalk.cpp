#include "hr/KeyWalk.h"

#include <optional>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"

namespace hr {

namespace {

// The smallest key above `above` (every key when none is given); nothing when there is none. Key 0
// is a key like any other here, so the first employee or shift is reachable.
std::optional<qint64> firstAbove(const KeyWalk& w, std::optional<double> above) {
    data::Recordset rs;
    QString sql = "select min(" + w.field + ") from " + w.table;
    QVariantList params;
    if (above) {
        sql += " where " + w.field + " > ?";
        params << *above;
    }
    rs.Open(sql, core::MainConn, params);
    if (rs.eof() || rs.Fields(0).isNull()) return std::nullopt;
    return rs.Fields(0).toLongLong();
}

QString number(double v) { return QString::number(qint64(v)); }

}  // namespace

WalkStep Walk(const KeyWalk& w, const QString& shown, Direction direction) {
    const bool back = direction == Direction::Back;
    const bool endsEmpty = w.end == ListEnd::Empty;
    auto highest = [&] { return core::FndMaxValue(w.field, w.table, QString()); };
    auto lowest = [&]() -> WalkStep {
        if (!endsEmpty) return {WalkStep::Row, number(core::FndMinValue(w.field, w.table, QString()))};
        const std::optional<qint64> k = firstAbove(w, std::nullopt);
        return k ? WalkStep{WalkStep::Row, QString::number(*k)} : WalkStep{WalkStep::End, QString()};
    };
    // The key box as typed: "1,5" holds no key (never 1, nor 15).
    const rt::TypedNumber key = rt::ReadTypedNumber(shown);
    if (!key.ok()) {
        if (back) return {WalkStep::Untouched, number(highest())};
        WalkStep s = lowest();
        s.shows = WalkStep::Untouched;
        return s;
    }
    const double n = key.value;
    if (n == -1) return back ? WalkStep{WalkStep::Row, number(highest())} : lowest();
    if (back) return {WalkStep::Row, number(core::FndMaxValue(w.field, w.table, " where  " + w.field + " < ?", {n}))};
    if (!endsEmpty)
        return {WalkStep::Row, number(core::FndMinValue(w.field, w.table, "  where " + w.field + " > ?", {n}))};
    const std::optional<qint64> k = firstAbove(w, n);
    return k ? WalkStep{WalkStep::Row, QString::number(*k)} : WalkStep{WalkStep::End, QString()};
}

}  // namespace hr
