// The report documents the program carries, registered by their names (one line per document).
#include "platform/report/Registry.h"
#include "reports/outdoor/crVouchers.h"

void register_reports_forms() {
    report::registerDocument(reports::kCrVouchers, [] { return reports::make_crVouchers(); });
}
