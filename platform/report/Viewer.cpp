#include "platform/report/Viewer.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/report/Output.h"
#include "platform/report/Progress.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"

namespace report {

// Draws one page at a scale; the page's own paper on a grey desk.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void setPage(const Page* page, double scale) {
        has_ = page != nullptr;
        page_ = has_ ? *page : Page();
        scale_ = scale;
        const QSizeF mm = has_ ? page_.sizeMm : QSizeF(210, 297);
        setFixedSize(int(mm.width() * pxPerMm() * scale) + 2 * kDesk, int(mm.height() * pxPerMm() * scale) + 2 * kDesk);
        update();
    }
    double pxPerMm() const { return logicalDpiX() / 25.4; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        if (!has_) return;
        const QRectF paper(kDesk, kDesk, width() - 2 * kDesk, height() - 2 * kDesk);
        p.fillRect(paper.translated(3, 3), QColor(60, 60, 60));
        p.fillRect(paper, Qt::white);
        p.translate(kDesk, kDesk);
        p.setClipRect(QRectF(0, 0, paper.width(), paper.height()));
        paintPage(p, page_, scale_);
    }

private:
    static constexpr int kDesk = 12;
    Page page_;  // its own copy: the pager keeps a page only while it is among the last laid out
    bool has_ = false;
    double scale_ = 1;
};

namespace {
QToolButton* button(QWidget* parent, const char* name, const QString& text, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(text);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}
}  // namespace

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReportViewer"));
    first_ = button(this, "firstPage", tr("First"), QStyle::SP_MediaSkipBackward);
    prev_ = button(this, "previousPage", tr("Previous"), QStyle::SP_MediaSeekBackward);
    next_ = button(this, "nextPage", tr("Next"), QStyle::SP_MediaSeekForward);
    last_ = button(this, "lastPage", tr("Last"), QStyle::SP_MediaSkipForward);
    print_ = button(this, "printButton", tr("Print"), QStyle::SP_DialogSaveButton);
    export_ = button(this, "exportButton", tr("Export"), QStyle::SP_DriveFDIcon);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    zoomBox_->addItem(tr("Page Width"), int(ZoomPageWidth));
    zoomBox_->addItem(tr("Whole Page"), int(ZoomWholePage));
    for (int z : {25, 50, 75, 94, 100, 110, 125, 150, 200, 300}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
    zoomBox_->setCurrentIndex(zoomBox_->findData(100));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    for (QWidget* w : {static_cast<QWidget*>(print_), static_cast<QWidget*>(export_), static_cast<QWidget*>(first_),
                       static_cast<QWidget*>(prev_), static_cast<QWidget*>(pageLabel_), static_cast<QWidget*>(next_),
                       static_cast<QWidget*>(last_), static_cast<QWidget*>(zoomBox_)})
        bar->addWidget(w);
    bar->addStretch();

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PageView(scroll_);
    scroll_->setWidget(view_);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addLayout(bar);
    box->addWidget(scroll_, 1);

    ui::connect(first_, &QToolButton::clicked, this, &ReportViewer::firstPage);
    ui::connect(prev_, &QToolButton::clicked, this, &ReportViewer::previousPage);
    ui::connect(next_, &QToolButton::clicked, this, &ReportViewer::nextPage);
    ui::connect(last_, &QToolButton::clicked, this, &ReportViewer::lastPage);
    ui::connect(print_, &QToolButton::clicked, this, &ReportViewer::printReport);
    ui::connect(export_, &QToolButton::clicked, this, &ReportViewer::exportReport);
    ui::connect(zoomBox_, &QComboBox::activated, this, [this](int index) { setZoom(zoomBox_->itemData(index).toInt()); });
    setFocusPolicy(Qt::StrongFocus);
    updateControls();
}

ReportViewer::~ReportViewer() = default;

namespace {
template <class F>
bool shownErrors(F f) {
    try {
        f();
        return true;
    } catch (const Cancelled&) {
        return false;  // the user stopped it: nothing to tell
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbCritical);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical);
    }
    return false;
}
}  // namespace

void ReportViewer::setReportSource(const Document* doc) {
    doc_ = doc;
    pager_.reset();
    current_ = 0;
    view_->setPage(nullptr, 1);
    updateControls();
}

void ReportViewer::viewReport() {
    if (busy_) return;  // asked again (by a timer) while the progress window lets events through
    busy_ = true;
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    } done{busy_};
    pager_.reset();
    current_ = 0;
    view_->setPage(nullptr, 1);
    if (doc_)
        shownErrors([&] {
            Progress progress(tr("Laying out the report"));
            pager_ = std::make_unique<Pager>(*doc_, &progress);
        });
    showPage(1);
}

