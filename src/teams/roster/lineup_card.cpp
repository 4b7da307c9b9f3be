/*
 * Composes the lineup card as plain text and colours, leaving the drawing to its caller.
 * DisplayLineupCard first refreshes the fielding values of the players on the card, because the
 * spot rows and the range text read them from the side tables; only then does it build the rows,
 * the opponent line and the value line. The batting and pitching calculations take their player
 * and stat set from the shared cursor and leave their results in the shared stat line texts, so
 * each caller sets the cursor, reads the result at once and puts the cursor back.
 */
#include "teams/roster/lineup_card.h"

#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/formulas/fielding_values.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

// Range weights of positions 1..9; they add up to 100.
constexpr std::array<int, 10> kRangeWeights{0, 3, 4, 9, 18, 13, 27, 8, 11, 7};

// Pads on the left, so 7 in a width of 2 becomes " 7"; a longer text is returned whole, not cut.
std::string RightAligned(std::string text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

using platform::Padded;

std::string Abbreviation(int position) {
  return position >= 0 && position <= 12 ? std::string(narration::kPositionAbbreviations[position]) : "";
}

bool HasPlayer(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

// Gives 0 for an empty spot and for positions outside 1..9, such as the designated hitter, so
// callers can add or print the result without a check.
int FieldingValue(int side, int slot, int position) {
  if (!HasPlayer(slot) || position < 1 || position > 9) return 0;
  return store::FieldingTables().FieldingValues(side, slot)[position];
}

// The side and slot reach SetFieldingValues through the cursor. Only the side is put back:
// `PlayerSlot` stays on the refreshed player until DisplayLineupCard clears it at its end.
void RefreshFieldingValues(int side, int slot) {
  if (!HasPlayer(slot)) return;
  store::Cursors& cursor = store::Cursor();
  const int saved = cursor.CurrentSide;
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  store::SetFieldingValues();
  cursor.CurrentSide = saved;
}

std::string SpotRow(int side, int spot) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int slot = c.BattingOrder(side, spot);
  const int position = c.BattingOrderPosition(side, spot);
  std::string row = std::to_string(spot) + " ";
  // The mark for the batter now up replaces the spot number and is just as wide, so the columns
  // stay aligned.
  if (g.GameUnderWay && c.BattingSpot[side] == spot) row = "> ";
  if (!HasPlayer(slot)) return row;
  const store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord& p = sides.SidePlayers(side, slot);
  row += " " + p.Bats.Str() + " " + Padded(p.ShortName.Str(), 15) + " ";
  // A spot without a position still takes two blanks, which keeps the fielding value in its
  // column.
  row += position == 0 ? "  " : RightAligned(Abbreviation(position), 2);
  if (store::League().LeagueRules.HideRealStats != 1 && position >= 1 && position <= 9) {
    row += " " + RightAligned(std::to_string(FieldingValue(side, slot, position)), 2);
  }
  // Only without a game in progress: a player already used, inactive or flagged in the
  // availability table is marked.
  if (!g.GameInProgress && (sides.UsedInGame(side, slot) == 1 || p.Inactive == 1 ||
                            sides.PlayerAvailability(side, slot) == 1)) {
    row += " NA!";
  }
  // Runners are stored as slot numbers alone, and both sides use the same numbers. Without the
  // side test, a fielder in slot 12 would appear on base when the other team's slot 12 is there.
  if (g.GameUnderWay && c.BattingSide == side) {
    static constexpr std::array<const char*, 4> kBases{"", " 1st", " 2nd", " 3rd"};
    for (int base = 1; base <= 3; ++base) {
      if (c.RunnerOnBase[base] == slot) row += kBases[static_cast<std::size_t>(base)];
    }
  }
  return row;
}

// The pitcher comes from the fielders, not the batting order, so he is shown even when a
// designated hitter bats in his place.
std::string PitcherRow(int side) {
  const int slot = game::Game().Counts.Fielders(side, 1);
  if (!HasPlayer(slot)) return "P ";
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return p.FirstName.Str() + " " + p.LastName.Str() + " " + p.Throws.Str() + "HP";
}

void FillOpponent(LineupCardText& card, int side) {
  game::GameState& g = game::Game();
  if (!g.GameInProgress) {
    card.OppCaption = " Opp:";
    return;
  }
  const int other = side == 1 ? 2 : 1;
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[other]);
  card.OppFore = team.HomeForeColor;
  card.OppBack = team.HomeBackColor;
  const int slot = g.Counts.Fielders(other, 1);
  // The team's colours are already set here, so a game without an opposing pitcher shows them with
  // an empty caption and tooltip.
  if (!HasPlayer(slot)) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(other, slot);
  store::Cursors& cursor = store::Cursor();
  // The whole cursor is copied because side, slot and stat set are all changed for the
  // calculation.
  const store::Cursors saved = cursor;
  cursor.CurrentSide = other;
  cursor.PlayerSlot = slot;
  cursor.StatSet = store::League().LeagueRules.HideRealStats == 1 ? 2 : 1;
  store::CalcPitchingLine();
  cursor = saved;
  std::string text = " " + RightAligned(team.Abbreviation.Str(), 3) + "   ";
  text += " " + p.Throws.Str() + " " + p.ShortName.Str();
  card.OppCaption = text + "    " + store::FormatNumber(store::Val(store::StatLines().ScratchNumberText), "##0.00");
  card.OppTooltip = " Click to view " + p.FirstName.Str() + " " + p.LastName.Str() + " Stats ";
}

