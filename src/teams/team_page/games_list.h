#pragma once

#include <string>
#include <vector>

#include "store/records/league/game_score_record.h"

// The "Box" tab's list of the team's season: the played games, newest or
// oldest first, then a dashed rule and the games still to play.
namespace zephra::teams {

// One row of the daily starters: the schedule game, the team's starter, the
// opponent's abbreviation ("@" in front when he is at home) and his starter.
struct DailyStarterRow {
  int ScheduleGame = 0;
  std::string Starter;
  std::string Opponent;
  std::string OpponentStarter;
};

struct GamesList {
  std::string Heading;
  std::vector<std::string> Lines;
  // `BoxListGames`: for played line i (from 0) the number of its game in
  // `GameScores` (from 1); the rule and unplayed lines have none.
  std::vector<int> BoxListGames;
};

// The line of a played game as `team` saw it.
std::string PlayedGameLine(const store::GameScoreRecord& score, int team, bool showYears);

// Builds the list of `team` from `GameScores` and `Schedule`; `starters`
// holds the daily starters when the league uses daily lineups.
GamesList BuildGamesList(int team, const std::vector<DailyStarterRow>& starters);

// The rule between played and unplayed games.
bool IsGamesListRule(const std::string& line);

}  // namespace zephra::teams
