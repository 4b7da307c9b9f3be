#pragma once

#include "store/records/players/player_record.h"
#include "store/records/players/stat_lines.h"

// Small facts about pitchers and the score that the relief decisions share.
namespace zephra::manager {

// 2 for a pitcher who throws "R", else 1.
int ThrowingHand(const store::PlayerRecord& p);
// Real innings per game: outs / 3 / (games + 0.1).
double InningsPerGame(const store::PitchingStatLine& line);
// The pitches the man in `slot` of `side` needs for `outs` outs: his real
// batters per out x outs x his pitches per batter.
double NeededPitches(int side, int slot, int outs);
// The same from his real pitching line and pitches per batter, read beforehand.
double NeededPitches(const store::PitchingStatLine& real, double pitchesPerBatter, int outs);
// The fielding side's runs minus the batting side's.
int FieldingLead();

// A pitcher's line in this game: his game stat set, or in a playoff game his
// playoff line now less the line when the game began. The hits and walks
// are those of the two batting lines against him.
struct GamePitching {
  int EarnedRuns = 0;
  int BattersFaced = 0;
  int Outs = 0;
  int Hits = 0;
  int Walks = 0;
};
GamePitching GamePitchingLine(int side, int slot);

// Whether the pitcher of `side` at `slot` has faced a batter in this game.
bool FacedABatter(int side, int slot);

}  // namespace zephra::manager
