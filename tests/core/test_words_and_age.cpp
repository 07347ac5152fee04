// Amounts in words and ages, and the two small windows that show them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/services/AgeCalculation.h"
#include "core/mainwindow/AgeCalculator.h"
#include "core/services/AmountInWords.h"
#include "core/mainwindow/CoreForms.h"
#include "core/startup/Globals.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

using namespace core;

TEST(AmountInWords, SpeltAsTheVouchersPrintIt) {
    ui::script::clear();
    struct Case { double amount; const char* words; } cases[] = {
        {0, "Rs. Zero Only"},
        {0.5, "Rs. Zero and Fifty  paise Only"},
        {0.07, "Rs. Zero and Seven paise Only"},
        {15, "Rs. Fifteen Only"},
        {19, "Rs. Ninteen Only"},
        {20, "Rs. Twenty Only"},
        {40.4, "Rs. Fourty and Fourty  paise Only"},
        {105, "Rs. One Hundred Five Only"},
        {1000, "Rs. One Thousand Only"},
        {100000, "Rs. One Lakh Only"},
        {2000000, "Rs. Twenty  Lakh Only"},
        {10000000, "Rs. One Crore Only"},
        {300000000, "Rs. Thirty  Crore Only"},
        {101010, "Rs. One Lakh One Thousand Ten Only"},
        {1234567.89, "Rs. Twelve Lakh Thirty Four Thousand Five Hundred Sixty Seven and Eighty Nine paise Only"},
        {999999999.99,
         "Rs. Ninty Nine Crore Ninty Nine Lakh Ninty Nine Thousand Nine Hundred Ninty Nine and Ninty Nine paise Only"},
        {12.999, "Rs. Thirteen Only"},  // more places than paise: to the nearest paisa
    };
    for (const Case& c : cases) EXPECT_EQ(NumToWords(c.amount), c.words) << c.amount;
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST(AmountInWords, OutsideTheRangeShowsWhyAndGivesNothing) {
    const QString range = "Convertible range is 0.00 to 999999999.99 only\nSorry for the inconvenience...";
    struct Case { double amount; QString message; } cases[] = {
        {-0.5, range}, {1000000000, range}, {-2147483648.0, range}, {3000000000.0, "value out of scope"},
    };
    for (const Case& c : cases) {
        ui::script::clear();
        const QString words = NumToWords(c.amount);
        EXPECT_EQ(words, "") << c.amount;
        EXPECT_FALSE(words.isNull()) << c.amount << ": a null string would be stored as NULL";
        EXPECT_EQ(ui::script::texts(), QStringList{c.message}) << c.amount;
    }
}

TEST(AgeCalculation, WholeYearsMonthsAndDaysAcrossMonthEndsAndLeapDays) {
    struct Case { QDate born, today; int years, months, days; } cases[] = {
        {{2000, 1, 31}, {2000, 3, 1}, 0, 1, 1},
        {{2010, 5, 15}, {2017, 12, 14}, 7, 6, 29},
        {{1990, 12, 31}, {2017, 12, 14}, 26, 11, 14},
        {{2016, 2, 29}, {2017, 2, 28}, 1, 0, 0},
        {{2016, 2, 29}, {2017, 3, 1}, 1, 0, 1},
        {{2016, 2, 29}, {2020, 2, 29}, 4, 0, 0},
        {{2017, 1, 31}, {2017, 2, 28}, 0, 1, 0},    // the month end stands for the 31st
        {{2017, 12, 14}, {2017, 12, 14}, 0, 0, 0},
        {{2018, 1, 10}, {2017, 12, 14}, 0, 0, 27},  // a date after today: the distance
    };
    for (const Case& c : cases) {
        CalcAge(c.born, c.today);
        EXPECT_EQ((QList<double>{session().AgeYears, session().AgeMonths, session().AgeDays}), (QList<double>{double(c.years), double(c.months), double(c.days)}))
            << c.born.toString(Qt::ISODate).toStdString() << " to " << c.today.toString(Qt::ISODate).toStdString();
    }
    CalcAge(QDateTime(QDate(2017, 12, 14), QTime(23, 59)), QDate(2017, 12, 15));  // time of day dropped
    EXPECT_EQ(session().AgeDays, 1);
    EXPECT_THROW(CalcAge(QString("not a date")), rt::RuntimeError);
}

namespace {

class SmallWindows : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        testdb::openMain();
        testdb::truncate({"loginprofile"});
        ui::script::clear();
        registerCoreForms();
    }
    void TearDown() override { ui::script::clear(); }

    // Opens the registered dialog (it waits until closed) and drives it from inside.
    static void drive(const QString& name, const std::function<void(QWidget*)>& steps) {
        QTimer::singleShot(0, [name, steps] {
            QWidget* w = ui::FormRegistry::instance(name);
            ASSERT_NE(w, nullptr);
            steps(w);
            w->close();
        });
        ui::FormRegistry::open(name);
        EXPECT_EQ(ui::FormRegistry::instance(name), nullptr);  // gone once closed
    }
};

}  // namespace

