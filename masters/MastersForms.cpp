// The master definition forms, registered by their form names (one line per form).
#include "masters/B_Service.h"
#include "platform/ui/FormRegistry.h"

void register_masters_forms() {
    ui::FormRegistry::add("B_Service", [] { return new B_Service; });
}
