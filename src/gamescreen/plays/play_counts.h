#pragma once

// A player's counts that the result tag, the banner and the card tell:
// "season" is the replay season (the playoff lines in a playoff game) and
// "game" this game's line (in a playoff game the playoff line less its
// value when the game started), each over both hands.
namespace zephra::gamescreen {

struct BatterCounts {
  int Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0;
};

BatterCounts BatterSeason(int side, int slot);
BatterCounts BatterGame(int side, int slot);
// What batters did against the pitcher in this game, and his season's strikeouts.
struct PitcherCounts {
  int Walks = 0, Strikeouts = 0, HitBatters = 0;
};
PitcherCounts PitcherGame(int side, int slot);
int PitcherSeasonStrikeouts(int side, int slot);
int FielderSeasonErrors(int side, int slot);
int RunnerSeasonSteals(int side, int slot);

}  // namespace zephra::gamescreen
