// The layout engine. A run walks the selected records once, builds each band into a block (its
// items placed, can-grow texts measured, sub-reports stacked in), and flows the blocks onto pages
// with page headers and footers. Only the page being filled is held. The page count for
// "page N of M" comes from a first, dry run that measures heights only.
#include <QImage>
#include <QSet>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "platform/report/Document.h"
#include "platform/report/LayoutInternal.h"
#include "platform/report/Progress.h"

namespace report {
namespace {

constexpr double kEps = 1e-6;

struct Block {
    double height = 0;
    QList<PlacedItem> items;  // y from the block's top
    QList<double> breaks;     // offsets where the block may be split between pages
    bool keepTogether = true;
    bool newPageBefore = false;
    bool newPageAfter = false;
    bool keepWithNext = false;  // group headers stay with what follows them
    int detailRow = -1;
    int headerLevel = -1;
};

struct Acc {
    SummaryOp op = SummaryOp::Sum;
    int column = -1;
    KeyFunction value;
    TotalScope scope;
    bool lookAhead = false;  // a header's summary: the whole group, computed when it starts

    double sum = 0;
    qint64 count = 0;
    QVariant min, max;
    QSet<QString> distinct;

    void reset() {
        sum = 0;
        count = 0;
        min = max = QVariant();
        distinct.clear();
    }
    void add(const Row& r) {
        if (op == SummaryOp::Count && column < 0 && !value) {
            ++count;
            return;
        }
        const QVariant v = value ? value(r) : r.value(column);
        if (isNullValue(v)) return;
        ++count;
        switch (op) {
        case SummaryOp::Sum:
        case SummaryOp::Average: sum += v.toDouble(); break;
        case SummaryOp::Minimum: if (!min.isValid() || compareValues(v, min) < 0) min = v; break;
        case SummaryOp::Maximum: if (!max.isValid() || compareValues(v, max) > 0) max = v; break;
        case SummaryOp::DistinctCount: distinct.insert(v.toString()); break;
        case SummaryOp::Count: break;
        }
    }
    QVariant result() const {
        switch (op) {
        case SummaryOp::Sum: return sum;
        case SummaryOp::Count: return qlonglong(count);
        case SummaryOp::Average: return count ? sum / double(count) : 0.0;
        case SummaryOp::Minimum: return min;
        case SummaryOp::Maximum: return max;
        case SummaryOp::DistinctCount: return qlonglong(distinct.size());
        }
        return {};
    }
};

class Run;

// What a growing item's texts measured: a list repeats its names and services on every page, and a
// short plain text that fits on one line needs no measuring at all.
struct Measured {
    std::array<double, 95> advance{};  // mm: the advance of each printable ASCII character
    double oneLine = 0;                // mm: the height of one line of such text
    QHash<QString, double> heights;
    QFont font;
    // mm: what a pair of printable ASCII characters set together takes beyond their own advances
    // (the font's kerning of the pair), for the pairs met so far.
    QHash<quint16, double> kerning;
};

// The group keys of the rows of a run's data, each worked out once however often the sort, the
// breaks between groups and the runs after the count ask for it.
struct KeyTable {
    size_t levels = 0;
    std::vector<QVariant> values;  // row * levels + level
    std::vector<char> known;       // per row
};

struct CItem {
    const Item* item = nullptr;
    QFont font;
    int column = -1;
    int acc = -1;
    bool grows = false;
    std::shared_ptr<Measured> measured;
    std::shared_ptr<Run> sub;
    std::vector<int> linkColumns;  // in the main data, for a sub-report's links
};

struct CBand {
    const Band* band = nullptr;
    std::vector<CItem> items;
    std::vector<int> lookAhead;  // accumulators of its header summaries
    bool grows = false;          // an item of it can make it taller than its set height
};

struct Sequence {
    const RowSet* set = nullptr;
    const RowPredicate* pred = nullptr;
    bool explicitOrder = false;
    std::vector<int> order;  // filtered already when explicit
    std::shared_ptr<KeyTable> keys;  // the group keys met when it was worked out

    int first() const { return next(0); }
    int next(int pos) const {
        if (explicitOrder) return pos < int(order.size()) ? pos : -1;
        for (; pos < set->size(); ++pos)
            if (!*pred || (*pred)(Row(set, pos))) return pos;
        return -1;
    }
    int rowAt(int pos) const { return explicitOrder ? order[size_t(pos)] : pos; }
};

QString linkKey(const RowSet* set, int row, const std::vector<int>& columns, bool& null) {
    QString key;
    null = false;
    const Row r(set, row);
    for (int c : columns) {
        const QVariant v = r.value(c);
        if (isNullValue(v)) null = true;  // a NULL key links to nothing, as in a join
        key += v.toString();
        key += QChar(0x1f);
    }
    return key;
}

class Run final : public Context {
public:
    Run(const Document& doc, const Run* parent, bool dry) : doc_(doc), parent_(parent), dry_(dry) { compile(); }

    int paginate(int pageCount, const std::function<void(const Page&)>* sink, const Sequence* main = nullptr) {
        prepare(pageCount, sink, main);
        while (step()) {}
        return pageNo_;
    }

