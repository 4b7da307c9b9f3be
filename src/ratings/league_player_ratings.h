#pragma once

namespace zephra::ratings {

// A league player's rating (0..100), value (units of 10,000) and wins above
// replacement, from his real season.
struct PlayerValues {
  int Rating = 0;
  int Salary = 0;
  double War = 0;
};

// SetRatingSalaryWAR for league player `player` with his real season's
// lines (stat set 1), read back from the league value tables; the cursor
// stays as the caller had it.
PlayerValues LeaguePlayerValues(int player);

// CalcLeagueDurability for league player `player`, into his record.
void CalcLeagueDurability(int player);

}  // namespace zephra::ratings