// Averages the fielding values by the weights above. With a value of 8 at all nine positions the
// sum is 800 and the text shows 8.0; a position nobody holds adds nothing and so lowers the
// result.
std::string RangeText(int side) {
  const game::GameCounts& c = game::Game().Counts;
  std::array<int, 11> held{};
  double sum = 0;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    const int position = c.BattingOrderPosition(side, spot);
    if (!HasPlayer(slot)) continue;
    if (position >= 1 && position <= 10) ++held[static_cast<std::size_t>(position)];
    // Position 1 is left out here because the pitcher is added after the loop from the fielders.
    // He thus counts once, whether he bats or not.
    if (position >= 2 && position <= 9) {
      sum += FieldingValue(side, slot, position) * kRangeWeights[static_cast<std::size_t>(position)];
    }
  }
  const int pitcher = c.Fielders(side, 1);
  if (HasPlayer(pitcher)) sum += 3.0 * FieldingValue(side, pitcher, 1);
  bool valid = true;
  // Index 0 of `held` is never raised, so spots without a position do not count as sharing one.
  // Two designated hitters do.
  for (int n : held) valid = valid && n < 2;
  if (store::League().LeagueRules.HideRealStats == 1 || !valid) return "           Range N/A";
  return "           Range " + store::FormatNumber(sum / 100.0, "#0.0");
}

}  // namespace

std::string LineupValueCaption(int side) {
  const game::GameCounts& c = game::Game().Counts;
  store::Cursors& cursor = store::Cursor();
  const store::Cursors saved = cursor;
  double left = 0;
  double right = 0;
  int filled = 0;
  bool pitcherListed = false;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    if (!HasPlayer(slot)) continue;
    ++filled;
    if (c.BattingOrderPosition(side, spot) == 1) pitcherListed = true;
    cursor.CurrentSide = side;
    cursor.PlayerSlot = slot;
    // The value line uses stat set 1 whatever the league rules say; DisplayLineupCard hides the
    // line when real stats are hidden.
    cursor.StatSet = 1;
    store::CalcBattingLine();
    left += store::Val(store::StatLines().RunRateTexts[1]);
    right += store::Val(store::StatLines().RunRateTexts[2]);
  }
  cursor = saved;
  // The addition is made once, however many spots are empty, and not for a card with no batters,
  // which stays at 0.0.
  if (filled >= 1 && filled < 9 && !pitcherListed) {
    left += 1.5;
    right += 1.5;
  }
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[side]);
  // The division is by nine even for a partly filled card. Eight batters with a sum of 34.5 and no
  // pitcher listed come to 36, shown as 4.0.
  return " " + RightAligned(team.Abbreviation.Str(), 3) + ":  Vs L  " + store::FormatNumber(left / 9, "###0.0") +
         "     Vs R  " + store::FormatNumber(right / 9, "###0.0") + RangeText(side);
}

LineupCardText DisplayLineupCard() {
  LineupCardText card;
  RosterScreenState& screen = RosterScreen();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  if (!screen.WindowVisible || side < 1 || side > 2) return card;
  // The grid and the card must be on the same team; during a team switch or a refill the tables
  // may not match the cursor, so the old card is left standing.
  if (cursor.CurrentTeam != store::Sides().SideTeam[side] || screen.RosterEventsSuspended || screen.RosterDateBusy) {
    return card;
  }
  card.Drawn = true;
  screen.LineupDoubleClickDone = false;
  game::GameState& g = game::Game();
  // The card shows the fielding values of its own players only: the grid's
  // fill refreshes the whole side.
  for (int spot = 1; spot <= 9; ++spot) RefreshFieldingValues(side, g.Counts.BattingOrder(side, spot));
  RefreshFieldingValues(side, g.Counts.Fielders(side, 1));
  // The tenth entry is the designated hitter. It is dropped only when a game is in progress and
  // this side plays without one.
  const int positions = !g.GameInProgress || g.Rules.SideUsesDH[side] ? 10 : 9;
  for (int position = 1; position <= positions; ++position) {
    std::string text = Abbreviation(position);
    // During a game a question mark shows a position that no player holds yet.
    if (g.GameInProgress && g.Counts.Fielders(side, position) == 0) text += "?";
    card.Positions.push_back(text);
  }
  // `Rows` counts from 0, so spot 1 goes to entry 0 and the pitcher to entry 9.
  for (int spot = 1; spot <= 9; ++spot) card.Rows[static_cast<std::size_t>(spot - 1)] = SpotRow(side, spot);
  card.Rows[9] = PitcherRow(side);
  FillOpponent(card, side);
  card.SelectedRow = screen.SelectedLineupRow;
  const store::TeamRecord& team = store::Teams(cursor.CurrentTeam);
  card.ValueCaption = LineupValueCaption(side);
  card.ValueVisible = store::League().LeagueRules.HideRealStats != 1;
  card.ValueFore = team.HomeForeColor;
  card.ValueBack = team.HomeBackColor;
  // The refreshes above left the cursor on the last player handled. Clearing both slots means that
  // no player is selected after a redraw, while the selected row was already copied to the card.
  cursor.PlayerSlot = 0;
  screen.SelectedPlayerSlot = 0;
  return card;
}

}  // namespace zephra::teams