    // Readies a paged run to be stepped: step() until it returns false, the sink told of each page.
    // `main`, when given, is the order of the records a run of the same document and data worked
    // out already (the count of the pages): it is not sorted again.
    void prepare(int pageCount, const std::function<void(const Page&)>* sink, const Sequence* main = nullptr) {
        paged_ = true;
        pageCount_ = pageCount;
        sink_ = sink;
        const PageSetup& ps = doc_.page();
        size_ = ps.sizeMm();
        x0_ = ps.margins.left();
        top_ = ps.margins.top();
        bottomMargin_ = ps.margins.bottom();
        pfHeight_ = 0;
        for (const CBand& cb : pf_)
            if (!cb.band->suppressed) pfHeight_ += cb.band->height;
        main_ = main ? *main : mainSequence();
        // The keys the run that worked the order out met are this run's too.
        if (main && main->keys && main->set == data_) rowKeys_ = main->keys;
        main_.keys = rowKeys_;
        start(main_);
    }
    int pagesDone() const { return pageNo_; }
    const Sequence& mainOrder() const { return main_; }
    int recordsDone() const { return record_; }

    std::vector<Block> collect(const QString& key, bool linked) {
        std::vector<Block> out;
        collect_ = &out;
        const Sequence seq = subSequence(key, linked);
        execute(seq);
        collect_ = nullptr;
        return out;
    }

    void walk(const std::vector<const Item*>& columns, const std::function<void(const std::vector<QVariant>&)>& record) {
        walk_ = true;
        for (const Item* it : columns) {
            int bi = -1, ii = -1;
            for (size_t b = 0; b < det_.size() && bi < 0; ++b)
                for (size_t i = 0; i < det_[b].items.size(); ++i)
                    if (det_[b].items[i].item == it) {
                        bi = int(b);
                        ii = int(i);
                        break;
                    }
            walkColumns_.push_back({bi, ii});
        }
        walkRecord_ = &record;
        main_ = mainSequence();
        execute(main_);
    }

    void setLinks(const QList<QPair<QString, QString>>& links) {
        for (const auto& l : links) subLinks_.push_back(column(l.second));
    }

    // Context
    const Document& document() const override { return doc_; }
    const Row& row() const override { return usePageRow_ ? pageRow_ : row_; }
    QVariant total(const QString& name) const override {
        const auto it = totalIndex_.constFind(name.toLower());
        if (it == totalIndex_.constEnd())
            throw rt::RuntimeError(err::NoSuchObject, QStringLiteral("The report %1 has no total named %2.").arg(doc_.name(), name));
        return accs_[size_t(*it)].result();
    }
    int pageNumber() const override { return parent_ ? parent_->pageNumber() : pageNo_; }
    int pageCount() const override { return parent_ ? parent_->pageCount() : pageCount_; }
    int recordNumber() const override { return record_; }
    int groupNumber(int level) const override {
        return level >= 0 && size_t(level) < groupNo_.size() ? groupNo_[size_t(level)] : 0;
    }

private:
    int column(const QString& name) const {
        if (name.isEmpty() || data_->columns.isEmpty()) return -1;
        const int i = data_->indexOf(name);
        if (i < 0)
            throw rt::RuntimeError(err::NoSuchField,
                                   QStringLiteral("The report %1 has no field named %2 in its data.").arg(doc_.name(), name));
        return i;
    }

    int addAcc(SummaryOp op, int col, KeyFunction value, TotalScope scope, bool lookAhead) {
        if (scope.kind == TotalScope::Group && (scope.group < 0 || size_t(scope.group) >= doc_.groups().size()))
            throw rt::RuntimeError(err::NoSuchObject,
                                   QStringLiteral("The report %1 has no group %2 for a total.").arg(doc_.name()).arg(scope.group));
        Acc a;
        a.op = op;
        a.column = col;
        a.value = std::move(value);
        a.scope = scope;
        a.lookAhead = lookAhead;
        accs_.push_back(std::move(a));
        return int(accs_.size()) - 1;
    }

    void compile() {
        data_ = &doc_.data();
        for (const auto& t : doc_.totals())
            totalIndex_[t.name.toLower()] = addAcc(t.op, t.value ? -1 : column(t.column), t.value, t.scope, false);
        const TotalScope report = TotalScope::report(), page = TotalScope::page();
        compileBands(doc_.bands(Area::ReportHeader), rh_, report, true);
        compileBands(doc_.bands(Area::PageHeader), ph_, page, false);
        compileBands(doc_.bands(Area::Detail), det_, report, false);
        compileBands(doc_.bands(Area::PageFooter), pf_, page, false);
        compileBands(doc_.bands(Area::ReportFooter), rf_, report, false);
        const auto& groups = doc_.groups();
        gh_.resize(groups.size());
        gf_.resize(groups.size());
        for (size_t k = 0; k < groups.size(); ++k) {
            const Group& g = groups[k];
            // A misspelt key column fails here, not on the first row.
            groupColumns_.push_back(g.key ? -1 : column(g.field));
            compileBands(g.headers, gh_[k], TotalScope::ofGroup(int(k)), true);
            compileBands(g.footers, gf_[k], TotalScope::ofGroup(int(k)), false);
            if (g.order != GroupOrder::AsData) sorted_ = true;
        }
        if (!groups.empty()) {
            rowKeys_ = std::make_shared<KeyTable>();
            rowKeys_->levels = groups.size();
            rowKeys_->values.resize(size_t(data_->size()) * groups.size());
            rowKeys_->known.assign(size_t(data_->size()), 0);
        }
        x0_ = parent_ ? 0 : doc_.page().margins.left();
    }

