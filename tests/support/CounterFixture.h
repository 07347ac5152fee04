#pragma once
// The cash counter's medicine voucher on the outdoor suites' year database: beside the outdoor
// masters, items of the hospital surgical store (one with an apostrophe, one without a sale rate, one
// disabled), two corporate clients with rate lists, and the form opened through the registry.
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "app/AreaForms.h"
#include "core/mainwindow/MainWindow.h"
#include "core/startup/Session.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "outdoor/CounterLines.h"
#include "stores/counters/MedicineVoucher.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

namespace counterfx {

// The items of the hospital surgical store beside the outdoor fixture's Panadol (srno 1, rate 5).
inline void loadItems() {
    outdoorfx::sideExec(
        "INSERT INTO str_subitems (srno, ItmCod, ItmDES, StRType, ItmType, SaleRate, Dsable) VALUES "
        "(10,'TAB-0010','Amoxil 250mg','Hospital - Surgical Store','TABLETS',12.5,0),"
        "(11,'TAB-0011','Doctor''s Balm','Hospital - Surgical Store','TABLETS',40,0),"
        "(12,'TAB-0012','Free Sample','Hospital - Surgical Store','TABLETS',NULL,0),"
        "(13,'TAB-0013','Old Tablet','Hospital - Surgical Store','TABLETS',9,1),"
        "(14,'TAB-0014','Cough Drops','Hospital - Surgical Store','TABLETS',3,0),"
        "(15,'TAB-0015','Vitamin C','Hospital - Surgical Store','TABLETS',7,0),"
        "(16,'TAB-0016','Zinc 20mg','Hospital - Surgical Store','TABLETS',4,0),"
        "(20,'SYR-0020','Cough Syrup','Hospital - Surgical Store','SYRUPS',120,0)");
    outdoorfx::sideExec("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_Comission, Dsable) VALUES "
                        "(13,'Dr. Blank','GENERAL MEDICINE',NULL,0)");
    testdb::truncate({"b_corprates", "b_corporatesrates"});
    outdoorfx::sideExec("INSERT INTO b_corprates (SrN, Name, Dsable) VALUES (1,'Zeta Insurance',0),(2,'Gone Corp',1)");
    // Zeta's older list 1 gave Panadol 20 % and Amoxil 5 %; its newest list 3 gives Panadol 15 % only.
    outdoorfx::sideExec("INSERT INTO b_corporatesrates (Lst_Entery, Company, Services, Corp_Disc) VALUES "
                        "(1,'Zeta Insurance','PANADOL 500MG',20),(1,'Zeta Insurance','AMOXIL 250MG',5),"
                        "(3,'Zeta Insurance','PANADOL 500MG',15)");
}

// The form opened for the login, in the main window when `inMain`.
template <class Form = MedicineVoucher>
inline Form* open(const outdoorfx::Login& login = {}, bool inMain = false, const QString& name = "MedVoucherRep") {
    outdoorfx::signIn(login);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (inMain && !MainWindow::instance()) MainWindow::Show();
    auto* f = qobject_cast<Form*>(ui::FormRegistry::open(name));
    QApplication::processEvents();
    ui::script::clear();
    return f;
}

// The save's question and its answer.
inline const QString kPrompt = "         Are You sure to save  record";
inline const QString kSaved = "         Record is saved";

// A message box expected: text, icon, title.
struct Msg {
    QString text;
    int icon;
    QString title;
};

// Exactly these boxes were shown, in this order.
inline void expectMessages(const std::vector<Msg>& expected) {
    const auto& shown = ui::script::shown();
    ASSERT_EQ(shown.size(), expected.size()) << ui::script::texts().join(" / ").toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].text, expected[i].text) << i;
        EXPECT_EQ(shown[i].icon(), expected[i].icon) << i;
        EXPECT_EQ(shown[i].title, expected[i].title) << i;
    }
}

inline void close() {
    ui::FormRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline outdoor::CounterLines* lines(QWidget* f) { return ui::drive::need<outdoor::CounterLines>(f, "CounterLines"); }

// A line as the cashier enters it: type, item, quantity, Enter.
inline void addLine(QWidget* f, const QString& item, const QString& qty = "1", const QString& type = "TABLETS") {
    ui::drive::pick(f, "CmbSrvType", type);
    ui::drive::pick(f, "cmbService", item);
    ui::drive::type(f, "txtTrails", qty);
    ui::drive::pressEnter(f, "txtTrails");
}

class CounterTest : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        loadItems();
        testdb::truncate({"LoginRights", "Login_System_Rights", "mislenousN"});
        core::session().WorkstationID = "TESTPC";
        core::session().IsPwrUser = 0;
        app::registerAllForms();
    }
    void TearDown() override {
        close();
        delete MainWindow::instance();
        OutdoorTest::TearDown();
    }
};

}  // namespace counterfx
