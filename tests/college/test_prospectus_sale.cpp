// The application form series and the prospectus sale against the real server: the series rows, the
// sale's refusals, receipt numbers per sale point, the stored row, the receipt shown and printed, and
// finding receipts again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "core/startup/Globals.h"
#include "core/services/AmountInWords.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/CollegeFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using collegefx::sideExec;

namespace {

class Prospectus : public collegefx::CollegeTest {
protected:
    void SetUp() override {
        CollegeTest::SetUp();
        collegefx::loadAccounts();
        testdb::truncate({"clg_frmseries", "Clg_ProspSale"});
        // The default series: MBBS and BDS of 2017-2018; a BDS series of 2018-2019 that is not.
        sideExec("INSERT INTO clg_frmseries (SrNo, Frm, FTo, Sson, Prog, Eby, Dflt) VALUES "
                 "(0,1000,1999,'2017-2018','MBBS','setup',1),(1,2000,2999,'2017-2018','BDS','setup',1),"
                 "(2,3000,3999,'2018-2019','PHARMD','setup',0)");
    }
    QWidget* openSale() {
        QWidget* w = ui::FormRegistry::open("Clg_PrsSale");
        QApplication::processEvents();
        ui::script::clear();
        return w;
    }
    QStringList slips(QWidget* w) {
        QStringList t;
        for (const report::Page& p : need<report::ReportViewer>(w, "CRViewer1")->pages()) t << p.texts();
        return t;
    }
    void sell(QWidget* w, const QString& formNo, const QString& name, const QString& program,
              const QString& venue = "College Sect", const QString& type = "Regular") {
        type_(w, formNo, name);
        if (!program.isEmpty()) pick(w, "CmbProgram", program);
        pick(w, "CmbSalePoint", venue);
        pick(w, "CmbType", type);
        click(w, "cmdSAVE");
    }
    void type_(QWidget* w, const QString& formNo, const QString& name) {
        type(w, "txtFrmNo", formNo);
        type(w, "txtName", name);
    }
};

TEST_F(Prospectus, FormSeries) {
    QWidget* f = ui::FormRegistry::open("Clg_FormSeries");
    ASSERT_TRUE(f);
    testdb::truncate({"clg_frmseries"});
    ui::script::clear();
    EXPECT_EQ(f->windowTitle(), "Printed Form Series ");
    EXPECT_EQ(items(f, "CmbSession"), QStringList({"2017-2018", "2018-2019"}));
    EXPECT_EQ(items(f, "CmbProgram"), QStringList({"MBBS", "BDS"}));
    struct Case {
        const char *from, *to, *session, *program;
        const char* message;
    } cases[] = {
        {"1000", "1999", "2017-2018", "MBBS", "Record is Saved"},
        {"900", "500", "2018-2019", "BDS", "Record is Saved"},  // saved as typed
        {"1", "2", "", "", "Record is Saved"},                  // no session or programme
        // Refused naming the box that holds no whole form number, the first box first.
        {"abc", "2", "", "MBBS", "From must be a whole number: \"abc\" is not one. Nothing was saved."},
        {"", "2", "", "MBBS", "From must be a whole number; it is empty. Nothing was saved."},
        {"1,000", "1,999", "", "MBBS", "From must be a whole number: \"1,000\" is not one. Nothing was saved."},
        {"1000", "1999.5", "", "MBBS", "To must be a whole number: \"1999.5\" is not one. Nothing was saved."},
        {"1000", "", "", "MBBS", "To must be a whole number; it is empty. Nothing was saved."},
        {"1000", "1e400", "", "MBBS",
         "To must be a whole number from -9000000000000000 to 9000000000000000: \"1e400\" is not one. Nothing was "
         "saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ui::script::clear();
        type(f, "txtFrom", c.from);
        type(f, "txtTo", c.to);
        if (*c.session) pick(f, "CmbSession", c.session);
        if (*c.program) pick(f, "CmbProgram", c.program);
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList{c.message});
        EXPECT_EQ(ui::script::shown().front().title, "Velkor");
    }
    data::Recordset rs;
    rs.Open("SELECT SrNo, Frm, FTo, Sson, Prog, Eby, Dflt FROM clg_frmseries ORDER BY SrNo", collegefx::side());
    QStringList rows;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList r;
        for (int i = 0; i < 7; ++i) r << rs.Fields(i).toString();
        rows << r.join('|');
    }
    EXPECT_EQ(rows, QStringList({"0|1000|1999|2017-2018|MBBS|admclerk|0", "1|900|500|2018-2019|BDS|admclerk|0",
                                 "2|1|2|||admclerk|0"}));
    // A new series is not a default one: the sale offers none of them.
    QWidget* sale = openSale();
    EXPECT_TRUE(items(sale, "CmbProgram").isEmpty());
    sell(sale, "1", "X", "");
    EXPECT_EQ(ui::script::texts(), QStringList{"Please select a program"});
}

