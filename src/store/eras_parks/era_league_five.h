#pragma once

#include "store/eras_parks/era_tables.h"

namespace zephra::store {

// League 5's built-in seasons: known rows for 1920..1922 and 1946..1948 and
// rates from period totals for 1915..1945, each applied when the loaded
// rows lack them.
void ApplyLeagueFiveValues(EraTables& eras);

}  // namespace zephra::store
