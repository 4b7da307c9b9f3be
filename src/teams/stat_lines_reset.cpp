/*
 * Puts statistics back to zero in memory. A single line is replaced by a fresh one and gets its
 * text back, while the opponent tables are cleared entry by entry through one template that serves
 * both record types.
 */
#include "teams/stat_lines_reset.h"

namespace zephra::teams {

namespace {

template <class... Table>
void ZeroTables(Table&... tables) {
  (
      [](auto& table) {
        // Works on whatever range is passed, so tables of different lengths and entry types can
        // share one call.
        for (auto& entry : table) entry = 0;
      }(tables),
      ...);
}

// Both records hold the same 33 tables under the same names.
template <class Tables>
void ZeroNamedOpponentTables(Tables& t) {
  ZeroTables(t.OppGames, t.OppAB, t.OppH, t.OppDoubles, t.OppTriples, t.OppHR, t.OppRBI, t.OppR, t.OppSB, t.OppCS,
             t.OppBB, t.OppK, t.OppHBP, t.OppSH, t.OppSF);
  ZeroTables(t.OppPitchedGames, t.OppABAgainst, t.OppHAllowed, t.OppDoublesAllowed, t.OppTriplesAllowed,
             t.OppHRAllowed, t.OppER, t.OppRAllowed, t.OppBBAllowed, t.OppKPitched, t.OppW, t.OppL, t.OppSv,
             t.OppOuts, t.OppHBPAllowed, t.OppSHAllowed, t.OppSFAllowed, t.OppGS);
}

}  // namespace

void ZeroCounters(store::BattingExtraLine& line) {
  // The text is copied out first, because the next assignment overwrites the whole line.
  const auto text = line.Field11;
  line = store::BattingExtraLine{};
  line.Field11 = text;
}

void ZeroCounters(store::PitchingStatLine& line) {
  const auto text = line.Field23;
  line = store::PitchingStatLine{};
  line.Field23 = text;
}

void ZeroOpponentTables(store::OldOpponentTables& tables) { ZeroNamedOpponentTables(tables); }

void ZeroOpponentTables(store::PlayerRecord3& tables) { ZeroNamedOpponentTables(tables); }

}  // namespace zephra::teams