void ReportViewer::refresh() {
    const int keep = current_;
    viewReport();
    if (keep > 1) showPage(keep);
}

int ReportViewer::pageCount() const { return pager_ ? pager_->pageCount() : 0; }

const Page* ReportViewer::page(int number) {
    const Page* p = nullptr;
    if (pager_) {
        if (!shownErrors([&] { p = pager_->page(number); })) pager_.reset();
    }
    return p;
}

QList<Page> ReportViewer::pages() {
    QList<Page> out;
    for (int n = 1; n <= pageCount(); ++n)
        if (const Page* p = page(n)) out.append(*p);
    if (current_ > 0) applyZoom();  // the page shown was among those laid out again
    return out;
}

void ReportViewer::showPage(int number) {
    current_ = pageCount() == 0 ? 0 : std::clamp(number, 1, pageCount());
    applyZoom();
    updateControls();
    scroll_->verticalScrollBar()->setValue(0);
    emit pageChanged(current_);
}

void ReportViewer::setZoom(int percentOrMode) {
    zoom_ = percentOrMode > 0 || percentOrMode == ZoomPageWidth || percentOrMode == ZoomWholePage ? percentOrMode : 100;
    int index = zoomBox_->findData(zoom_);
    if (index < 0) {
        zoomBox_->addItem(QStringLiteral("%1%").arg(zoom_), zoom_);
        index = zoomBox_->count() - 1;
    }
    zoomBox_->setCurrentIndex(index);
    applyZoom();
}

void ReportViewer::applyZoom() {
    const Page* page = current_ > 0 ? this->page(current_) : nullptr;
    if (!page) current_ = 0;
    double scale = zoom_ / 100.0;
    if (zoom_ < 0) {
        const QSizeF mm = page ? page->sizeMm : QSizeF(210, 297);
        const QSize room = scroll_->viewport()->size() - QSize(30, 30);
        const double w = room.width() / (mm.width() * view_->pxPerMm());
        const double h = room.height() / (mm.height() * view_->pxPerMm());
        scale = std::max(0.05, zoom_ == ZoomPageWidth ? w : std::min(w, h));
    }
    view_->setPage(page, scale);
}

void ReportViewer::setPrintButtonVisible(bool visible) { print_->setVisible(visible); }
void ReportViewer::setExportButtonVisible(bool visible) { export_->setVisible(visible); }
bool ReportViewer::printButtonVisible() const { return !print_->isHidden(); }
bool ReportViewer::exportButtonVisible() const { return !export_->isHidden(); }

bool ReportViewer::printReport() {
    if (!doc_) return false;
    try {
        return printWithDialog(*doc_, this);
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbCritical);
        return false;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical);
        return false;
    }
}

bool ReportViewer::exportReport() {
    if (!doc_) return false;
    const QString name = doc_->name().isEmpty() ? QStringLiteral("Report") : doc_->name();
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Report"), name + QStringLiteral(".pdf"),
                                                      tr("PDF files (*.pdf);;Excel files (*.xlsx)"));
    if (path.isEmpty()) return false;
    try {
        exportTo(*doc_, path);
        return true;
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbCritical);
        return false;
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical);
        return false;
    }
}

void ReportViewer::updateControls() {
    const int n = pageCount();
    pageLabel_->setText(n ? tr("%1 of %2").arg(current_).arg(n) : tr("0 of 0"));
    first_->setEnabled(current_ > 1);
    prev_->setEnabled(current_ > 1);
    next_->setEnabled(current_ < n);
    last_->setEnabled(current_ < n);
}

void ReportViewer::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageDown: nextPage(); break;
    case Qt::Key_PageUp: previousPage(); break;
    case Qt::Key_Home: if (e->modifiers() & Qt::ControlModifier) firstPage(); else QWidget::keyPressEvent(e); break;
    case Qt::Key_End: if (e->modifiers() & Qt::ControlModifier) lastPage(); else QWidget::keyPressEvent(e); break;
    default: QWidget::keyPressEvent(e);
    }
}

void ReportViewer::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (zoom_ < 0) applyZoom();
}

ViewerDialog::ViewerDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    viewer_ = new ReportViewer(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(viewer_);
    resize(900, 700);
}

void showList(ReportViewer* viewer, Document& doc, RowSet rows, const QString& title) {
    doc.setDataSource(std::move(rows));
    doc.discardSavedData();
    viewer->setReportSource(&doc);
    doc.setTitle(title);
    viewer->setZoom(110);
    viewer->viewReport();
}

}  // namespace report