    void compileBands(const std::deque<Band>& src, std::vector<CBand>& out, TotalScope scope, bool header) {
        for (const Band& b : src) {
            CBand cb;
            cb.band = &b;
            for (const Item& it : b.items) {
                CItem ci;
                ci.item = &it;
                QFont f = doc_.defaultFont();
                if (!it.fontFamily.isEmpty()) f.setFamily(it.fontFamily);
                if (it.fontSize > 0) f.setPointSizeF(it.fontSize);
                if (it.bold) f.setBold(true);
                if (it.italic) f.setItalic(true);
                if (it.underline) f.setUnderline(true);
                ci.font = f;
                switch (it.kind) {
                case Item::Field:
                case Item::Picture: ci.column = column(it.field); break;
                case Item::Summary:
                    if (!it.total.isEmpty()) {
                        const auto t = totalIndex_.constFind(it.total.toLower());
                        if (t == totalIndex_.constEnd())
                            throw rt::RuntimeError(err::NoSuchObject,
                                                   QStringLiteral("The report %1 has no total named %2.").arg(doc_.name(), it.total));
                        ci.acc = *t;
                    } else {
                        ci.acc = addAcc(it.op, column(it.field), {}, scope, header && scope.kind != TotalScope::Page);
                        if (accs_[size_t(ci.acc)].lookAhead) cb.lookAhead.push_back(ci.acc);
                    }
                    break;
                case Item::SubReport:
                    if (it.subreport) {
                        ci.sub = std::make_shared<Run>(*it.subreport, this, dry_);
                        ci.sub->setLinks(it.links);
                        for (const auto& l : it.links) ci.linkColumns.push_back(column(l.first));
                    }
                    break;
                default: break;
                }
                const bool textual = it.kind == Item::Text || it.kind == Item::Field || it.kind == Item::Formula ||
                                     it.kind == Item::Summary;
                ci.grows = (textual && it.canGrow) || it.kind == Item::SubReport;
                if (textual && it.canGrow) {
                    ci.measured = std::make_shared<Measured>();
                    ci.measured->advance = detail::asciiAdvancesMm(f);
                    ci.measured->font = f;
                    ci.measured->oneLine = detail::linesHeightMm(f, 1);
                }
                cb.grows = cb.grows || ci.grows;
                cb.items.push_back(std::move(ci));
            }
            out.push_back(std::move(cb));
        }
    }

    // A group's key, its column found once.
    QVariant keyFor(size_t level, const Row& r) const {
        const Group& g = doc_.groups()[level];
        return g.key ? g.key(r) : r.value(groupColumns_[level]);
    }
    QVariant keyOf(size_t level, const Row& r) const {
        KeyTable* t = rowKeys_.get();
        if (!t || r.rowSet() != data_ || r.index() < 0 || size_t(r.index()) >= t->known.size()) return keyFor(level, r);
        const size_t i = size_t(r.index());
        if (!t->known[i]) {
            for (size_t k = 0; k < t->levels; ++k) t->values[i * t->levels + k] = keyFor(k, r);
            t->known[i] = 1;
        }
        return t->values[i * t->levels + level];
    }

    void sortOrder(std::vector<int>& order) const {
        if (!sorted_) return;
        const auto& groups = doc_.groups();
        // Each row's keys are worked out once, not at every comparison: a key may be a formula.
        std::vector<size_t> levels;
        for (size_t k = 0; k < groups.size(); ++k)
            if (groups[k].order != GroupOrder::AsData) levels.push_back(k);
        const size_t L = levels.size(), n = order.size();
        std::vector<QVariant> keys(n * L);
        for (size_t i = 0; i < n; ++i) {
            const Row r(data_, order[i]);
            for (size_t j = 0; j < L; ++j) keys[i * L + j] = keyOf(levels[j], r);
        }
        // (keyOf keeps them for the groups' breaks too.) A level whose keys are all texts compares
        // them as compareValues does texts, without asking each time what they hold.
        std::vector<char> texts(L, 1);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < L; ++j) {
                const QVariant& k = keys[i * L + j];
                if (k.typeId() != QMetaType::QString || k.isNull()) texts[j] = 0;
            }
        const auto text = [&](size_t i, size_t j) -> const QString& {
            return *static_cast<const QString*>(keys[i * L + j].constData());
        };
        std::vector<size_t> by(n);
        for (size_t i = 0; i < n; ++i) by[i] = i;
        std::stable_sort(by.begin(), by.end(), [&](size_t a, size_t b) {
            for (size_t j = 0; j < L; ++j) {
                const int c = texts[j] ? text(a, j).compare(text(b, j)) : compareValues(keys[a * L + j], keys[b * L + j]);
                if (c != 0) return groups[levels[j]].order == GroupOrder::Ascending ? c < 0 : c > 0;
            }
            return false;
        });
        std::vector<int> sorted(n);
        for (size_t i = 0; i < n; ++i) sorted[i] = order[by[i]];
        order.swap(sorted);
    }

