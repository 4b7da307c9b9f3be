#pragma once

#include <string>
#include <vector>

#include "store/records/league/era_record.h"
#include "store/records/players/player_record.h"

// The demo league's simple talent model: each player's real-season
// statistics are drawn around the league season's rates by his role.
namespace zephra::generator {

enum class DemoRole {
  Regular,          // an everyday fielder at `Position`
  DesignatedHitter,
  BackupCatcher,
  UtilityInfielder,
  FourthOutfielder,
  BenchBat,
  Starter,
  Reliever,
  Closer,
};

struct RosterSpot {
  DemoRole Role = DemoRole::Regular;
  int Position = 0;  // 1 pitcher .. 9 right field, 10 designated hitter
  bool Reserve = false;
};

// The 26 active players and the reserves of one team.
std::vector<RosterSpot> TeamRosterPlan(bool designatedHitter, int reserves);

struct PlayerContext {
  int Season = 0;
  int League = 0;           // era-table league
  int Team = 0;             // team number
  int HomePark = 0;
  bool PitchersBat = true;  // no designated hitter in the league
  std::string TeamAbbreviation;
};

// A player with names, handedness, age and stat set 1 (batting by pitcher's
// hand, pitching and the lines against him, fielding by position, the season
// totals), drawn around the era row's rates. The ratings his statistics give
// are left to the default-rating steps; only those the steps keep when they
// lack data (power, the arms) are drawn.
store::PlayerRecord MakeDemoPlayer(const RosterSpot& spot, const store::EraRecord& era, const PlayerContext& context,
                                   const std::string& firstName, const std::string& lastName, int uniform);

}  // namespace zephra::generator
