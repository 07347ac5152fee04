#pragma once
// The rights a login carries for the whole session, read once at login into the session globals:
// the three voucher permissions of its login row and its special rights.
#include <QString>

namespace users {

// RightVcBilled, RightVcCash, RightVcBilledMultiple from CurUser's login row, then FndLoginData.
// A login row lacking a permission column gets the missing columns added (after a message).
void LoadSoftwareRights();
// RightLabEmail, RightLabExport, RightLabPrint, RightViewOnly from the login's active special rights.
// A database without the special-rights table gets it created (after a message).
void FndLoginData(const QString& loginName);

// The creation text of the special-rights table.
QString SpecialRightsTableText();

}  // namespace users