    Sequence mainSequence() const {
        Sequence s;
        s.set = data_;
        s.pred = &doc_.recordSelection();
        if (sorted_) {
            s.explicitOrder = true;
            for (int i = 0; i < data_->size(); ++i)
                if (!*s.pred || (*s.pred)(Row(data_, i))) s.order.push_back(i);
            sortOrder(s.order);
        }
        return s;
    }

    Sequence subSequence(const QString& key, bool linked) {
        Sequence s;
        s.set = data_;
        s.pred = &doc_.recordSelection();
        s.explicitOrder = true;
        auto take = [&](int i) {
            if (!*s.pred || (*s.pred)(Row(data_, i))) s.order.push_back(i);
        };
        if (!linked) {
            for (int i = 0; i < data_->size(); ++i) take(i);
        } else {
            if (!indexed_) {
                indexed_ = true;
                for (int i = 0; i < data_->size(); ++i) {
                    bool null = false;
                    const QString k = linkKey(data_, i, subLinks_, null);
                    if (!null) index_[k].push_back(i);
                }
            }
            const auto it = index_.constFind(key);
            if (it != index_.constEnd())
                for (int i : *it) take(i);
        }
        sortOrder(s.order);
        return s;
    }

    // Rows of the group (or the report, level -1) that starts at pos, into the header's summaries.
    void lookAhead(const Sequence& seq, int pos, int level, const std::vector<int>& accs) {
        if (accs.empty()) return;
        for (int a : accs) accs_[size_t(a)].reset();
        for (int p = pos; p >= 0; p = seq.next(p + 1)) {
            const Row r(data_, seq.rowAt(p));
            bool same = true;
            for (int k = 0; k <= level && same; ++k)
                same = compareValues(keyOf(size_t(k), r), keys_[size_t(k)]) == 0;
            if (!same) break;
            for (int a : accs) accs_[size_t(a)].add(r);
        }
    }

    void execute(const Sequence& seq) {
        start(seq);
        while (step()) {}
    }

    // The run goes a record at a time, so that a caller may stop it after any page and go on later.
    void start(const Sequence& seq) {
        seq_ = &seq;
        phase_ = Phase::Begin;
    }

public:
    bool step() {
        switch (phase_) {
        case Phase::Begin: begin(); phase_ = Phase::Records; return true;
        case Phase::Records:
            if (pos_ < 0) {
                finish();
                phase_ = Phase::Done;
                return false;
            }
            record(pos_);
            pos_ = seq_->next(pos_ + 1);
            return true;
        case Phase::Done: return false;
        }
        return false;
    }

private:
    void begin() {
        const Sequence& seq = *seq_;
        const size_t G = doc_.groups().size();
        for (Acc& a : accs_) a.reset();
        keys_.assign(G, QVariant());
        groupNo_.assign(G, 0);
        groupOpen_.assign(G, false);
        record_ = 0;
        pageNo_ = 0;
        lastPageRow_ = -1;
        breakPending_ = false;
        skipFrom_ = int(G);
        pending_.clear();

        const int first = seq.first();
        row_ = first >= 0 ? Row(data_, seq.rowAt(first)) : Row();
        pageRow_ = row_;
        if (paged_) {
            beginPage();
            if (rh_.empty()) placePageHeaders();
        }
        for (const CBand& cb : rh_) lookAhead(seq, first, -1, cb.lookAhead);
        emitBands(rh_, -1, false, -1);
        if (paged_ && !phPlaced_) {
            flushPending();
            placePageHeaders();
        }
        prev_ = Row();
        pos_ = first;
    }

    void record(int pos) {
        const Sequence& seq = *seq_;
        const auto& groups = doc_.groups();
        const size_t G = groups.size();
        const int raw = seq.rowAt(pos);
        const Row r(data_, raw);
        int level = -1;
        if (!prev_.isValid()) {
            if (G > 0) level = 0;
        } else {
            for (size_t k = 0; k < G; ++k)
                if (compareValues(keyOf(k, r), keys_[k]) != 0) {
                    level = int(k);
                    break;
                }
            if (level >= 0) {
                row_ = prev_;
                closeGroups(level);
                for (size_t k = size_t(level); k < G; ++k)
                    if (groups[k].newPageAfter) breakPending_ = true;
            }
        }
        row_ = r;
        if (level >= 0) {
            for (Acc& a : accs_)
                if (!a.lookAhead && a.scope.kind == TotalScope::Group && a.scope.group >= level) a.reset();
            for (size_t k = size_t(level); k < G; ++k) {
                keys_[k] = keyOf(k, r);
                ++groupNo_[k];
            }
            for (size_t k = size_t(level); k < G; ++k) {
                for (const CBand& cb : gh_[k]) lookAhead(seq, pos, int(k), cb.lookAhead);
                groupOpen_[k] = true;
                emitBands(gh_[k], int(k), true, -1);
            }
        }
        ++record_;
        for (Acc& a : accs_)
            if (!a.lookAhead && !(paged_ && a.scope.kind == TotalScope::Page)) a.add(r);
        if (walk_) walkRecord();
        emitBands(det_, -1, false, raw);
        prev_ = r;
    }

