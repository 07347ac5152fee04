// The master definition forms, registered by their form names (one line per form).
#include "masters/B_Service.h"
#include "masters/B_Doctor.h"
#include "masters/B_OneTableMaster.h"
#include "masters/frmLocations.h"
#include "masters/B_Corporates.h"
#include "masters/Rpt_Doctors.h"
#include "masters/Rpt_MarketingAreas.h"
#include "masters/Rpt_PatientsList.h"
#include "masters/Rpt_Service.h"
#include "platform/ui/FormRegistry.h"

void register_masters_forms() {
    ui::FormRegistry::add("B_Service", [] { return new B_Service; });
    ui::FormRegistry::add("B_MarketingOfficer", [] { return new B_OneTableMaster(masters::oneTableMaster("B_MarketingOfficer")); });
    ui::FormRegistry::add("B_MarketingAreas", [] { return new B_OneTableMaster(masters::oneTableMaster("B_MarketingAreas")); });
    ui::FormRegistry::add("B_Disease", [] { return new B_OneTableMaster(masters::oneTableMaster("B_Disease")); });
    ui::FormRegistry::add("B_Dept", [] { return new B_OneTableMaster(masters::oneTableMaster("B_Dept")); });
    ui::FormRegistry::add("B_Specialization", [] { return new B_OneTableMaster(masters::oneTableMaster("B_Specialization")); });
    ui::FormRegistry::add("B_ServiceTypes", [] { return new B_OneTableMaster(masters::oneTableMaster("B_ServiceTypes")); });
    ui::FormRegistry::add("B_Doctor", [] { return new B_Doctor; });
    ui::FormRegistry::add("frmLocations", [] { return new frmLocations; });
    ui::FormRegistry::add("B_Corporates", [] { return new B_Corporates; });
    ui::FormRegistry::add("Rpt_Service", [] { return new Rpt_Service; });
    ui::FormRegistry::add("Rpt_Doctors", [] { return new Rpt_Doctors; });
    ui::FormRegistry::add("Rpt_MarketingAreas", [] { return new Rpt_MarketingAreas; });
    ui::FormRegistry::add("Rpt_PatientsList", [] { return new Rpt_PatientsList; });
}
