#include "teams/lineup_card/card_services.h"

namespace zephra::teams {

CardServices& CardServiceTable() {
  static CardServices table;
  return table;
}

}  // namespace zephra::teams
