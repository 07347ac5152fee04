#include "platform/ui/FlexGrid.h"

#include <QMetaMethod>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVarLengthArray>
#include <cmath>
#include <cstring>

#include "platform/runtime/Runtime.h"
#include "platform/ui/TickDelegate.h"
#include "platform/ui/Controls.h"

namespace ui {

namespace {
constexpr int kSubscript = 381;
constexpr int kInvalidRow = 30009;
constexpr int kInvalidCol = 30010;
constexpr int kInvalidProperty = 380;

[[noreturn]] void fail(int number) {
    switch (number) {
    case kSubscript: throw rt::RuntimeError(number, QStringLiteral("Subscript out of range"));
    case kInvalidRow: throw rt::RuntimeError(number, QStringLiteral("Invalid Row value"));
    case kInvalidCol: throw rt::RuntimeError(number, QStringLiteral("Invalid Col value"));
    default: throw rt::RuntimeError(kInvalidProperty, QStringLiteral("Invalid property value"));
    }
}
}  // namespace

// ---- row texts ----

namespace {
quint32 number(const QChar* p) { return quint32(p[0].unicode()) | (quint32(p[1].unicode()) << 16); }
void putNumber(QChar* p, quint32 n) {
    p[0] = QChar(char16_t(n & 0xffff));
    p[1] = QChar(char16_t(n >> 16));
}
using Views = QVarLengthArray<QStringView, 40>;
}  // namespace

int FlexGrid::RowTexts::size() const { return s_.isEmpty() ? 0 : int(number(s_.constData())); }

QStringView FlexGrid::RowTexts::at(int col) const {
    const int n = size();
    if (col < 0 || col >= n) return {};
    const QChar* d = s_.constData();
    const quint32 start = col == 0 ? 0 : number(d + 2 * col);
    const quint32 end = number(d + 2 + 2 * col);
    return QStringView(d + 2 + 2 * n + start, qsizetype(end - start));
}

void FlexGrid::RowTexts::build(const QStringView* cells, int n) {
    while (n > 0 && cells[n - 1].isEmpty()) --n;  // empty cells at the end take no room
    if (n == 0) {
        s_.clear();
        return;
    }
    qsizetype total = 0;
    for (int i = 0; i < n; ++i) total += cells[i].size();
    QString s(2 + 2 * qsizetype(n) + total, Qt::Uninitialized);
    QChar* d = s.data();
    putNumber(d, quint32(n));
    QChar* t = d + 2 + 2 * n;
    quint32 end = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype len = cells[i].size();
        if (len) std::memcpy(static_cast<void*>(t), cells[i].data(), size_t(len) * sizeof(QChar));
        t += len;
        end += quint32(len);
        putNumber(d + 2 + 2 * i, end);
    }
    s_ = std::move(s);
}

void FlexGrid::RowTexts::set(int col, QStringView text) {
    const int n = size();
    if (col >= n && text.isEmpty()) return;
    if (col < n) {
        // A cell held already: its text goes in place, the ends after it move by the difference.
        const qsizetype head = 2 + 2 * qsizetype(n);
        const QChar* in = s_.constData();
        const qsizetype start = col == 0 ? 0 : number(in + 2 * col);
        const qsizetype end = number(in + 2 + 2 * col);
        const qsizetype delta = text.size() - (end - start);
        if (delta == 0) {
            QChar* out = s_.data();
            std::memmove(static_cast<void*>(out + head + start), text.data(), size_t(text.size()) * sizeof(QChar));
            return;
        }
        const qsizetype total = s_.size() - head;
        QString s(s_.size() + delta, Qt::Uninitialized);
        QChar* out = s.data();
        std::memcpy(static_cast<void*>(out), in, size_t(2 + 2 * col) * sizeof(QChar));
        for (int c = col; c < n; ++c) putNumber(out + 2 + 2 * c, quint32(number(in + 2 + 2 * c) + delta));
        std::memcpy(static_cast<void*>(out + head), in + head, size_t(start) * sizeof(QChar));
        if (!text.isEmpty())
            std::memcpy(static_cast<void*>(out + head + start), text.data(), size_t(text.size()) * sizeof(QChar));
        std::memcpy(static_cast<void*>(out + head + start + text.size()), in + head + end, size_t(total - end) * sizeof(QChar));
        s_ = std::move(s);
        return;
    }
    // A cell after those held: the cells between come in empty, the texts stay as they are.
    const int m = col + 1;
    const qsizetype oldHead = n ? 2 + 2 * qsizetype(n) : 0, head = 2 + 2 * qsizetype(m);
    const qsizetype total = n ? s_.size() - oldHead : 0;
    QString s(head + total + text.size(), Qt::Uninitialized);
    QChar* out = s.data();
    const QChar* in = s_.constData();
    putNumber(out, quint32(m));
    if (n) std::memcpy(static_cast<void*>(out + 2), in + 2, size_t(2 * n) * sizeof(QChar));
    for (int c = n; c < col; ++c) putNumber(out + 2 + 2 * c, quint32(total));
    putNumber(out + 2 + 2 * col, quint32(total + text.size()));
    if (total) std::memcpy(static_cast<void*>(out + head), in + oldHead, size_t(total) * sizeof(QChar));
    std::memcpy(static_cast<void*>(out + head + total), text.data(), size_t(text.size()) * sizeof(QChar));
    s_ = std::move(s);
}