TEST_F(Prospectus, RefusalsAndTheStoredSale) {
    QWidget* f = openSale();
    EXPECT_EQ(f->windowTitle(), "Printed Form Series ");
    EXPECT_EQ(items(f, "CmbProgram"), QStringList({"MBBS", "BDS"}));
    EXPECT_EQ(items(f, "CmbSalePoint"), QStringList({"City Desk", "College Sect", "BANK", "Hospital Desk"}));
    EXPECT_EQ(text(f, "CmbType"), "Regular");
    EXPECT_EQ(text(f, "CmbSalePoint"), "College Sect");
    EXPECT_EQ(text(f, "TxtRecNo"), "0");

    struct Case {
        const char *formNo, *program;
        const char *message, *title;
    } cases[] = {{"12a", "MBBS", "Invalid Form No", "Velkor"}, {"", "MBBS", "Invalid Form No", "Velkor"},
                 // A form number is whole as typed: never rounded to 13, never the leading 1 of "1,201".
                 {"12.5", "MBBS", "Invalid Form No", "Velkor"}, {"1,201", "MBBS", "Invalid Form No", "Velkor"},
                 {"1201", "", "Please select a program", "Velkor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ui::script::clear();
        ui::setListIndex(need<QComboBox>(f, "CmbProgram"), -1);
        sell(f, c.formNo, "Ayesha", c.program);
        EXPECT_EQ(ui::script::texts(), QStringList{c.message});
        EXPECT_EQ(ui::script::shown().front().title, c.title);
        EXPECT_EQ(ui::script::shown().front().style, ui::vbInformation);
    }
    ui::script::clear();
    type_(f, "1201", "Ayesha");
    pick(f, "CmbProgram", "MBBS");
    ui::setListIndex(need<QComboBox>(f, "CmbType"), -1);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Please select type"});
    EXPECT_EQ(ui::script::shown().front().title, "Velkor'");
    EXPECT_EQ(testdb::count("Clg_ProspSale"), 0);

    ui::script::clear();
    pick(f, "CmbSession", "2017-2018");
    sell(f, "1201", "Ayesha O'Neil", "MBBS");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    sell(f, "1202", "Bilal", "BDS", "BANK", "Complementary");
    data::Recordset rs;
    rs.Open("SELECT SrNo, FrmNo, Nam, Prgram, Vnu, Amnt, Eby, pTP, SR, Edate FROM Clg_ProspSale ORDER BY FrmNo",
            collegefx::side());
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["SrNo"].toInt(), 0);
    EXPECT_EQ(rs["FrmNo"].toInt(), 1201);
    EXPECT_EQ(rs["Nam"].toString(), "Ayesha O'Neil");
    EXPECT_EQ(rs["Prgram"].toString(), "MBBS");
    EXPECT_EQ(rs["Vnu"].toString(), "College Sect");
    EXPECT_DOUBLE_EQ(rs["Amnt"].toDouble(), 3000);
    EXPECT_EQ(rs["Eby"].toString(), collegefx::kUser);
    EXPECT_EQ(rs["pTP"].toString(), "Regular");
    EXPECT_EQ(rs["SR"].toString(), "S");
    EXPECT_FALSE(rs["Edate"].isNull());
    rs.MoveNext();
    EXPECT_EQ(rs["SrNo"].toInt(), 0);  // the first at BANK
    EXPECT_DOUBLE_EQ(rs["Amnt"].toDouble(), 0);
    EXPECT_EQ(rs["pTP"].toString(), "Complementary");
}

TEST_F(Prospectus, ReceiptNumbersPerSalePoint) {
    // Received forms at "College Sect" with higher numbers; another point's receipt 5.
    sideExec("INSERT INTO Clg_ProspSale (SrNo, FrmNo, Nam, Vnu, SR, Amnt) VALUES (7,900,'Recv','College Sect','R',3000),"
             "(5,901,'Branch','City Desk','S',3000)");
    QWidget* f = openSale();
    EXPECT_EQ(text(f, "TxtRecNo"), "8");
    struct Case {
        const char* venue;
        const char* next;
    } cases[] = {{"City Desk", "6"}, {"BANK", "0"}, {"Hospital Desk", "0"}, {"College Sect", "8"}};
    for (const Case& c : cases) {
        pick(f, "CmbSalePoint", c.venue);
        EXPECT_EQ(text(f, "TxtRecNo"), c.next) << c.venue;
    }
    sell(f, "1301", "Dua", "MBBS", "City Desk");
    EXPECT_EQ(testdb::scalar("SELECT SrNo FROM Clg_ProspSale WHERE FrmNo = 1301").toInt(), 6);
}

