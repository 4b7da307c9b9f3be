/*
 * Keeps both working tables as function statics, built on first use and shared by every caller.
 */
#include "manager/general_manager/gm_state.h"

namespace zephra::manager {

GMTables& GM() {
  static GMTables tables;
  return tables;
}

}  // namespace zephra::manager

namespace zephra::manager {

DraftNeedsTables& DraftNeeds() {
  static DraftNeedsTables tables;
  return tables;
}

}  // namespace zephra::manager