    void finish() {
        if (prev_.isValid()) {
            row_ = prev_;
            closeGroups(0);
        }
        emitBands(rf_, -1, false, -1);
        flushPending();
        if (paged_) endPage();
    }

    void closeGroups(int level) {
        for (int k = int(doc_.groups().size()) - 1; k >= level; --k) {
            emitBands(gf_[size_t(k)], -1, false, -1);
            groupOpen_[size_t(k)] = false;
        }
    }

    void walkRecord() {
        std::vector<QVariant> values;
        values.reserve(walkColumns_.size());
        for (const auto& [bi, ii] : walkColumns_) {
            if (bi < 0) {
                values.emplace_back();
                continue;
            }
            const Band& b = *det_[size_t(bi)].band;
            const CItem& ci = det_[size_t(bi)].items[size_t(ii)];
            const Item& it = *ci.item;
            if (b.suppressed || (b.suppressIf && b.suppressIf(*this)) || it.suppressed || (it.suppressIf && it.suppressIf(*this))) {
                values.emplace_back();
                continue;
            }
            values.push_back(valueOf(ci));
        }
        bool any = false;
        for (const CBand& cb : det_)
            if (!cb.band->suppressed && !(cb.band->suppressIf && cb.band->suppressIf(*this))) any = true;
        if (any) (*walkRecord_)(values);
    }

    QVariant valueOf(const CItem& ci) const {
        const Item& it = *ci.item;
        switch (it.kind) {
        case Item::Text: return it.text;
        case Item::Field: return row().value(ci.column);
        case Item::Formula: return it.formula ? it.formula(*this) : QVariant();
        case Item::Summary: return ci.acc >= 0 ? accs_[size_t(ci.acc)].result() : QVariant();
        default: return {};
        }
    }

    QString textOf(const CItem& ci) const {
        const Item& it = *ci.item;
        if (it.kind == Item::Text) return it.text;
        const QVariant v = valueOf(ci);
        return it.formatter ? it.formatter(v) : formatValue(v, it.format, doc_.dateFormat());
    }

    // The lines the page will draw, so the height is theirs on every output.
    static double measureNow(const CItem& ci, const QString& text) {
        const Item& it = *ci.item;
        return detail::linesHeightMm(ci.font, int(detail::cellLines(ci.font, text, it.rect.width(), it.wordWrap).size()));
    }

    // The width of printable ASCII set in the font, its pairs' kerning counted, against the room,
    // with an allowance for the rounding of the glyphs' positions.
    static bool kernedFits(Measured& m, const QString& text, double advances, double roomMm) {
        double w = advances;
        for (qsizetype i = 1; i < text.size(); ++i) {
            const char16_t a = text[i - 1].unicode(), b = text[i].unicode();
            const quint16 key = quint16((a - 0x20) * 95 + (b - 0x20));
            auto k = m.kerning.constFind(key);
            if (k == m.kerning.constEnd()) k = m.kerning.insert(key, detail::pairKerningMm(m.font, QChar(a), QChar(b)));
            w += *k;
        }
        return (w + 0.05) * 1.005 <= roomMm;
    }

    double measure(const CItem& ci, const QString& text) const {
        Measured& m = *ci.measured;
        // Printable ASCII from one font lies on one line of the same height whatever its letters:
        // always when the item does not wrap, else when its letters' advances fit the width (with
        // room to spare for kerning).
        bool plain = true;
        double width = 0;
        for (QChar c : text) {
            if (c.unicode() < 0x20 || c.unicode() >= 0x7f) {
                plain = false;
                break;
            }
            width += m.advance[c.unicode() - 0x20];
        }
        if (plain && (!ci.item->wordWrap || (width + 0.05) * 1.05 <= ci.item->rect.width())) return m.oneLine;
        // Near the width, the kerning of its pairs tells whether it fits: a list's column of codes
        // or numbers comes close to its width on every row.
        if (plain && kernedFits(m, text, width, ci.item->rect.width())) return m.oneLine;
        if (const auto it = m.heights.constFind(text); it != m.heights.constEnd()) return *it;
        const double h = measureNow(ci, text);
        if (m.heights.size() >= 8192) m.heights.clear();
        m.heights.insert(text, h);
        return h;
    }

