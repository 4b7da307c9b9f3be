#pragma once

#include "gamescreen/reports/leaders_report.h"

// The leader lists' orders, read from the opening screen's sort tables as
// they stand.
namespace zephra::gamescreen {

BattingLeaderOrders NewsBattingOrders();
PitchingLeaderOrders NewsPitchingOrders();

}  // namespace zephra::gamescreen
