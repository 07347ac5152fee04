#include "platform/report/Document.h"

#include <QDateTime>
#include <cmath>

namespace report {

QSizeF PageSetup::sizeMm() const {
    QSizeF s = size.size(QPageSize::Millimeter);
    const bool wide = s.width() > s.height();
    if ((orientation == QPageLayout::Landscape) != wide) s.transpose();
    return s;
}

Item& Item::setAlign(Qt::Alignment a) {
    if (!(a & Qt::AlignVertical_Mask)) a |= align & Qt::AlignVertical_Mask;
    if (!(a & Qt::AlignHorizontal_Mask)) a |= align & Qt::AlignHorizontal_Mask;
    align = a;
    return *this;
}

namespace {
Item& add(Band& b, Item::Kind kind, double x, double y, double w, double h) {
    Item it;
    it.kind = kind;
    it.rect = QRectF(x, y, w, h);
    b.items.push_back(std::move(it));
    return b.items.back();
}
}  // namespace

Item& Band::addText(double x, double y, double w, double h, const QString& t) {
    Item& it = add(*this, Item::Text, x, y, w, h);
    it.text = t;
    return it;
}

Item& Band::addField(double x, double y, double w, double h, const QString& column) {
    Item& it = add(*this, Item::Field, x, y, w, h);
    it.field = column;
    return it;
}

Item& Band::addFormula(double x, double y, double w, double h, report::Formula f) {
    Item& it = add(*this, Item::Formula, x, y, w, h);
    it.formula = std::move(f);
    return it;
}

Item& Band::addSummary(double x, double y, double w, double h, SummaryOp op, const QString& column) {
    Item& it = add(*this, Item::Summary, x, y, w, h);
    it.op = op;
    it.field = column;
    return it;
}

Item& Band::addLine(double x1, double y1, double x2, double y2, double penMm) {
    Item& it = add(*this, Item::Line, x1, y1, x2 - x1, y2 - y1);
    it.penWidth = penMm;
    return it;
}

Item& Band::addBox(double x, double y, double w, double h, double penMm) {
    Item& it = add(*this, Item::Box, x, y, w, h);
    it.penWidth = penMm;
    return it;
}

Item& Band::addPicture(double x, double y, double w, double h, const QImage& image) {
    Item& it = add(*this, Item::Picture, x, y, w, h);
    it.image = image;
    return it;
}

Item& Band::addPictureField(double x, double y, double w, double h, const QString& column) {
    Item& it = add(*this, Item::Picture, x, y, w, h);
    it.field = column;
    return it;
}

Item& Band::addSubreport(double x, double y, double w, double h, std::shared_ptr<Document> sub) {
    Item& it = add(*this, Item::SubReport, x, y, w, h);
    it.subreport = std::move(sub);
    return it;
}

Item& Band::addPageNumber(double x, double y, double w, double h, const QString& pattern) {
    return addFormula(x, y, w, h, [pattern](const Context& c) {
        QString s = pattern;
        s.replace(QLatin1String("%1"), QString::number(c.pageNumber()));
        s.replace(QLatin1String("%2"), QString::number(c.pageCount()));
        return QVariant(s);
    });
}

Band& Group::header() { return headers.empty() ? addHeader() : headers.front(); }
Band& Group::footer() { return footers.empty() ? addFooter() : footers.front(); }

Band& Group::addHeader(const QString& name) {
    headers.emplace_back();
    headers.back().name = name;
    return headers.back();
}

Band& Group::addFooter(const QString& name) {
    footers.emplace_back();
    footers.back().name = name;
    return footers.back();
}

QVariant Group::keyOf(const Row& row) const { return key ? key(row) : row.value(field); }

QVariant Context::parameter(const QString& name) const { return document().parameter(name); }

Document::Document(const QString& name) : name_(name), font_(QStringLiteral("DejaVu Sans"), 9) {}
Document::~Document() = default;

std::deque<Band>& Document::bands(Area area) { return areas_[int(area)]; }
const std::deque<Band>& Document::bands(Area area) const { return areas_[int(area)]; }

Band& Document::band(Area area) {
    auto& list = areas_[int(area)];
    if (list.empty()) list.emplace_back();
    return list.front();
}

Band& Document::addBand(Area area, const QString& name) {
    auto& list = areas_[int(area)];
    list.emplace_back();
    list.back().name = name;
    return list.back();
}

Group& Document::addGroup(const QString& column) {
    groups_.emplace_back();
    groups_.back().field = column;
    return groups_.back();
}

Group& Document::addGroup(KeyFunction key) {
    groups_.emplace_back();
    groups_.back().key = std::move(key);
    return groups_.back();
}

void Document::defineTotal(const QString& name, SummaryOp op, const QString& column, TotalScope scope) {
    totals_.append({name, op, column, {}, scope});
}

void Document::defineTotal(const QString& name, SummaryOp op, KeyFunction value, TotalScope scope) {
    totals_.append({name, op, QString(), std::move(value), scope});
}

Item* Document::findItem(const QString& name) const {
    auto search = [&](const std::deque<Band>& list) -> Item* {
        for (const Band& b : list)
            for (const Item& it : b.items)
                if (!it.name.isEmpty() && it.name.compare(name, Qt::CaseInsensitive) == 0) return const_cast<Item*>(&it);
        return nullptr;
    };
    for (const auto& list : areas_)
        if (Item* it = search(list)) return it;
    for (const Group& g : groups_) {
        if (Item* it = search(g.headers)) return it;
        if (Item* it = search(g.footers)) return it;
    }
    return nullptr;
}

Band* Document::findBand(const QString& name) const {
    auto search = [&](const std::deque<Band>& list) -> Band* {
        for (const Band& b : list)
            if (!b.name.isEmpty() && b.name.compare(name, Qt::CaseInsensitive) == 0) return const_cast<Band*>(&b);
        return nullptr;
    };
    for (const auto& list : areas_)
        if (Band* b = search(list)) return b;
    for (const Group& g : groups_) {
        if (Band* b = search(g.headers)) return b;
        if (Band* b = search(g.footers)) return b;
    }
    return nullptr;
}

static rt::RuntimeError noSuchObject(const QString& docName, const QString& name) {
    return rt::RuntimeError(err::NoSuchObject, QStringLiteral("The report %1 has no object named %2.").arg(docName, name));
}

bool Document::hasObject(const QString& name) const { return findItem(name) || findBand(name); }

Item& Document::item(const QString& name) {
    if (Item* it = findItem(name)) return *it;
    throw noSuchObject(name_, name);
}

Band& Document::section(const QString& name) {
    if (Band* b = findBand(name)) return *b;
    throw noSuchObject(name_, name);
}

void Document::setSuppress(const QString& name, bool suppress) {
    if (Item* it = findItem(name)) it->suppressed = suppress;
    else if (Band* b = findBand(name)) b->suppressed = suppress;
    else throw noSuchObject(name_, name);
}

bool Document::suppressed(const QString& name) const {
    if (Item* it = findItem(name)) return it->suppressed;
    if (Band* b = findBand(name)) return b->suppressed;
    throw noSuchObject(name_, name);
}

void Document::setText(const QString& name, const QString& t) { item(name).text = t; }

QString Document::text(const QString& name) const {
    if (Item* it = findItem(name)) return it->text;
    throw noSuchObject(name_, name);
}

void Document::setParameter(const QString& name, const QVariant& value) { params_[name.toLower()] = value; }
QVariant Document::parameter(const QString& name) const { return params_.value(name.toLower()); }

void Document::setDataSource(RowSet rows) {
    rows_ = std::make_shared<const RowSet>(std::move(rows));
    ++dataVersion_;
}

void Document::setDataSource(std::shared_ptr<const RowSet> rows) {
    rows_ = std::move(rows);
    ++dataVersion_;
}

const RowSet& Document::data() const {
    static const RowSet empty;
    return rows_ ? *rows_ : empty;
}

namespace {

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

QString plainNumber(double d) {
    if (std::isfinite(d) && std::fabs(d) < 1e15 && d == std::floor(d)) return QString::number(qint64(d));
    QString s = QString::number(d, 'f', 10);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

bool isNumberPattern(const QString& f) {
    if (f.isEmpty()) return false;
    for (QChar c : f)
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) return true;
    return false;
}

// "0", "0.00", "#,##0.00", "000000", "#.##", with text before or after the digits.
QString numberWithPattern(double d, const QString& f) {
    auto isPat = [](QChar c) { return c == '0' || c == '#' || c == ',' || c == '.'; };
    int a = 0;
    while (a < f.size() && !(f[a] == '0' || f[a] == '#')) ++a;
    int b = a;
    while (b < f.size() && isPat(f[b])) ++b;
    const QString prefix = f.left(a), suffix = f.mid(b), pat = f.mid(a, b - a);
    const int dot = pat.indexOf('.');
    const QString intPat = dot < 0 ? pat : pat.left(dot);
    const QString fracPat = dot < 0 ? QString() : pat.mid(dot + 1).remove(',');
    const int minInt = intPat.count('0');
    const bool grouping = intPat.contains(',');
    const int maxFrac = fracPat.size();
    int minFrac = 0;
    while (minFrac < fracPat.size() && fracPat[minFrac] == '0') ++minFrac;

    QString digits = QString::number(std::fabs(d), 'f', maxFrac);
    QString intDigits = digits, frac;
    if (const int p = digits.indexOf('.'); p >= 0) {
        intDigits = digits.left(p);
        frac = digits.mid(p + 1);
    }
    while (frac.size() > minFrac && frac.endsWith('0')) frac.chop(1);
    const bool zero = intDigits.count('0') == intDigits.size() && frac.count('0') == frac.size();
    if (intDigits == QLatin1String("0") && minInt == 0 && !frac.isEmpty()) intDigits.clear();
    while (intDigits.size() < minInt) intDigits.prepend('0');
    if (grouping)
        for (int i = intDigits.size() - 3; i > 0; i -= 3) intDigits.insert(i, ',');
    QString out = intDigits;
    if (!frac.isEmpty()) out += '.' + frac;
    if (out.isEmpty()) out = QStringLiteral("0");
    const bool negative = d < 0 && !zero;
    return (negative ? QStringLiteral("-") : QString()) + prefix + out + suffix;
}

}  // namespace

QString formatValue(const QVariant& v, const QString& format, const QString& dateFormat) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(format.isEmpty() ? dateFormat : format);
    case QMetaType::QDateTime: {
        const QDateTime t = v.toDateTime();
        if (!format.isEmpty()) return t.toString(format);
        if (t.time() == QTime(0, 0)) return t.date().toString(dateFormat);
        return t.toString(dateFormat + QStringLiteral(" hh:mm:ss"));
    }
    case QMetaType::QTime:
        return v.toTime().toString(format.isEmpty() ? QStringLiteral("hh:mm:ss") : format);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        break;
    }
    if (isNumber(v)) {
        const double d = v.toDouble();
        return isNumberPattern(format) ? numberWithPattern(d, format) : plainNumber(d);
    }
    const QString s = v.toString();
    if (isNumberPattern(format)) {
        // Decimal columns may arrive as text; a number pattern still applies to them.
        bool ok = false;
        const double d = s.trimmed().toDouble(&ok);
        if (ok) return numberWithPattern(d, format);
    }
    return s;
}

}  // namespace report
