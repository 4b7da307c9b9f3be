/*
 * Holds one table, built with its defaults on first use.
 */
#include "teams/legacy/legacy_services.h"

namespace zephra::teams {

LegacyServices& LegacyServiceTable() {
  static LegacyServices services;
  return services;
}

}  // namespace zephra::teams
