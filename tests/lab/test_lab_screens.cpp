// The laboratory's forms in the main window at 1366x768, as a new hospital's staff see them: result
// entry with a whole CBC sheet of ten parameters and their earlier dates, every column reachable.
// Under Xvfb (-platform xcb) with TAVK_SCREENSHOT_DIR set, the windows are saved there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "core/mainwindow/MainWindow.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabResultFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void save(QWidget* w, const char* file) {
    const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    EXPECT_TRUE(w->grab().toImage().save(QDir(dir).filePath(file)));
}

class LabScreens : public labfx::EntryTest {};

TEST_F(LabScreens, ResultEntryShowsTheWholeSheetAt1366x768) {
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    ui::FormRegistry::closeAll();
    settle();

    MainWindow window;
    window.resize(1366, 768);
    window.show();
    settle();
    form_ = ui::FormRegistry::open("frmLabReport");
    ASSERT_NE(form_, nullptr);
    static_cast<ui::FormBase*>(form_)->Clear();
    ui::script::clear();
    openLabNo(labNo);
    if (rows(form_, "FGrid") < 2) openTest("CBC");
    auto* sheet = need<ui::FlexGrid>(form_, "FGrid");
    ASSERT_GE(sheet->Rows(), 2);
    // Ten parameters with their earlier results' dates, as a CBC of a returning patient shows.
    const QString dated = "28/12/2026 10:15:00";
    while (sheet->Rows() < 11) {
        QStringList cells;
        for (int c = 0; c < sheet->Cols(); ++c) cells << sheet->TextMatrix(1, c);
        sheet->AddItem(cells.join('\t'));
    }
    for (int r = 1; r < sheet->Rows(); ++r) {
        sheet->setTextMatrix(r, 28, dated);
        sheet->setTextMatrix(r, 31, dated);
    }
    settle();

    const int last = sheet->Rows() - 1;
    EXPECT_LE(sheet->rowViewportPosition(last) + sheet->rowHeight(last), sheet->viewport()->height())
        << "all ten rows in view";
    const QFontMetrics fm(sheet->font());
    for (int col : {28, 31}) EXPECT_GE(sheet->columnWidth(col), fm.horizontalAdvance(dated)) << "a date whole";
    auto* bill = need<ui::FlexGrid>(form_, "FgridBill");
    const QFontMetrics bm(bill->font());
    for (int col : {4, 6, 8}) EXPECT_GE(bill->columnWidth(col), bm.horizontalAdvance("28-Sep-2026"));
    // The last column can be scrolled to.
    sheet->horizontalScrollBar()->setValue(sheet->horizontalScrollBar()->maximum());
    settle();
    EXPECT_LE(sheet->columnViewportPosition(31) + sheet->columnWidth(31), sheet->viewport()->width());
    sheet->horizontalScrollBar()->setValue(0);
    settle();
    save(&window, "lab-result-entry-1366.png");
    ui::FormRegistry::closeAll();
    settle();
}

}  // namespace
