#pragma once
// A year of general store documents for the store benchmarks: `items` store items spread over the
// first `stores` stores, `lines` document lines over them in headers of 50 lines (one store each,
// dated through the year), marks I, O and N in turn; every line linked to its store item.
#include <QString>

#include "platform/data/Data.h"

namespace bench {

inline const char* const kBenchStores[] = {"General Store", "Civil Store", "Electric Store"};

void seedStoreLines(data::Connection& c, const QString& db, int lines, int items, int stores = 3);

}  // namespace bench
