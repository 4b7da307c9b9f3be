/*
 * Turns player counts into the short texts the card's grids show, and finds the chosen player's
 * two records through the shared cursor. Rates go through RateCell, which formats 0 when the
 * denominator is not above 0, and percentages build on it. PlayerShown is the test to make before
 * either record is fetched, as the fetching routines make no check themselves. CardLinesMode
 * switches a shared mode for the life of an object.
 */
#include "teams/card/card_cells.h"

#include <array>

#include "narration/vocabulary/word_lists.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/stats/stat_line_modes.h"

namespace zephra::teams {

bool PlayerShown() {
  const store::Cursors& c = store::Cursor();
  return c.PlayerSlot != 0 && store::PerSlot<store::PlayerRecord>::Contains(c.CurrentSide, c.PlayerSlot);
}

store::PlayerRecord& ShownPlayer() {
  return store::Sides().SidePlayers(store::Cursor().CurrentSide, store::Cursor().PlayerSlot);
}

store::PlayerRecord2& ShownPlayer2() {
  return store::Sides().SidePlayers2(store::Cursor().CurrentSide, store::Cursor().PlayerSlot);
}

std::string InningsText(int outs) {
  if (outs < 0) outs = 0;
  return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

std::string ShortInningsText(int outs) {
  if (outs < 0) outs = 0;
  return outs % 3 == 0 ? std::to_string(outs / 3) : InningsText(outs);
}

// Dividing by 3.0 keeps part innings: 3 runs in 20 outs give 27 / 6.667 = 4.05.
double EarnedRunAverage(int earnedRuns, int outs) { return outs > 0 ? earnedRuns * 9.0 / (outs / 3.0) : 0.0; }

std::string RateCell(double part, double whole, const char* pattern) {
  return store::FormatNumber(whole > 0 ? part / whole : 0.0, pattern);
}

std::string PercentCell(double part, double whole) { return RateCell(100.0 * part, whole, "##0.0"); }

std::string HighGameDate(const store::BestGameEntry& entry) {
  // The test also guards the month table, whose entries count from 0: month 6 reads entry 5.
  if (entry.Month < 1 || entry.Month > 12) return {};
  return std::string(narration::kMonthAbbreviations[entry.Month - 1U]) + " " + std::to_string(entry.Day);
}

std::string TeamAbbreviation(int team) {
  if (!store::IsTeamNumber(team)) return {};
  return store::Teams(team).Abbreviation.Str();
}

bool HomeLineFits(const store::BattingCounts& home, const store::BattingCounts& season) {
  return home.AB <= season.AB && home.H <= season.H && home.Doubles <= season.Doubles &&
         home.Triples <= season.Triples && home.HR <= season.HR;
}

bool AnyPlateAppearance(const store::BattingStatLine& l) {
  return l.AB != 0 || l.BB != 0 || l.HBP != 0 || l.SH != 0 || l.SF != 0;
}

void WriteSituationCounts(CardGrid& grid, int row, const store::BattingCounts& c) {
  const std::array<int, 8> counts{c.AB, c.H, c.Doubles, c.Triples, c.HR, c.RBI, c.BB, c.K};
  // Counts start at column 1, so column 0 of the row is left alone.
  for (std::size_t i = 0; i < counts.size(); ++i) grid.Cell(row, static_cast<int>(i) + 1) = std::to_string(counts[i]);
}

// Remembers the mode it finds, so a guard made inside another hands back true and the outer one
// stays in force.
CardLinesMode::CardLinesMode() : was_(store::StatModes().PlayerCardOpen) { store::StatModes().PlayerCardOpen = true; }

CardLinesMode::~CardLinesMode() { store::StatModes().PlayerCardOpen = was_; }

}  // namespace zephra::teams
