#pragma once
// Numbers typed into the boxes and grid cells that a save writes as numbers. On this workstation a
// typed number is plain decimal text: blanks around it, a sign, digits with at most one decimal
// point ".", and an exponent ("1E+15", as the program itself writes large numbers back). A thousands
// separator or a decimal comma makes no number here: "1,5" may mean 1.5 or 15, and either guess
// stores what was not typed. Val stays the reading of what is only shown (a running total).
#include <QString>
#include <optional>

namespace rt {

// The numbers a column takes: any double, or whole numbers within the column's range.
struct NumberColumn {
    bool whole = false;
    double min = -1.7976931348623157e308;
    double max = 1.7976931348623157e308;
};
inline constexpr NumberColumn kDoubleColumn{};
inline constexpr NumberColumn kIntColumn{true, -2147483648.0, 2147483647.0};
inline constexpr NumberColumn kSmallIntColumn{true, -32768.0, 32767.0};
// BIGINT columns: the whole numbers a double holds exactly.
inline constexpr NumberColumn kBigIntColumn{true, -9e15, 9e15};

struct TypedNumber {
    enum Fault { None, Empty, NotNumber, NotWhole, OutOfRange };
    Fault fault = None;
    double value = 0;
    bool ok() const { return fault == None; }
};

// The whole text read as a typed number for that column. A text of blanks only is Empty, unless
// emptyAs says what an empty box stands for (what the forms store for it, 0 as a rule).
TypedNumber ReadTypedNumber(const QString& text, const NumberColumn& column = kDoubleColumn,
                            std::optional<double> emptyAs = std::nullopt);
// True when the whole text is a typed number a double column takes (an empty text is none).
bool IsTypedNumber(const QString& text);
// The whole number a box holds for a whole-number column (never past 9e15); nothing for any other
// text (a fraction, one past the column's range, "1,000" or an empty box).
std::optional<qint64> TypedWholeNumber(const QString& text, const NumberColumn& column = kBigIntColumn);
// The strict reading of a typed number, as CDbl fails: error 13 for a text that is none (an empty
// one included), 6 for one past a double.
double TypedValue(const QString& text);
// The refusal of a text for the box or cell of that caption, e.g.
//   Quantity must be a number: "1,5" is not one.
//   Period must be a whole number from -2147483648 to 2147483647: "99999999999" is not one.
// Empty for a number that is fine.
QString TypedNumberRefusal(const QString& caption, const QString& text, const TypedNumber& n,
                           const NumberColumn& column = kDoubleColumn);

}  // namespace rt
