#pragma once

#include "game/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/records/players/player_record.h"
#include "store/records/players/stat_lines.h"
#include "store/records/teams/team_record.h"

// Shared reading of the current matchup's players, lines and era rows.
namespace zephra::game {

// A batting line's counts summed as doubles, so two lines add without
// overflowing their byte fields.
struct LineCounts {
  double AtBats = 0;
  double Hits = 0;
  double HomeRuns = 0;
  double Doubles = 0;
  double Triples = 0;
  double Walks = 0;
  double Strikeouts = 0;
  double IntentionalWalks = 0;
  double HitByPitch = 0;
  double SacrificeHits = 0;
  double SacrificeFlies = 0;

  // At-bats + walks + hit-by-pitch + sacrifices.
  double PlateAppearances() const { return AtBats + Walks + HitByPitch + SacrificeHits + SacrificeFlies; }
};

LineCounts Counts(const store::BattingStatLine& line);
LineCounts operator+(const LineCounts& a, const LineCounts& b);
// A player's line of one stat set over both hands.
LineCounts BothHands(const store::Array2<store::BattingStatLine, 1, 3, 1, 2>& lines, int statSet);

// The player at a side's roster slot; nullptr for a slot outside 1..101.
store::PlayerRecord* PlayerAt(int side, int slot);
// The current batter (batting side) and pitcher (fielding side); both must be set.
store::PlayerRecord& Batter();
store::PlayerRecord& Pitcher();

// The first letter of a record's one-letter field ("L", "R", "S" ...).
inline char Letter(const store::FixedText<1>& field) { return field.bytes[0]; }

// A player's season with the league season of his side's team in place of
// one before 1880.
int SeasonOrTeamSeason(const store::PlayerRecord& player, int side);

// The season of the team loaded in a side, 0 when the side holds none.
int SideTeamSeason(int side);

// The fielding side's player at a position 1..10, nullptr when none.
store::PlayerRecord* FielderAt(int position);
// The batting side's runner on a base 1..3, nullptr when the base is empty.
store::PlayerRecord* RunnerAt(int base);

// The occupied bases of the runner track.
BaseState BasesFromRunners(const GameCounts& counts);

// The era row of a league and season, both kept inside the table.
const store::EraRecord& EraRow(int league, int season);

// The roster slot at the batting side's current spot, 0 when none.
int SpotBatter();
// The position in the field of the batting side's current spot (1 the
// pitcher batting), 0 when none.
int BatterFieldPosition();

// True when the league folder's name ends with "PROJECTION".
bool ProjectionLeague();

// The month of the monthly counters: April 1 .. September 6.
int SeasonMonthIndex();

// The team of a side (1 visitors, 2 home), nullptr when none is loaded.
const store::TeamRecord* SideTeamRecord(int side);

}  // namespace zephra::game