void FlexGrid::RowTexts::assign(const QStringList& cells, int cols) {
    Views v;
    for (int c = 0; c < cells.size() && c < cols; ++c) v.append(cells[c]);
    build(v.constData(), int(v.size()));
}

void FlexGrid::RowTexts::assignTabbed(QStringView line, int cols) {
    Views v;
    qsizetype from = 0;
    while (v.size() < cols) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'), from);
        v.append(line.mid(from, tab < 0 ? line.size() - from : tab - from));
        if (tab < 0) break;
        from = tab + 1;
    }
    build(v.constData(), int(v.size()));
}

void FlexGrid::RowTexts::insertCells(int col, int n) {
    const int held = size();
    if (col >= held || n <= 0) return;
    Views v;
    for (int c = 0; c < held; ++c) {
        if (c == col)
            for (int k = 0; k < n; ++k) v.append(QStringView());
        v.append(at(c));
    }
    build(v.constData(), int(v.size()));
}

void FlexGrid::RowTexts::removeCells(int col, int n) {
    const int held = size();
    if (col >= held || n <= 0) return;
    Views v;
    for (int c = 0; c < held; ++c)
        if (c < col || c >= col + n) v.append(at(c));
    build(v.constData(), int(v.size()));
}

// ---- the grid ----

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    // The row data and the rows waiting for their height move with the rows inserted and removed,
    // however they go (the table widget's own calls too).
    QAbstractItemModel* m = QTableWidget::model();
    connect(m, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        const std::size_t n = std::size_t(last - first + 1);
        if (syncingRows_) {
            // The rows that waited at the end: their data is there, their heights are to be fitted.
            if (first > int(unfitted_.size())) return unfitAll();
            unfitted_.insert(unfitted_.begin() + first, n, wrap_ ? 1 : 0);
            if (wrap_) rowsPending_ = true;
            return;
        }
        if (std::size_t(first) <= lines_.size()) {
            if (n == 1) {
                lines_.emplace(lines_.begin() + first);
            } else {
                std::vector<Line> fresh(n);
                lines_.insert(lines_.begin() + first, std::make_move_iterator(fresh.begin()),
                              std::make_move_iterator(fresh.end()));
            }
        } else {
            lines_.resize(std::size_t(QTableWidget::rowCount() + pending_));
        }
        if (first > int(unfitted_.size())) return unfitAll();
        unfitted_.insert(unfitted_.begin() + first, n, 0);
    });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (std::size_t(last) < lines_.size()) lines_.erase(lines_.begin() + first, lines_.begin() + last + 1);
        else lines_.resize(std::size_t(QTableWidget::rowCount() + pending_));
        if (QTableWidget::rowCount() == 0) hasItems_ = false;
        if (last >= int(unfitted_.size())) return unfitAll();
        unfitted_.erase(unfitted_.begin() + first, unfitted_.begin() + last + 1);
    });
    connect(m, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (Line& l : lines_) {
            l.texts.insertCells(first, last - first + 1);
            if (l.styles && std::size_t(first) < l.styles->size())
                l.styles->insert(l.styles->begin() + first, std::size_t(last - first + 1), CellStyle());
        }
    });
    connect(m, &QAbstractItemModel::columnsRemoved, this, [this](const QModelIndex&, int first, int last) {
        for (Line& l : lines_) {
            l.texts.removeCells(first, last - first + 1);
            if (l.styles && std::size_t(first) < l.styles->size())
                l.styles->erase(l.styles->begin() + first,
                                l.styles->begin() + std::min<std::size_t>(l.styles->size(), std::size_t(last) + 1));
        }
    });
    // clearContents and clear empty every cell.
    connect(m, &QAbstractItemModel::modelReset, this, [this] {
        for (Line& l : lines_) {
            l.texts.clear();
            l.styles.reset();
        }
        lines_.resize(std::size_t(QTableWidget::rowCount() + pending_));
        hasItems_ = false;
        markMergeDirty();
        if (wrap_) unfitAll();
    });
    // An item changed through the table widget's own calls (or made, or taken) changes its cell.
    connect(m, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& tl, const QModelIndex& br) {
        if (!syncing_ && tl.isValid() && br.isValid()) takeFromItems(tl.row(), br.row(), tl.column(), br.column());
    });
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize() + 6);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // The old grid's defaults: one heading row and one data row, two columns.
    setCols(2);
    setRows(2);

    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { emit Click(); });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int prevRow, int prevCol) {
        if (col >= 0) noCurrentCol_ = col;
        if (prevRow >= 0 && prevCol >= 0) emit LeaveCell(prevRow + fixedRows_, prevCol);
        emit RowColChange();
        if (row >= 0 && col >= 0) emit EnterCell(row + fixedRows_, col);
    });
}

// The model outlives the row data (it goes with the widget's children) and empties itself then.
FlexGrid::~FlexGrid() { QTableWidget::model()->disconnect(this); }

// ---- size ----

int FlexGrid::Rows() const { return int(lines_.size()) + fixedRows_; }

void FlexGrid::sync() const {
    if (!pending_ || syncingRows_) return;
    syncingRows_ = true;
    const auto done = qScopeGuard([this] { syncingRows_ = false; });
    const int n = std::exchange(pending_, 0);
    const_cast<FlexGrid*>(this)->QTableWidget::setRowCount(QTableWidget::rowCount() + n);
}

QAbstractItemModel* FlexGrid::model() const {
    sync();
    return QTableWidget::model();
}

