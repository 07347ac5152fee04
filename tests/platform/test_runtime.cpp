// The run-time conversions against the results of the old language run time (en-US number
// conventions; the workstation's short date is "dd/MM/yyyy" unless a test sets another).
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/runtime/WholeNumber.h"

namespace {

const QVariant kNull = QVariant(QMetaType(QMetaType::QString));  // what a NULL column reads as

QString show(const QVariant& v)
{
    if (!v.isValid()) return QStringLiteral("<invalid>");
    if (v.isNull()) return QStringLiteral("<NULL>");
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(v.typeName()), v.toString());
}

// The number of the RuntimeError that f raises, 0 when none.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

const QDateTime kSample(QDate(2024, 3, 5), QTime(14, 7, 9));  // a Tuesday, day 65 of a leap year

class Runtime : public ::testing::Test {
protected:
    void SetUp() override { rt::setWorkstationDateFormat(QStringLiteral("dd/MM/yyyy")); }
    void TearDown() override { rt::setWorkstationDateFormat(QStringLiteral("dd/MM/yyyy")); }
};

// ---------------------------------------------------------------------------------------------

TEST_F(Runtime, ErrorTexts)
{
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {94, "Invalid use of Null"},
        {1000, "Application-defined or object-defined error"},
        {30001, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(rt::errorText(c.number), QString::fromUtf8(c.text));
        try {
            rt::raise(c.number);
            ADD_FAILURE() << "raise returned";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), QString::fromUtf8(c.text));
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST_F(Runtime, Val)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"  12abc", 12},    {"1 2 3", 123},   {"&H1F", 31},      {"&hff", 255},   {"&HFFFF", -1},
        {"&HFFFF&", 65535}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},  {"&17", 15},
        {"-3.5e2x", -350},  {"", 0},          {"abc", 0},        {"1,000", 1},    {".5", 0.5},
        {"+7", 7},          {"- 4", -4},      {"1.2.3", 1.2},    {"1e", 1},       {"2D3", 2000},
        {"\t\n42", 42},     {"--5", 0},       {"12.50 EUR", 12.5}, {"1e-400", 0}, {"0.1", 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::Val(QString::fromUtf8(c.text)), c.expected);
    }
    EXPECT_EQ(errorOf([] { rt::Val(QStringLiteral("1e400")); }), 6);
    EXPECT_EQ(errorOf([] { rt::Val(QStringLiteral("&H123456789")); }), 6);
}

// Plain digits are read by a short way; a blank in front sends the same text the long way.
TEST_F(Runtime, ValReadsPlainDigitsAsTheLongWayDoes)
{
    QStringList texts{"0", "7", "5.", ".5", "0.1", "0.3", "12.50", "999999999999999", "99999999999999.9",
                      "0.000000000000001", "1234567.890123", "9007199254.740993", "1000000000000000", "00000000000000012"};
    for (int digits = 1; digits <= 15; digits += 2)
        for (int point = 0; point <= digits; ++point) {
            QString t = QString::number(std::pow(10.0, digits - 1) * 7.3, 'f', 0).left(digits);
            texts << t.left(point) + "." + t.mid(point);
        }
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(rt::Val(t), rt::Val(" " + t));
    }
}

TEST_F(Runtime, Digits15WritesAsTheGeneralFormatWithFifteenDigits)
{
    for (double v : {0.0, -0.0, 1.0, -12.0, 0.1, 2.5, 1e15 - 1, 1e15, -1e15, 1e16, 123456789012345.0, 1e300, -3.75})
        EXPECT_EQ(rt::Digits15(v), QString::number(v, 'g', 15)) << v;
}

TEST_F(Runtime, Rounded15IsTheNumberItsFifteenDigitTextReadsBackAs)
{
    EXPECT_EQ(rt::Rounded15(0.1 * 3), 0.3);
    EXPECT_NE(0.1 * 3, 0.3) << "the product itself carries the noise";
    EXPECT_EQ(rt::Rounded15(0.1 + 0.2), 0.3);
    EXPECT_EQ(rt::Rounded15(1.005 * 1000), 1005);
    EXPECT_EQ(rt::Rounded15(393.75), 393.75);
    EXPECT_EQ(rt::Rounded15(123456789012345.6), 123456789012346.0);
    EXPECT_TRUE(std::isinf(rt::Rounded15(std::numeric_limits<double>::infinity())));
    for (double v : {0.1 * 3, 2.675 * 3, 1e300 * 1.1, -7.1 * 0.3})
        EXPECT_EQ(rt::Digits15(rt::Rounded15(v)), rt::Digits15(v)) << "shown as before";
}

