// Filled application forms received with their payment, and the cash scroll of sales and receivings,
// against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/CollegeFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using collegefx::sideExec;

namespace {

QString unzip(const QString& zip, const QString& member) {
    QProcess p;
    p.start("unzip", {"-p", zip, member});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Receiving : public collegefx::CollegeTest {
protected:
    void SetUp() override {
        CollegeTest::SetUp();
        testdb::truncate({"clg_frmseries", "Clg_ProspSale"});
        sideExec("INSERT INTO clg_frmseries (SrNo, Frm, FTo, Sson, Prog, Eby, Dflt) VALUES "
                 "(0,1000,1999,'2017-2018','MBBS','setup',1),(1,2000,2999,'2017-2018','BDS','setup',1)");
        core::session().ExportPath = exports.path();
    }
    QWidget* openReceiving() {
        QWidget* w = ui::FormRegistry::open("Clg_FrmRecvng");
        QApplication::processEvents();
        ui::script::clear();
        return w;
    }
    QStringList receipts(QWidget* w) {
        QStringList t;
        for (const report::Page& p : need<report::ReportViewer>(w, "CRViewer1")->pages()) t << p.texts();
        return t;
    }
    void fill(QWidget* f, const QString& formNo, const QString& source, const char* paid = nullptr) {
        type(f, "txtFrmNo", formNo);
        type(f, "txtName", "Applicant " + formNo);
        type(f, "txtPhone", "0300-" + formNo);
        pick(f, "CmbProgram", "MBBS");
        pick(f, "CmbSource", source);
        if (paid) type(f, "txtPaid", paid);
    }
    QTemporaryDir exports;
};

TEST_F(Receiving, SourcesAndAmounts) {
    QWidget* f = openReceiving();
    EXPECT_EQ(f->windowTitle(), "Form Receiving");
    EXPECT_EQ(items(f, "CmbSource"),
              QStringList({"City Desk", "Tavk", "Bank", "Online", "Overseas", "Online Overseas", "Hospital Desk"}));
    EXPECT_FALSE(shown(f, "frmePayment"));
    EXPECT_EQ(text(f, "lblChqNo"), "Online#");
    struct Case {
        const char* what;
        const char* source;
        const char* paid;  // nullptr: as the source leaves it
        bool cashByHand;
        const char *due, *balance, *mode, *chq;
        const char* message;  // the save's answer
    } cases[] = {
        {"online, paid in full", "Online", "3000", false, "3000", "0", "Online", "", "Record is Saved"},
        {"online, in part", "Online", "2000", false, "3000", "1000", "Online", "", "Record is Saved"},
        {"online, too much", "Online", "3500", false, "3000", "-500", "Online", "", " Invalid Receive Amount"},
        {"online, nothing typed", "Online", "", false, "3000", "3000", "Online", "",
         "Paid must be a number; it is empty. Nothing was saved."},
        {"another source", "Tavk", nullptr, false, "0", "0", "Cash", "0", "Record is Saved"},
        {"another source with an amount", "Bank", "100", false, "0", "-100", "Cash", "0", " Invalid Receive Amount"},
        {"cash by hand for an online form", "Online", "3000", true, "3000", "0", "Cash", "0", "Record is Saved"},
    };
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        fill(f, QString::number(1100 + saved), c.source, c.paid);
        if (c.cashByHand) pick(f, "CmbPayMode", "Cash");
        if (c.paid) type(f, "txtPaid", c.paid);
        EXPECT_TRUE(shown(f, "frmePayment"));
        EXPECT_EQ(text(f, "txtDue"), c.due);
        EXPECT_EQ(text(f, "txtBalance"), c.balance);
        EXPECT_EQ(text(f, "CmbPayMode"), c.mode);
        if (*c.chq) EXPECT_EQ(text(f, "txtChqNo"), c.chq);
        if (QString(c.mode) == "Cash") EXPECT_EQ(text(f, "lblChqNo"), "");
        else type(f, "txtChqNo", "TX-1");
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList{c.message});
        if (QString(c.message) == "Record is Saved") ++saved;
        EXPECT_EQ(testdb::count("Clg_ProspSale"), saved);
        // Start every case from a clear form.
        ui::FormRegistry::closeAll();
        collegefx::settle();
        f = openReceiving();
    }
}

