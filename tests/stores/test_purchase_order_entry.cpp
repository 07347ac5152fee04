// The purchase order form: a new order, its lists, its keys, and the lines entered, corrected and
// deleted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QWidget>

#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Scheme.h"
#include "tests/support/BeepLog.h"
#include "tests/support/FormDriver.h"
#include "tests/support/PurchaseOrderFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::sideExec;

namespace {

const QString kTerms = "1- Tax will be deducted as per Govt. Rules & Rates\r\n"
                       "2- Delievery Time One Week\r\n"
                       "3- 50% Advance Payment Through Cross Cheque\r\n"
                       "4- Delievery Included\r\n";

// The box shows its lines apart by line feeds; the stored text has CR LF.
QString crlf(QString t) {
    t.replace("\r\n", "\n");
    return t.replace('\n', "\r\n");
}

class PurchaseOrderEntry : public orderfx::OrderTest {
protected:
    BeepLog beeps;
    static QStringList line(QWidget* f, int row) { return rowTexts(f, "FGrid", row); }
};

TEST_F(PurchaseOrderEntry, ANewOrderShowsTheNextNumberTheInstitutionsTheTermsAndHidesTheRest) {
    struct Case {
        const char* what;
        QList<int> stored;
        QString venue;
        QString number;
    } cases[] = {{"empty table", {}, "General Store", "0"},
                 {"largest plus one", {0, 4, 9}, "DALMOR MEDICAL CITY HOSPITAL", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        testdb::truncate({"purordmain", "purorddetail"});
        for (int n : c.stored) orderfx::storeOrder(n, "s");
        core::session().CurLoginTo = c.venue;
        QWidget* f = orderfx::openOrder();
        ASSERT_NE(f, nullptr);
        const struct {
            const char* name;
            QString value;
        } fields[] = {{"txtBillNo", c.number}, {"CmbLoginTo", c.venue}, {"CmbTrans", "Purchase"}, {"CmbType", "New"},
                      {"txtDiscPer", "0"}, {"txtDiscPrice", "0"}, {"txtSubject", ""}, {"CmbClients", ""},
                      {"CmbItem", ""}, {"txtRmb", ""}, {"txtCash", ""}, {"txtNb", ""}, {"lblTitle", "PURCHASE ORDER"},
                      {"AMButton(0)", "CLEAR"}, {"AMButton(1)", "Save"}, {"AMButton(2)", "EXIT"}, {"AMButton(3)", "PRV"},
                      {"AMButton(4)", "NEXT"}, {"AMButton(5)", "PRINT"}, {"AMButton(6)", "Del Row"}};
        for (const auto& fd : fields) EXPECT_EQ(text(f, fd.name), fd.value) << fd.name;
        EXPECT_EQ(crlf(text(f, "txtTermsCond")), kTerms);
        EXPECT_TRUE(need<QLineEdit>(f, "txtBillNo")->isReadOnly());
        EXPECT_EQ(items(f, "CmbLoginTo"), QStringList({"DALMOR MEDICAL CITY HOSPITAL", "DALMOR MEDICAL AND DENTAL COLLEGE"}));
        EXPECT_EQ(items(f, "CmbType"), QStringList({"New", "OLD", "Repair", "Sample", "Other"}));
        EXPECT_EQ(items(f, "CmbTrans"), QStringList({"Purchase", "Purchase Return"}));
        EXPECT_EQ(text(f, "txtDate"), QDate::currentDate().toString("dd-MMM-yyyy"));
        for (const char* hidden : {"Frame1", "CmbTrans", "txtCash", "txtCrLm", "txtRmb", "CmbCatagory", "cmdDelBill",
                                   "txtDis", "txtRef", "CmbClientTypes", "cmbItemText"})
            EXPECT_FALSE(shown(f, hidden)) << hidden;
        for (const char* seen : {"CmbItem", "txtTermsCond", "txtRemarks", "txtNetBillRmb", "txtPerchi", "FGrid"})
            EXPECT_TRUE(shown(f, seen)) << seen;
        EXPECT_EQ(rows(f, "FGrid"), 1);
        EXPECT_EQ(need<QLineEdit>(f, "txtRemarks")->maxLength(), 150);
    }
}

TEST_F(PurchaseOrderEntry, AFailedNumberReadIsToldAndLeavesTheBoxEmpty) {
    testdb::Renamed gone("purordmain");
    QWidget* f = orderfx::openOrder();
    EXPECT_EQ(text(f, "txtBillNo"), "");
    ASSERT_FALSE(ui::script::texts().isEmpty());
    EXPECT_TRUE(ui::script::texts().first().contains("purordmain", Qt::CaseInsensitive)) << ui::script::texts().first().toStdString();
}

TEST_F(PurchaseOrderEntry, ChoosingTheMenuAgainDropsWhatWasEntered) {
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    ui::FormRegistry::setMdiArea(area);
    core::buildMenusFromTable(&window);
    window.resize(1366, 768);
    window.show();
    core::runMenuCommand(&window, "mnuPurchaseOrder");
    QWidget* f = ui::FormRegistry::instance("frmPurchaseOrder");
    ASSERT_NE(f, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sub, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(sub->isMaximized());
    // Every field within the window at 1366 x 768.
    for (const char* name : {"txtPerchi", "txtNetBillRmb", "AMButton(6)", "txtTermsCond", "txtAmnt"}) {
        QWidget* w = need<QWidget>(f, name);
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        EXPECT_TRUE(f->rect().contains(r)) << name;
    }
    type(f, "txtSubject", "Paper for the wards");
    orderfx::enterLine(f, "A4 PAPER", "100", "3");
    ASSERT_EQ(rows(f, "FGrid"), 2);
    core::runMenuCommand(&window, "mnuPurchaseOrder");
    EXPECT_EQ(ui::FormRegistry::instance("frmPurchaseOrder"), f);
    EXPECT_EQ(text(f, "txtSubject"), "");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtTB"), "");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << "no question";
    storefx::closeAll();
    ui::FormRegistry::setMdiArea(nullptr);
}

TEST_F(PurchaseOrderEntry, ListsAreInCapitalsWithTheirKeysAndLeaveOutDisabledRows) {
    QWidget* f = orderfx::openOrder();
    EXPECT_EQ(items(f, "CmbClients"), QStringList({"ALI TRADERS", "BILAL & SONS", "CITY SURGICAL"}));
    EXPECT_EQ(items(f, "CmbItem"), QStringList({"A4 PAPER", "BLUE PEN", "PRINTER TONER"}));
    auto* item = need<QComboBox>(f, "CmbItem");
    EXPECT_EQ(item->itemData(2, Qt::UserRole).toInt(), 14);
    EXPECT_EQ(need<QComboBox>(f, "CmbClients")->itemData(1, Qt::UserRole).toInt(), 2);
    EXPECT_EQ(items(f, "CmbCatagory"), QStringList({"STATIONERY", "FURNITURE"}));
    EXPECT_EQ(items(f, "CmbBrand"), QStringList({"DOLLAR"}));
    EXPECT_EQ(items(f, "cmbModel"), QStringList({"M-2"}));
    EXPECT_EQ(items(f, "cmbDistributer"), QStringList({"METRO"}));
    EXPECT_EQ(need<QComboBox>(f, "cmbDistributer")->itemData(0, Qt::UserRole).toInt(), 4);
}

TEST_F(PurchaseOrderEntry, EscClosesFromATextBoxAndFromTheGridEnterInTheItemGoesToThePrice) {
    for (const char* where : {"txtSubject", "FGrid"}) {
        SCOPED_TRACE(where);
        QWidget* f = orderfx::openOrder();
        type(f, "txtSubject", "half typed");
        pressEsc(f, where);
        QApplication::processEvents();
        EXPECT_EQ(ui::FormRegistry::instance("frmPurchaseOrder"), nullptr);
        EXPECT_TRUE(ui::script::texts().isEmpty());
    }
    QWidget* f = orderfx::openOrder();
    pick(f, "CmbItem", "BLUE PEN");
    pressEnter(f, "CmbItem");
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtPrice"));
    pressEnter(f, "txtPrice");
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtQty"));
}

TEST_F(PurchaseOrderEntry, EachLineEntryIsCheckedInOrderOrPlaced) {
    struct Case {
        const char* what;
        QString price, qty;
        QString message;  // empty: the line is placed
        QStringList cells;
    } cases[] = {
        {"quantity not a number", "100", "abc", "Invalid Qty", {}},
        {"quantity empty", "100", "", "Invalid Qty", {}},
        {"quantity 0", "100", "0", "Invalid Entery", {}},
        {"quantity below 0", "100", "-1", "Invalid Entery", {}},
        {"price empty", "", "3", "Invalid Entery", {}},
        // A price that is no number was placed as 0: the line stores the price typed, so it is refused.
        {"price not a number", "abc", "2", "Unit Price must be a number: \"abc\" is not one.", {}},
        // Read by the old run time as another number: neither 15 nor 0 is what was typed.
        {"a quantity with a decimal comma", "100", "1,5", "Invalid Qty", {}},
        {"a price with a decimal comma", "1,5", "2", "Unit Price must be a number: \"1,5\" is not one.", {}},
        {"a grouped price", "1,000", "2", "Unit Price must be a number: \"1,000\" is not one.", {}},
        {"a valid line", "100", "3", "", {"1", "0", "A4 PAPER", "0", "100", "3", "300", "0", "", "", "", "", "", "0", "0"}},
        {"a quantity typed 05", "12.5", "05", "", {"1", "0", "A4 PAPER", "0", "12.5", "5", "62.5", "0", "", "", "", "", "", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        ui::script::clear();
        beeps.clear();
        QWidget* f = orderfx::openOrder();
        orderfx::enterLine(f, "A4 PAPER", c.price, c.qty);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui::script::texts().isEmpty());
            ASSERT_EQ(rows(f, "FGrid"), 2);
            EXPECT_EQ(line(f, 1), c.cells);
            EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{350, 60}}));
            QWidget* item = need<QWidget>(f, "CmbItem");
            EXPECT_TRUE(QApplication::focusWidget() == item || item->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(text(f, "CmbItem"), "") << "the list is read again";
            EXPECT_EQ(text(f, "txtTB"), c.cells[6]);
        } else {
            ASSERT_EQ(ui::script::shown().size(), 1u);
            const ui::ShownMessage& m = ui::script::shown()[0];
            EXPECT_EQ(m.text, c.message);
            EXPECT_EQ(m.icon(), ui::vbInformation);
            EXPECT_EQ(m.title, "Norvex");
            EXPECT_EQ(rows(f, "FGrid"), 1);
            EXPECT_TRUE(beeps.requests().empty());
            if (c.message == "Invalid Qty") EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtQty"));
            if (c.message.startsWith("Unit Price")) EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtPrice"));
        }
    }
}

// A price past a double raised "Overflow" in the amount and was then placed, and saved, as 0.
TEST_F(PurchaseOrderEntry, APricePastADoubleIsRefusedNamingItsBoxAndNeverSaved) {
    QWidget* f = orderfx::openOrder();
    pick(f, "CmbClients", "ALI TRADERS");
    ui::script::clear();
    orderfx::enterLine(f, "A4 PAPER", "1e400", "2");
    // The amount shown while typing tells its error; the entry refuses the price.
    EXPECT_EQ(ui::script::texts(),
              QStringList({"Overflow", "Unit Price must be a number it can hold: \"1e400\" is past its range."}));
    EXPECT_EQ(rows(f, "FGrid"), 1);
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not Save.Check your form values"}));
    EXPECT_EQ(testdb::count("purordmain") + testdb::count("purorddetail"), 0);
}

TEST_F(PurchaseOrderEntry, TheItemPickEmptiesThePricesAndThePriceGivesTheDiscountedPrice) {
    QWidget* f = orderfx::openOrder();
    type(f, "txtPrice", "55");
    pick(f, "CmbItem", "BLUE PEN");
    EXPECT_EQ(text(f, "txtPrice"), "");
    EXPECT_EQ(text(f, "txtDiscPer"), "0");
    type(f, "txtPrice", "200");
    EXPECT_EQ(text(f, "txtDiscPrice"), "200");
    type(f, "txtQty", "4");
    EXPECT_EQ(text(f, "txtAmnt"), "800");
    type(f, "txtPrice", "abc");
    EXPECT_EQ(text(f, "txtDiscPrice"), "0");
}

TEST_F(PurchaseOrderEntry, ALineLiftedIsCorrectedInItsRowWithThePickedItemsKey) {
    QWidget* f = orderfx::openOrder();
    // An item typed by hand: lifted, its text matches no entry of the list, so none is picked.
    orderfx::enterLine(f, "STAPLER PINS", "100", "3");
    orderfx::enterLine(f, "BLUE PEN", "20", "10");
    ASSERT_EQ(rows(f, "FGrid"), 3);
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(text(f, "CmbItem"), "STAPLER PINS");
    EXPECT_EQ(text(f, "txtPrice"), "100");
    EXPECT_EQ(text(f, "txtQty"), "3");
    EXPECT_EQ(text(f, "txtAmnt"), "300");
    EXPECT_EQ(line(f, 1), QStringList({"1", "", "", "", "", "", "", "", "", "", "", "", "", "0", "0"}));
    EXPECT_EQ(state(f, "OrderLines", "EditMode").toInt(), 1);

    ui::script::clear();
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not Edit Row"}));
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");

    // Put back with no entry of the list picked: told, and the line stays lifted.
    ui::script::clear();
    type(f, "txtQty", "05");
    pressEnter(f, "txtQty");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid property array index"}));
    EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
    EXPECT_EQ(state(f, "OrderLines", "EditMode").toInt(), 1);

    ui::script::clear();
    beeps.clear();
    pick(f, "CmbItem", "PRINTER TONER");
    type(f, "txtPrice", "150");
    type(f, "txtQty", "05");
    pressEnter(f, "txtQty");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(state(f, "OrderLines", "EditMode").toInt(), 0);
    EXPECT_EQ(line(f, 1), QStringList({"1", "14", "PRINTER TONER", "", "150", "05", "750", "", "", "", "", "", "", "0", "0"}));
    EXPECT_EQ(line(f, 2)[2], "BLUE PEN");
    EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{350, 60}}));
    EXPECT_EQ(text(f, "txtTB"), "950");
    EXPECT_EQ(text(f, "txtTotalQty"), "15");
}