TEST_F(SmallWindows, NumberConversion) {
    QString caption, first, afterTyping, loaded;
    QStringList messages;
    drive("Misc_NoConv", [&](QWidget* w) {
        caption = w->windowTitle();
        auto* text = w->findChild<QLineEdit*>("Text1");
        auto* result = w->findChild<QLabel*>("Label1");
        auto* calc = w->findChild<QPushButton*>("Command1");
        loaded = result->text() + "|" + text->text() + "|" + calc->text() + "|" + w->findChild<QLabel*>("Label2")->text();
        text->setText("1234567.89");
        calc->click();
        first = result->text();
        text->setText("12");
        afterTyping = result->text();
        text->setText("abc");
        calc->click();
        text->setText("1,5");  // no number here: never the words of 15
        calc->click();
        messages = ui::script::texts();
    });
    EXPECT_EQ(caption, "No. Conversion");
    EXPECT_EQ(loaded, "||Calclates|Enter a No.");
    EXPECT_EQ(first, "Rs. Twelve Lakh Thirty Four Thousand Five Hundred Sixty Seven and Eighty Nine paise Only");
    EXPECT_EQ(afterTyping, "");
    EXPECT_EQ(messages, QStringList(2, ".....Invalid Number......."));
    EXPECT_EQ(ui::script::shown().back().icon(), ui::vbCritical);
    EXPECT_EQ(testdb::count("loginprofile", "Operations = 'No Conv Form Loaded'"), 1);
}

TEST_F(SmallWindows, AgeCalculator) {
    QString caption, today, yesterday, afterKey;
    double years = -1, days = -1;
    drive("Misc_AgeCal", [&](QWidget* w) {
        caption = w->windowTitle();
        auto* picker = w->findChild<QDateEdit*>("D1");
        auto* result = w->findChild<QLabel*>("Label2");
        auto* calc = w->findChild<QPushButton*>("Command1");
        picker->setDate(QDate::currentDate());
        calc->click();
        today = result->text();
        picker->setDate(QDate::currentDate().addDays(-1));
        calc->click();
        yesterday = result->text();
        auto* age = static_cast<AgeCalculator*>(w);
        years = age->DateDiffYrs;
        days = age->DateDiffDys;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(picker, &key);
        afterKey = result->text();
    });
    EXPECT_EQ(caption, "Age Calculator");
    EXPECT_EQ(today, "     0       0     0");
    EXPECT_EQ(yesterday, "     0       0     1");
    EXPECT_EQ(years, 0);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(afterKey, "");
    EXPECT_EQ(testdb::count("loginprofile", "Operations = 'Age Calc Form Loaded'"), 1);
    EXPECT_TRUE(ui::script::shown().empty());
}
