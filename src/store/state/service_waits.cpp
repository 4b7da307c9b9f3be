/*
 * Keeps the count of placeholder calls in the load flags, which a store reset rebuilds.
 */
#include "store/state/service_waits.h"

#include "store/state/state.h"

namespace zephra::store {

void ReportPlaceholderService() { ++LoadFlags().PlaceholderServiceCalls; }

int PlaceholderServiceCalls() { return LoadFlags().PlaceholderServiceCalls; }

}  // namespace zephra::store
