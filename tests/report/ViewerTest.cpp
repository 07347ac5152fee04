// The viewer: pages, navigation, zoom, the print and export buttons, and errors shown, not thrown.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include "platform/ui/MsgBox.h"
#include "tests/report/Support.h"

using namespace report;

namespace {

std::unique_ptr<Document> longList() {
    auto doc = std::make_unique<Document>("Doctors");
    doc->pageHeader().setHeight(12).addText(0, 0, 120, 8, "Doctors's Report").setFontSize(14).setBold();
    doc->detail().addField(0, 0, 90, 5, "Dr_Name");
    doc->detail().addField(95, 0, 60, 5, "Dr_Dept");
    doc->detail().addLine(0, 5, 190, 5, 0.1);
    doc->pageFooter().addPageNumber(0, 0, 60, 5);
    RowSet data;
    data.columns = {"Dr_Name", "Dr_Dept"};
    for (int i = 1; i <= 120; ++i) data.append({QString("Dr Name %1").arg(i), i % 2 ? "Medicine" : "Surgery"});
    doc->setDataSource(data);
    return doc;
}

template <typename T>
T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(Viewer, NavigatesZoomsAndSwitchesItsButtons) {
    auto doc = longList();
    ReportViewer viewer;
    viewer.resize(900, 700);
    viewer.setReportSource(doc.get());
    viewer.viewReport();
    ASSERT_EQ(viewer.pageCount(), 3);
    EXPECT_EQ(viewer.currentPage(), 1);
    QLabel* label = child<QLabel>(viewer, "pageLabel");
    EXPECT_EQ(label->text(), "1 of 3");
    EXPECT_FALSE(child<QToolButton>(viewer, "previousPage")->isEnabled());

    child<QToolButton>(viewer, "nextPage")->click();
    EXPECT_EQ(viewer.currentPage(), 2);
    child<QToolButton>(viewer, "lastPage")->click();
    EXPECT_EQ(label->text(), "3 of 3");
    EXPECT_FALSE(child<QToolButton>(viewer, "nextPage")->isEnabled());
    viewer.nextPage();
    EXPECT_EQ(viewer.currentPage(), 3);
    child<QToolButton>(viewer, "firstPage")->click();
    EXPECT_EQ(viewer.currentPage(), 1);

    for (int z : {94, 110, 100, 133}) {
        viewer.setZoom(z);
        EXPECT_EQ(viewer.zoom(), z);
        EXPECT_EQ(child<QComboBox>(viewer, "zoomBox")->currentText(), QString("%1%").arg(z));
    }

    viewer.setPrintButtonVisible(false);
    viewer.setExportButtonVisible(false);
    EXPECT_TRUE(child<QToolButton>(viewer, "printButton")->isHidden());
    EXPECT_TRUE(child<QToolButton>(viewer, "exportButton")->isHidden());
    viewer.setExportButtonVisible(true);
    EXPECT_TRUE(viewer.exportButtonVisible());
    EXPECT_FALSE(viewer.printButtonVisible());

    // The page really draws: dark text pixels on the white paper.
    viewer.setZoom(100);
    const QImage shot = viewer.grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            if (qGray(shot.pixel(x, y)) < 60) ++dark;
    EXPECT_GT(dark, 50);
}

TEST(Viewer, PrintButtonPrintsToTheSpoolFolderWithoutADialog) {
    QTemporaryDir dir;
    setPrintTarget({PrintTarget::Folder, dir.path(), {}});
    clearPrintLog();
    auto doc = longList();
    ReportViewer viewer;
    viewer.setReportSource(doc.get());
    viewer.viewReport();
    child<QToolButton>(viewer, "printButton")->click();
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files).size(), 1);
    EXPECT_EQ(lastPrint().pages.size(), 3);
    setPrintTarget({});
}

TEST(Viewer, ALayoutErrorIsShownAndLeavesAnEmptyViewer) {
    ui::script::enable();
    ui::script::clear();
    Document doc("broken");
    doc.detail().addField(0, 0, 10, 5, "NoSuchColumn");
    doc.setDataSource(rtest::rows({"Other"}, {{1}}));
    ReportViewer viewer;
    viewer.setReportSource(&doc);
    viewer.viewReport();
    EXPECT_EQ(viewer.pageCount(), 0);
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts().first().contains("NoSuchColumn"));
    ui::script::enable(false);
}

TEST(Viewer, DialogHoldsAViewer) {
    auto doc = longList();
    ViewerDialog dialog;
    dialog.setWindowTitle("List of Patients");
    dialog.viewer()->setReportSource(doc.get());
    dialog.viewer()->viewReport();
    dialog.viewer()->setZoom(ReportViewer::ZoomWholePage);
    EXPECT_EQ(dialog.viewer()->pageCount(), 3);
    EXPECT_EQ(dialog.viewer()->zoom(), int(ReportViewer::ZoomWholePage));
}

}  // namespace
