#pragma once

#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// The columns of the free-agent list: headers, design widths and one
// player's cells in the "Batting", "Pitching" and "General" layouts and
// the tail every layout shares.
namespace zephra::teams {

struct PoolColumnSwitches {
  int Layout = 0;  // 0 batting, 1 pitching, 2 general
  bool OriginalTeam = false;
  bool War = true;
  bool Rating = true;
  bool Salary = true;
  int SalaryScale = 0;
  std::string NameHeader;
};

// The figures of one listed player that take a valuation to find.
struct PoolValues {
  double War = 0;
  int Rating = 0;   // 0..100
  int Salary = 0;   // units of 10000
  int RealSalary = 0;
  int Epc = 0;
  int Position = 0;  // primary position, 0 without fielding games
};

// Header row and widths of a layout with its tail.
void PoolHeaders(const PoolColumnSwitches& s, std::vector<std::string>& headers, std::vector<int>& widths);

// One player's row (column 0 his number).
void PoolRow(const PoolColumnSwitches& s, int number, const store::PlayerRecord& p, const PoolValues& v,
             std::vector<std::string>& cells);

// The position 1..9 with the most real-season games, a later one only with
// more; 0 without games.
int PoolPrimaryPosition(const store::PlayerRecord& p);

// Innings in thirds: whole innings and a tenth per remaining out (137 outs: 45.2).
double InningsInThirds(int outs);

}  // namespace zephra::teams
