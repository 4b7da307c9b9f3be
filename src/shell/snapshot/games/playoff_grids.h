#pragma once

#include <vector>

#include "shell/snapshot/panel_model.h"
#include "store/basics/grid_table.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/teams/team_record.h"

// The playoff sort tables of the "Playoffs" view: a row per player with a
// playoff at-bat or walk, per pitcher who pitched, per league team with a
// playoff game, laid out as the regular season's tables, with the playoff
// records and club sums the view shows its values from.
namespace zephra::shell {

struct PlayoffGrids {
  store::GridTable Batters;   // columns as `BatterGrid`'s
  store::GridTable Pitchers;  // as `PitcherGrid`'s
  store::GridTable Teams;     // as `TeamGrid`'s
  // Per player number (entry 0 unused): "BBPLAYER-Playoff" and the
  // qualifying games of each taken player.
  std::vector<store::PlayoffStatsRecord> Stats;
  std::vector<int> QualifyingGames;
  // Per team number: the club's playoff sums at stat set 2.
  std::vector<store::TeamRecord> TeamTotals;
};

// `FillPlayoffGrids`: the tables for the panel's league filter and stat
// set. They are built again only when a player record was read or written
// since, or the filter, the stat set or the league changed. Every call
// clears the `TeamSelectFlags` entry of each league team without a playoff
// game.
PlayoffGrids& FillPlayoffGrids(const SnapshotPanel& panel, int statSet);

// Drops the kept tables, as at start-up.
void ForgetPlayoffGrids();

// A club's playoff games: its manager's playoff wins and losses.
int PlayoffGames(int team);

}  // namespace zephra::shell
