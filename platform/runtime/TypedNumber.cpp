#include "platform/runtime/TypedNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "platform/runtime/Error.h"
#include "platform/runtime/RuntimeInternal.h"

namespace rt {

namespace {

bool digit(QChar c) { return c >= u'0' && c <= u'9'; }

// Checks the plain decimal syntax and gives the text that std::from_chars reads (no leading '+').
bool plainSyntax(const QString& s, std::string& out) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < n && digit(s[i])) ++i, ++digits;
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
        qsizetype expDigits = 0;
        while (i < n && digit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != n) return false;
    out = s.toLatin1().toStdString();
    if (out[0] == '+') out.erase(0, 1);
    return true;
}

}  // namespace

TypedNumber ReadTypedNumber(const QString& text, const NumberColumn& column, std::optional<double> emptyAs) {
    TypedNumber r;
    const QString s = detail::trimBlanks(text);
    if (s.isEmpty()) {
        if (emptyAs) r.value = *emptyAs;
        else r.fault = TypedNumber::Empty;
        return r;
    }
    std::string plain;
    if (!plainSyntax(s, plain)) {
        r.fault = TypedNumber::NotNumber;
        return r;
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    // Out of range both ways: past the largest double, and so small that it would be kept as 0.
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(v)) {
        r.fault = ec == std::errc::result_out_of_range ? TypedNumber::OutOfRange : TypedNumber::NotNumber;
        return r;
    }
    if (column.whole && v != std::floor(v)) {
        r.fault = TypedNumber::NotWhole;
        return r;
    }
    if (v < column.min || v > column.max) {
        r.fault = TypedNumber::OutOfRange;
        return r;
    }
    r.value = v == 0 ? 0.0 : v;  // "-0" is 0
    return r;
}

bool IsTypedNumber(const QString& text) { return ReadTypedNumber(text).ok(); }

std::optional<qint64> TypedWholeNumber(const QString& text, const NumberColumn& column) {
    // Never past what a double holds exactly, whatever the column.
    NumberColumn whole = column;
    whole.whole = true;
    whole.min = std::max(column.min, kBigIntColumn.min);
    whole.max = std::min(column.max, kBigIntColumn.max);
    const TypedNumber n = ReadTypedNumber(text, whole);
    if (!n.ok()) return std::nullopt;
    return qint64(n.value);
}

double TypedValue(const QString& text) {
    const TypedNumber n = ReadTypedNumber(text);
    if (n.fault == TypedNumber::OutOfRange) raise(err::Overflow);
    if (!n.ok()) raise(err::TypeMismatch);
    return n.value;
}

QString TypedNumberRefusal(const QString& caption, const QString& text, const TypedNumber& n,
                           const NumberColumn& column) {
    const QString quoted = u'"' + text + u'"';
    const QString kind = column.whole ? QStringLiteral("a whole number") : QStringLiteral("a number");
    switch (n.fault) {
    case TypedNumber::None: return QString();
    case TypedNumber::Empty: return caption + " must be " + kind + "; it is empty.";
    case TypedNumber::NotNumber: return caption + " must be " + kind + ": " + quoted + " is not one.";
    case TypedNumber::NotWhole: return caption + " must be a whole number: " + quoted + " is not one.";
    case TypedNumber::OutOfRange:
        if (column.whole)
            return caption + " must be a whole number from " + QString::number(qint64(column.min)) + " to " +
                   QString::number(qint64(column.max)) + ": " + quoted + " is not one.";
        return caption + " must be a number it can hold: " + quoted + " is past its range.";
    }
    return QString();
}

}  // namespace rt