int FlexGrid::rowCount() const {
    sync();
    return QTableWidget::rowCount();
}

void FlexGrid::doItemsLayout() {
    sync();
    QTableWidget::doItemsLayout();
}

void FlexGrid::setHeadings(const std::vector<Heading>& headings) {
    // A form's reset lays the same heading out again: dropping the lines is enough then, and spares
    // the header its relayout.
    if (FixedRows() == 1 && Cols() == int(headings.size())) {
        bool same = true;
        for (int c = 0; same && c < Cols(); ++c)
            same = TextMatrix(0, c) == headings[std::size_t(c)].text &&
                   (ColWidth(c) == headings[std::size_t(c)].twips || widenedFrom_[c] == headings[std::size_t(c)].twips) &&
                   ColAlignment(c) == headings[std::size_t(c)].alignment;
        if (same) {
            setRows(1);
            return;
        }
    }
    Clear();
    setRows(1);
    setCols(int(headings.size()));
    for (int c = 0; c < int(headings.size()); ++c) {
        setTextMatrix(0, c, headings[std::size_t(c)].text);
        setColWidth(c, headings[std::size_t(c)].twips);
        setColAlignment(c, headings[std::size_t(c)].alignment);
    }
}

void FlexGrid::setRows(int n) {
    if (n < 0) fail(kInvalidProperty);
    sync();
    if (n < fixedRows_) setFixedRows(n);
    const int before = rowCount();
    setRowCount(n - fixedRows_);
    if (rowCount() > before && currentRow() < 0)
        setCurrentCell(0, std::min(noCurrentCol_, std::max(0, columnCount() - 1)));
    markMergeDirty();
}

int FlexGrid::Cols() const { return columnCount(); }

void FlexGrid::setCols(int n) {
    if (n < 0) fail(kInvalidProperty);
    const int before = columnCount();
    setColumnCount(n);
    widths_.resize(n);
    widenedFrom_.resize(n);
    alignments_.resize(n);
    mergeCols_.resize(n);
    for (int c = before; c < n; ++c) {
        widths_[c] = -1;
        widenedFrom_[c] = -1;
        alignments_[c] = flexAlignGeneral;
        mergeCols_[c] = false;
        auto* h = new QTableWidgetItem();  // an empty heading, not Qt's column number
        styleItem(h, c, true);
        setHorizontalHeaderItem(c, h);
        setColumnHidden(c, false);
    }
    if (noCurrentCol_ >= n) noCurrentCol_ = std::max(0, n - 1);
    markMergeDirty();
    if (wrap_ && n != before) unfitAll();
}

void FlexGrid::setFixedRows(int n) {
    if (n < 0 || n > 1) fail(kInvalidProperty);
    if (n == fixedRows_) return;
    sync();
    if (n == 0) {
        // the heading row becomes the first data row
        insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* h = horizontalHeaderItem(c);
            if (!h) continue;
            lines_[0].texts.set(c, h->text());
            h->setText(QString());
            if (itemMode_) makeItem(0, c, true);
        }
        horizontalHeader()->hide();
    } else {
        // the first data row becomes the heading row
        if (rowCount() == 0) insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* h = heading(c, true);
            h->setText(lines_[0].texts.at(c).toString());
            styleItem(h, c, true);
        }
        removeRow(0);
        horizontalHeader()->show();
    }
    fixedRows_ = n;
    markMergeDirty();
    if (wrap_) unfitAll();
}

// ---- cells ----

void FlexGrid::checkCell(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) fail(kSubscript);
}

const QTableWidgetItem* FlexGrid::heading(int col) const { return horizontalHeaderItem(col); }

QTableWidgetItem* FlexGrid::heading(int col, bool create) {
    QTableWidgetItem* h = horizontalHeaderItem(col);
    if (!h && create) {
        h = new QTableWidgetItem();
        styleItem(h, col, true);
        setHorizontalHeaderItem(col, h);
    }
    return h;
}

const FlexGrid::CellStyle* FlexGrid::style(int viewRow, int col) const {
    const Line& l = lines_[std::size_t(viewRow)];
    if (!l.styles || std::size_t(col) >= l.styles->size()) return nullptr;
    return &(*l.styles)[std::size_t(col)];
}

FlexGrid::CellStyle* FlexGrid::style(int viewRow, int col, bool create) {
    Line& l = lines_[std::size_t(viewRow)];
    if (!l.styles) {
        if (!create) return nullptr;
        l.styles = std::make_unique<std::vector<CellStyle>>();
    }
    if (std::size_t(col) >= l.styles->size()) {
        if (!create) return nullptr;
        l.styles->resize(std::size_t(std::max(col + 1, Cols())));
    }
    return &(*l.styles)[std::size_t(col)];
}

bool FlexGrid::hasContent(int viewRow, int col) const {
    if (!lines_[std::size_t(viewRow)].texts.at(col).isEmpty()) return true;
    const CellStyle* st = style(viewRow, col);
    return st && !st->plain();
}

void FlexGrid::styleItem(QTableWidgetItem* it, int col, bool heading) const {
    if (!heading) it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    it->setTextAlignment(qtAlignment(col, it->text()));
}