TEST_F(Runtime, IsNumeric)
{
    const struct {
        QVariant value;
        bool expected;
    } cases[] = {
        {QStringLiteral(" 12 "), true},       {QStringLiteral(""), false},      {QStringLiteral("1,000"), true},
        {QStringLiteral("abc"), false},       {kNull, false},                   {QVariant(), false},
        {QStringLiteral("12abc"), false},     {QStringLiteral("1 2"), false},   {QStringLiteral("-1.5"), true},
        {QStringLiteral("1e3"), true},        {QStringLiteral("1e"), false},    {QStringLiteral(".5"), true},
        {QStringLiteral("."), false},         {QStringLiteral("-"), false},     {QStringLiteral("$1,234.50"), true},
        {QStringLiteral("(12)"), true},       {QStringLiteral("&H1F"), true},   {QStringLiteral("&HZZ"), false},
        {QStringLiteral("1.2.3"), false},     {QStringLiteral(",5"), false},    {QStringLiteral("+ 5"), false},
        {5, true},                            {2.5, true},                      {true, true},
        {QDate(2024, 3, 5), false},           {QStringList{"1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(rt::IsNumeric(c.value), c.expected);
    }
}

// The typed keys bound as whole numbers: a number that is no whole one, or too large for a
// double to hold exactly, binds nothing rather than a neighbouring key.
TEST_F(Runtime, WholeNumber)
{
    const struct {
        const char* text;
        std::optional<qint64> expected;
    } cases[] = {
        {" 12 ", 12},   {"12.0", 12},      {"-3", -3},          {"1e3", 1000},
        {"&H1F", {}},   {"12.5", {}},      {"", {}},            {"abc", {}},
        {"1,000", {}},  {"1,5", {}},       {"1 000", {}},
        {"12abc", {}},  {"9e15", qint64(9000000000000000)},     {"9000000000000001", {}},
        {"1e16", {}},   {"-1e16", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::wholeNumber(QString::fromUtf8(c.text)), c.expected);
    }
}

// The number a save writes from a typed box: the whole text in plain decimal form, or a fault
// that the save refuses. Val's leading number and IsNumeric's en-US grouping both read "1,5" as a
// number (1 and 15); a written box takes neither.
TEST_F(Runtime, TypedNumbers)
{
    using F = rt::TypedNumber;
    const rt::NumberColumn any = rt::kDoubleColumn, whole = rt::kIntColumn;
    const struct {
        const char* text;
        rt::NumberColumn column;
        std::optional<double> emptyAs;
        F::Fault fault;
        double value;
    } cases[] = {
        // plain decimals, blanks around them, signs
        {"12", any, {}, F::None, 12},          {" 12\t", any, {}, F::None, 12},     {"-3.5", any, {}, F::None, -3.5},
        {"+7", any, {}, F::None, 7},           {".5", any, {}, F::None, 0.5},       {"5.", any, {}, F::None, 5},
        {"0.1", any, {}, F::None, 0.1},        {"-0", any, {}, F::None, 0},         {"007", any, {}, F::None, 7},
        // grouping and the decimal comma: neither guess is what was typed
        {"1,000", any, {}, F::NotNumber, 0},   {"1,5", any, {}, F::NotNumber, 0},   {"1,0", any, {}, F::NotNumber, 0},
        {"1.000,5", any, {}, F::NotNumber, 0}, {"1 000", any, {}, F::NotNumber, 0}, {"1'000", any, {}, F::NotNumber, 0},
        // whatever else the old run time took as a number
        {"$5", any, {}, F::NotNumber, 0},      {"(12)", any, {}, F::NotNumber, 0},  {"&H1F", any, {}, F::NotNumber, 0},
        {"2D3", any, {}, F::NotNumber, 0},     {"12abc", any, {}, F::NotNumber, 0}, {"1.2.3", any, {}, F::NotNumber, 0},
        {"- 4", any, {}, F::NotNumber, 0},     {"4-", any, {}, F::NotNumber, 0},    {"--5", any, {}, F::NotNumber, 0},
        {"+-5", any, {}, F::NotNumber, 0},     {".", any, {}, F::NotNumber, 0},     {"-", any, {}, F::NotNumber, 0},
        {"inf", any, {}, F::NotNumber, 0},     {"nan", any, {}, F::NotNumber, 0},   {"0x10", any, {}, F::NotNumber, 0},
        {"\u0665", any, {}, F::NotNumber, 0},  {"12\u00a0", any, {}, F::NotNumber, 0},
        // exponents, as the program writes a large number back into a box
        {"1E+15", any, {}, F::None, 1e15},     {"2.5e-1", any, {}, F::None, 0.25},  {"1e3", whole, {}, F::None, 1000},
        {"1e", any, {}, F::NotNumber, 0},      {"e3", any, {}, F::NotNumber, 0},    {"1e+", any, {}, F::NotNumber, 0},
        {"1e400", any, {}, F::OutOfRange, 0},  {"-1e400", any, {}, F::OutOfRange, 0}, {"1e-400", any, {}, F::OutOfRange, 0},
        // the empty box: refused, or what the form stores for it
        {"", any, {}, F::Empty, 0},            {"   ", any, {}, F::Empty, 0},      {"", any, 0.0, F::None, 0},
        {" ", whole, 1.0, F::None, 1},
        // whole-number columns: never rounded, never clamped
        {"2.5", whole, {}, F::NotWhole, 0},    {"2.0", whole, {}, F::None, 2},      {"-2", whole, {}, F::None, -2},
        {"0.0001", whole, {}, F::NotWhole, 0}, {"2147483647", whole, {}, F::None, 2147483647},
        {"2147483648", whole, {}, F::OutOfRange, 0}, {"-2147483648", whole, {}, F::None, -2147483648.0},
        {"-2147483649", whole, {}, F::OutOfRange, 0}, {"99999999999", whole, {}, F::OutOfRange, 0},
        {"32768", rt::kSmallIntColumn, {}, F::OutOfRange, 0}, {"9000000000000000", rt::kBigIntColumn, {}, F::None, 9e15},
        {"9000000000000001", rt::kBigIntColumn, {}, F::OutOfRange, 0}, {"1,5", whole, {}, F::NotNumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const rt::TypedNumber n = rt::ReadTypedNumber(QString::fromUtf8(c.text), c.column, c.emptyAs);
        EXPECT_EQ(n.fault, c.fault);
        if (c.fault == F::None) {
            EXPECT_EQ(n.value, c.value);
        }
    }
}

// Whole numbers as a form number or a count is typed: never rounded, never the leading digits.
TEST_F(Runtime, TypedWholeNumbers)
{
    const struct {
        const char* text;
        rt::NumberColumn column;
        std::optional<qint64> expected;
    } cases[] = {
        {"1201", rt::kBigIntColumn, 1201},       {" 12.0 ", rt::kBigIntColumn, 12},
        {"12.5", rt::kBigIntColumn, {}},          {"1,201", rt::kBigIntColumn, {}},
        {"", rt::kBigIntColumn, {}},              {"1e3", rt::kIntColumn, 1000},
        {"99999999999", rt::kIntColumn, {}},      {"99999999999", rt::kBigIntColumn, 99999999999},
        {"-3", rt::kSmallIntColumn, -3},          {"40000", rt::kSmallIntColumn, {}},
        // A double column asked for a whole number still wants one.
        {"2.5", rt::kDoubleColumn, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::TypedWholeNumber(QString::fromUtf8(c.text), c.column), c.expected);
    }
}

TEST_F(Runtime, TypedNumberRefusalsNameTheBoxAndTheText)
{
    const struct {
        const char* text;
        rt::NumberColumn column;
        const char* refusal;
    } cases[] = {
        {"1,5", rt::kDoubleColumn, "Quantity must be a number: \"1,5\" is not one."},
        {"", rt::kDoubleColumn, "Quantity must be a number; it is empty."},
        {"2.5", rt::kIntColumn, "Quantity must be a whole number: \"2.5\" is not one."},
        {"99999999999", rt::kIntColumn,
         "Quantity must be a whole number from -2147483648 to 2147483647: \"99999999999\" is not one."},
        {"1e400", rt::kDoubleColumn, "Quantity must be a number it can hold: \"1e400\" is past its range."},
        {"12", rt::kIntColumn, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(rt::TypedNumberRefusal("Quantity", text, rt::ReadTypedNumber(text, c.column), c.column),
                  QString::fromUtf8(c.refusal));
    }
}

TEST_F(Runtime, CDbl)
{
    const struct {
        QVariant value;
        double expected;
    } cases[] = {
        {QStringLiteral("1,000"), 1000},
        {QStringLiteral(" 12 "), 12},
        {QStringLiteral("-1.5"), -1.5},
        {QStringLiteral("1e3"), 1000},
        {QStringLiteral("&H1F"), 31},
        {QStringLiteral("($1,234.50)"), -1234.5},
        {QStringLiteral("0.1"), 0.1},
        {true, -1},  // True is -1 in the old run time
        {false, 0},
        {7, 7},
        {qlonglong(1) << 40, 1099511627776.0},
        {QDate(2000, 1, 1), 36526},  // dates are days since 30 December 1899
        {QDateTime(QDate(2000, 1, 1), QTime(6, 0)), 36526.25},
        {QDate(1899, 12, 29), -1},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(rt::CDbl(c.value), c.expected);
    }

    const struct {
        QVariant value;
        int error;
    } errors[] = {
        {QStringLiteral("abc"), 13}, {QStringLiteral(""), 13},  {QStringLiteral("  "), 13},
        {QStringLiteral("12abc"), 13}, {kNull, 94},             {QVariant(), 94},
        {QStringLiteral("1e999"), 6}, {QStringList{"1"}, 13},
    };
    for (const auto& c : errors) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(errorOf([&] { rt::CDbl(c.value); }), c.error);
    }
}

TEST_F(Runtime, CIntAndCLngRoundHalvesToEven)
{
    const struct {
        QVariant value;
        int expected;
    } cases[] = {
        {2.5, 2},         {3.5, 4},          {-2.5, -2},          {-3.5, -4},         {0.5, 0},
        {1.4, 1},         {1.6, 2},          {QStringLiteral("2.5"), 2}, {QStringLiteral(" 7 "), 7},
        {32767, 32767},   {-32768, -32768},  {32767.4, 32767},    {-32768.5, -32768}, {true, -1},
        {QStringLiteral("&HFFFF"), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(rt::CInt(c.value), c.expected);
        EXPECT_EQ(rt::CLng(c.value), c.expected);
    }

    const struct {
        QVariant value;
        qint32 expected;
    } longs[] = {
        {2147483647.0, 2147483647}, {-2147483648.0, -2147483647 - 1}, {2147483646.5, 2147483646},
        {100000, 100000},           {QStringLiteral("1,000,000"), 1000000},
    };
    for (const auto& c : longs) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(rt::CLng(c.value), c.expected);
    }

    const struct {
        QVariant value;
        int cintError;
        int clngError;
    } errors[] = {
        {32767.5, 6, 0},  // rounds to 32768
        {32768, 6, 0},
        {-32769, 6, 0},
        {2147483647.5, 6, 6},
        {3e9, 6, 6},
        {QStringLiteral("abc"), 13, 13},
        {QStringLiteral(""), 13, 13},
        {kNull, 94, 94},
    };
    for (const auto& c : errors) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(errorOf([&] { rt::CInt(c.value); }), c.cintError);
        EXPECT_EQ(errorOf([&] { rt::CLng(c.value); }), c.clngError);
    }
}

// Round works on the shortest decimal text of the double (the text that reads back as the same
// double), so 2.125 and 2.135 are true halves and go to the even digit. For 1.005 (stored as
// 1.00499999...) the text "1.005" is a half too, and the even digit gives 1 -- the result the
// old run time gives. The choice shows where the binary value and the text differ: 2.675
// (stored as 2.67499999...) rounds to 2.68 here, on its text, not to 2.67.
TEST_F(Runtime, RoundHalvesToEvenOnTheDecimalText)
{
    const struct {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {2.5, 0, 2},         {3.5, 0, 4},        {-2.5, 0, -2},          {0.5, 0, 0},
        {1.5, 0, 2},         {2.4, 0, 2},        {2.6, 0, 3},            {2.125, 2, 2.12},
        {2.135, 2, 2.14},    {1.005, 2, 1},      {-1.005, 2, -1},        {2.675, 2, 2.68},
        {1.23456, 3, 1.235}, {1234.5678, 2, 1234.57}, {0.0049, 2, 0},    {9.995, 2, 10},
        {0.1 + 0.2, 1, 0.3}, {0.1 + 0.2, 20, 0.1 + 0.2}, {0.125, 2, 0.12}, {123456.5, 0, 123456},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " digits " << c.digits);
        EXPECT_EQ(rt::Round(c.value, c.digits), c.expected);
    }
    EXPECT_EQ(errorOf([] { rt::Round(1.5, -1); }), 5);
}

TEST_F(Runtime, IsDate)
{
    const struct {
        QVariant value;
        bool expected;
    } cases[] = {
        {QStringLiteral("05/03/2024"), true},          {QStringLiteral("5/3/2024"), true},
        {QStringLiteral(" 05/03/2024 "), true},        {QStringLiteral("31/02/2024"), false},
        {QStringLiteral("32/01/2024"), false},         {QStringLiteral("29/02/2024"), true},
        {QStringLiteral("2024-03-05"), true},          {QStringLiteral("2024-13-01"), false},
        {QStringLiteral("2024-03-05 14:07:09"), true}, {QStringLiteral("2024-03-05T14:07:09"), true},
        {QStringLiteral("05/03/2024 14:07"), true},    {QStringLiteral("05/03/2024 14:07:09"), true},
        {QStringLiteral("05/03/24"), true},            {QStringLiteral("5-Mar-2024"), true},
        {QStringLiteral("14:07"), true},               {QStringLiteral("25:00"), false},
        {QStringLiteral("abc"), false},                {QStringLiteral(""), false},
        {QStringLiteral("12"), false},                 {QStringLiteral("05/03/2024 x"), false},
        {kNull, false},                                {QVariant(), false},
        {QDate(2024, 3, 5), true},                     {kSample, true},
        {QDate(), false},                              {45000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(rt::IsDate(c.value), c.expected);
    }
}

TEST_F(Runtime, CDate)
{
    const struct {
        QVariant value;
        QDateTime expected;
    } cases[] = {
        {QStringLiteral("05/03/2024"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {QStringLiteral("5/3/2024"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {QStringLiteral("2024-03-05"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {QStringLiteral("2024-03-05 14:07:09"), kSample},
        {QStringLiteral("05/03/2024 14:07:09"), kSample},
        {QStringLiteral("05/03/2024 14:07"), QDateTime(QDate(2024, 3, 5), QTime(14, 7))},
        {QStringLiteral("05/03/24"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},  // 00-29: 2000s
        {QStringLiteral("05/03/95"), QDateTime(QDate(1995, 3, 5), QTime(0, 0))},  // 30-99: 1900s
        {QStringLiteral("05-Mar-24"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {QStringLiteral("14:07"), QDateTime(QDate(1899, 12, 30), QTime(14, 7))},  // time alone
        {QDate(2024, 3, 5), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {kSample, kSample},
        {36526, QDateTime(QDate(2000, 1, 1), QTime(0, 0))},  // a number is a serial
        {36526.25, QDateTime(QDate(2000, 1, 1), QTime(6, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(rt::CDate(c.value), c.expected);
    }

    const struct {
        QVariant value;
        int error;
    } errors[] = {
        {QStringLiteral("abc"), 13}, {QStringLiteral("31/02/2024"), 13}, {QStringLiteral(""), 13},
        {kNull, 94},                 {1e10, 6},
    };
    for (const auto& c : errors) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(errorOf([&] { rt::CDate(c.value); }), c.error);
    }
}

TEST_F(Runtime, WorkstationDateFormatDecidesTypedDates)
{
    EXPECT_EQ(rt::workstationDateFormat(), QStringLiteral("dd/MM/yyyy"));
    rt::setWorkstationDateFormat(QStringLiteral("MM/dd/yyyy"));
    EXPECT_EQ(rt::workstationDateFormat(), QStringLiteral("MM/dd/yyyy"));

    const QDateTime march5(QDate(2024, 3, 5), QTime(0, 0));
    EXPECT_EQ(rt::CDate(QStringLiteral("03/05/2024")), march5);
    EXPECT_EQ(rt::CDate(QStringLiteral("3/5/2024")), march5);
    EXPECT_EQ(rt::CDate(QStringLiteral("2024-03-05")), march5);  // ISO whatever the workstation
    EXPECT_FALSE(rt::IsDate(QStringLiteral("13/05/2024")));
    EXPECT_EQ(rt::CStr(QDate(2024, 3, 5)), QStringLiteral("03/05/2024"));
    EXPECT_EQ(rt::Format(QDate(2024, 3, 5), QStringLiteral("Short Date")), QStringLiteral("03/05/2024"));

    rt::setWorkstationDateFormat(QStringLiteral("yyyy.MM.dd"));
    EXPECT_EQ(rt::CDate(QStringLiteral("2024.03.05")), march5);
    EXPECT_EQ(rt::CStr(kSample), QStringLiteral("2024.03.05 14:07:09"));
}

TEST_F(Runtime, CStr)
{
    const struct {
        QVariant value;
        const char* expected;
    } cases[] = {
        {5, "5"},
        {2.50, "2.5"},
        {0.1 + 0.2, "0.3"},  // 15 significant digits
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1.5e-7, "1.5E-07"},
        {0.0001, "0.0001"},
        {-3.25, "-3.25"},
        {0.0, "0"},
        {0.1f, "0.1"},  // a Single shows 7 digits
        {qlonglong(1) << 40, "1099511627776"},
        {true, "True"},
        {false, "False"},
        {QDate(2024, 3, 5), "05/03/2024"},
        {kSample, "05/03/2024 14:07:09"},
        {QTime(14, 7), "14:07:00"},
        {QDateTime(QDate(1899, 12, 30), QTime(14, 7)), "14:07:00"},
        {QStringLiteral("x y"), "x y"},
        {QString(), ""},  // an empty box's text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.value).toStdString());
        EXPECT_EQ(rt::CStr(c.value), QString::fromUtf8(c.expected));
        EXPECT_FALSE(rt::CStr(c.value).isNull()) << "a null string is bound as NULL";
    }
    EXPECT_EQ(errorOf([] { rt::CStr(kNull); }), 94);
}

TEST_F(Runtime, FormatDatePatterns)
{
    const struct {
        QDateTime value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {kSample, "yyyy-mm-dd hh:mm:ss", "2024-03-05 14:07:09"},
        {kSample, "dd-mmm-yy hh:mm:ss", "05-Mar-24 14:07:09"},
        {kSample, "dd.MMM.yy", "05.Mar.24"},  // tokens are case-insensitive
        {kSample, "dd/mm/yyyy", "05/03/2024"},
        {kSample, "DD/MM/YYYY", "05/03/2024"},
        {kSample, "d/m/yy", "5/3/24"},
        {kSample, "m", "3"},
        {kSample, "mmmm", "March"},
        {kSample, "dddd d mmmm yyyy", "Tuesday 5 March 2024"},
        {kSample, "ddd", "Tue"},
        {kSample, "hh:nn", "14:07"},
        {kSample, "HH:MM", "14:07"},  // m after an hour is minutes
        {kSample, "mm:ss", "07:09"},  // m before seconds is minutes
        {kSample, "h:m:s", "14:7:9"},
        {kSample, "h:nn AM/PM", "2:07 PM"},
        {kSample, "hh:mm am/pm", "02:07 pm"},
        {kSample, "h A/P", "2 P"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 30)), "h:nn AM/PM", "12:30 AM"},
        {QDateTime(QDate(2024, 3, 5), QTime(12, 0)), "h AM/PM", "12 PM"},
        {kSample, "q", "1"},
        {kSample, "y", "65"},   // day of the year
        {kSample, "w", "3"},    // Sunday is 1
        {kSample, "ww", "10"},  // week 1 holds 1 January
        {kSample, "\"Day\" d", "Day 5"},
        {kSample, "\\d\\a\\y d", "day 5"},
        {kSample, "ddddd", "05/03/2024"},
        {kSample, "dddddd", "Tuesday, March 5, 2024"},
        {kSample, "ttttt", "14:07:09"},
        {kSample, "c", "05/03/2024 14:07:09"},
        {kSample, "Long Date", "Tuesday, March 5, 2024"},
        {QDateTime(), "dd/mm/yyyy", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(rt::FormatDate(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
}

// Format rounds halves away from zero on 15 significant digits, so Format(1.005, "0.00") is
// "1.01" while Round(1.005, 2) is 1 -- the same contrast as in the old run time.
TEST_F(Runtime, FormatNumberPatterns)
{
    const struct {
        QVariant value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {5, "0", "5"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {5, "00", "05"},
        {5, "000000", "000005"},
        {1234567, "000000", "1234567"},
        {3.14159, "0.00", "3.14"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {2.675, "0.00", "2.68"},
        {0, "0.00", "0.00"},
        {-0.001, "0.00", "0.00"},  // no sign when nothing but zeros shows
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {0.5, "#,##0.00", "0.50"},
        {999.995, "#,##0.00", "1,000.00"},
        {1234567, "#,##0", "1,234,567"},
        {999.5, "#,##0", "1,000"},
        {0, "#,##0", "0"},
        {123, "#,##0", "123"},
        {1234.567, "#.##", "1234.57"},
        {0.5, "#.##", ".5"},
        {5, "#.##", "5."},  // the old run time keeps the point
        {2.25, "0.0", "2.3"},
        {-2.25, "0.0", "-2.3"},
        {7, "0.0", "7.0"},
        {0.256, "0.0%", "25.6%"},
        {1234567, "#,##0,", "1,235"},  // a comma before the point divides by a thousand
        {5, "$0.00", "$5.00"},
        {-5, "$0.00", "-$5.00"},
        {-5, "0.00;(0.00)", "(5.00)"},
        {0, "0.00;(0.00);\"nil\"", "nil"},
        {5, "0.00;(0.00);\"nil\"", "5.00"},
        {-5, "0;;", "-5"},  // an empty section takes the first one
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012345, "0.00E+00", "1.23E-04"},
        {12345, "0.0e-0", "1.2e4"},
        {5551234, "000-0000", "555-1234"},
        {12, "0 \"kg\"", "12 kg"},
        {qlonglong(1234567890123), "#,##0", "1,234,567,890,123"},
        {true, "0", "-1"},
        {QDate(2000, 1, 1), "0", "36526"},
        {QDateTime(QDate(2000, 1, 1), QTime(12, 0)), "0.00", "36526.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << show(c.value).toStdString() << " with " << c.pattern);
        EXPECT_EQ(rt::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
}

TEST_F(Runtime, FormatChoosesByValueAndPattern)
{
    const struct {
        QVariant value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {QStringLiteral("1234.5"), "#,##0.00", "1,234.50"},  // a number text formats as the number
        {QStringLiteral(" 12 "), "000", "012"},
        {QStringLiteral("abc"), "0.00", "abc"},  // any other text passes through
        {QStringLiteral("05/03/2024"), "yyyy-mm-dd", "2024-03-05"},  // a date text formats as the date
        {QStringLiteral("2024-03-05 14:07:09"), "dd/mm/yyyy hh:nn", "05/03/2024 14:07"},
        {QStringLiteral("abc"), "dd/mm/yyyy", "abc"},
        {QDate(2024, 3, 5), "dd-mmm-yyyy", "05-Mar-2024"},
        {kSample, "hh:nn", "14:07"},
        {36526, "dd/mm/yyyy", "01/01/2000"},  // a number with a date pattern is a serial
        {36526.5, "hh:nn", "12:00"},
        {5, "", "5"},  // no pattern: CStr
        {2.5, "", "2.5"},
        {true, "", "True"},
        {kSample, "", "05/03/2024 14:07:09"},
        {QStringLiteral("text"), "", "text"},
        {kNull, "", ""},
        {kNull, "0.00", ""},
        {kNull, "dd/mm/yyyy", ""},
        {kNull, "0;0;0;\"none\"", "none"},
        {QStringLiteral("abc"), ">", "ABC"},
        {QStringLiteral("ABC"), "<", "abc"},
        {QStringLiteral("12345"), "@@@-@@", "123-45"},
        {QStringLiteral("ab"), "@@@@", "  ab"},
        {QStringLiteral("ab"), "!@@@@", "ab  "},
        {QStringLiteral("ab"), "&&&&", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << show(c.value).toStdString() << " with " << c.pattern);
        EXPECT_EQ(rt::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
}

TEST_F(Runtime, FormatNamedFormats)
{
    const struct {
        QVariant value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {1234.5, "General Number", "1234.5"},
        {QStringLiteral("1,234.50"), "General Number", "1234.5"},
        {1234.5, "Fixed", "1234.50"},
        {0.125, "Fixed", "0.13"},
        {1234.5, "Standard", "1,234.50"},
        {1234.5, "standard", "1,234.50"},  // names are case-insensitive
        {0.1234, "Percent", "12.34%"},
        {1234.5, "Currency", "$1,234.50"},
        {-1234.5, "Currency", "($1,234.50)"},
        {12345, "Scientific", "1.23E+04"},
        {QDate(2024, 3, 5), "Short Date", "05/03/2024"},
        {QDate(2024, 3, 5), "Long Date", "Tuesday, March 5, 2024"},
        {QDate(2024, 3, 5), "Medium Date", "05-Mar-24"},
        {kSample, "General Date", "05/03/2024 14:07:09"},
        {kSample, "Long Time", "2:07:09 PM"},
        {kSample, "Medium Time", "02:07 PM"},
        {kSample, "Short Time", "14:07"},
        {QStringLiteral("2024-03-05"), "Short Date", "05/03/2024"},
        {0, "Yes/No", "No"},
        {3, "yes/no", "Yes"},
        {0, "On/Off", "Off"},
        {-1, "True/False", "True"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << show(c.value).toStdString() << " with " << c.pattern);
        EXPECT_EQ(rt::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
}

TEST_F(Runtime, TextHelpersAreOneBased)
{
    const struct {
        const char* what;
        QString got;
        const char* expected;
    } texts[] = {
        {"Left", rt::Left("abcdef", 3), "abc"},
        {"Left past end", rt::Left("ab", 5), "ab"},
        {"Left 0", rt::Left("ab", 0), ""},
        {"Right", rt::Right("abcdef", 2), "ef"},
        {"Right past end", rt::Right("ab", 5), "ab"},
        {"Mid", rt::Mid("abcdef", 2, 3), "bcd"},
        {"Mid to end", rt::Mid("abcdef", 3), "cdef"},
        {"Mid long", rt::Mid("abcdef", 5, 10), "ef"},
        {"Mid past end", rt::Mid("abc", 5), ""},
        {"Mid none", rt::Mid("abc", 2, 0), ""},
        {"Trim", rt::Trim("  a b  "), "a b"},
        {"Trim blanks only", rt::Trim("\ta\t"), "\ta\t"},
        {"LTrim", rt::LTrim("  a "), "a "},
        {"RTrim", rt::RTrim("  a "), "  a"},
        {"Space", rt::Space(3), "   "},
        {"Space 0", rt::Space(0), ""},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, QString::fromUtf8(c.expected));
        EXPECT_FALSE(c.got.isNull()) << "a null string is bound as NULL";
    }

    const struct {
        int start;
        const char* haystack;
        const char* needle;
        int expected;
    } finds[] = {
        {1, "abcabc", "c", 3}, {1, "abc", "z", 0}, {4, "abcabc", "b", 5}, {1, "abc", "", 1},
        {2, "abc", "", 2},     {1, "", "a", 0},    {5, "abc", "a", 0},    {1, "abc", "ABC", 0},
    };
    for (const auto& c : finds) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.haystack << " " << c.needle);
        EXPECT_EQ(rt::InStr(c.start, c.haystack, c.needle), c.expected);
        if (c.start == 1) {
            EXPECT_EQ(rt::InStr(c.haystack, c.needle), c.expected);
        }
    }

    const std::pair<const char*, std::function<void()>> invalid[] = {
        {"Left -1", [] { rt::Left("a", -1); }},
        {"Right -1", [] { rt::Right("a", -1); }},
        {"Mid start 0", [] { rt::Mid("a", 0); }},
        {"Mid length -2", [] { rt::Mid("a", 1, -2); }},
        {"InStr start 0", [] { rt::InStr(0, "a", "a"); }},
        {"Space -1", [] { rt::Space(-1); }},
    };
    for (const auto& [what, call] : invalid) {
        SCOPED_TRACE(what);
        EXPECT_EQ(errorOf(call), 5);
    }
}

}  // namespace