TEST_F(Receiving, ThePaidAmountIsReadAsTypedAtTheSaveAndTheBalanceIsTheirDifference) {
    // The balance shown is not below 0, so the form's own test lets these through: refused naming the box.
    struct Case {
        const char* paid;     // typed key by key into an online form (3000 due)
        const char* balance;  // shown while typing
        const char* stored;   // Amnt|Due|Bal, nullptr: refused
        QString refusal;
    } cases[] = {
        // once an overflow out of the change handler ended the program
        {"1e400", "0", nullptr, "Paid must be a number it can hold: \"1e400\" is past its range. Nothing was saved."},
        {"1,5", "2999", nullptr, "Paid must be a number: \"1,5\" is not one. Nothing was saved."},
        {"3,000", "2997", nullptr, "Paid must be a number: \"3,000\" is not one. Nothing was saved."},
        {"2999.5", "0.5", "2999.5|3000|0.5", {}},
        {" 3000 ", "0", "3000|3000|0", {}},
    };
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        QWidget* f = openReceiving();
        fill(f, QString::number(1300 + saved), "Online");
        type(f, "txtChqNo", "TX-9");
        keys(f, "txtPaid", c.paid);
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(text(f, "txtBalance"), c.balance);
        click(f, "cmdSAVE");
        if (c.stored) {
            EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
            ++saved;
            EXPECT_EQ(testdb::scalar("SELECT concat_ws('|', Amnt, Due, Bal) FROM Clg_ProspSale WHERE SR = 'R' AND FrmNo = " +
                                     QString::number(1300 + saved - 1))
                          .toString(),
                      c.stored);
        } else {
            EXPECT_EQ(ui::script::texts(), QStringList{c.refusal});
            EXPECT_EQ(ui::script::shown().front().title, "Velkor");
            EXPECT_EQ(text(f, "txtPaid"), c.paid) << "the form stays as it stood";
        }
        EXPECT_EQ(testdb::count("Clg_ProspSale", "SR = 'R'"), saved);
        ui::FormRegistry::closeAll();
        collegefx::settle();
    }
}

TEST_F(Receiving, RefusalsStoredRowReceiptAndFind) {
    sideExec("INSERT INTO Clg_ProspSale (SrNo, FrmNo, Nam, Vnu, SR, Amnt) VALUES (9,900,'A sale','College Sect','S',3000)");
    QWidget* f = openReceiving();
    EXPECT_EQ(text(f, "TxtRecNo"), "0");  // received forms number apart from sales
    struct Step {
        const char* message;
        std::function<void()> mend;
    } steps[] = {
        {"Invalid Form No", [&] { type(f, "txtFrmNo", "1201"); }},
        {"Please select a program", [&] { pick(f, "CmbProgram", "BDS"); }},
        {"Please select a Source", [&] { pick(f, "CmbSource", "Online"); }},
        {"Enter Phone No ", [&] { type(f, "txtPhone", "0300-1"); }},
        {"Please select a Mode", [&] { pick(f, "CmbPayMode", "Online"); }},
        {"Paid must be a number; it is empty. Nothing was saved.", [&] { type(f, "txtPaid", "3500"); }},
        {" Invalid Receive Amount", [&] { type(f, "txtPaid", "3000"); }},
    };
    type(f, "txtName", "Zara O'Hara");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message);
        if (QString(s.message) == "Please select a Mode") ui::setListIndex(need<QComboBox>(f, "CmbPayMode"), -1);
        ui::script::clear();
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts(), QStringList{s.message});
        EXPECT_EQ(ui::script::shown().front().title, "Velkor");
        EXPECT_EQ(testdb::count("Clg_ProspSale", "SR = 'R'"), 0);
        s.mend();
    }
    type(f, "txtChqNo", "TX-77");
    tick(f, "AutoPrinting", true);
    report::clearPrintLog();
    ui::script::clear();
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    data::Recordset rs;
    rs.Open("SELECT * FROM Clg_ProspSale WHERE SR = 'R'", collegefx::side());
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["SrNo"].toInt(), 0);
    EXPECT_EQ(rs["FrmNo"].toInt(), 1201);
    EXPECT_EQ(rs["Nam"].toString(), "Zara O'Hara");
    EXPECT_EQ(rs["Prgram"].toString(), "BDS");
    EXPECT_EQ(rs["Vnu"].toString(), "College Sect");
    EXPECT_DOUBLE_EQ(rs["Amnt"].toDouble(), 3000);
    EXPECT_EQ(rs["Eby"].toString(), collegefx::kUser);
    EXPECT_EQ(rs["Phone"].toString(), "0300-1");
    EXPECT_EQ(rs["Source"].toString(), "Online");
    EXPECT_EQ(rs["Mode"].toString(), "Online");
    EXPECT_EQ(rs["chqn"].toString(), "TX-77");
    EXPECT_DOUBLE_EQ(rs["Due"].toDouble(), 3000);
    EXPECT_DOUBLE_EQ(rs["Bal"].toDouble(), 0);
    EXPECT_TRUE(rs["pTP"].isNull());
    EXPECT_FALSE(rs["Edate"].isNull());
    EXPECT_EQ(text(f, "TxtRecNo"), "1");
    EXPECT_TRUE(receipts(f).contains("Zara O'Hara"));
    EXPECT_FALSE(receipts(f).contains("A sale"));
    EXPECT_EQ(report::lastPrint().document, "Clg_FrmRecving");
    EXPECT_EQ(report::lastPrint().files.size(), 1);

    click(f, "AMButton1");  // an empty find box
    EXPECT_EQ(ui::script::texts().last(), "Invalid Recipt No");
    type(f, "txtFndR", "0,5");  // never receipt 0
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts().last(), "Invalid Recipt No");
    type(f, "txtFndR", "0");
    click(f, "AMButton1");
    EXPECT_TRUE(receipts(f).contains("Zara O'Hara"));
}

