// The master definition forms, registered by their form names (one line per form).
#include "masters/ServiceDefinition.h"
#include "masters/DoctorDefinition.h"
#include "masters/OneTableMaster.h"
#include "masters/Locations.h"
#include "masters/CorporateClients.h"
#include "masters/MasterListReport.h"
#include "platform/ui/FormRegistry.h"

void register_masters_forms() {
    ui::FormRegistry::add("B_Service", UI_FORM(ServiceDefinition));
    ui::FormRegistry::add("B_MarketingOfficer", UI_FORM(OneTableMaster, masters::oneTableMaster("B_MarketingOfficer")));
    ui::FormRegistry::add("B_MarketingAreas", UI_FORM(OneTableMaster, masters::oneTableMaster("B_MarketingAreas")));
    ui::FormRegistry::add("B_Disease", UI_FORM(OneTableMaster, masters::oneTableMaster("B_Disease")));
    ui::FormRegistry::add("B_Dept", UI_FORM(OneTableMaster, masters::oneTableMaster("B_Dept")));
    ui::FormRegistry::add("B_Specialization", UI_FORM(OneTableMaster, masters::oneTableMaster("B_Specialization")));
    ui::FormRegistry::add("B_ServiceTypes", UI_FORM(OneTableMaster, masters::oneTableMaster("B_ServiceTypes")));
    ui::FormRegistry::add("B_Srg_MedTypes", UI_FORM(OneTableMaster, masters::oneTableMaster("B_Srg_MedTypes")));
    ui::FormRegistry::add("Srg_MedUnit", UI_FORM(OneTableMaster, masters::oneTableMaster("Srg_MedUnit")));
    ui::FormRegistry::add("B_Doctor", UI_FORM(DoctorDefinition));
    ui::FormRegistry::add("frmLocations", UI_FORM(Locations));
    ui::FormRegistry::add("B_Corporates", UI_FORM(CorporateClients));
    ui::FormRegistry::add("Rpt_Service", UI_FORM(MasterListReport, masters::listReport("Rpt_Service")));
    ui::FormRegistry::add("Rpt_Doctors", UI_FORM(MasterListReport, masters::listReport("Rpt_Doctors")));
    ui::FormRegistry::add("Rpt_MarketingAreas", UI_FORM(MasterListReport, masters::listReport("Rpt_MarketingAreas")));
    ui::FormRegistry::add("Rpt_PatientsList", UI_FORM(MasterListReport, masters::listReport("Rpt_PatientsList")));
}
