// The two asset reports through their windows, against the real server: the asset sheet shown whole
// (a column of the sheet's own included), printed and exported; the store's issue and return lines
// of fixed-asset items of the year logged into and of a second database standing for 2015-2016.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/AreaForms.h"
#include "assets/AssetReport.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MenuCommands.h"
#include "platform/report/Document.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

QStringList pageTexts(const report::Document* d) {
    QStringList all;
    if (!d) return all;
    for (const report::Page& p : d->layout()) all += p.texts();
    return all;
}

// Opens the window as its menu item does, inside a main window of 1366 x 768.
class MenuWindow {
public:
    MenuWindow() {
        static const bool registered = [] {
            app::registerAllForms();
            return true;
        }();
        (void)registered;
        auto* area = new QMdiArea;
        window.setCentralWidget(area);
        ui::FormRegistry::setMdiArea(area);
        core::buildMenusFromTable(&window);
        window.resize(1366, 768);
        window.show();
    }
    ~MenuWindow() {
        ui::FormRegistry::closeAll();
        assetsfx::settle();
        ui::FormRegistry::setMdiArea(nullptr);
    }
    AssetReport* open(const char* menu, const char* form) {
        core::runMenuCommand(&window, menu);
        QCoreApplication::processEvents();
        return qobject_cast<AssetReport*>(ui::FormRegistry::instance(form));
    }
    QMainWindow window;
};

// ---- the asset sheet ----

class AssetSheetReport : public assetsfx::AssetsTest {
protected:
    static void SetUpTestSuite() {
        // The sheet is loaded outside the program and may carry columns of its own.
        assetsfx::sideExec("ALTER TABLE 0_Mega ADD COLUMN IF NOT EXISTS Remarks VARCHAR(255)");
    }
    void SetUp() override {
        AssetsTest::SetUp();
        testdb::truncate({"0_Mega"});
    }
    static void sheetRow(const QString& head, const QString& type, const QString& remarks) {
        assetsfx::sideExec("INSERT INTO 0_Mega (accounthead, location, UnitCode, UnitHospital, SiteCode, Site, "
                           "DeptCode, Department, FloorCode, Floor, Room, AssetCategoryCode, AssetCategory, "
                           "ClassCode, AssetClass, TypeCode, AssetType, Remarks) VALUES "
                           "(?,'Store','U1','Main Hospital','S1','Block A','D1','Radiology','F1','Ground','Room 1',"
                           "'C1','Furniture','K1','Chairs','T1',?,?)",
                           {head, type, remarks});
    }
    MenuWindow menu;
};

TEST_F(AssetSheetReport, ShowsEveryRowAndColumnOfTheSheetReadAnewAtEachClick) {
    sheetRow("Furniture, Fixtures", "Office Chair", "bought 2016, the long remark wraps within its own column");
    sheetRow("O'Brien Fund", "Desk", QString());
    AssetReport* f = menu.open("rptAssestreport", "Rpt_assest_mega");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(f->parentWidget())->isMaximized());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), "Fix Assessts Report");
    EXPECT_EQ(text(f, "txtFomCaption"), "Fix Assessts Report");
    EXPECT_EQ(f->Report(), nullptr);  // Clear shows nothing

    click(f, "AMButton1");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
    const report::Document* d = f->Report();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name(), "cr_assest_mega");
    EXPECT_EQ(d->title(), "");
    EXPECT_EQ(need<report::ReportViewer>(f, "CRViewer1")->zoom(), 110);
    EXPECT_EQ(d->page().orientation, QPageLayout::Landscape);
    const QStringList sheetColumns{"accounthead", "location", "UnitCode", "UnitHospital", "SiteCode", "Site",
                                   "DeptCode", "Department", "FloorCode", "Floor", "Room", "AssetCategoryCode",
                                   "AssetCategory", "ClassCode", "AssetClass", "TypeCode", "AssetType", "Remarks"};
    EXPECT_EQ(d->data().columns, sheetColumns);
    ASSERT_EQ(d->data().size(), 2);
    EXPECT_EQ(d->data().value(1, 0).toString(), "O'Brien Fund");
    EXPECT_EQ(d->data().value(0, 17).toString(), "bought 2016, the long remark wraps within its own column");

    const QStringList texts = pageTexts(d);
    for (const QString& s : sheetColumns + QStringList{"Furniture, Fixtures", "O'Brien Fund", "Office Chair", "Desk",
                                                        "Radiology", "Room 1"})
        EXPECT_TRUE(texts.contains(s)) << s.toStdString();
    EXPECT_TRUE(texts.join(" ").contains("bought 2016"));
    EXPECT_EQ(texts.filter("Radiology").size(), 2);

    // Rows added outside the program while the window is open come with the next click.
    sheetRow("New Fund", "Cupboard", "");
    EXPECT_EQ(d->data().size(), 2);
    click(f, "AMButton1");
    EXPECT_EQ(f->Report()->data().size(), 3);
    EXPECT_TRUE(pageTexts(f->Report()).contains("Cupboard"));
}

