#pragma once
// The report viewer: a page at a time with first/previous/next/last, a zoom box (94, 100 and
// 110 percent among others, page width and whole page), and print and export buttons that the
// caller shows or hides (rights decide them). Controls carry object names for form drivers:
// "firstPage", "previousPage", "nextPage", "lastPage", "pageLabel", "zoomBox", "printButton",
// "exportButton". It counts the pages of the document it shows and lays out a page when it is shown
// (see Pager), keeping only a few; a job over a second shows its progress and may be cancelled.
// Errors of layout, print and export are shown through the message box service, never thrown out
// of a button.
#include <QDialog>
#include <QList>
#include <QWidget>
#include <memory>

#include "platform/report/Document.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace report {

class PageView;

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    enum { ZoomPageWidth = -1, ZoomWholePage = -2 };

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The document is not owned and must outlive the viewer or be replaced before it goes.
    void setReportSource(const Document* doc);
    const Document* reportSource() const { return doc_; }
    void viewReport();    // lays the document out now and shows its first page
    void refresh();       // lays out again and stays on the page shown when it still exists

    void setZoom(int percentOrMode);
    int zoom() const { return zoom_; }
    void setPrintButtonVisible(bool visible);
    void setExportButtonVisible(bool visible);
    bool printButtonVisible() const;
    bool exportButtonVisible() const;

    int pageCount() const;
    int currentPage() const { return current_; }  // 1-based, 0 when nothing is shown
    void showPage(int number);
    const Page* page(int number);  // laid out on demand; null off the document
    // Every page, laid out on the call: for tests and short documents.
    QList<Page> pages();

public slots:
    void firstPage() { showPage(1); }
    void previousPage() { showPage(current_ - 1); }
    void nextPage() { showPage(current_ + 1); }
    void lastPage() { showPage(pageCount()); }
    bool printReport();   // the print button: dialog for a printer, straight to a spool folder
    bool exportReport();  // the export button: asks for a file, PDF or Excel by its extension

signals:
    void pageChanged(int number);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void updateControls();
    void applyZoom();

    const Document* doc_ = nullptr;
    std::unique_ptr<Pager> pager_;
    int current_ = 0;
    int zoom_ = 100;
    bool busy_ = false;
    QToolButton* first_;
    QToolButton* prev_;
    QToolButton* next_;
    QToolButton* last_;
    QToolButton* print_;
    QToolButton* export_;
    QLabel* pageLabel_;
    QComboBox* zoomBox_;
    QScrollArea* scroll_;
    PageView* view_;
};

// How the list report forms show a fresh list: `doc` takes `rows` (its saved data dropped), the
// viewer takes `doc`, the title is set, and the pages are laid out at 110 percent.
void showList(ReportViewer* viewer, Document& doc, RowSet rows, const QString& title);

// A window of its own around a viewer, for the reports that preview in a separate window.
class ViewerDialog : public QDialog {
    Q_OBJECT
public:
    explicit ViewerDialog(QWidget* parent = nullptr);
    ReportViewer* viewer() const { return viewer_; }

private:
    ReportViewer* viewer_;
};

}  // namespace report