TEST_F(Receiving, Scroll) {
    // Sales and receivings of two days; the scroll compares the date part.
    sideExec("INSERT INTO Clg_ProspSale (SrNo, FrmNo, Nam, Prgram, Vnu, SR, Amnt, Edate) VALUES "
             "(0,1,'S1','MBBS','College Sect','S',3000,'2017-07-05 09:00:00'),"
             "(1,2,'S2','BDS','College Sect','S',3000,'2017-07-05 18:30:00'),"
             "(0,3,'S3','MBBS','City Desk','S',0,'2017-07-05 10:00:00'),"
             "(0,4,'S4','MBBS','BANK','S',3000,'2017-07-06 10:00:00'),"
             "(0,5,'R1','MBBS','College Sect','R',3000,'2017-07-05 11:00:00'),"
             "(1,6,'R2','BDS','College Sect','R',2000,'2017-07-06 11:00:00')");
    QWidget* r = openReceiving();
    click(r, "Scrool");
    QWidget* f = ui::FormRegistry::instance("Clg_PrsScroll");
    ASSERT_TRUE(f);
    EXPECT_NE(f->windowModality(), Qt::ApplicationModal);  // modeless from the receiving
    EXPECT_EQ(f->windowTitle(), "Cash Scroll");
    report::resetSharedDocuments();

    click(f, "Command1");  // nothing shown yet
    EXPECT_EQ(ui::script::texts(), QStringList{"No report to export"});
    ui::script::clear();
    click(f, "AMButton6");
    EXPECT_EQ(ui::script::texts(), QStringList{"Plz select type"});
    EXPECT_EQ(need<report::ReportViewer>(f, "CRViewer1")->pageCount(), 0);

    click(f, "AMButton1");
    click(f, "AMButton1");
    EXPECT_EQ(items(f, "CmbType"), QStringList({"Sale", "Receiving"}));
    EXPECT_EQ(items(f, "CmbCat"), QStringList({"MBBS", "BDS"}));
    EXPECT_EQ(items(f, "CmbVenue"), QStringList({"College Sect", "City Desk", "BANK"}));

    struct Case {
        const char *from, *to, *type, *cat, *venue;
        QStringList names;
        const char* title;
    } cases[] = {
        {"2017-07-05", "2017-07-05", "Sale", "MBBS", "College Sect", {"S1"},
         "Prospectus Sale from 05-Jul-2017 to 05-Jul-2017 ( Sale -> College Sect->MBBS )"},
        {"2017-07-05", "2017-07-06", "Sale", "", "", {"S1", "S3", "S2", "S4"},
         "Prospectus Sale from 05-Jul-2017 to 06-Jul-2017 ( Sale -> -> )"},
        {"2017-07-05", "2017-07-06", "Receiving", "", "", {"R1", "R2"},
         "Prospectus Receiving from 05-Jul-2017 to 06-Jul-2017 ( Receiving -> -> )"},
        {"2017-07-05", "2017-07-06", "Receiving", "", "BANK", {}, nullptr},
        {"2017-07-06", "2017-07-05", "Sale", "", "", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title ? c.title : "nothing");
        click(f, "AMButton1");
        type(f, "DD1", c.from);
        type(f, "DD2", c.to);
        pick(f, "CmbType", c.type);
        if (*c.cat) pick(f, "CmbCat", c.cat);
        if (*c.venue) pick(f, "CmbVenue", c.venue);
        click(f, "AMButton6");
        const report::Document& doc = report::sharedDocument("Clg_PrspScroll");
        QStringList names;
        for (int r = 0; r < doc.data().size(); ++r) names << doc.data().value(r, doc.data().indexOf("Nam")).toString();
        EXPECT_EQ(names, c.names);
        if (c.title) EXPECT_EQ(doc.title(), c.title);
    }
    // Export writes the scroll as last shown (the second case's four sales).
    click(f, "AMButton1");
    type(f, "DD1", "2017-07-05");
    type(f, "DD2", "2017-07-06");
    pick(f, "CmbType", "Sale");
    click(f, "AMButton6");
    ui::script::clear();
    click(f, "Command1");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    const QString file = QDir(exports.path()).filePath("Scroll.xlsx");
    ASSERT_TRUE(QFileInfo::exists(file));
    if (!QStandardPaths::findExecutable("unzip").isEmpty())
        EXPECT_EQ(unzip(file, "xl/worksheets/sheet1.xml").count("<row "), 1 + 4);
    // The page model's totals.
    QStringList t;
    for (const report::Page& p : need<report::ReportViewer>(f, "CRViewer1")->pages()) t << p.texts();
    EXPECT_TRUE(t.contains("9,000.00"));
}

TEST_F(Receiving, ScrollOpensModalFromTheSale) {
    QWidget* sale = ui::FormRegistry::open("Clg_PrsSale");
    ASSERT_TRUE(sale);
    click(sale, "AMButton2");
    QWidget* f = ui::FormRegistry::instance("Clg_PrsScroll");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(f->isVisible());
}

}  // namespace
