#pragma once
// The colour scheme of the session: the login's default form gradient from table ColorScheme (with
// fixed defaults), the grid row colours and the button style. Loaded once, when the main window opens.
#include <QColor>
#include <QString>

namespace core {

// Sets SchemeColor1..6, GridRowColor1/2 and the Btn* values. No handler of its own: a colour that is
// not a number raises to the caller with the colours read so far kept and the rest left unset.
void LoadColorScheme();

// A Windows colour value (red + 256 * green + 65536 * blue) as a colour; text as the scheme keeps it.
QColor WinColor(long value);
QColor WinColor(const QString& value);
// The gradient's start and end colours of the loaded scheme.
QColor SchemeStartColor();
QColor SchemeEndColor();

}  // namespace core