    std::optional<Block> build(const CBand& cb) {
        const Band& b = *cb.band;
        if (b.suppressed || (b.suppressIf && b.suppressIf(*this))) return std::nullopt;
        Block blk;
        blk.keepTogether = b.keepTogether;
        blk.newPageBefore = b.newPageBefore;
        blk.newPageAfter = b.newPageAfter;
        // Counting pages needs only heights, and a band with nothing that grows has its set height.
        if (dry_ && !cb.grows) {
            blk.height = b.height;
            return blk;
        }

        struct Eval {
            bool visible = false;
            double h = 0;
            QString text;
            QImage image;
            std::vector<Block> sub;
        };
        const size_t n = cb.items.size();
        std::vector<Eval> ev(n);
        for (size_t i = 0; i < n; ++i) {
            const CItem& ci = cb.items[i];
            const Item& it = *ci.item;
            if (dry_ && !ci.grows) continue;  // only heights matter when counting pages
            if (it.suppressed || (it.suppressIf && it.suppressIf(*this))) continue;
            Eval& e = ev[i];
            e.visible = true;
            e.h = it.rect.height();
            switch (it.kind) {
            case Item::Text:
            case Item::Field:
            case Item::Formula:
            case Item::Summary:
                e.text = textOf(ci);
                if (it.canGrow && !e.text.isEmpty()) e.h = std::max(e.h, measure(ci, e.text));
                break;
            case Item::Picture:
                e.image = ci.column >= 0 ? QImage::fromData(row().value(ci.column).toByteArray()) : it.image;
                break;
            case Item::SubReport:
                if (ci.sub) {
                    bool null = false;
                    const QString key = ci.linkColumns.empty() ? QString()
                                                               : linkKey(data_, row().index(), ci.linkColumns, null);
                    if (!null && (ci.linkColumns.empty() || row().isValid()))
                        e.sub = ci.sub->collect(key, !ci.linkColumns.empty());
                    double content = 0;
                    for (const Block& s : e.sub) content += s.height;
                    e.h = std::max(e.h, content);
                }
                break;
            default: break;
            }
        }

        // Items below a grown item move down by its growth (and by what moved it).
        std::vector<size_t> byTop(n);
        for (size_t i = 0; i < n; ++i) byTop[i] = i;
        std::stable_sort(byTop.begin(), byTop.end(),
                         [&](size_t a, size_t c) { return cb.items[a].item->rect.top() < cb.items[c].item->rect.top(); });
        std::vector<double> shift(n, 0.0);
        std::vector<size_t> grown;
        double extra = 0;
        for (size_t j : byTop) {
            const QRectF& rj = cb.items[j].item->rect;
            for (size_t i : grown) {
                const QRectF& ri = cb.items[i].item->rect;
                if (ri.bottom() <= rj.top() + kEps) shift[j] = std::max(shift[j], shift[i] + ev[i].h - ri.height());
            }
            if (ev[j].visible && ev[j].h > rj.height() + kEps) {
                grown.push_back(j);
                extra = std::max(extra, shift[j] + ev[j].h - rj.height());
            }
        }
        blk.height = b.height + extra;

        for (size_t i = 0; i < n; ++i) {
            const Eval& e = ev[i];
            if (!e.visible) continue;
            const CItem& ci = cb.items[i];
            const Item& it = *ci.item;
            const double y = it.rect.top() + shift[i];
            if (it.kind == Item::SubReport) {
                double sy = y;
                for (const Block& s : e.sub) {
                    if (!dry_)
                        for (PlacedItem p : s.items) {
                            p.rect.translate(x0_ + it.rect.left(), sy);
                            blk.items.append(std::move(p));
                        }
                    for (double br : s.breaks) blk.breaks.append(sy + br);
                    sy += s.height;
                    blk.breaks.append(sy);
                }
                continue;
            }
            if (dry_) continue;
            PlacedItem p;
            p.name = it.name;
            p.band = b.name;
            double h = e.h;
            if (it.extendToBottom) h = it.rect.height() + extra - shift[i];
            p.rect = QRectF(x0_ + it.rect.left(), y, it.rect.width(), h);
            p.color = it.color;
            p.penWidth = it.penWidth;
            switch (it.kind) {
            case Item::Line: p.kind = PlacedItem::Line; break;
            case Item::Box:
                p.kind = PlacedItem::Box;
                p.fill = it.fill;
                break;
            case Item::Picture:
                p.kind = PlacedItem::Picture;
                p.image = e.image;
                break;
            default:
                p.kind = PlacedItem::Text;
                p.text = e.text;
                p.font = ci.font;
                p.align = it.align;
                p.wordWrap = it.wordWrap;
                break;
            }
            blk.items.append(std::move(p));
        }
        std::sort(blk.breaks.begin(), blk.breaks.end());
        return blk;
    }

    void emitBands(const std::vector<CBand>& bands, int headerLevel, bool keepWithNext, int detailRow) {
        if (walk_) return;
        for (const CBand& cb : bands) {
            std::optional<Block> blk = build(cb);
            if (!blk) continue;
            blk->headerLevel = headerLevel;
            blk->keepWithNext = keepWithNext;
            blk->detailRow = detailRow;
            place(std::move(*blk));
        }
    }

    // Paging.

    void place(Block&& b) {
        if (!paged_) {
            if (collect_) collect_->push_back(std::move(b));
            return;
        }
        const bool hold = b.keepWithNext;
        pending_.push_back(std::move(b));
        if (!hold) flushPending();
    }

    int firstHeader(const std::vector<Block>& run, size_t from) const {
        int m = int(doc_.groups().size());
        for (size_t i = from; i < run.size(); ++i)
            if (run[i].headerLevel >= 0) m = std::min(m, run[i].headerLevel);
        return m;
    }

    void flushPending() {
        if (pending_.empty()) return;
        std::vector<Block> run;
        run.swap(pending_);
        double need = 0;
        for (size_t i = 0; i + 1 < run.size(); ++i) need += run[i].height;
        const Block& last = run.back();
        need += (last.keepTogether || last.breaks.isEmpty()) ? last.height : last.breaks.front();
        if (!fresh_ && (breakPending_ || run.front().newPageBefore || need > bodyBottom_ - y_ + kEps))
            newPage(firstHeader(run, 0));
        breakPending_ = false;
        for (size_t i = 0; i < run.size(); ++i) placeOne(std::move(run[i]), firstHeader(run, i));
    }

