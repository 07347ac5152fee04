// The master definition forms, registered by their form names (one line per form).
#include "platform/ui/FormRegistry.h"

void register_masters_forms() {
}