Qt::Alignment FlexGrid::qtAlignment(int col, QStringView text) const {
    const int a = col >= 0 && col < alignments_.size() ? alignments_[col] : int(flexAlignGeneral);
    if (a == flexAlignGeneral) {
        const bool number = !text.trimmed().isEmpty() && rt::IsNumeric(text.toString());
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[a / 3] | vertical[a % 3];
}

QTableWidgetItem* FlexGrid::makeItem(int viewRow, int col, bool tell) {
    auto* it = new QTableWidgetItem(lines_[std::size_t(viewRow)].texts.at(col).toString());
    styleItem(it, col, false);
    if (const CellStyle* st = style(viewRow, col)) {
        if (st->hasBack) it->setBackground(st->back);
        if (st->hasFore) it->setForeground(st->fore);
        if (st->check >= 0) it->setData(Qt::CheckStateRole, st->check == 1 ? Qt::Checked : Qt::Unchecked);
    }
    hasItems_ = true;
    syncing_ = true;
    const auto done = qScopeGuard([this] { syncing_ = false; });
    // A write's new item goes in whole and is told to the item listeners once, as the old grid's
    // were; an item made for a reader changes nothing that anyone sees.
    const QSignalBlocker quiet(tell ? nullptr : QTableWidget::model());
    QTableWidget::setItem(viewRow, col, it);
    return it;
}

void FlexGrid::mirror(int viewRow, int col) {
    if ((!hasItems_ && !itemMode_) || !inView(viewRow)) return;
    QTableWidgetItem* it = QTableWidget::item(viewRow, col);
    if (!it) {
        if (itemMode_ && hasContent(viewRow, col)) makeItem(viewRow, col, true);
        return;
    }
    // Only what changed, so the item's listeners hear what a write of the old grid told them.
    syncing_ = true;
    const auto done = qScopeGuard([this] { syncing_ = false; });
    const QStringView text = lines_[std::size_t(viewRow)].texts.at(col);
    if (it->text() != text) it->setText(text.toString());
    const Qt::Alignment align = qtAlignment(col, text);
    if (it->textAlignment() != int(align)) it->setTextAlignment(align);
    const CellStyle* st = style(viewRow, col);
    const auto brush = [it](int role, bool has, const QColor& c) {
        const QVariant now = it->data(role);
        if (has && (!now.isValid() || qvariant_cast<QBrush>(now) != QBrush(c))) it->setData(role, QBrush(c));
        else if (!has && now.isValid()) it->setData(role, QVariant());
    };
    brush(Qt::BackgroundRole, st && st->hasBack, st ? st->back : QColor());
    brush(Qt::ForegroundRole, st && st->hasFore, st ? st->fore : QColor());
    const QVariant check = st && st->check >= 0 ? QVariant(st->check == 1 ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (it->data(Qt::CheckStateRole) != check) it->setData(Qt::CheckStateRole, check);
}

void FlexGrid::takeFromItems(int top, int bottom, int left, int right) {
    for (int r = top; r <= bottom && std::size_t(r) < lines_.size(); ++r)
        for (int c = left; c <= right; ++c) {
            const QTableWidgetItem* it = QTableWidget::item(r, c);
            Line& l = lines_[std::size_t(r)];
            if (it) hasItems_ = true;
            const QString text = it ? it->text() : QString();
            if (l.texts.at(c) != text) {
                l.texts.set(c, text);
                cellChanged(r, c);
            }
            const QBrush back = it ? it->background() : QBrush(), fore = it ? it->foreground() : QBrush();
            const QVariant check = it ? it->data(Qt::CheckStateRole) : QVariant();
            if (back.style() == Qt::NoBrush && fore.style() == Qt::NoBrush && !check.isValid() && !style(r, c)) continue;
            CellStyle* st = style(r, c, true);
            st->hasBack = back.style() != Qt::NoBrush;
            st->back = st->hasBack ? back.color() : QColor();
            st->hasFore = fore.style() != Qt::NoBrush;
            st->fore = st->hasFore ? fore.color() : QColor();
            st->check = check.isValid() ? (check.toInt() == Qt::Checked ? 1 : 0) : -1;
        }
}

void FlexGrid::useItems() {
    if (itemMode_) return;
    sync();
    itemMode_ = true;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!QTableWidget::item(r, c) && hasContent(r, c)) makeItem(r, c, false);
}

void FlexGrid::connectNotify(const QMetaMethod& signal) {
    static const QMetaMethod itemSignals[] = {
        QMetaMethod::fromSignal(&QTableWidget::itemChanged),        QMetaMethod::fromSignal(&QTableWidget::cellChanged),
        QMetaMethod::fromSignal(&QTableWidget::itemClicked),        QMetaMethod::fromSignal(&QTableWidget::itemDoubleClicked),
        QMetaMethod::fromSignal(&QTableWidget::itemPressed),        QMetaMethod::fromSignal(&QTableWidget::itemActivated),
        QMetaMethod::fromSignal(&QTableWidget::itemEntered),        QMetaMethod::fromSignal(&QTableWidget::currentItemChanged),
    };
    for (const QMetaMethod& m : itemSignals)
        if (signal == m) {
            // Connected from the grid's own thread, where its cells live.
            useItems();
            break;
        }
    QTableWidget::connectNotify(signal);
}

QTableWidgetItem* FlexGrid::item(int row, int column) const {
    sync();
    QTableWidgetItem* it = QTableWidget::item(row, column);
    if (it || row < 0 || column < 0 || row >= rowCount() || column >= columnCount() || !hasContent(row, column))
        return it;
    return const_cast<FlexGrid*>(this)->makeItem(row, column, false);
}

void FlexGrid::cellChanged(int viewRow, int col) {
    if (mergeCols_[col]) markMergeDirty();
    if (wrap_) unfitRow(viewRow + fixedRows_);
    // Only a grid on screen repaints, once after the burst of changes, when it paints.
    if (isVisible() && inView(viewRow)) repaintCells();
}

QString FlexGrid::TextMatrix(int row, int col) const {
    checkCell(row, col);
    // An empty cell reads as "", never as a null string (which a statement would bind as NULL).
    if (row < fixedRows_) {
        const QTableWidgetItem* h = heading(col);
        return h ? TextOrEmpty(h->text()) : QStringLiteral("");
    }
    const QStringView text = lines_[std::size_t(row - fixedRows_)].texts.at(col);
    return text.isEmpty() ? QStringLiteral("") : text.toString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    checkCell(row, col);
    if (row < fixedRows_) {
        QTableWidgetItem* h = heading(col, true);
        h->setText(text);
        if (alignments_[col] == flexAlignGeneral) h->setTextAlignment(qtAlignment(col, text));
        return;
    }
    const int vr = row - fixedRows_;
    Line& l = lines_[std::size_t(vr)];
    if (l.texts.at(col) == text) {
        // The same text again changes nothing, as the old cells' did not; for an item listener a
        // cell that had no item gets one, as a write gave it before.
        if (itemMode_ && inView(vr) && !QTableWidget::item(vr, col)) makeItem(vr, col, true);
        return;
    }
    l.texts.set(col, text);
    mirror(vr, col);
    cellChanged(vr, col);
}

QString FlexGrid::Text() const { return TextMatrix(Row(), Col()); }
void FlexGrid::setText(const QString& text) { setTextMatrix(Row(), Col(), text); }

FlexGrid::Line& FlexGrid::newLine(int index) {
    if (index < fixedRows_ || index > Rows()) fail(kInvalidRow);
    const int vr = index - fixedRows_;
    // A row added at the end of a list that has its current cell waits for the rest of the burst:
    // the view takes them all in one step, not a row at a time.
    if (vr == int(lines_.size()) && !itemMode_ && QTableWidget::currentRow() >= 0) {
        lines_.emplace_back();
        ++pending_;
        queueLayout();
        return lines_.back();
    }
    sync();
    insertRow(vr);
    return lines_[std::size_t(vr)];
}

void FlexGrid::lineAdded(int index) {
    const int vr = index - fixedRows_;
    if (inView(vr)) {
        if (itemMode_)
            for (int c = 0; c < Cols(); ++c) mirror(vr, c);
        if (wrap_) unfitRow(index);
        if (currentRow() < 0) setCurrentCell(0, std::min(noCurrentCol_, std::max(0, columnCount() - 1)));
    }
    markMergeDirty();
}

void FlexGrid::AddItem(const QString& tabSeparated, int index) {
    if (index == -1) index = Rows();
    newLine(index).texts.assignTabbed(tabSeparated, Cols());
    lineAdded(index);
}

void FlexGrid::AddItem(const QStringList& parts, int index) {
    if (index == -1) index = Rows();
    newLine(index).texts.assign(parts, Cols());
    lineAdded(index);
}

void FlexGrid::RemoveItem(int row) {
    if (row < fixedRows_ || row >= Rows()) fail(kInvalidRow);
    sync();
    removeRow(row - fixedRows_);
    markMergeDirty();
}

void FlexGrid::Clear() {
    // The model's reset (clearContents) empties the row data and drops the items.
    sync();
    clearContents();
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* h = horizontalHeaderItem(c)) {
            h->setText(QString());
            h->setBackground(QBrush());
            h->setForeground(QBrush());
        }
    }
    markMergeDirty();
    if (wrap_) unfitAll();
}