    void placeOne(Block b, int skip) {
        if (b.newPageBefore && !fresh_) newPage(skip);
        for (;;) {
            const double room = bodyBottom_ - y_;
            if (b.height <= room + kEps) {
                put(b);
                break;
            }
            if (!fresh_ && b.keepTogether) {
                newPage(skip);
                continue;
            }
            double at = 0;
            for (double br : b.breaks)
                if (br > kEps && br <= room + kEps && br < b.height - kEps) at = br;
            if (at <= 0) {
                if (fresh_) {  // taller than a page and nowhere to split: it runs over
                    put(b);
                    break;
                }
                newPage(skip);
                continue;
            }
            Block head, tail;
            split(b, at, head, tail);
            put(head);
            newPage(skip);
            b = std::move(tail);
        }
        if (b.newPageAfter) breakPending_ = true;
    }

    static void split(const Block& b, double at, Block& head, Block& tail) {
        head.height = at;
        tail.height = b.height - at;
        head.keepTogether = tail.keepTogether = b.keepTogether;
        head.newPageBefore = b.newPageBefore;
        tail.newPageAfter = b.newPageAfter;
        head.detailRow = tail.detailRow = b.detailRow;
        head.headerLevel = b.headerLevel;
        for (const PlacedItem& p : b.items) {
            if (p.rect.top() < at - kEps) {
                head.items.append(p);
            } else {
                PlacedItem q = p;
                q.rect.translate(0, -at);
                tail.items.append(std::move(q));
            }
        }
        for (double br : b.breaks) {
            if (br < at - kEps) head.breaks.append(br);
            else if (br > at + kEps) tail.breaks.append(br - at);
        }
    }

    void putAt(const Block& b, double y) {
        if (dry_) return;
        for (PlacedItem p : b.items) {
            p.rect.translate(0, y);
            page_.items.append(std::move(p));
        }
    }

    void put(const Block& b) {
        putAt(b, y_);
        y_ += b.height;
        fresh_ = false;
        if (b.detailRow >= 0 && b.detailRow != lastPageRow_) {
            lastPageRow_ = b.detailRow;
            pageRow_ = Row(data_, b.detailRow);
            for (Acc& a : accs_)
                if (a.scope.kind == TotalScope::Page && !a.lookAhead) a.add(pageRow_);
        }
    }

    void beginPage() {
        ++pageNo_;
        page_ = Page();
        page_.number = pageNo_;
        page_.sizeMm = size_;
        y_ = top_;
        bodyBottom_ = size_.height() - bottomMargin_ - pfHeight_;
        fresh_ = true;
        phPlaced_ = false;
        pageRow_ = row_;
        for (Acc& a : accs_)
            if (a.scope.kind == TotalScope::Page) a.reset();
    }

    void placePageHeaders() {
        phPlaced_ = true;
        for (const CBand& cb : ph_)
            if (std::optional<Block> blk = build(cb)) {
                putAt(*blk, y_);
                y_ += blk->height;
            }
        const auto& groups = doc_.groups();
        for (size_t k = 0; k < groups.size() && int(k) < skipFrom_; ++k) {
            if (!groups[k].repeatHeader || !groupOpen_[k]) continue;
            for (const CBand& cb : gh_[k])
                if (std::optional<Block> blk = build(cb)) {
                    putAt(*blk, y_);
                    y_ += blk->height;
                }
        }
        skipFrom_ = int(groups.size());
    }

    void endPage() {
        usePageRow_ = true;
        double y = size_.height() - bottomMargin_ - pfHeight_;
        for (const CBand& cb : pf_)
            if (std::optional<Block> blk = build(cb)) {
                putAt(*blk, y);
                y += blk->height;
            }
        usePageRow_ = false;
        if (sink_ && !dry_) (*sink_)(page_);
        page_.items.clear();
    }

    void newPage(int skipFrom) {
        endPage();
        skipFrom_ = skipFrom;
        beginPage();
        placePageHeaders();
    }

    const Document& doc_;
    const Run* parent_;
    const bool dry_;
    const RowSet* data_ = nullptr;

    std::vector<CBand> rh_, ph_, det_, pf_, rf_;
    std::vector<std::vector<CBand>> gh_, gf_;
    std::vector<Acc> accs_;
    QHash<QString, int> totalIndex_;
    bool sorted_ = false;

    // sub-report links
    std::vector<int> subLinks_;
    bool indexed_ = false;
    QHash<QString, std::vector<int>> index_;

    // where the run is
    enum class Phase { Begin, Records, Done };
    Phase phase_ = Phase::Done;
    Sequence main_;
    const Sequence* seq_ = nullptr;
    int pos_ = -1;
    Row prev_;

    // record state
    std::vector<QVariant> keys_;
    std::shared_ptr<KeyTable> rowKeys_;
    std::vector<int> groupNo_;
    std::vector<bool> groupOpen_;
    Row row_, pageRow_;
    bool usePageRow_ = false;
    int record_ = 0;

