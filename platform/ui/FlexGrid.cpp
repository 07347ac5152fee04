#include "platform/ui/FlexGrid.h"

#include <QMetaMethod>

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <cmath>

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

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    // The rows waiting for their height move with the rows inserted and removed, however they go.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (first > int(unfitted_.size())) return unfitAll();
        unfitted_.insert(unfitted_.begin() + first, std::size_t(last - first + 1), 0);
    });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (last >= int(unfitted_.size())) return unfitAll();
        unfitted_.erase(unfitted_.begin() + first, unfitted_.begin() + last + 1);
    });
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

// ---- size ----

int FlexGrid::Rows() const { return rowCount() + fixedRows_; }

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
    if (n == 0) {
        // the heading row becomes the first data row
        insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* h = horizontalHeaderItem(c);
            auto* it = new QTableWidgetItem(h ? h->text() : QString());
            styleItem(it, c, false);
            setItem(0, c, it);
            if (h) h->setText(QString());
        }
        horizontalHeader()->hide();
    } else {
        // the first data row becomes the heading row
        if (rowCount() == 0) insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(0, c);
            QTableWidgetItem* h = horizontalHeaderItem(c);
            if (!h) {
                h = new QTableWidgetItem();
                setHorizontalHeaderItem(c, h);
            }
            h->setText(it ? it->text() : QString());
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

const QTableWidgetItem* FlexGrid::cell(int row, int col) const {
    if (row < fixedRows_) return horizontalHeaderItem(col);
    return item(row - fixedRows_, col);
}

QTableWidgetItem* FlexGrid::cell(int row, int col, bool create) {
    const bool heading = row < fixedRows_;
    QTableWidgetItem* it = heading ? horizontalHeaderItem(col) : item(row - fixedRows_, col);
    if (!it && create) {
        it = new QTableWidgetItem();
        styleItem(it, col, heading);
        if (heading) setHorizontalHeaderItem(col, it);
        else setItem(row - fixedRows_, col, it);
    }
    return it;
}

void FlexGrid::styleItem(QTableWidgetItem* it, int col, bool heading) const {
    if (!heading) it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    it->setTextAlignment(qtAlignment(col, it->text()));
}

Qt::Alignment FlexGrid::qtAlignment(int col, const QString& text) const {
    const int a = col >= 0 && col < alignments_.size() ? alignments_[col] : int(flexAlignGeneral);
    if (a == flexAlignGeneral) {
        const bool number = !text.trimmed().isEmpty() && rt::IsNumeric(text);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[a / 3] | vertical[a % 3];
}

QString FlexGrid::TextMatrix(int row, int col) const {
    checkCell(row, col);
    const QTableWidgetItem* it = cell(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    checkCell(row, col);
    QTableWidgetItem* it = const_cast<QTableWidgetItem*>(cell(row, col));
    if (!it) {
        // A row AddItem has just inserted has no cells: an empty text leaves it so.
        if (filling_ && text.isEmpty()) return;
        // The cell goes in whole, text and alignment set, so the view hears of it once.
        it = new QTableWidgetItem(text);
        styleItem(it, col, row < fixedRows_);
        if (row < fixedRows_) setHorizontalHeaderItem(col, it);
        else setItem(row - fixedRows_, col, it);
    } else {
        it->setText(text);
        if (alignments_[col] == flexAlignGeneral) it->setTextAlignment(qtAlignment(col, text));
    }
    if (mergeCols_[col]) markMergeDirty();
    if (wrap_ && !filling_ && row >= fixedRows_) unfitRow(row);
}

QString FlexGrid::Text() const { return TextMatrix(Row(), Col()); }
void FlexGrid::setText(const QString& text) { setTextMatrix(Row(), Col(), text); }

void FlexGrid::AddItem(const QString& tabSeparated, int index) { AddItem(tabSeparated.split(QLatin1Char('\t')), index); }

void FlexGrid::AddItem(const QStringList& parts, int index) {
    if (index == -1) index = Rows();
    if (index < fixedRows_ || index > Rows()) fail(kInvalidRow);
    insertRow(index - fixedRows_);
    filling_ = true;
    for (int c = 0; c < parts.size() && c < Cols(); ++c) setTextMatrix(index, c, parts[c]);
    filling_ = false;
    if (wrap_) unfitRow(index);
    if (currentRow() < 0) setCurrentCell(0, std::min(noCurrentCol_, std::max(0, columnCount() - 1)));
    markMergeDirty();
}

void FlexGrid::RemoveItem(int row) {
    if (row < fixedRows_ || row >= Rows()) fail(kInvalidRow);
    removeRow(row - fixedRows_);
    markMergeDirty();
}

void FlexGrid::Clear() {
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
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(qtAlignment(col, it->text()));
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
            const QTableWidgetItem* a = item(i - 1, c);
            const QTableWidgetItem* b = item(i, c);
            const QString ta = a ? a->text() : QString();
            const QString tb = b ? b->text() : QString();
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
    const QTableWidgetItem* it = cell(row, col);
    if (it && it->background().style() != Qt::NoBrush) return it->background().color();
    return palette().color(row < fixedRows_ ? QPalette::Button : QPalette::Base);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& c) {
    checkCell(row, col);
    cell(row, col, true)->setBackground(c);
}

bool FlexGrid::isCheckCell(int row, int col) const {
    checkCell(row, col);
    const QTableWidgetItem* it = cell(row, col);
    return it && it->data(Qt::CheckStateRole).isValid();
}

bool FlexGrid::CellChecked(int row, int col) const {
    return isCheckCell(row, col) && cell(row, col)->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void FlexGrid::setCellChecked(int row, int col, bool on) {
    checkCell(row, col);
    if (!itemDelegateForColumn(col)) setItemDelegateForColumn(col, new TickDelegate(this));
    cell(row, col, true)->setData(Qt::CheckStateRole, on ? Qt::Checked : Qt::Unchecked);
}

QColor FlexGrid::CellForeColor(int row, int col) const {
    checkCell(row, col);
    const QTableWidgetItem* it = cell(row, col);
    if (it && it->foreground().style() != Qt::NoBrush) return it->foreground().color();
    return palette().color(QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& c) {
    checkCell(row, col);
    cell(row, col, true)->setForeground(c);
}

void FlexGrid::ColorRows(const QColor& odd, const QColor& even) {
    for (int r = fixedRows_; r < Rows(); ++r) {
        const QColor& c = ((r - fixedRows_ + 1) % 2 == 1) ? odd : even;
        for (int col = 0; col < Cols(); ++col) cell(r, col, true)->setBackground(c);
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
            const QTableWidgetItem* it = item(r, c);
            if (!it) continue;
            const QString text = it->text();
            if (text.isEmpty()) continue;
            h = std::max(h, textHeight(text, inner, fm) + 6);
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

bool FlexGrid::viewportEvent(QEvent* e) {
    // A paint that comes before the queued layout paints the current heights and merges.
    if (e->type() == QEvent::Paint) layOut();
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