// ---- current cell ----

int FlexGrid::Row() const {
    const int r = currentRow();
    return r < 0 ? 0 : r + fixedRows_;
}

void FlexGrid::setRow(int row) {
    if (row < 0 || row >= Rows()) fail(kInvalidRow);
    sync();
    if (row < fixedRows_) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentCell(row - fixedRows_, Col());
}

int FlexGrid::Col() const {
    const int c = currentColumn();
    return c < 0 ? noCurrentCol_ : c;
}

void FlexGrid::setCol(int col) {
    if (col < 0 || col >= Cols()) fail(kInvalidCol);
    noCurrentCol_ = col;
    if (currentRow() >= 0) setCurrentCell(currentRow(), col);
}

int FlexGrid::TopRow() const {
    layOut();
    if (rowCount() == 0) return fixedRows_;
    return verticalScrollBar()->value() + fixedRows_;
}

void FlexGrid::setTopRow(int row) {
    if (row < fixedRows_ || row >= Rows()) fail(kInvalidRow);
    layOut();
    verticalScrollBar()->setValue(row - fixedRows_);
}

void FlexGrid::ScrollDown() {
    layOut();
    scrollLineDown(this);
}

// ---- columns ----

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= Cols()) fail(kSubscript);
    if (widths_[col] >= 0) return widths_[col];
    return static_cast<int>(std::lround(horizontalHeader()->defaultSectionSize() * 1440.0 / logicalDpiX()));
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) fail(kSubscript);
    if (twips < 0) fail(kInvalidProperty);
    const bool changed = widths_[col] != twips;
    widths_[col] = twips;
    widenedFrom_[col] = -1;
    applyWidth(col);
    if (wrap_ && changed) unfitAll();
}