TEST_F(PurchaseOrderEntry, DelRowRemovesOnlyTheLiftedLineAndNumbersTheRest) {
    QWidget* f = orderfx::openOrder();
    click(f, "AMButton(6)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Row Firstly"}));
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    orderfx::enterLine(f, "A4 PAPER", "100", "1");
    orderfx::enterLine(f, "BLUE PEN", "20", "2");
    orderfx::enterLine(f, "PRINTER TONER", "300", "3");
    dblClickRow(f, "FGrid", 2);
    ui::script::clear();
    click(f, "AMButton(6)");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    ASSERT_EQ(rows(f, "FGrid"), 3);
    EXPECT_EQ(line(f, 1).mid(0, 3), QStringList({"1", "0", "A4 PAPER"}));
    EXPECT_EQ(line(f, 2).mid(0, 3), QStringList({"2", "0", "PRINTER TONER"}));
    EXPECT_EQ(text(f, "txtTB"), "1000");
    EXPECT_EQ(state(f, "OrderLines", "LineCount").toInt(), 2);

    // The header row takes no double-click.
    auto* g = grid(f, "FGrid");
    QWidget* head = g->horizontalHeader()->viewport();
    const QPoint p(g->horizontalHeader()->sectionViewportPosition(2) + 5, 5);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, head->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(head, &dbl);
    EXPECT_EQ(state(f, "OrderLines", "EditMode").toInt(), 0);
    EXPECT_TRUE(ui::script::texts().isEmpty());

    // The only line deleted leaves the heading alone.
    storefx::closeAll();
    f = orderfx::openOrder();
    orderfx::enterLine(f, "A4 PAPER", "100", "1");
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton(6)");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtTB"), "0");
}

