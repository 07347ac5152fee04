// The forms of the outdoor counters, registered by their form names (one line per form).
#include "platform/ui/FormRegistry.h"

void register_outdoor_forms() {
}
