// Small helpers of the forms: periods, dates, drive serial, scrolling, temporary files,
// date pickers, the account hand-back, the full-discount switch and the fixed lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFocusEvent>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QUuid>
#include <memory>

#include "core/services/DateChecks.h"
#include "core/mainwindow/DriveSerial.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

using namespace core;

namespace {

class Helpers : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        testdb::openMain();
        testdb::truncate({"LoginRights", "mislenousN", "ErrorLog"});
        ui::script::clear();
        session().PeriodFrom = QDate(2016, 7, 1);
        session().PeriodTo = QDate(2017, 6, 30);
    }
    void TearDown() override { ui::script::clear(); }
};

}  // namespace

TEST_F(Helpers, PeriodCheckAtBothEnds) {
    const QString outside = "InValid Date\nFinancail Period is From 2016-07-01 to 2017-06-30\n Where as your date is ";
    struct Case { QVariant date; short inPeriod; } cases[] = {
        {QDate(2016, 7, 1), 1}, {QDate(2017, 6, 30), 1}, {QDateTime(QDate(2017, 6, 30), QTime(23, 59)), 1},
        {QDate(2016, 6, 30), 0}, {QDate(2017, 7, 1), 0},
    };
    for (const Case& c : cases) {
        ui::script::clear();
        const QString day = c.date.toDate().toString("yyyy-MM-dd");
        EXPECT_EQ(ChkPeriodDate(c.date), c.inPeriod) << day.toStdString();
        EXPECT_EQ(ui::script::texts(), c.inPeriod ? QStringList{} : QStringList{outside + day});
        EXPECT_EQ(ChkDateInPeriod(c.date), c.inPeriod) << day.toStdString();
        EXPECT_EQ(ui::script::shown().size(), c.inPeriod ? 0u : 1u);  // the second check shows nothing
    }
    ui::script::clear();
    EXPECT_EQ(ChkPeriodDate(QString("no date")), 0);
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(ChkDateInPeriod(QString("no date")), 0);
    EXPECT_EQ(ui::script::shown().size(), 1u);
}

TEST_F(Helpers, DiscountSplitHalvesToEven) {
    struct Case { short amount, count; double share; } cases[] = {{5, 2, 2.5}, {1, 8, 0.12}, {17, 8, 2.12}, {3, 8, 0.38}, {-5, 2, -2.5}};
    for (const Case& c : cases) EXPECT_EQ(SplitDiscount(c.amount, c.count), c.share) << c.amount << "/" << c.count;
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(SplitDiscount(1, 0), 0);
    EXPECT_EQ(ui::script::texts(), QStringList{"Can not Calculate Discount \nPlease contact to your administrator"});
}

TEST_F(Helpers, DateTexts) {
    QWidget form;
    auto* box = new QLineEdit("old", &form);
    box->setObjectName("txtDate");
    struct Case { const char* typed; const char* shown; bool isDate; } cases[] = {
        {"05/03/2017", "2017-03-05 00:00:00", true}, {"2017-03-05 14:07:09", "2017-03-05 14:07:09", true},
        {"31/02/2017", "", false}, {"abc", "", false},
    };
    for (const Case& c : cases) {
        const QVariant r = FormatDateBox(c.typed, &form, "txtDate");
        EXPECT_EQ(box->text(), c.shown) << c.typed;
        EXPECT_EQ(r.isNull(), c.isDate) << c.typed;
    }
    EXPECT_EQ(FmtDateTime(QDateTime(QDate(2017, 3, 5), QTime(14, 7, 9))), "05-Mar-17 14:07:09");
    EXPECT_EQ(KeepDigits("A-12/3"), "123");
    EXPECT_EQ(KeepDigits("0300-12"), "030012");
    EXPECT_EQ(KeepDigits("none"), "");
    EXPECT_FALSE(KeepDigits("none").isNull());
}

TEST_F(Helpers, CurrentTimeAtTheEpochIsRepaired) {
    session().CurDateTime = "2017-03-05 14:07:09";
    EXPECT_EQ(ChkCurrentTime(), 1);
    EXPECT_EQ(session().CurDateTime, "2017-03-05 14:07:09");
    EXPECT_TRUE(ui::script::shown().empty());
    session().CurDateTime = "1970-01-01 00:00:00";
    EXPECT_EQ(ChkCurrentTime(), 1);
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Date "});
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$").match(session().CurDateTime).hasMatch());
    EXPECT_NE(session().CurDateTime, "1970-01-01 00:00:00");
}