TEST_F(PurchaseOrderEntry, FromTheSeventhLineEachPlacementScrollsOneLine) {
    QWidget* f = orderfx::openOrder();
    auto* g = grid(f, "FGrid");
    g->setFixedHeight(120);  // a few lines in sight, so the grid can scroll
    QApplication::processEvents();
    for (int i = 1; i <= 6; ++i) orderfx::enterLine(f, "A4 PAPER", "1", QString::number(i));
    EXPECT_EQ(g->TopRow(), 1);
    orderfx::enterLine(f, "A4 PAPER", "1", "7");
    EXPECT_EQ(g->TopRow(), 2);
    orderfx::enterLine(f, "A4 PAPER", "1", "8");
    EXPECT_EQ(g->TopRow(), 3);
    EXPECT_EQ(beeps.requests().size(), 8u);
    EXPECT_EQ(text(f, "txtTotalQty"), "36");
}

TEST_F(PurchaseOrderEntry, TheFormIsPaintedOnTheSchemeGradientWithStyledButtons) {
    ui::Scheme s;
    s.start = QColor(0, 0, 255);
    s.end = QColor(255, 255, 0);
    s.buttonBack = QColor(10, 20, 30);
    s.buttonFore = QColor(200, 210, 220);
    ui::setScheme(s);
    QWidget* f = orderfx::openOrder();
    QApplication::processEvents();
    const QImage img = f->grab().toImage();
    EXPECT_EQ(img.pixelColor(1, 0), QColor(0, 0, 255)) << "the top line";
    const QColor bottom = img.pixelColor(1, img.height() - 1);
    EXPECT_GE(bottom.red(), 250);
    EXPECT_LE(bottom.blue(), 5);
    for (int i = 0; i < 7; ++i) {
        const QString b = QStringLiteral("AMButton(%1)").arg(i);
        EXPECT_EQ(backColour(f, b), QColor(10, 20, 30)) << b.toStdString();
        EXPECT_EQ(foreColour(f, b), QColor(200, 210, 220)) << b.toStdString();
    }
    ui::resetScheme();
}

}  // namespace
