#include "outdoor/PatientStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace outdoor {

double MaxPatientID() { return core::FndMaxValue("P_ID", "Patient_Information", ""); }

void InsertPatient(const Patient& p) {
    core::MainConn.Execute(
        "insert into Patient_Information("
        "P_ID,P_RegID,P_Name,P_Sof,P_NID,P_Age,P_AgeCal,P_Sex,P_Adress,P_Phone,P_Area,P_Coments,Eby,dsable,WSD,dob"
        " ) values ( ?,?,?,?,?,?,?,?,?,?,?,?,?,0,?,? )",
        {p.id, p.regId, p.name, p.relativeName, p.nationalId, p.age, p.ageUnit, p.sex, p.address, p.phone, p.area,
         p.comments, p.enteredBy, p.relation,
         p.dob.isValid() ? QVariant(p.dob.toString("yyyy-MM-dd HH:mm:ss")) : QVariant()});
}

}  // namespace outdoor