TEST_F(Helpers, DriveSerialOfTheMappedFolder) {
    const QRegularExpression hex("^[0-9A-F]+$");
    EXPECT_EQ(DriveFolder("D"), settings::site().exportFolder);
    EXPECT_EQ(DriveFolder("d:\\"), settings::site().exportFolder);
    EXPECT_EQ(DriveFolder("C"), "/");
    EXPECT_EQ(FndDriveSerial("C"), sys::volumeSerial("/"));
    EXPECT_TRUE(hex.match(FndDriveSerial("D")).hasMatch());
    EXPECT_FALSE(FndDriveSerial("D").startsWith('0'));
    settings::Site s = settings::site();
    const settings::Site saved = s;
    s.exportFolder = "/no/such/folder/";
    settings::setSite(s);
    EXPECT_THROW(FndDriveSerial("D"), rt::RuntimeError);
    settings::setSite(saved);
}

TEST_F(Helpers, TemporaryFilesOfTheProgramFolderOnly) {
    QDir dir(sys::programFolder());
    const QString tag = QUuid::createUuid().toString(QUuid::Id128);
    const QString tmp = dir.filePath(tag + ".tmp"), upper = dir.filePath(tag + "b.TMP"), keep = dir.filePath(tag + ".txt");
    const QString sub = dir.filePath(tag + "_dir");
    ASSERT_TRUE(dir.mkdir(tag + "_dir"));
    for (const QString& f : {tmp, upper, keep, sub + "/inner.tmp"}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    PurgeTempFiles();
    EXPECT_FALSE(QFile::exists(tmp));
    EXPECT_FALSE(QFile::exists(upper));
    EXPECT_TRUE(QFile::exists(keep));
    EXPECT_TRUE(QFile::exists(sub + "/inner.tmp"));
    PurgeTempFiles();  // nothing left to delete: no message
    EXPECT_TRUE(ui::script::shown().empty());
    QFile::remove(keep);
    QDir(sub).removeRecursively();
}

TEST_F(Helpers, FormAndGridPlacement) {
    QTableWidget grid(100, 2);
    grid.resize(300, 200);
    grid.show();
    const int before = grid.verticalScrollBar()->value();
    ScrollDown(&grid);
    EXPECT_EQ(grid.verticalScrollBar()->value(), before + 1);

    QWidget form;
    form.resize(400, 300);
    auto* frame = new QWidget(&form);
    frame->resize(100, 50);
    CenterForm(&form, frame);
    const QSize outer = form.frameGeometry().size();
    EXPECT_EQ(frame->pos(), QPoint((outer.width() - 100) / 2, (outer.height() - 50) / 2));
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_EQ(form.pos(), QPoint(screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2));
    CenterForm(nullptr, nullptr);  // never fails

    SetWhiteBack(&form, frame);
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(255, 255, 255));
}

TEST_F(Helpers, DatePickerTextBoxAndVersion) {
    QWidget form;
    auto* picker = new QDateTimeEdit(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), &form);
    picker->setObjectName("DTPicker1");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    SetDatePicker(&form, "DTPicker1");
    EXPECT_EQ(picker->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(picker->text(), QDate::currentDate().toString("dd-MMM-yyyy"));
    EXPECT_GE(picker->dateTime(), before);  // the time of day is kept in the value
    SetDatePicker(&form, "noSuchPicker");
    EXPECT_TRUE(ui::script::shown().empty());

    QLineEdit box("Haemoglobin");
    SelAllText(&box);
    EXPECT_EQ(box.selectedText(), "Haemoglobin");

    // A box that selects on focus does so each time it gets the focus, after the caret was placed.
    QLineEdit qty("25");
    SelAllOnFocus(&qty);
    for (int i = 0; i < 2; ++i) {
        qty.deselect();
        qty.setCursorPosition(1);
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(&qty, &in);
        QCoreApplication::processEvents();
        EXPECT_EQ(qty.selectedText(), "25");
    }

    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("1.00.0317");
    EXPECT_EQ(FndVersion(), "1.0.317");
    QCoreApplication::setApplicationVersion("2.x");
    EXPECT_EQ(FndVersion(), "");
    EXPECT_EQ(ui::script::texts(), QStringList{"Error 13 (Type mismatch) in procedure FndVersion of Module FormFunctions"});
    QCoreApplication::setApplicationVersion(saved);
}