void FlexGrid::widenColumn(int col, int twips) {
    if (col < 0 || col >= Cols()) fail(kSubscript);
    const int from = widths_[col];
    setColWidth(col, twips);
    widenedFrom_[col] = from;
}

void FlexGrid::applyWidth(int col) {
    const int twips = widths_[col];
    if (twips == 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    if (twips > 0) setColumnWidth(col, std::max(1, static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0))));
}

int FlexGrid::ColAlignment(int col) const {
    if (col < 0 || col >= Cols()) fail(kSubscript);
    return alignments_[col];
}

void FlexGrid::setColAlignment(int col, int alignment) {
    if (col < 0 || col >= Cols()) fail(kSubscript);
    if (alignment < 0 || alignment > flexAlignGeneral) fail(kInvalidProperty);
    alignments_[col] = alignment;
    if (QTableWidgetItem* h = horizontalHeaderItem(col)) h->setTextAlignment(qtAlignment(col, h->text()));
    // The data cells take it when painted; their items, where they have them, at once.
    if (hasItems_) {
        syncing_ = true;
        const auto done = qScopeGuard([this] { syncing_ = false; });
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem* it = QTableWidget::item(r, col)) it->setTextAlignment(qtAlignment(col, it->text()));
    }
    if (isVisible()) viewport()->update();
}

// ---- merging ----

void FlexGrid::setMergeCells(int mode) {
    if (mode < flexMergeNever || mode > flexMergeRestrictAll) fail(kInvalidProperty);
    mergeMode_ = mode;
    markMergeDirty();
}

bool FlexGrid::MergeCol(int col) const {
    if (col < 0 || col >= Cols()) fail(kSubscript);
    return mergeCols_[col];
}

void FlexGrid::setMergeCol(int col, bool on) {
    if (col < 0 || col >= Cols()) fail(kSubscript);
    mergeCols_[col] = on;
    markMergeDirty();
}

void FlexGrid::markMergeDirty() {
    mergeDirty_ = true;
    queueLayout();
}

void FlexGrid::applyMerges() const {
    auto* self = const_cast<FlexGrid*>(this);
    mergeDirty_ = false;
    self->clearSpans();
    spans_.clear();
    if (mergeMode_ == flexMergeNever) return;
    const bool restrict = mergeMode_ == flexMergeRestrictColumns || mergeMode_ == flexMergeRestrictAll;
    const int n = rowCount();
    // breaks[i]: view rows i - 1 and i are apart in every merge column seen so far (restricted mode)
    std::vector<char> leftBreaks(n, 0);
    for (int c = 0; c < columnCount(); ++c) {
        if (!mergeCols_[c]) continue;
        std::vector<char> breaks(n, 1);
        for (int i = 1; i < n; ++i) {
            const QStringView ta = lines_[std::size_t(i - 1)].texts.at(c);
            const QStringView tb = lines_[std::size_t(i)].texts.at(c);
            breaks[i] = (ta != tb || tb.isEmpty() || (restrict && leftBreaks[i])) ? 1 : 0;
        }
        std::vector<int>& shown = spans_[c];
        shown.assign(n, 1);
        int start = 0;
        for (int i = 1; i <= n; ++i) {
            if (i == n || breaks[i]) {
                if (i - start > 1) {
                    self->setSpan(start, c, i - start, 1);
                    shown[start] = i - start;
                    for (int k = start + 1; k < i; ++k) shown[k] = 0;
                }
                start = i;
            }
        }
        if (restrict) leftBreaks = breaks;
    }
}

int FlexGrid::mergedRowSpan(int row, int col) const {
    checkCell(row, col);
    layOut();
    if (row < fixedRows_) return 1;
    const auto it = spans_.constFind(col);
    if (it == spans_.constEnd()) return 1;
    const int vr = row - fixedRows_;
    return vr < int(it->size()) ? (*it)[vr] : 1;
}

// ---- colours ----

QColor FlexGrid::CellBackColor(int row, int col) const {
    checkCell(row, col);
    if (row < fixedRows_) {
        const QTableWidgetItem* h = heading(col);
        if (h && h->background().style() != Qt::NoBrush) return h->background().color();
        return palette().color(QPalette::Button);
    }
    const CellStyle* st = style(row - fixedRows_, col);
    return st && st->hasBack ? st->back : palette().color(QPalette::Base);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& c) {
    checkCell(row, col);
    if (row < fixedRows_) return heading(col, true)->setBackground(c);
    CellStyle* st = style(row - fixedRows_, col, true);
    st->back = c;
    st->hasBack = true;
    mirror(row - fixedRows_, col);
    if (isVisible() && inView(row - fixedRows_)) repaintCells();
}

bool FlexGrid::isCheckCell(int row, int col) const {
    checkCell(row, col);
    if (row < fixedRows_) {
        const QTableWidgetItem* h = heading(col);
        return h && h->data(Qt::CheckStateRole).isValid();
    }
    const CellStyle* st = style(row - fixedRows_, col);
    return st && st->check >= 0;
}

bool FlexGrid::CellChecked(int row, int col) const {
    if (!isCheckCell(row, col)) return false;
    if (row < fixedRows_) return heading(col)->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return style(row - fixedRows_, col)->check == 1;
}