TEST_F(Prospectus, ReceiptShownPrintedAndFound) {
    // Receipt 0 at another sale point and a received form under number 0.
    sideExec("INSERT INTO Clg_ProspSale (SrNo, FrmNo, Nam, Prgram, Vnu, SR, Amnt) VALUES "
             "(0,800,'Other Buyer','BDS','City Desk','S',3000),(0,1201,'Received Zara','MBBS','College Sect','R',3000)");
    QWidget* f = openSale();
    pick(f, "CmbSalePoint", "BANK");
    report::clearPrintLog();
    sell(f, "1201", "Ayesha", "MBBS", "BANK");
    QStringList t = slips(f);
    EXPECT_TRUE(t.contains("Ayesha"));
    EXPECT_FALSE(t.contains("Other Buyer"));
    EXPECT_FALSE(t.contains("Received Zara"));
    EXPECT_TRUE(t.contains(core::NumToWords(3000)));
    EXPECT_EQ(report::printLog().size(), 0);  // not ticked: nothing printed

    tick(f, "AutoPrinting", true);
    sell(f, "1202", "Bilal", "BDS");
    const report::PrintJob job = report::lastPrint();
    EXPECT_EQ(job.document, "Clg_Prospectus");
    EXPECT_EQ(job.files.size(), 1);
    QStringList printed;
    for (const report::Page& p : job.pages) printed << p.texts();
    EXPECT_TRUE(printed.contains("Bilal"));

    // Find: by receipt number (every row of that number), by form number (sale and received form).
    struct Case {
        const char *receipt, *form;
        QStringList shows;
        const char* message;
    } cases[] = {
        {"0", "", {"Other Buyer", "Received Zara", "Ayesha"}, nullptr},
        {"", "1201", {"Received Zara", "Ayesha"}, nullptr},
        {"x", "", {}, "Invalid Recipt No"},
        {"", "12x", {}, "Invalid Form No"},
        // As typed: never receipt 0 for "0,5", nor form 1201 for "1201,5".
        {"0,5", "", {}, "Invalid Recipt No"},
        {"", "1201,5", {}, "Invalid Form No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.receipt) + "/" + c.form);
        ui::script::clear();
        type(f, "TxtFndRcept", c.receipt);
        type(f, "txtFndFrmNo", c.form);
        const QStringList before = slips(f);
        click(f, "AMButton1");
        const QStringList after = slips(f);
        if (c.message) {
            EXPECT_EQ(ui::script::texts(), QStringList{c.message});
            EXPECT_EQ(after, before);  // the viewer as it was
        } else {
            for (const QString& name : c.shows) EXPECT_TRUE(after.contains(name)) << name.toStdString();
            EXPECT_EQ(after.filter("Bilal").size(), 0);
        }
    }
    // Neither box: nothing happens.
    type(f, "TxtFndRcept", "");
    type(f, "txtFndFrmNo", "");
    const QStringList before = slips(f);
    click(f, "AMButton1");
    EXPECT_EQ(slips(f), before);
}

// A second desk holds receipt 0 at "College Sect" in an open transaction: this desk's insert waits and
// is refused by the key; no receipt number is stored twice.
TEST_F(Prospectus, TwoDesksAtOneSalePoint) {
    QWidget* f = openSale();
    type_(f, "1201", "Ayesha");
    pick(f, "CmbProgram", "MBBS");
    ASSERT_TRUE(testdb::whileAnotherHolds("INSERT INTO Clg_ProspSale (SrNo, FrmNo, Nam, Vnu, Amnt) VALUES "
                                          "(0, 777, 'Other desk', 'College Sect', 3000)",
                                          {}, "insert into Clg_ProspSale", [&] { click(f, "cmdSAVE"); }));
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts().front().contains("Duplicate", Qt::CaseInsensitive));
    EXPECT_EQ(testdb::count("Clg_ProspSale", "SrNo = 0 AND Vnu = 'College Sect'"), 1);
    EXPECT_EQ(text(f, "txtName"), "Ayesha");  // kept
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT SrNo FROM Clg_ProspSale WHERE FrmNo = 1201").toInt(), 1);
}

}  // namespace
