#pragma once
// The patient frame of the forms: txtPatientID txtNIC txtage TxtRegOn txtarea txtadd txtSex lblSerachof.
#include <QString>

class QWidget;

namespace core {

// Empties the frame; a missing control raises to the caller.
void ClearPatInfo(QWidget* form);
// Fills the frame by P_ID / P_RegID; nothing found or any failure leaves it empty, silently.
void FndPatInfo(QWidget* form, double patId);
void PatNavigation(QWidget* form, const QString& regId);

}  // namespace core
