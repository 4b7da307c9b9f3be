/*
 * Holds the one shared service table, created on first use.
 */
#include "gamescreen/second_monitor/dual_services.h"

namespace zephra::gamescreen {

DualServices& DualServiceTable() {
  static DualServices table;
  return table;
}

}  // namespace zephra::gamescreen
