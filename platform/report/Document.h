#pragma once
// A report document: page setup, bands, items placed in bands in millimetres, groups, totals,
// named objects that callers hide or show by name, named parameters, a title, and the rows it
// prints. One instance may serve a whole run: what a caller sets (hidden objects, texts, data)
// stays on the instance until the next caller changes it.
//
//   report::Document doc("crVouchers");
//   doc.pageHeader().addText(10, 0, 80, 6, "Voucher").setBold();
//   doc.detail().addField(10, 0, 60, 5, "Srvice");
//   doc.detail().addField(150, 0, 30, 5, "Amount").setFormat("#,##0.00").setAlign(Qt::AlignRight);
//   auto& g = doc.addGroup("Dr_Dept");
//   g.footer().addSummary(150, 0, 30, 5, report::SummaryOp::Sum, "Amount");
//   doc.setDataSource(rows);
//   doc.setSuppress("FirstCopyCaption", true);
//
// Layout needs a QGuiApplication (fonts). Errors are rt::RuntimeError with the numbers below.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <deque>
#include <functional>
#include <memory>

#include "platform/report/Data.h"
#include "platform/report/Page.h"
#include "platform/runtime/Error.h"

namespace report {

// This layer's error numbers.
namespace err {
constexpr int NoSuchDocument = 20507;  // no document is registered under a report file name
constexpr int NoSuchObject = 20510;    // no item or band of that name
constexpr int NoSuchField = 20511;     // the data source has no such column
constexpr int OutputFailed = 20520;    // a file, printer or folder could not be written
}  // namespace err

class Document;
class Context;
class Progress;

using Formula = std::function<QVariant(const Context&)>;
using SuppressCondition = std::function<bool(const Context&)>;  // a suppression condition
using Formatter = std::function<QString(const QVariant&)>;
using KeyFunction = std::function<QVariant(const Row&)>;

enum class SummaryOp { Sum, Count, Minimum, Maximum, Average, DistinctCount };

// Where a total starts again from nothing.
struct TotalScope {
    enum Kind { Report, Group, Page } kind = Report;
    int group = 0;  // level of the group (0 = outermost) for Kind Group
    static TotalScope report() { return {Report, 0}; }
    static TotalScope ofGroup(int level) { return {Group, level}; }
    static TotalScope page() { return {Page, 0}; }
};

struct PageSetup {
    QPageSize size = QPageSize(QPageSize::A4);  // QPageSize(QSizeF(80, 200), QPageSize::Millimeter) for a slip
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};  // mm
    QSizeF sizeMm() const;              // of the page as it lies, orientation applied
};

// Something placed in a band. Positions and sizes are in millimetres from the band's top left
// (x from the page's left margin). Setters return the item so they chain.
struct Item {
    enum Kind { Text, Field, Formula, Summary, Line, Box, Picture, SubReport };
    Kind kind = Text;
    QString name;          // for setSuppress/setText by name; unique in its document
    QRectF rect;           // mm; a line runs from rect.topLeft() to rect.bottomRight()
    bool suppressed = false;
    SuppressCondition suppressIf; // hides the item for the rows where it holds

    QString text;          // Text: the text; setText() changes it
    QString field;         // Field, Summary: column; Picture: a column of image bytes
    report::Formula formula;
    SummaryOp op = SummaryOp::Sum;
    QString total;         // Summary: show this defined total instead of an own one

    QString fontFamily;    // empty: the document's font
    double fontSize = 0;   // points; 0: the document's
    bool bold = false, italic = false, underline = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool canGrow = false;  // the text's height grows the item, its band and shifts items below
    bool extendToBottom = false;  // lines and boxes grow with their band
    QColor color = Qt::black;
    QColor fill;           // Box: invalid = no fill
    double penWidth = 0.2; // mm
    QString format;        // dates: a Qt date pattern; numbers: "0", "0.00", "#,##0.00", "000000"
    Formatter formatter;   // overrides format
    QImage image;          // Picture

    std::shared_ptr<Document> subreport;            // SubReport
    QList<QPair<QString, QString>> links;           // (main column, sub-report column) pairs

