#pragma once

#include <string>

#include "store/records/league/playoffs_record.h"

namespace zephra::postgame {

// A finished playoff game as its series records it.
struct SeriesGame {
  int Series = 0;        // 1..15
  int Round = 0;         // 1..4
  int WinnerTeam = 0;    // the team of the winning side
  int FormatOption = 0;  // the league's playoff format option for the round's length
  int Month = 0;
  int Day = 0;  // the day the game started
  std::string VisitorsName;
  int VisitorsRuns = 0;
  std::string HomeName;
  int HomeRuns = 0;
  std::string BoxFileName;
};

// Credits the win, dates the next game (with a travel day where the format
// asks for one), records the game, and moves a series winner on.
void UpdatePlayoffSeries(store::PlayoffsRecord& bracket, const SeriesGame& game);

}  // namespace zephra::postgame
