// The surgical store's reports over its item master and documents, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/report/Page.h"
#include "platform/report/Viewer.h"
#include "platform/ui/MsgBox.h"
#include "stores/surgical/CurrentStockReport.h"
#include "tests/support/FormDriver.h"
#include "tests/support/SurgicalStoreFixture.h"
#include "tests/support/TestDb.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "[\"" << l.join("\", \"").toStdString() << "\"]";
}
QT_END_NAMESPACE

using namespace ui::drive;
using namespace surgicalfx;

namespace {

QStringList named(QWidget* f, const QString& name) { return placedTexts(f, "CRViewer1", name); }

class SurgicalReportTest : public SurgicalStoreTest {};

TEST_F(SurgicalReportTest, CurrentStockListsEveryRowOfTheItemMasterWithStockInHand) {
    auto form = std::make_unique<CurrentStockReport>();
    form->show();
    QWidget* f = form.get();
    EXPECT_EQ(text(f, "cmdSAVE"), "Show Report");
    EXPECT_EQ(f->findChild<QWidget*>("cmdExit"), nullptr);
    // An empty table: an empty report under its title.
    click(f, "cmdSAVE");
    EXPECT_EQ(f->windowTitle(), "Surgical Store - Current Stock Report");
    EXPECT_TRUE(named(f, "Name").isEmpty());
    EXPECT_TRUE(ui::script::texts().isEmpty());

    loadMasters();
    // Another inventory item sharing the table, without the medicines' columns.
    sideExec("INSERT INTO items (itmID, ItemName) VALUES (5, 'Steel Tray')");
    click(f, "cmdSAVE");
    QStringList lines;
    const QStringList names = named(f, "Name"), inHand = named(f, "InHand");
    ASSERT_EQ(names.size(), inHand.size());
    for (int i = 0; i < names.size(); ++i) lines << names[i] + "=" + inHand[i];
    lines.sort();
    EXPECT_EQ(lines, QStringList({"Brufen 400mg=50", "Calpol Syrup=10", "Panadol 500mg=120", "Printer paper=0", "Steel Tray=0"}));
    EXPECT_EQ(f->findChild<report::ReportViewer*>("CRViewer1")->zoom(), 110);
}

}  // namespace