    Item& setName(const QString& n) { name = n; return *this; }
    Item& setSuppressed(bool s) { suppressed = s; return *this; }
    Item& setSuppressIf(SuppressCondition c) { suppressIf = std::move(c); return *this; }
    Item& setFont(const QString& family, double points) { fontFamily = family; fontSize = points; return *this; }
    Item& setFontSize(double points) { fontSize = points; return *this; }
    Item& setBold(bool b = true) { bold = b; return *this; }
    Item& setItalic(bool i = true) { italic = i; return *this; }
    Item& setUnderline(bool u = true) { underline = u; return *this; }
    Item& setAlign(Qt::Alignment a);  // a horizontal flag alone keeps the vertical one (top)
    Item& setWordWrap(bool w = true) { wordWrap = w; return *this; }
    Item& setCanGrow(bool g = true) { canGrow = g; wordWrap = wordWrap || g; return *this; }
    Item& setExtendToBottom(bool e = true) { extendToBottom = e; return *this; }
    Item& setColor(const QColor& c) { color = c; return *this; }
    Item& setFill(const QColor& c) { fill = c; return *this; }
    Item& setPenWidth(double mm) { penWidth = mm; return *this; }
    Item& setFormat(const QString& f) { format = f; return *this; }
    Item& setFormatter(Formatter f) { formatter = std::move(f); return *this; }
    Item& setTotal(const QString& definedTotal) { total = definedTotal; return *this; }
    Item& link(const QString& mainColumn, const QString& subColumn) { links.append({mainColumn, subColumn}); return *this; }
};

// A horizontal strip of the page: a section of the report. Bands of an area print one after the
// other (a second page header, details a and b).
struct Band {
    QString name;
    double height = 5;         // mm; grows with can-grow items and sub-reports
    bool suppressed = false;
    SuppressCondition suppressIf;
    bool newPageBefore = false;
    bool newPageAfter = false;
    bool keepTogether = true;  // false: a band with a sub-report may split between its rows
    std::deque<report::Item> items;

    Band& setName(const QString& n) { name = n; return *this; }
    Band& setHeight(double mm) { height = mm; return *this; }
    Band& setSuppressed(bool s) { suppressed = s; return *this; }
    Band& setSuppressIf(SuppressCondition c) { suppressIf = std::move(c); return *this; }
    Band& setNewPageBefore(bool b = true) { newPageBefore = b; return *this; }
    Band& setNewPageAfter(bool b = true) { newPageAfter = b; return *this; }
    Band& setKeepTogether(bool k) { keepTogether = k; return *this; }

    Item& addText(double x, double y, double w, double h, const QString& text);
    Item& addField(double x, double y, double w, double h, const QString& column);
    Item& addFormula(double x, double y, double w, double h, report::Formula f);
    // A total over the band's scope: a group's band totals its group, a page band its page, any
    // other band the report so far. In a header it totals the whole group or report ahead.
    Item& addSummary(double x, double y, double w, double h, SummaryOp op, const QString& column = {});
    Item& addLine(double x1, double y1, double x2, double y2, double penMm = 0.2);
    Item& addBox(double x, double y, double w, double h, double penMm = 0.2);
    Item& addPicture(double x, double y, double w, double h, const QImage& image);
    Item& addPictureField(double x, double y, double w, double h, const QString& column);
    // The sub-report's report header, groups, details and report footer print in place of the
    // item, fed with its own rows narrowed to those whose linked columns equal the main row's.
    Item& addSubreport(double x, double y, double w, double h, std::shared_ptr<Document> sub);
    // "Page N of M" or any pattern with %1 (page) and %2 (page count).
    Item& addPageNumber(double x, double y, double w, double h, const QString& pattern = "Page %1 of %2");
};

enum class GroupOrder { AsData, Ascending, Descending };

struct Group {
    QString field;       // the key column, unless key is set
    KeyFunction key;
    GroupOrder order = GroupOrder::AsData;  // AsData: a new group starts where the key changes
    bool newPageAfter = false;   // each group after the first starts a page
    bool repeatHeader = false;   // the header prints again at the top of a page the group continues on
    std::deque<Band> headers, footers;

    Band& header();  // the first header band, made on first use
    Band& footer();
    Band& addHeader(const QString& name = {});
    Band& addFooter(const QString& name = {});
    Group& setOrder(GroupOrder o) { order = o; return *this; }
    Group& setNewPageAfter(bool b = true) { newPageAfter = b; return *this; }
    Group& setRepeatHeader(bool b = true) { repeatHeader = b; return *this; }
    QVariant keyOf(const Row& row) const;
};

// What a formula or a condition sees while a band is laid out.
class Context {
public:
    virtual ~Context() = default;
    virtual const Document& document() const = 0;
    virtual const Row& row() const = 0;           // the current row; a header sees the first row of
                                                 // its group, a footer the last
    virtual QVariant total(const QString& name) const = 0;  // a total defined with defineTotal
    virtual int pageNumber() const = 0;
    virtual int pageCount() const = 0;           // 0 while the page count is being found
    virtual int recordNumber() const = 0;        // 1-based among the selected records
    virtual int groupNumber(int level = 0) const = 0;  // 1-based count of groups of that level so far
    QVariant field(const QString& column) const { return row().value(column); }
    QVariant parameter(const QString& name) const;
};

enum class Area { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };

