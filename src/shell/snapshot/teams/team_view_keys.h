#pragma once

#include <vector>

#include "store/records/teams/team_record.h"

// The orders of the right half's team views, worked out once per league
// load from the replay's team records: the team views list teams only once
// the replay has games, so they rank by the replay whatever stat set the
// left half's standings show.
namespace zephra::shell {

enum class TeamRank {
  // Every team of the league, best first; the team number, the last
  // digits of the key, settles a tie.
  BattingAverage,  // higher first, the higher team number on a tie
  RunsPerGame,     // higher first
  Era,             // lower first, the lower team number on a tie; uncapped
  Fielding,        // (PO + A + 1) / (PO + A + E + 1), higher first
  // Rates as the team table writes them (three or two places), best
  // first; a tie keeps team-number order.
  OnBase,
  Slugging,
  OnBasePlusSlugging,
  OpponentAverage,  // lower first
  StarterEra,       // lower first
  BullpenEra,       // lower first
  // Counted lists over every team number with replay games: teams whose
  // count lies in the list's range, by the count, then team number.
  HomeRuns,           // 1000 down to 1
  StolenBases,        // 1000 down to 1
  RunsPerGameTenths,  // whole tenths (rounded) 5000 down to 1
  Strikeouts,         // 3500 down to 1
  HomeRunsAllowed,    // 0 up to 500
  Walks,              // 0 up to 2500
  GreatPlays,         // 3500 down to 1
  DoublePlays,        // 500 down to 0
  Errors,             // 0 up to 2000
  Count
};

// Builds every order from the teams in memory; a league load calls it
// after the team table.
void BuildTeamViewKeys();

// The team numbers of an order as the last build left them.
const std::vector<int>& TeamOrder(TeamRank rank);

// The replay's runs a game in whole tenths, as "Runs/Game" ranks them.
int RunsPerGameTenths(int runs, int games);

// A team's rates of one stat set, both splits summed; a rate without a
// divisor is 0, an earned-run average without an inning counts one.
struct TeamRates {
  double Average = 0, OnBase = 0, Slugging = 0;
  double RunsPerGame = 0;  // by the replay's games
  double Era = 0;          // uncapped
  double Fielding = 0;     // (PO + A) / (PO + A + E)
  double OpponentAverage = 0, OpponentOnBase = 0, OpponentSlugging = 0;
  double StarterEra = 0, BullpenEra = 0;
};
TeamRates RatesOf(const store::TeamRecord& t, int statSet);

}  // namespace zephra::shell
