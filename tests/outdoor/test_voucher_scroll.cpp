// The voucher scroll through its form, against the real server: the defaults it opens with, a table of
// choices with the rows each hands to the scroll document, its bands and its title, the refusal of an
// empty status and a failed run that leaves the viewer as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>

#include "core/startup/Session.h"
#include "platform/report/Report.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/outdoor/VoucherScroll.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

void register_outdoor_forms();
void register_reports_forms();

using outdoorfx::sideExec;
using namespace ui::drive;

namespace {

const QDate kToday = QDate::currentDate();

struct Voucher {
    int serial;
    QString login;
    int day;  // days from today
    double cash, credit;
    QString status = "Posted";
    bool refund = false;
    QVariant location = {};  // NULL unless given
    QVariant type = {};
    QString patient = "OPD-1000";
};

// Several logins, days, kinds and states; 1008's patient row is missing.
const QList<Voucher> kVouchers = {
    {1000, "recep", 0, 300, 0, "Posted", false, "Tavk", "Tavk"},
    {1001, "recep", 0, 0, 500, "Posted", false, {}, "Billed"},
    {1002, "recep", 0, 100, 200, "Posted", false, "City Branch", {}},
    {1003, "recep", 0, 150, 0, "Cancelled", false, "Tavk", "Tavk"},
    {1004, "recep", 0, 50, 0, "Posted", true, "Tavk", "Tavk"},
    {1005, "recep", 0, 70, 0, "Cancelled", true, "Tavk", "Tavk"},
    {1006, "cashier2", 0, 400, 0, "Posted", false, "Cantt Branch", "Tavk"},
    {1007, "recep", -1, 250, 0, "Posted", false, "Tavk", "Tavk"},
    {1008, "recep", 0, 90, 0, "Posted", false, "Tavk", "Tavk", "OPD-9999"},
    {1009, "recep", 1, 80, 0, "Posted", false, "Tavk", "Tavk"},
    {1010, "oldclerk", 0, 60, 0, "Posted", false, {}, {}},
};

class VoucherScrollTest : public outdoorfx::OutdoorTest {
protected:
    static void SetUpTestSuite() {
        register_reports_forms();
        register_outdoor_forms();
    }
    void SetUp() override {
        OutdoorTest::SetUp();
        testdb::truncate({"login"});
        sideExec("INSERT INTO login (Logid, LoginName, Dsable) VALUES (1,'recep',0),(2,'cashier2',0),(3,'oldclerk',1)");
        outdoorfx::addPatient(1000, "Ali Raza", "Karim");
        for (const Voucher& v : kVouchers) {
            // Vouchers of the day at noon, so a run near midnight still finds them on their day.
            const QDateTime at(kToday.addDays(v.day), QTime(12, 0));
            if (v.refund)
                sideExec("INSERT INTO vouchermaster (T_SrNo, T_TokenID, T_PRegNo, T_RefDr, T_Service, TtlAmount, VcDis, "
                         "GrandTtl, T_Cash, T_Cred, T_Eby, T_Date, VcStatus, Location, VcType, RNF) "
                         "VALUES (?,?,?,'None','CBC',?,0,?,?,?,?,?,?,?,?,'RNF')",
                         {v.serial, "RFN-" + QString::number(v.serial), v.patient, v.cash + v.credit, v.cash + v.credit,
                          v.cash, v.credit, v.login, at, v.status, v.location, v.type});
            else
                sideExec("INSERT INTO vouchermaster (T_SrNo, T_TokenID, T_PRegNo, T_RefDr, T_Service, TtlAmount, VcDis, "
                         "GrandTtl, T_Cash, T_Cred, T_Eby, T_Date, VcStatus, Location, VcType) "
                         "VALUES (?,?,?,'None','CBC',?,0,?,?,?,?,?,?,?,?)",
                         {v.serial, "TKN-" + QString::number(v.serial), v.patient, v.cash + v.credit, v.cash + v.credit,
                          v.cash, v.credit, v.login, at, v.status, v.location, v.type});
        }
        form_ = ui::FormRegistry::open("Rpt_CashDpst");
        ASSERT_NE(form_, nullptr);
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QApplication::processEvents();
        rt::setWorkstationDateFormat("dd/MM/yyyy");
        OutdoorTest::TearDown();
    }
    const report::Document* doc() const {
        return need<report::ReportViewer>(form_, "CRViewer1")->reportSource();
    }
    // The serials of the rows handed to the document.
    QList<int> serials() const {
        QList<int> out;
        const report::Document* d = doc();
        if (!d) return out;
        const int col = d->data().indexOf("T_SrNo");
        for (int r = 0; r < d->data().size(); ++r) out << d->data().value(r, col).toInt();
        return out;
    }
    static QString day(int offset) { return kToday.addDays(offset).toString(rt::workstationDateFormat()); }
    QWidget* form_ = nullptr;
};

TEST_F(VoucherScrollTest, OpensOnTodaysPostedVouchersOfTheSignedInLogin) {
    EXPECT_EQ(form_->windowTitle(), "Vouchers Scroll");
    EXPECT_EQ(text(form_, "txtFomCaption"), "Vouchers Scroll");
    EXPECT_EQ(items(form_, "CmbLogin"), (QStringList{"RECEP", "CASHIER2", "OLDCLERK", ""})) << "disabled logins too";
    EXPECT_EQ(text(form_, "CmbLogin"), "RECEP");
    EXPECT_EQ(items(form_, "CmbCashCredit"), (QStringList{"", "Cash", "Credit"}));
    EXPECT_EQ(text(form_, "CmbCashCredit"), "");
    EXPECT_EQ(items(form_, "CmbVtype"), (QStringList{"Posted", "Refund", "Cancelled"}));
    EXPECT_EQ(text(form_, "CmbVtype"), "Posted");
    EXPECT_EQ(items(form_, "cmbLocation"), (QStringList{"Tavk", "City Branch", "Cantt Branch", ""}));
    EXPECT_EQ(text(form_, "cmbLocation"), "");
    EXPECT_EQ(items(form_, "cmbVcType"), (QStringList{"Tavk", "Billed", ""}));
    EXPECT_EQ(text(form_, "cmbVcType"), "");
    EXPECT_FALSE(checked(form_, "chkShowDetail"));
    EXPECT_FALSE(checked(form_, "chkShowVc"));
    EXPECT_EQ(text(form_, "DtpFrom"), day(0));
    EXPECT_EQ(text(form_, "DtpTo"), day(0));
    EXPECT_FALSE(shown(form_, "Command1")) << "a button without a job is not offered";
    for (const char* none : {"cmdSAVE", "cmdClear", "cmdExit"}) EXPECT_EQ(find(form_, none), nullptr) << none;
    EXPECT_EQ(doc(), nullptr);

    click(form_, "AMButton1");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(serials(), (QList<int>{1000, 1001, 1002}));
    const QString title = "Vouchers Scroll From " + day(0) + " to " + day(0) + "  By RECEP -> Posted";
    EXPECT_EQ(text(form_, "txtFomCaption"), title);
    ASSERT_NE(doc(), nullptr);
    EXPECT_EQ(doc()->name(), reports::kCashDeposit);
    EXPECT_EQ(doc()->title(), title);
    EXPECT_FALSE(doc()->suppressed(reports::kScrollBrief));
    EXPECT_TRUE(doc()->suppressed(reports::kScrollDetail));
    EXPECT_TRUE(doc()->suppressed(reports::kScrollTokenType));

    // What the pages show: the title, one line per voucher and the totals, at the viewer's own zoom.
    auto* viewer = need<report::ReportViewer>(form_, "CRViewer1");
    EXPECT_EQ(viewer->zoom(), 100);
    QStringList texts, lines;
    for (const report::Page& p : viewer->pages()) {
        texts += p.texts();
        for (const report::PlacedItem& it : p.named("lnT_TokenID")) lines << it.text;
        EXPECT_TRUE(p.named("dtDetails").isEmpty());
        EXPECT_TRUE(p.named("tpTokenType").isEmpty());
    }
    EXPECT_TRUE(texts.contains(title));
    EXPECT_EQ(lines, (QStringList{"TKN-1000", "TKN-1001", "TKN-1002"}));
    EXPECT_TRUE(texts.contains("Ali Raza"));
    const report::Page last = viewer->pages().last();
    ASSERT_FALSE(last.named("TotalCash").isEmpty());
    EXPECT_EQ(last.named("TotalCash")[0].text, "400.00");
    EXPECT_EQ(last.named("TotalCredit")[0].text, "700.00");
    EXPECT_EQ(last.named("GrandTotal")[0].text, "1,100.00");
    EXPECT_EQ(last.named("VoucherCount")[0].text, "3");
}

struct Choice {
    const char* what;
    QString login, payment, status, location, tokenType;
    bool detail, tokenBand;
    int from, to;  // days from today
    QList<int> serials;
    QString pieces;
};

TEST_F(VoucherScrollTest, EachChoiceNarrowsTheRowsAndAddsItsTitlePiece) {
    const Choice cases[] = {
        {"every login", "", "", "Posted", "", "", false, false, 0, 0, {1000, 1001, 1002, 1006, 1010}, " -> Posted"},
        {"a disabled login", "OLDCLERK", "", "Posted", "", "", false, false, 0, 0, {1010}, "  By OLDCLERK -> Posted"},
        {"cash", "RECEP", "Cash", "Posted", "", "", false, false, 0, 0, {1000, 1002}, "  By RECEP -> Cash -> Posted"},
        {"credit", "RECEP", "Credit", "Posted", "", "", false, false, 0, 0, {1001, 1002},
         "  By RECEP -> Credit -> Posted"},
        {"cancelled, refunds left out", "RECEP", "", "Cancelled", "", "", false, false, 0, 0, {1003},
         "  By RECEP -> Cancelled"},
        {"refund whatever its status", "RECEP", "", "Refund", "", "", false, false, 0, 0, {1004, 1005},
         "  By RECEP -> Refund"},
        {"the site's own location, none counting as it", "", "", "Posted", "Tavk", "", false, false, 0, 0,
         {1000, 1001, 1010}, " -> Posted -> Tavk"},
        {"a branch", "", "", "Posted", "City Branch", "", false, false, 0, 0, {1002}, " -> Posted -> City Branch"},
        {"token type Tavk, none never matching", "", "", "Posted", "", "Tavk", false, false, 0, 0, {1000, 1006},
         " -> Posted -> Tavk"},
        {"token type Billed", "", "", "Posted", "", "Billed", false, false, 0, 0, {1001}, " -> Posted -> Billed"},
        {"a range of days", "RECEP", "", "Posted", "", "", false, false, -1, 1, {1000, 1001, 1002, 1007, 1009},
         "  By RECEP -> Posted"},
        {"details and token type on", "RECEP", "", "Posted", "", "", true, true, 0, 0, {1000, 1001, 1002},
         "  By RECEP -> Posted"},
        {"details on, token type off", "RECEP", "", "Posted", "", "", true, false, 0, 0, {1000, 1001, 1002},
         "  By RECEP -> Posted"},
        {"a typed login is a value", "x' or '1'='1", "", "Posted", "", "", false, false, 0, 0, {},
         "  By x' or '1'='1 -> Posted"},
    };
    // Title dates in the workstation's short form, whatever it is.
    rt::setWorkstationDateFormat("dd-MMM-yy");
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        type(form_, "CmbLogin", c.login);
        pick(form_, "CmbCashCredit", c.payment);
        type(form_, "CmbVtype", c.status);
        pick(form_, "cmbLocation", c.location);
        pick(form_, "cmbVcType", c.tokenType);
        tick(form_, "chkShowDetail", c.detail);
        tick(form_, "chkShowVc", c.tokenBand);
        type(form_, "DtpFrom", kToday.addDays(c.from).toString(Qt::ISODate));
        type(form_, "DtpTo", kToday.addDays(c.to).toString(Qt::ISODate));
        click(form_, "AMButton1");
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
        EXPECT_EQ(serials(), c.serials);
        const QString title = "Vouchers Scroll From " + day(c.from) + " to " + day(c.to) + c.pieces;
        EXPECT_EQ(text(form_, "txtFomCaption"), title);
        ASSERT_NE(doc(), nullptr);
        EXPECT_EQ(doc()->title(), title);
        EXPECT_EQ(doc()->suppressed(reports::kScrollDetail), !c.detail);
        EXPECT_EQ(doc()->suppressed(reports::kScrollBrief), c.detail);
        EXPECT_EQ(doc()->suppressed(reports::kScrollTokenType), !c.tokenBand);
        int details = 0, bands = 0;
        for (const report::Page& p : need<report::ReportViewer>(form_, "CRViewer1")->pages()) {
            details += p.named("dtDetails").size();
            bands += p.named("tpTokenType").size();
        }
        EXPECT_EQ(details, c.detail ? c.serials.size() : 0);
        EXPECT_EQ(bands, c.tokenBand ? c.serials.size() : 0);
    }
}

TEST_F(VoucherScrollTest, AnEmptyStatusIsRefusedAndAFailedRunKeepsWhatWasShown) {
    click(form_, "AMButton1");
    const QList<int> before = serials();
    ASSERT_EQ(before, (QList<int>{1000, 1001, 1002}));
    const QString caption = text(form_, "txtFomCaption");

    type(form_, "CmbVtype", "");
    type(form_, "CmbLogin", "");
    click(form_, "AMButton1");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Select Type");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(serials(), before) << "nothing runs";
    EXPECT_EQ(text(form_, "txtFomCaption"), caption);

    // The server refuses the statement: its description, nothing logged, the scroll as it was.
    ui::script::clear();
    type(form_, "CmbVtype", "Posted");
    {
        testdb::Renamed gone("patient_information");
        click(form_, "AMButton1");
    }
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("patient_information", Qt::CaseInsensitive))
        << ui::script::shown()[0].text.toStdString();
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
    EXPECT_EQ(serials(), before);
}

}  // namespace
