#include "core/services/PatientFrame.h"

#include "core/services/ErrorHandler.h"
#include "core/services/FieldText.h"
#include "core/services/FormControls.h"
#include "core/startup/Globals.h"

namespace core {

using namespace detail;

void ClearPatInfo(QWidget* form) {
    for (const char* name : {"txtPatientID", "txtNIC", "txtage", "TxtRegOn", "txtarea", "txtadd", "txtSex", "lblSerachof"})
        SetControlText(form, name, "");
}

namespace {
void fillPatientFrame(QWidget* form, const QString& sql, const QVariant& key) {
    resumeNext([&] { ClearPatInfo(form); });
    data::Recordset rs;
    resumeNext([&] { rs.Open(sql, MainConn, {key}); });
    bool found = false;
    resumeNext([&] { found = !rs.eof(); });
    if (found) {
        auto plain = [&](const char* control, const char* column) {
            resumeNext([&] { SetControlText(form, control, rt::CStr(rs.Fields(column))); });
        };
        plain("txtPatientID", "P_RegID");
        plain("txtNIC", "P_NID");
        resumeNext([&] {
            SetControlText(form, "txtage", textOrEmpty(rs.Fields("P_Age")) + " " + textOrEmpty(rs.Fields("P_AgeCal")));
        });
        plain("TxtRegOn", "P_RegDate");
        plain("txtarea", "P_Area");
        plain("txtadd", "P_Adress");
        plain("txtSex", "P_Sex");
        resumeNext([&] {
            SetControlText(form, "lblSerachof",
                           textOrEmpty(rs.Fields("P_ID")) + "   -   " + textOrEmpty(rs.Fields("P_Name")) +
                               "  /   " + textOrEmpty(rs.Fields("P_Sof")));
        });
    }
    resumeNext([&] { rs.Close(); });
}
}  // namespace

void FndPatInfo(QWidget* form, double patId) {
    fillPatientFrame(form, "select * from Patient_Information where P_ID=?", numberParam(patId));
}

void PatNavigation(QWidget* form, const QString& regId) {
    fillPatientFrame(form, "select * from Patient_Information where P_RegID=?", regId);
}

}  // namespace core