class Document {
public:
    explicit Document(const QString& name = {});
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    const QString& name() const { return name_; }
    PageSetup& page() { return page_; }
    const PageSetup& page() const { return page_; }
    void setTitle(const QString& t) { title_ = t; }
    const QString& title() const { return title_; }
    QFont defaultFont() const { return font_; }
    void setDefaultFont(const QFont& f) { font_ = f; }
    void setDateFormat(const QString& qtPattern) { dateFormat_ = qtPattern; }  // "dd/MM/yyyy" unless set
    const QString& dateFormat() const { return dateFormat_; }

    // Bands. band(area) is the first band of the area, made on first use.
    Band& band(Area area);
    Band& addBand(Area area, const QString& name = {});
    std::deque<Band>& bands(Area area);
    const std::deque<Band>& bands(Area area) const;
    Band& reportHeader() { return band(Area::ReportHeader); }
    Band& pageHeader() { return band(Area::PageHeader); }
    Band& detail() { return band(Area::Detail); }
    Band& pageFooter() { return band(Area::PageFooter); }
    Band& reportFooter() { return band(Area::ReportFooter); }

    Group& addGroup(const QString& column);
    Group& addGroup(KeyFunction key);
    Group& group(int level) { return groups_.at(level); }
    const std::deque<Group>& groups() const { return groups_; }

    // Named totals, read by formulas through Context::total and by summary items through setTotal.
    void defineTotal(const QString& name, SummaryOp op, const QString& column, TotalScope scope = TotalScope::report());
    void defineTotal(const QString& name, SummaryOp op, KeyFunction value, TotalScope scope = TotalScope::report());

    // Named objects: items and bands, found by name without letter case. Unknown names throw
    // NoSuchObject so a misspelt name fails at once.
    void setSuppress(const QString& objectName, bool suppress);
    bool suppressed(const QString& objectName) const;
    void setText(const QString& objectName, const QString& text);  // a Text item
    QString text(const QString& objectName) const;
    bool hasObject(const QString& objectName) const;
    Item& item(const QString& objectName);
    Band& section(const QString& objectName);

    // Parameters the caller hands over; formulas read them through Context::parameter.
    void setParameter(const QString& name, const QVariant& value);
    QVariant parameter(const QString& name) const;

    // Data. The rows are kept until the next setDataSource. Without a data source the document
    // prints its headers and footers once.
    void setDataSource(RowSet rows);
    void setDataSource(std::shared_ptr<const RowSet> rows);
    const RowSet& data() const;
    bool hasDataSource() const { return bool(rows_); }
    void discardSavedData() {}  // nothing is ever saved with a document; kept for callers' symmetry
    void setRecordSelection(RowPredicate p) { selection_ = std::move(p); ++dataVersion_; }
    void setRecordSelection(const QList<Condition>& all) { selection_ = allOf(all); ++dataVersion_; }
    void clearRecordSelection() { selection_ = nullptr; ++dataVersion_; }
    // Changes with every new data source or record selection: a pager lays out afresh after it.
    quint64 dataVersion() const { return dataVersion_; }
    const RowPredicate& recordSelection() const { return selection_; }

    // Layout. Deterministic: the same document and rows give the same pages on any device.
    QList<Page> layout() const;
    // Streams the pages one at a time; only the current page is held. Returns the page count.
    int layout(const std::function<void(const Page&)>& sink) const;
    // The same, telling the progress of it; throws Cancelled when the user stops it.
    int layout(const std::function<void(const Page&)>& sink, Progress* progress) const;

    struct TotalDef {
        QString name;
        SummaryOp op;
        QString column;
        KeyFunction value;
        TotalScope scope;
    };
    const QList<TotalDef>& totals() const { return totals_; }

private:
    Item* findItem(const QString& name) const;
    Band* findBand(const QString& name) const;

    QString name_;
    QString title_;
    PageSetup page_;
    QFont font_;
    QString dateFormat_ = "dd/MM/yyyy";
    std::deque<Band> areas_[5];
    std::deque<Group> groups_;
    QList<TotalDef> totals_;
    QHash<QString, QVariant> params_;  // keys lower-cased
    std::shared_ptr<const RowSet> rows_;
    RowPredicate selection_;
    quint64 dataVersion_ = 0;
};

// A document's pages laid out as they are asked for. The page count comes first, from a pass that
// measures and keeps no page; a page is laid out when asked for, going on from the last one laid out,
// or from the start for a page before it. The first page and the last few laid out are kept. The
// document and its rows must stay as they are while the pager lives.
class Pager {
public:
    explicit Pager(const Document& doc, Progress* progress = nullptr);  // throws Cancelled
    ~Pager();
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;
    int pageCount() const;
    const Page* page(int number);  // null off the document; valid until the next call

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Text of a value as a report shows it: the formatter, else the format pattern, else the default
// (dates in dateFormat, numbers without trailing zeros, null as empty).
QString formatValue(const QVariant& v, const QString& format, const QString& dateFormat);

}  // namespace report
