// The master definition forms, registered by their form names (one line per form).
#include "masters/B_Service.h"
#include "masters/B_Doctor.h"
#include "masters/B_OneTableMaster.h"
#include "masters/frmLocations.h"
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
}
