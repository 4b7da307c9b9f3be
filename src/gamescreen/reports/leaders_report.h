#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// The batting and pitching leaders the game window prints on its box
// panel, ranked by the opening screen's sort tables.
namespace zephra::gamescreen {

// One row of a sorted table: its player (0 for a row without one) and
// whether he qualifies for the rate lists.
struct LeaderRow {
  int Player = 0;
  bool Qualified = false;
};
using LeaderOrder = std::vector<LeaderRow>;

struct BattingLeaderOrders {
  LeaderOrder Average, HomeRuns, RunsBattedIn, Doubles, Triples, StolenBases;
};

struct PitchingLeaderOrders {
  LeaderOrder EarnedRunAverage, Wins, Saves, Strikeouts;
};

struct LeaderInputs {
  std::array<bool, 3> SelectedLeagues{false, true, true};  // by league 1..2
  int StatSet = 1;  // 1 real, 2 replay
  // The player's record as the league file holds it.
  std::function<store::PlayerRecord(int)> ReadPlayer;
};

inline constexpr int kLeaderRanks = 20;

// The report's lines, from its leading empty line to its closing one.
std::vector<std::string> BattingLeaderLines(const BattingLeaderOrders& orders, const LeaderInputs& in);
std::vector<std::string> PitchingLeaderLines(const PitchingLeaderOrders& orders, const LeaderInputs& in);

}  // namespace zephra::gamescreen