TEST_F(AssetSheetReport, AnEmptySheetGivesAnEmptyReportWithoutAMessage) {
    AssetReport* f = menu.open("rptAssestreport", "Rpt_assest_mega");
    ASSERT_NE(f, nullptr);
    click(f, "AMButton1");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    ASSERT_NE(f->Report(), nullptr);
    EXPECT_EQ(f->Report()->data().size(), 0);
    EXPECT_EQ(f->Report()->data().columns.size(), 18);
    EXPECT_TRUE(pageTexts(f->Report()).contains("AssetType"));
}

TEST_F(AssetSheetReport, AFailingReadShowsTheServersMessageAndLogsNothing) {
    sheetRow("Fund", "Desk", "");
    AssetReport* f = menu.open("rptAssestreport", "Rpt_assest_mega");
    ASSERT_NE(f, nullptr);
    {
        testdb::Renamed gone("0_Mega");
        click(f, "AMButton1");
    }
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("0_mega", Qt::CaseInsensitive))
        << ui::script::shown()[0].text.toStdString();
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbOKOnly);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
    EXPECT_EQ(f->Report(), nullptr);
}

TEST_F(AssetSheetReport, PrintsToTheSpoolFolderAndExportsPdfAndXlsxWithTheRows) {
    sheetRow("Furniture, Fixtures", "Office Chair", "blue");
    sheetRow("O'Brien Fund", "Desk", "");
    QTemporaryDir spool;
    report::setPrintTarget({report::PrintTarget::Folder, spool.path(), {}});
    report::clearPrintLog();
    AssetReport* f = menu.open("rptAssestreport", "Rpt_assest_mega");
    ASSERT_NE(f, nullptr);
    click(f, "AMButton1");
    ASSERT_TRUE(need<report::ReportViewer>(f, "CRViewer1")->printReport());
    const report::PrintJob job = report::lastPrint();
    report::setPrintTarget({});
    EXPECT_EQ(job.document, "cr_assest_mega");
    ASSERT_EQ(job.files.size(), 1);
    EXPECT_TRUE(QFileInfo(job.files[0]).size() > 0);
    QStringList printed;
    for (const report::Page& p : job.pages) printed += p.texts();
    EXPECT_TRUE(printed.contains("O'Brien Fund"));
    EXPECT_TRUE(printed.contains("blue"));

    const int pages = report::exportPdf(*f->Report(), spool.filePath("sheet.pdf"));
    EXPECT_EQ(pages, int(f->Report()->layout().size()));
    EXPECT_GT(QFileInfo(spool.filePath("sheet.pdf")).size(), 0);

    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is not installed";
    const QString xlsx = report::exportXlsx(*f->Report(), spool.filePath("sheet.xlsx"));
    auto unzip = [&](const char* member) {
        QProcess p;
        p.start("unzip", {"-p", xlsx, member});
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString sheet = unzip("xl/worksheets/sheet1.xml");
    const QString all = sheet + unzip("xl/sharedStrings.xml");
    EXPECT_EQ(sheet.count("<row "), 1 + 2);
    for (const char* s : {"Furniture, Fixtures", "O&apos;Brien Fund", "Office Chair", "Desk", "blue"})
        EXPECT_TRUE(all.contains(s) || all.contains(QString(s).replace("&apos;", "'"))) << s;
}

// ---- the placement of fixed-asset items ----

QString secondYear() { return testdb::suiteDatabase() + "_1516"; }

data::Connection& server() {
    static data::Connection* c = nullptr;
    if (!c) {
        c = new data::Connection;
        c->Open(testdb::serverParams());
    }
    return *c;
}

// One store document with its lines (item srno, quantity, place) in database db.
void document(const QString& db, int tmn, const char* type, const char* store, const char* forDept,
              const QList<QVariantList>& lines) {
    server().Execute("INSERT INTO `" + db + "`.STR_Transcations (TMN, Ttype, Strtyp, ForDept, TSR) VALUES (?,?,?,?,?)",
                     {tmn, type, store, forDept, tmn});
    int n = 0;
    for (const QVariantList& l : lines)
        server().Execute("INSERT INTO `" + db + "`.str_transcations_detail (MnTrans, SrNo, sUBitmSrNo, AcpQty, UnitCode, "
                         "Site, SiteCode, Dept, DeptCode, Floor, FloorCode, Room, RoomCode) "
                         "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                         QVariantList{tmn, ++n} + l);
}

const QVariantList kNoPlace{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                            QVariant(), QVariant()};
QVariantList place(const char* room) {
    return {"U1", "Block A", "S1", "Radiology", "D1", "Ground", "F1", room, QString(room).left(1) + "R"};
}

// Items of every store type: four fixed-asset types, and paper.
void items(const QString& db) {
    server().Execute("INSERT INTO `" + db + "`.str_subitems (srno, ItmCod, ItmDES, StRType, ItmType) VALUES "
                     "(1,'FA-1','OFFICE CHAIR','General Store','FIX ITEMS'),(2,'FA-2','STEEL ALMIRAH','General Store',"
                     "'FIXED ITEM'),(3,'FA-3','DESKTOP PC','General Store','FIXED ITEMS'),(4,'FA-4','AC 1.5 TON',"
                     "'General Store','ASSETS'),(5,'ST-1','A4 PAPER','General Store','STATIONERY')");
}

class AssetPlacementReport : public assetsfx::AssetsTest {
protected:
    static void SetUpTestSuite() { schema::createYearDatabase(server(), secondYear()); }
    static void TearDownTestSuite() { server().Execute("DROP DATABASE IF EXISTS `" + secondYear() + "`"); }
    void SetUp() override {
        AssetsTest::SetUp();
        saved = settings::site();
        settings::Site s = saved;
        s.year1516Database = secondYear();
        settings::setSite(s);
        const QStringList store{"STR_Transcations", "str_transcations_detail", "str_subitems"};
        testdb::truncate(store);
        for (const QString& t : store) server().Execute("TRUNCATE TABLE `" + secondYear() + "`." + t);
        const QString year = testdb::suiteDatabase();
        items(year);
        items(secondYear());
        // This year: an issue of a chair and an almirah to Room 1, a return of the chair, a goods
        // received note of a PC for a department, a sale of an AC, an issue of paper.
        document(year, 11, "SIN", "General Store", "", {QVariantList{1, 2} + place("Room 1"), QVariantList{2, 1} + place("Room 1")});
        document(year, 12, "SRN", "General Store", "", {QVariantList{1, 1} + kNoPlace});
        document(year, 13, "GRN", "General Store", "Radiology", {QVariantList{3, 5} + kNoPlace});
        document(year, 14, "SAL", "General Store", "", {QVariantList{4, 1} + kNoPlace});
        document(year, 15, "SIN", "General Store", "", {QVariantList{5, 100} + place("Room 1")});
        // 2015-2016: an issue of a PC and an AC to Lab 2, and a goods received note of a chair.
        document(secondYear(), 11, "SIN", "Dental Store", "", {QVariantList{3, 4} + place("Lab 2"), QVariantList{4, 1} + place("Lab 2")});
        document(secondYear(), 12, "GRN", "Dental Store", "Radiology", {QVariantList{1, 9} + kNoPlace});
    }
    void TearDown() override {
        settings::setSite(saved);
        AssetsTest::TearDown();
    }
    // Each row of the shown report as "store|type|code|qty|room".
    static QStringList lines(const AssetReport* f) {
        QStringList out;
        if (!f->Report() || !f->Report()->hasDataSource()) return out;
        const report::RowSet& r = f->Report()->data();
        auto v = [&](int row, const char* c) { return r.value(row, r.indexOf(c)).toString(); };
        for (int i = 0; i < r.size(); ++i)
            out << QStringList{v(i, "Strtyp"), v(i, "Ttype"), v(i, "ItmCod"), v(i, "AcpQty"), v(i, "room")}.join('|');
        out.sort();
        return out;
    }
    settings::Site saved;
    MenuWindow menu;
};

TEST_F(AssetPlacementReport, ListsIssuesAndReturnsOfFixedAssetItemsOfBothYears) {
    AssetReport* f = menu.open("RptSTRAssestReport", "Rpt_STR_FixAssests");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(f->parentWidget())->isMaximized());
    EXPECT_EQ(f->windowTitle(), "Summary Sheets");
    EXPECT_EQ(text(f, "AMButton1"), "Show && Report");  // reads "Show & Report", no mnemonic
    click(f, "AMButton1");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(lines(f), (QStringList{"Dental Store|SIN|FA-3|4|Lab 2", "Dental Store|SIN|FA-4|1|Lab 2",
                                     "General Store|SIN|FA-1|2|Room 1", "General Store|SIN|FA-2|1|Room 1",
                                     "General Store|SRN|FA-1|1|"}));
    const report::Document* d = f->Report();
    EXPECT_EQ(d->name(), "Cr_FixAssests");
    EXPECT_EQ(d->title(), "Summary Sheets");
    EXPECT_EQ(d->page().orientation, QPageLayout::Landscape);
    EXPECT_EQ(need<report::ReportViewer>(f, "CRViewer1")->zoom(), 110);
    const QStringList texts = pageTexts(d);
    for (const char* s : {"OFFICE CHAIR", "STEEL ALMIRAH", "DESKTOP PC", "AC 1.5 TON", "Radiology (D1)", "Room 1 (RR)",
                          "Lab 2 (LR)", "Block A (S1)", "Ground (F1)", "U1", "Summary Sheets"})
        EXPECT_TRUE(texts.contains(s)) << s;
    EXPECT_FALSE(texts.contains("A4 PAPER"));

    // The window keeps its own document: the next showing fills the same one, read anew.
    document(testdb::suiteDatabase(), 16, "SRN", "General Store", "", {QVariantList{2, 1} + kNoPlace});
    click(f, "AMButton1");
    EXPECT_EQ(f->Report(), d);
    EXPECT_EQ(lines(f).size(), 6);
}

TEST_F(AssetPlacementReport, LoggedIntoThe1516YearEachLineAppearsOnce) {
    core::MainConn.Execute("USE `" + secondYear() + "`");
    AssetReport* f = menu.open("RptSTRAssestReport", "Rpt_STR_FixAssests");
    ASSERT_NE(f, nullptr);
    click(f, "AMButton1");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(lines(f), (QStringList{"Dental Store|SIN|FA-3|4|Lab 2", "Dental Store|SIN|FA-4|1|Lab 2"}));
}

TEST_F(AssetPlacementReport, WithoutThe1516DatabaseTheServersMessageIsShownAndNothingElse) {
    settings::Site s = settings::site();
    s.year1516Database = testdb::suiteDatabase() + "_none";
    settings::setSite(s);
    AssetReport* f = menu.open("RptSTRAssestReport", "Rpt_STR_FixAssests");
    ASSERT_NE(f, nullptr);
    click(f, "AMButton1");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("_none")) << ui::script::shown()[0].text.toStdString();
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbOKOnly);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
    EXPECT_EQ(f->Report(), nullptr);
    EXPECT_EQ(need<report::ReportViewer>(f, "CRViewer1")->reportSource(), nullptr);
}

}  // namespace
