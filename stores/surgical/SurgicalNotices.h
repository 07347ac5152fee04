#pragma once
// The notices of the surgical store's forms: an OK box under the title "Velkor".
#include <QString>

#include "platform/ui/MsgBox.h"

namespace surgical {

inline void notice(const QString& text, int icon = ui::vbInformation) {
    ui::MsgBox(text, ui::vbOKOnly | icon, "Velkor");
}

// A second medicine of a name in use is refused: every stock and price update goes by name.
inline void refuseMedicineName(const QString& name) {
    notice("A medicine named " + name + " exists already; choose another name");
}

}  // namespace surgical
