// The forms of the indoor admission, nursing and billing, registered by their form names.
#include "platform/ui/FormRegistry.h"

void register_indoor_forms() {}