TEST_F(Helpers, ChosenAccountGoesBackToTheOpenEntryForm) {
    ui::FormRegistry::add("Ac_Fnd_Party", [] { return new QWidget; });
    QWidget* finder = ui::FormRegistry::open("Ac_Fnd_Party");
    auto* entry = new QWidget;
    for (const char* name : {"txtmainid", "txtControlID", "txtSubID", "txtmaindesc", "txtCntrlDesc", "txtSubDesc", "txtNarration"})
        (new QLineEdit(entry))->setObjectName(name);
    entry->show();
    session().AcEntryForm = entry;
    PutAcInVcEntry("1", "01", "001", "Assets", "Cash", "Cash in hand");
    QStringList got;
    for (const char* name : {"txtmainid", "txtControlID", "txtSubID", "txtmaindesc", "txtCntrlDesc", "txtSubDesc"})
        got << entry->findChild<QLineEdit*>(name)->text();
    EXPECT_EQ(got, (QStringList{"1", "01", "001", "Assets", "Cash", "Cash in hand"}));
    EXPECT_FALSE(finder->isVisible());

    finder->show();
    delete entry;  // the entry form was closed meanwhile
    PutAcInVcEntry("2", "02", "002", "x", "y", "z");
    EXPECT_FALSE(finder->isVisible());
    EXPECT_TRUE(ui::script::shown().empty());
    session().AcEntryForm = nullptr;
    finder->close();
}

TEST_F(Helpers, FullDiscountSwitchReload) {
    session().DiscForAllValue = "keep";
    FndDiscForAll();
    EXPECT_EQ(session().DiscForAllValue, "keep");  // no switch row
    struct Case { QVariant stored; const char* value; } cases[] = {{"100", "100"}, {"", "0"}, {"0", "0"}};
    for (const Case& c : cases) {
        testdb::truncate({"mislenousN"});
        MainConn.Execute("insert into mislenousN (Descp, Value) values ('TempDiscForAll', ?)", {c.stored});
        FndDiscForAll();
        EXPECT_EQ(session().DiscForAllValue, c.value);
    }
    EXPECT_TRUE(ui::script::shown().empty());
    MainConn.Execute("update mislenousN set Value = NULL");
    FndDiscForAll();
    EXPECT_EQ(session().DiscForAllValue, "0");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.endsWith(" in procedure FndDiscForAll of Module FormFuction"));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'FndDiscForAll' AND FormName = 'FormFunction' AND LNo = '60'"), 1);
}

TEST_F(Helpers, FixedLists) {
    QWidget form;
    auto* combo = new QComboBox(&form);
    combo->setObjectName("cmbList");
    auto items = [&] {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    };
    FillNumCombo(&form, "cmbList");
    FillNumCombo(&form, "cmbList");  // twice leaves the list once
    ASSERT_EQ(combo->count(), 101);
    EXPECT_EQ(combo->itemText(0), "0");
    EXPECT_EQ(combo->itemText(100), "100");
    FillLabSpecTypes(&form, "cmbList");
    EXPECT_EQ(items(), (QStringList{"Sample Require", "CarryOut", "Report", "Category"}));
    FillVerifyOpt(&form, "cmbList");
    EXPECT_EQ(items(), (QStringList{"Verify", "Verify & Print"}));
    FillVcTypeList(&form, "cmbList");
    EXPECT_EQ(items(), (QStringList{"Tavk", "Billed"}));
    FillLocationList(&form, "cmbList");
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "Tavk");
    EXPECT_TRUE(ui::script::shown().empty());
    FillVcTypeList(&form, "cmbMissing");
    EXPECT_EQ(ui::script::texts(), QStringList{"Control 'cmbMissing' not found  730  "});
}