    // output
    bool paged_ = false;
    bool walk_ = false;
    std::vector<std::pair<int, int>> walkColumns_;
    const std::function<void(const std::vector<QVariant>&)>* walkRecord_ = nullptr;
    std::vector<Block>* collect_ = nullptr;
    const std::function<void(const Page&)>* sink_ = nullptr;

    // paging state
    int pageNo_ = 0, pageCount_ = 0;
    Page page_;
    QSizeF size_;
    double x0_ = 0, top_ = 0, bottomMargin_ = 0, pfHeight_ = 0;
    double y_ = 0, bodyBottom_ = 0;
    bool fresh_ = true, phPlaced_ = false, breakPending_ = false;
    int skipFrom_ = 0;
    int lastPageRow_ = -1;
    std::vector<Block> pending_;
    std::vector<int> groupColumns_;
};

}  // namespace

namespace {

// The page count of "page N of M": a run that measures heights only and keeps no page.
// `order`, when given, takes the order of the records, for the run that lays the pages out.
int countPages(const Document& doc, Progress* progress, Sequence* order = nullptr) {
    Run dry(doc, nullptr, true);
    dry.prepare(0, nullptr);
    if (order) *order = dry.mainOrder();
    const int rows = doc.data().size();
    for (int n = 1; dry.step(); ++n)
        if (progress && (n & 1023) == 0)
            progress->step(QStringLiteral("Counting the pages: %1 of %2 rows").arg(dry.recordsDone()).arg(rows),
                           dry.recordsDone(), rows);
    return dry.pagesDone();
}

}  // namespace

int Document::layout(const std::function<void(const Page&)>& sink) const { return layout(sink, nullptr); }

int Document::layout(const std::function<void(const Page&)>& sink, Progress* progress) const {
    Sequence order;
    const int count = countPages(*this, progress, &order);
    std::function<void(const Page&)> each = sink;
    if (progress)
        each = [&](const Page& p) {
            progress->step(QStringLiteral("Page %1 of %2").arg(p.number).arg(count), p.number, count);
            sink(p);
        };
    Run run(*this, nullptr, false);
    return run.paginate(count, &each, &order);
}

QList<Page> Document::layout() const {
    QList<Page> pages;
    layout([&](const Page& p) { pages.append(p); });
    return pages;
}

struct Pager::Impl {
    const Document& doc;
    int count = 0;
    std::unique_ptr<Run> run;
    std::function<void(const Page&)> sink;
    std::map<int, Page> kept;  // the pages laid out last, and the first
    int last = 0;              // the last page the live run has given
    quint64 version = 0;       // of the document's data the pages were laid out from
    Sequence order;            // of the records, from the count: every run from the start takes it

    explicit Impl(const Document& d) : doc(d) {
        sink = [this](const Page& p) {
            last = p.number;
            kept[p.number] = p;
            // The page farthest from this one goes, never the first.
            while (kept.size() > kKeep) {
                auto far = std::next(kept.begin());
                for (auto it = far; it != kept.end(); ++it)
                    if (std::abs(it->first - p.number) > std::abs(far->first - p.number)) far = it;
                kept.erase(far);
            }
        };
    }
    static constexpr size_t kKeep = 8;
};

Pager::Pager(const Document& doc, Progress* progress) : d_(std::make_unique<Impl>(doc)) {
    d_->count = countPages(doc, progress, &d_->order);
    d_->version = doc.dataVersion();
}

Pager::~Pager() = default;

int Pager::pageCount() const { return d_->count; }

const Page* Pager::page(int number) {
    if (number < 1 || number > d_->count) return nullptr;
    Impl& d = *d_;
    if (d.version != d.doc.dataVersion()) {
        // New rows: the run and the pages of the old ones go.
        d.run.reset();
        d.kept.clear();
        d.count = countPages(d.doc, nullptr, &d.order);
        d.version = d.doc.dataVersion();
        d.last = 0;
        if (number > d.count) return nullptr;
    }
    if (const auto it = d.kept.find(number); it != d.kept.end()) return &it->second;
    if (!d.run || number <= d.last) {
        // A page passed already is laid out again from the start: the run keeps no state per page.
        d.run.reset();
        d.run = std::make_unique<Run>(d.doc, nullptr, false);
        d.run->prepare(d.count, &d.sink, &d.order);
        d.last = 0;
    }
    while (d.last < number && d.run->step()) {}
    const auto it = d.kept.find(number);
    return it == d.kept.end() ? nullptr : &it->second;
}

namespace detail {

std::vector<const Item*> detailColumns(const Document& doc) {
    std::vector<const Item*> out;
    for (const Band& b : doc.bands(Area::Detail)) {
        if (b.suppressed) continue;
        std::vector<const Item*> band;
        for (const Item& it : b.items)
            if (!it.suppressed && (it.kind == Item::Field || it.kind == Item::Formula || it.kind == Item::Summary))
                band.push_back(&it);
        std::stable_sort(band.begin(), band.end(), [](const Item* a, const Item* c) { return a->rect.left() < c->rect.left(); });
        out.insert(out.end(), band.begin(), band.end());
    }
    return out;
}

void walkDetails(const Document& doc, const std::vector<const Item*>& columns,
                 const std::function<void(const std::vector<QVariant>&)>& record) {
    Run run(doc, nullptr, true);
    run.walk(columns, record);
}

}  // namespace detail
}  // namespace report
