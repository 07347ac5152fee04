#include "core/services/AmountInWords.h"

#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {
// The words as the printed vouchers have always spelt them.
const char* const kUnits[20] = {"",        "One",     "Two",       "Three",    "Four",
                                "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Ninteen"};
const char* const kTens[11] = {"", "Ten", "Twenty", "Thirty", "Fourty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninty", ""};
const char* const kPlaces[5] = {"", "Hundred", "Thousand", "Lakh", "Crore"};

QString twoDigits(int g) {
    if (g <= 19) return kUnits[g];
    return QString(kTens[g / 10]) + " " + kUnits[g % 10];
}
}  // namespace

bool InWordsRange(double amount) {
    if (!std::isfinite(amount)) return false;
    const double whole = std::floor(rt::Round(amount, 2));
    return whole >= 0 && whole <= 999999999.0;
}

QString NumToWords(double amount) {
    try {
        if (!std::isfinite(amount)) rt::raise(rt::err::Overflow);
        // Two places first, so a fraction that rounds to a whole rupee carries into the rupees.
        const double a = rt::Round(amount, 2);
        const double whole = std::floor(a);
        if (whole < -2147483648.0 || whole > 2147483647.0) rt::raise(rt::err::Overflow);
        qint32 n = qint32(whole);
        const int p = rt::CInt((a - whole) * 100);
        if (n < 0 || n > 999999999) {
            ui::MsgBox("Convertible range is 0.00 to 999999999.99 only\nSorry for the inconvenience...", ui::vbOKOnly);
            return QStringLiteral("");
        }
        QString w;
        if (n == 0) {
            w = "Zero";
        } else if (n <= 19) {
            w = kUnits[n];
        } else {
            // Groups from the right: 2 digits, then 1 (hundred), then 2 each (thousand, lakh, crore).
            int place = -1;
            while (n > 0) {
                int g;
                if (place != 0) {
                    g = n % 100;
                    n /= 100;
                } else {
                    g = n % 10;
                    n /= 10;
                }
                ++place;
                const QString t = twoDigits(g);
                if (!rt::Trim(t).isEmpty()) w = t + " " + kPlaces[place] + " " + w;
            }
        }
        w = "Rs. " + w;
        const QString paise = twoDigits(p);  // p is 0..100; 100 (tens' last entry) gives no words
        if (!rt::Trim(paise).isEmpty()) return rt::Trim(w) + " and " + paise + " paise Only";
        return rt::Trim(w) + " Only";
    } catch (const std::exception&) {
        ui::MsgBox("value out of scope", ui::vbOKOnly);
        return QStringLiteral("");
    }
}

}  // namespace core
