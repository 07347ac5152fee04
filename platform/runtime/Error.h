#pragma once
// The one error type the program raises. It carries a number and a description the way the old
// run time's Err object did; database errors carry the server's error number.
#include <QString>
#include <stdexcept>

namespace rt {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// Numbers and texts of the old run time's own errors, for the places that raise them.
namespace err {
constexpr int InvalidCall = 5;      // "Invalid procedure call or argument"
constexpr int Overflow = 6;         // "Overflow"
constexpr int DivisionByZero = 11;  // "Division by zero"
constexpr int TypeMismatch = 13;    // "Type mismatch"
constexpr int InvalidUseOfNull = 94;  // "Invalid use of Null"
}  // namespace err

[[noreturn]] void raise(int number);  // throws RuntimeError with the standard text of that number
QString errorText(int number);

}  // namespace rt
