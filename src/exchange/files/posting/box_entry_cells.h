#pragma once

#include "postgame/box_file/box_score_record.h"
#include "postgame/playoffs/checked_counters.h"
#include "store/records/players/player_record.h"

// Readings of a box entry shared by the imported game's posting steps.
namespace zephra::exchange::files {

// Adds a box cell to a counter, as the local posting's credits do: a
// counter the sum would not fit keeps its value instead of wrapping round.
template <class T>
void AddCell(T& field, int value) {
  postgame::AddIfFits(field, value);
}

// Adds the twelve cells of a box line to a player's or a team's line of the
// same meaning.
template <class Line>
void AddBoxLine(Line& line, const postgame::BoxStatLine& c) {
  AddCell(line.AB, c.AB);
  AddCell(line.HR, c.HR);
  AddCell(line.Triples, c.Triples);
  AddCell(line.Doubles, c.Doubles);
  AddCell(line.H, c.H);
  AddCell(line.BB, c.BB);
  AddCell(line.K, c.K);
  AddCell(line.RBI, c.RBI);
  AddCell(line.IBB, c.IBB);
  AddCell(line.HBP, c.HBP);
  AddCell(line.SH, c.SH);
  AddCell(line.SF, c.SF);
}

// Sets to 0 the entry's steal cells that are above their limits: 9 for the
// steals against and caught stealing as catcher and as pitcher, and by base
// 9, 5 and 3 for second, third and home.
void ClearOverLimitSteals(postgame::BoxGameLines& lines, int k);

// Adds the twelve situation cells of entry k (at-bats, hits, home runs and
// runs batted in with runners in scoring position, then with two out, then
// with the bases loaded) to the player's situation counters.
void AddSituations(store::PlayerRecord& p, const postgame::BoxScoreRecord& box, int k);

// Adds entry k's steal cells to the player's replay steals against and
// caught stealing as catcher and as pitcher and his steals by base.
void AddSteals(store::PlayerRecord& p, const postgame::BoxGameLines& lines, int k);

// The highest roster slot of the team loaded in `side` that holds player
// `number` with the team's own number, or also the team + 100 when
// `withFormerRecord`; 0 when none or when the number or team is not valid.
int RosterSlotOf(int side, int team, int number, bool withFormerRecord);

}  // namespace zephra::exchange::files
