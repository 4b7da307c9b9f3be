/*
 * Keeps the single service table, built on first use with do-nothing entries.
 */
#include "store/state/load_services.h"

namespace zephra::store {

LoadServices& LoadServiceTable() {
  static LoadServices services;
  return services;
}

}  // namespace zephra::store
