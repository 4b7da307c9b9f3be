#pragma once

#include "store/basics/line_writer.h"

namespace zephra::postgame::text_box {

// The notes that list players with their count of the game and, in
// parentheses, of the season.
enum class CountedNote {
  Errors,
  Doubles,
  Triples,
  HomeRuns,
  StolenBases,
  CaughtStealing,
  SacrificeFlies,
  SacrificeHits,
  WildPitches,
  Balks,
  PassedBalls,
  GreatPlays,
  PoorPlays,
  OutfieldAssists,
};

// The note's line, when a player of either side counts; long lists of some
// notes go on on lines that start with eight blanks.
void WriteCountedNote(store::LineWriter& page, CountedNote note);

// "RBI-": each team's batters under its abbreviation.
void WriteRunsBattedInNote(store::LineWriter& page);

// "Pickoff(P)-" and "Pickoff(C)-": the pitchers and the catchers who picked
// a runner off.
void WritePickoffNotes(store::LineWriter& page);

}  // namespace zephra::postgame::text_box
