#pragma once

// A player's counts that the result tag, the banner and the card tell:
// "season" is the replay season (the playoff lines in a playoff game) and
// "game" this game's line (in a playoff game the playoff line less its
// value when the game started), each over both hands. A playoff game
// credits only the playoff lines, so its own line is that difference.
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

struct SeasonAndGame {
  int Season = 0, Game = 0;
};
// Errors over positions 1..9.
SeasonAndGame FielderErrors(int side, int slot);
SeasonAndGame RunnerSteals(int side, int slot);
// Great and poor plays at one position 1..9.
SeasonAndGame GreatPlays(int side, int slot, int position);
SeasonAndGame PoorPlays(int side, int slot, int position);

}  // namespace zephra::gamescreen
