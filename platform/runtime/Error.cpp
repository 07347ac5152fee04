#include "platform/runtime/Error.h"

namespace rt {

QString errorText(int number)
{
    switch (number) {
    case 0: return QString();
    case err::InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case err::DivisionByZero: return QStringLiteral("Division by zero");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case 53: return QStringLiteral("File not found");
    case 70: return QStringLiteral("Permission denied");
    case 76: return QStringLiteral("Path not found");
    case 91: return QStringLiteral("Object variable or With block variable not set");
    case err::InvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void raise(int number)
{
    throw RuntimeError(number, errorText(number));
}

}  // namespace rt