void FlexGrid::setCellChecked(int row, int col, bool on) {
    checkCell(row, col);
    if (!itemDelegateForColumn(col)) setItemDelegateForColumn(col, new TickDelegate(this));
    if (row < fixedRows_) return heading(col, true)->setData(Qt::CheckStateRole, on ? Qt::Checked : Qt::Unchecked);
    style(row - fixedRows_, col, true)->check = on ? 1 : 0;
    mirror(row - fixedRows_, col);
    if (isVisible() && inView(row - fixedRows_)) repaintCells();
}

QColor FlexGrid::CellForeColor(int row, int col) const {
    checkCell(row, col);
    if (row < fixedRows_) {
        const QTableWidgetItem* h = heading(col);
        if (h && h->foreground().style() != Qt::NoBrush) return h->foreground().color();
        return palette().color(QPalette::Text);
    }
    const CellStyle* st = style(row - fixedRows_, col);
    return st && st->hasFore ? st->fore : palette().color(QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& c) {
    checkCell(row, col);
    if (row < fixedRows_) return heading(col, true)->setForeground(c);
    CellStyle* st = style(row - fixedRows_, col, true);
    st->fore = c;
    st->hasFore = true;
    mirror(row - fixedRows_, col);
    if (isVisible() && inView(row - fixedRows_)) repaintCells();
}

void FlexGrid::ColorRows(const QColor& odd, const QColor& even) {
    for (int vr = 0; vr < int(lines_.size()); ++vr) {
        const QColor& c = (vr + 1) % 2 == 1 ? odd : even;
        for (int col = 0; col < Cols(); ++col) {
            CellStyle* st = style(vr, col, true);
            st->back = c;
            st->hasBack = true;
            mirror(vr, col);
        }
    }
    if (isVisible()) viewport()->update();
}

// ---- painting ----

void FlexGrid::styleCell(QStyleOptionViewItem* o, int viewRow, int col) const {
    if (viewRow < 0 || std::size_t(viewRow) >= lines_.size() || col < 0 || col >= Cols()) return;
    const QStringView text = lines_[std::size_t(viewRow)].texts.at(col);
    if (text.isEmpty()) {
        o->text.clear();
        o->features &= ~QStyleOptionViewItem::HasDisplay;
    } else {
        o->text = text.toString();
        o->features |= QStyleOptionViewItem::HasDisplay;
    }
    o->displayAlignment = qtAlignment(col, text);
    const CellStyle* st = style(viewRow, col);
    if (st && st->hasBack) o->backgroundBrush = QBrush(st->back);
    if (st && st->hasFore) o->palette.setBrush(QPalette::Text, QBrush(st->fore));
    if (st && st->check >= 0) {
        o->features |= QStyleOptionViewItem::HasCheckIndicator;
        o->checkState = st->check == 1 ? Qt::Checked : Qt::Unchecked;
    }
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* g = qobject_cast<const FlexGrid*>(parent());
    if (g && index.model() == g->QTableWidget::model()) g->styleCell(option, index.row(), index.column());
}

void FlexGrid::keyboardSearch(const QString& search) {
    const int n = rowCount();  // the rows waiting go to the view first
    if (n == 0 || columnCount() == 0) return;
    const QModelIndex current = currentIndex();
    const int col = current.isValid() ? current.column() : 0;
    int from = current.isValid() ? current.row() : 0;
    bool skipRow = false;
    const bool going = typedAt_.isValid();
    const qint64 since = going ? typedAt_.restart() : 0;
    if (!going) typedAt_.start();
    if (search.isEmpty() || !going || since > QApplication::keyboardInputInterval()) {
        typed_ = search;
        skipRow = current.isValid();
    } else {
        typed_ += search;
    }
    if (typed_.isEmpty()) return;
    // The same letter again and again steps through the rows that start with it.
    QString wanted = typed_;
    if (typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size()) {
        skipRow = true;
        wanted = typed_.left(1);
    }
    if (skipRow) from = from < n - 1 ? from + 1 : 0;
    for (int i = 0; i < n; ++i) {
        const int r = (from + i) % n;
        if (lines_[std::size_t(r)].texts.at(col).startsWith(wanted, Qt::CaseInsensitive)) {
            setCurrentIndex(QTableWidget::model()->index(r, col));
            return;
        }
    }
}

// ---- word wrap ----

void FlexGrid::setWordWrap(bool on) {
    wrap_ = on;
    QTableWidget::setWordWrap(on);
    // Off, every row goes back to one line; on, every row is fitted to its texts.
    unfitAll();
}

void FlexGrid::unfitRow(int row) {
    const std::size_t vr = std::size_t(row - fixedRows_);
    if (vr < unfitted_.size()) unfitted_[vr] = 1;
    else fitAll_ = true;
    rowsPending_ = true;
    queueLayout();
}

void FlexGrid::unfitAll() {
    if (rowCount() == 0 && unfitted_.empty()) return;
    fitAll_ = true;
    rowsPending_ = true;
    queueLayout();
}

// ---- layout ----

void FlexGrid::queueLayout() const {
    if (layoutQueued_) return;
    layoutQueued_ = true;
    // Once after the burst of changes the current handler makes; readers lay out sooner.
    QMetaObject::invokeMethod(
        const_cast<FlexGrid*>(this),
        [this] {
            layoutQueued_ = false;
            layOut();
        },
        Qt::QueuedConnection);
}

void FlexGrid::layOut() const {
    sync();
    // Whatever the view reads while the heights change gets them as they are being set.
    if (layingOut_ || (!rowsPending_ && !mergeDirty_)) return;
    layingOut_ = true;
    const auto done = qScopeGuard([this] { layingOut_ = false; });
    ++stats_.passes;
    if (rowsPending_) const_cast<FlexGrid*>(this)->fitRows();
    if (mergeDirty_) applyMerges();
}

void FlexGrid::fitRows() {
    const int n = rowCount();
    if (int(unfitted_.size()) != n) {
        unfitted_.assign(std::size_t(n), 0);
        fitAll_ = true;
    }
    const int base = verticalHeader()->defaultSectionSize();
    const QFontMetrics fm(font());
    // The columns whose texts count, with the width their texts wrap in. A sliver of a column shows
    // no text worth a taller row.
    std::vector<std::pair<int, int>> shown;
    if (wrap_)
        for (int c = 0; c < Cols(); ++c)
            if (!isColumnHidden(c) && !(widths_[c] >= 0 && widths_[c] < 300))
                shown.emplace_back(c, std::max(1, columnWidth(c) - 6));
    for (int r = 0; r < n; ++r) {
        if (!fitAll_ && !unfitted_[std::size_t(r)]) continue;
        int h = base;
        for (const auto& [c, inner] : shown) {
            const QStringView text = lines_[std::size_t(r)].texts.at(c);
            if (text.isEmpty()) continue;
            h = std::max(h, textHeight(text.toString(), inner, fm) + 6);
        }
        ++stats_.rowsFitted;
        setRowHeight(r, h);
    }
    unfitted_.assign(std::size_t(n), 0);
    fitAll_ = false;
    rowsPending_ = false;
}

int FlexGrid::textHeight(const QString& text, int inner, const QFontMetrics& fm) {
    // A sheet shows the same parameter names, units and values again and again: each is measured
    // once at a width.
    QHash<QString, int>& atWidth = measured_[inner];
    const auto found = atWidth.constFind(text);
    if (found != atWidth.constEnd()) return *found;
    ++stats_.cellsMeasured;
    const int h = fm.boundingRect(QRect(0, 0, inner, 1 << 20), Qt::TextWordWrap, text).height();
    if (atWidth.size() >= 4096) atWidth.clear();
    atWidth.insert(text, h);
    return h;
}

int FlexGrid::RowHeight(int row) const {
    if (row < 0 || row >= Rows()) fail(kSubscript);
    layOut();
    const int px = row < fixedRows_ ? horizontalHeader()->height() : QTableWidget::rowHeight(row - fixedRows_);
    return static_cast<int>(std::lround(px * 1440.0 / logicalDpiY()));
}

int FlexGrid::rowHeight(int viewRow) const {
    layOut();
    return QTableWidget::rowHeight(viewRow);
}

int FlexGrid::rowSpan(int viewRow, int col) const {
    layOut();
    return QTableWidget::rowSpan(viewRow, col);
}

QModelIndex FlexGrid::indexAt(const QPoint& p) const {
    layOut();
    return QTableWidget::indexAt(p);
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    layOut();
    QTableWidget::scrollTo(index, hint);
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    layOut();
    return QTableWidget::moveCursor(action, modifiers);
}

void FlexGrid::repaintCells() {
    if (repaintAsked_) return;
    repaintAsked_ = true;
    viewport()->update();
}

bool FlexGrid::viewportEvent(QEvent* e) {
    // A paint that comes before the queued layout paints the current heights and merges.
    if (e->type() == QEvent::Paint) {
        repaintAsked_ = false;
        layOut();
    }
    return QTableWidget::viewportEvent(e);
}

void FlexGrid::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        measured_.clear();
        widenedFrom_.fill(-1);  // a width fitted to the old font is worked out again
        if (wrap_) unfitAll();
    }
    QTableWidget::changeEvent(e);
}

