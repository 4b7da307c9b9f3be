/*
 * Holds the one table of substitution callbacks, created on first use.
 */
#include "gamescreen/substitutions/substitution_services.h"

namespace zephra::gamescreen {

SubstitutionServices& SubstitutionServiceTable() {
  static SubstitutionServices services;
  return services;
}

}  // namespace zephra::gamescreen
