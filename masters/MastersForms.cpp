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
    ui::FormRegistry::add("B_Service", UI_FORM(B_Service));
    ui::FormRegistry::add("B_MarketingOfficer", UI_FORM(B_OneTableMaster, masters::oneTableMaster("B_MarketingOfficer")));
    ui::FormRegistry::add("B_MarketingAreas", UI_FORM(B_OneTableMaster, masters::oneTableMaster("B_MarketingAreas")));
    ui::FormRegistry::add("B_Disease", UI_FORM(B_OneTableMaster, masters::oneTableMaster("B_Disease")));
    ui::FormRegistry::add("B_Dept", UI_FORM(B_OneTableMaster, masters::oneTableMaster("B_Dept")));
    ui::FormRegistry::add("B_Specialization", UI_FORM(B_OneTableMaster, masters::oneTableMaster("B_Specialization")));
    ui::FormRegistry::add("B_ServiceTypes", UI_FORM(B_OneTableMaster, masters::oneTableMaster("B_ServiceTypes")));
    ui::FormRegistry::add("B_Doctor", UI_FORM(B_Doctor));
    ui::FormRegistry::add("frmLocations", UI_FORM(frmLocations));
    ui::FormRegistry::add("B_Corporates", UI_FORM(B_Corporates));
    ui::FormRegistry::add("Rpt_Service", UI_FORM(Rpt_Service));
    ui::FormRegistry::add("Rpt_Doctors", UI_FORM(Rpt_Doctors));
    ui::FormRegistry::add("Rpt_MarketingAreas", UI_FORM(Rpt_MarketingAreas));
    ui::FormRegistry::add("Rpt_PatientsList", UI_FORM(Rpt_PatientsList));
}