// ---- events ----

void FlexGrid::keyReleaseEvent(QKeyEvent* e) {
    if (!e->isAutoRepeat()) emit KeyUp(e->key());
    QTableWidget::keyReleaseEvent(e);
}

QRect FlexGrid::CellRect(int row, int col) const {
    checkCell(row, col);
    layOut();
    if (row < fixedRows_) {
        const int x = horizontalHeader()->sectionViewportPosition(col);
        return QRect(viewport()->x() + x, horizontalHeader()->y(), columnWidth(col), horizontalHeader()->height());
    }
    const QRect r = visualRect(model()->index(row - fixedRows_, col));
    return r.translated(viewport()->pos());
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
    emit KeyDown(e->key());
    if (e == QKeySequence::Copy) {
        // The current cell's text, as the table widget copied it from its item.
        const QModelIndex current = currentIndex();
        if (current.isValid()) {
            const QStringView text = lines_[std::size_t(current.row())].texts.at(current.column());
            if (!text.isEmpty() || QTableWidget::item(current.row(), current.column()))
                QGuiApplication::clipboard()->setText(text.toString());
        }
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        emit EnterPressed();
        return;
    }
    if (!e->text().isEmpty() && e->text().at(0).isPrint() && isSignalConnected(QMetaMethod::fromSignal(&FlexGrid::KeyPress))) {
        e->accept();
        emit KeyPress(e->text().at(0).unicode());
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
    // A click below the last row keeps the current cell, as the old grid did.
    if (!indexAt(e->position().toPoint()).isValid()) {
        e->accept();
        return;
    }
    QTableWidget::mousePressEvent(e);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    if (indexAt(e->position().toPoint()).isValid()) QTableWidget::mouseDoubleClickEvent(e);
    else e->accept();
    emit DblClick();
}

}  // namespace ui
