#pragma once
// Amounts in words, Indian style (hundred, thousand, lakh, crore), for vouchers, receipts and challans.
#include <QString>

namespace core {

// "Rs. One Hundred Five Only", "Rs. Zero and Fifty  paise Only". The amount is taken to the nearest
// paisa first. Outside 0.00..999999999.99 a message is shown and the result is an empty text, never a
// null string: the vouchers store it, and a null one would be written as NULL.
QString NumToWords(double amount);
// Whether NumToWords can say the amount (0.00..999999999.99 after rounding to the paisa): a document
// whose amount it cannot say is refused before it is saved without its words.
bool InWordsRange(double amount);

}  // namespace core
