/*
 * Works out who may take over a position in the field, formats the rows that list them, and
 * carries out the change. DisplayQuickBench passes each roster slot through Judge and turns the
 * listed ones into candidates; SubstituteFielder later takes one of these and uses its InLineup
 * flag to tell whether a batting spot must still be chosen. Both work on the shared game state,
 * where Fielders maps a position to a slot while BattingOrder and BattingOrderPosition map a
 * batting spot to a slot and a position. A change has to update all three together, or the field
 * and the order disagree.
 */
#include "manager/dialogs/fielder_change.h"

#include <array>

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "manager/dialogs/dialog_facts.h"
#include "narration/play_display/play_by_play.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::manager::dialogs {

namespace {

// Added to the position to form the pending entry code: a new shortstop, position 6, gives 96.
constexpr int kFielderEntryBase = 90;

// Vacant positions are stored as 0, so a slot of 0 would match one; callers pass real slots.
bool HoldsField(int side, int slot) {
  for (int position = 1; position <= 10; ++position) {
    if (game::Game().Counts.Fielders(side, position) == slot) return true;
  }
  return false;
}

bool InOrder(int side, int slot) {
  for (int spot = 1; spot <= 10; ++spot) {
    if (game::Game().Counts.BattingOrder(side, spot) == slot) return true;
  }
  return false;
}

int GamesAt(const store::PlayerRecord& p, int position) { return p.Fielding(position, 1).G; }

// LineupPosition stays 99 unless the player bats without holding a position in the field; then it
// is the code held by his batting spot.
struct Verdict {
  bool Listed = false;
  int LineupPosition = 99;
};

// The rules in their order, a later one overriding an earlier.
Verdict Judge(int side, int slot, int position, bool showAll) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = Man(side, slot);
  Verdict v{true, 99};
  const bool teamPlayer = store::IsTeamPlayer(side, slot);
  if (!teamPlayer) v.Listed = false;
  // Neither games nor a rating at the position rules him out, unless showAll waives this test.
  if (GamesAt(p, position) == 0 && p.Range[position] == 0 && !showAll) v.Listed = false;
  bool fielded = false;
  // Position 1 is left out of the count, so a man who has only pitched does not pass as a fielder.
  for (int pos = 2; pos <= 9; ++pos) fielded = fielded || GamesAt(p, pos) > 0;
  if (!fielded) v.Listed = false;
  // With showAll, a man who has scored a run and never pitched is listed even if he has fielded
  // nowhere.
  if (showAll && p.BattingExtra[1].R > 0 && p.Pitching[1].G == 0) v.Listed = true;
  if (store::Sides().UsedInGame(side, slot) == 1 || HoldsField(side, slot) || InOrder(side, slot)) v.Listed = false;
  if (g.Players.GameEntryCodes(side, slot) > 0) v.Listed = false;
  // A batter such as the designated hitter was struck off above for being in the order. He returns
  // here because he can take the field without anyone choosing a spot; -1 stands for a player with
  // no spot.
  const int spot = BattingSpotOf(side, slot);
  const int held = spot != 0 ? g.Counts.BattingOrderPosition(side, spot) : -1;
  if (spot != 0 && WithoutPosition(held) && (GamesAt(p, position) > 0 || showAll)) {
    v.Listed = true;
    v.LineupPosition = held;
  }
  if (HoldsField(side, slot)) v.Listed = false;
  // Lets men already in the field trade positions. A shortstop with held 6 and 12 games at second
  // base is struck by the HoldsField test, then listed again for position 4. The man now at the
  // position can be listed too; SubstituteFielder turns him away.
  if (spot != 0 && held >= 1 && held < 10 && GamesAt(p, position) > 0) v.Listed = true;
  // Repeated because the rules that put a player back do not look at team membership.
  if (!teamPlayer) v.Listed = false;
  // A player who has left the game does not come back.
  if (store::Sides().UsedInGame(side, slot) == 1) v.Listed = false;
  return v;
}

// Without games or a rating at the position, his primary one; a player who
// has fielded nowhere shows none.
int ShownPosition(const store::PlayerRecord& p, int position) {
  if (GamesAt(p, position) > 0 || p.Range[position] != 0) return position;
  int best = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    // The comparison is strict, so a tie goes to the lower position number: three games each at 5
    // and 7 gives 5. Starting from 0 games keeps best at 0 for a man without any.
    if (GamesAt(p, pos) > (best == 0 ? 0 : GamesAt(p, best))) best = pos;
  }
  return best;
}

// Text already at the width is returned uncut, which also keeps the unsigned subtraction from
// wrapping around.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The number conversion's text: a leading blank for a number not below 0.
std::string Converted(int n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

// Positions without an arm rating give an empty text, so callers append the result without a test.
std::string ArmText(const store::PlayerRecord& p, int position, const char* word) {
  if (position == 2) return word + Converted(p.CatcherArm);
  if (position >= 7 && position <= 9) return word + Converted(p.OutfieldArm);
  return {};
}

// The abbreviation may name his primary position, while the rating, percentage and arm belong to
// the position asked about. With real statistics hidden the row ends after the name.
std::string RowText(int side, int slot, int position, bool inLineup) {
  const store::PlayerRecord& p = Man(side, slot);
  std::string row = inLineup ? "*" : " ";
  row += RightAligned(std::string(PositionAbbreviation(ShownPosition(p, position))), 2) + "  " +
         platform::Padded(ThirdName(side, slot), 15);
  if (store::League().LeagueRules.HideRealStats != 0) return row;
  const store::SideFieldingTables& f = store::FieldingTables();
  row += " " + RightAligned(std::to_string(f.FieldingValues(side, slot)[position]), 2);
  row += "    " + RightAligned(store::FormatNumber(f.FieldingPctByPosition(side, slot)[position], "#.000"), 5);
  return row + ArmText(p, position, "   Arm");
}

// The pending flag is up just for the refresh, so it has to be lowered again before other code
// reads the records.
void ShowLine() {
  game::GameRecords& r = game::Game().Records;
  r.SubstitutionPending = true;
  narration::RefreshPlayByPlay();
  r.SubstitutionPending = false;
}

void Announce(int side, int slot, int position) {
  const game::GameState& g = game::Game();
  game::AddPlayLine({});
  ShowLine();
  const std::string line = ThirdName(side, slot) + " is now playing " + std::string(PositionAbbreviation(position)) +
                           " for " + City(side);
  game::AddPlayLine({line});
  ShowLine();
  // Sides are numbered 1 and 2, so 3 - side is the opponent. The message box appears just when a
  // computer manager makes the change against a human one.
  if (g.SideManagerType[side] == game::ManagerType::Computer &&
      g.SideManagerType[3 - side] == game::ManagerType::Human) {
    Tell(line, "New " + std::string(PositionAbbreviation(position)));
  }
}

// The pitcher's spot moves back from the side's next batter to the nearest
// empty spot; with none it stays where it was.
void MovePitcherSpot(int side) {
  // With spot 4 due next the search goes 3, 2, 1, 9 and on down to 4; with spot 1 due it starts at
  // 9. Nine steps visit each spot once.
  game::GameState& g = game::Game();
  int spot = g.Counts.BattingSpot[side] - 1;
  if (spot < 1) spot = 9;
  for (int step = 0; step < 9; ++step) {
    if (g.Counts.BattingOrder(side, spot) == 0 || g.Counts.BattingOrderPosition(side, spot) == 0) {
      g.Lineup.DesignatedHitterSpot[side] = spot;
      return;
    }
    spot = spot == 1 ? 9 : spot - 1;
  }
}

}  // namespace

std::vector<FielderCandidate> DisplayQuickBench(int side, int position, bool showAll) {
  std::vector<FielderCandidate> rows;
  if (position < 2 || position > 9) return rows;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const Verdict v = Judge(side, slot, position, showAll);
    if (!v.Listed) continue;
    // The flag travels with the candidate: true draws the "*" and later skips the choice of a
    // batting spot.
    const bool inLineup = WithoutPosition(v.LineupPosition) || BattingSpotOf(side, slot) != 0;
    rows.push_back({slot, inLineup, RowText(side, slot, position, inLineup)});
  }
  return rows;
}

std::string FielderLabelText(int side, int position) {
  const int slot = game::Game().Counts.Fielders(side, position);
  if (!ValidSlot(slot)) return "Missing Fielder!";
  const store::SideFieldingTables& f = store::FieldingTables();
  const double pct = f.FieldingPctByPosition(side, slot)[position];
  std::string text = std::to_string(f.FieldingValues(side, slot)[position]) + " " + FirstAndLast(side, slot);
  // A percentage below 1 prints without a leading digit, so a blank takes its place.
  if (pct < 1) text += " ";
  return text + " " + store::FormatNumber(pct, "#.000") + ArmText(Man(side, slot), position, " Arm");
}

// Each refusal comes before the first write to the lineup, so a false result means this function
// changed nothing.
bool SubstituteFielder(int side, int position, const FielderCandidate& candidate, const FielderWindows& windows) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int slot = candidate.Slot;
  if (!ValidSlot(slot) || position < 2 || position > 9) return false;
  const std::string name(PositionName(position));
  if (!Ask("Enter " + FirstAndLast(side, slot) + " as the new " + name + "?", "New " + name + "?")) return false;
  // The fielder already there stays: nothing to change.
  if (c.Fielders(side, position) == slot) return false;
  int spot = BattingSpotOf(side, slot);
  if (!candidate.InLineup) {
    // A new man needs a spot in the order. A choice outside 1 to 9 cancels the change.
    const SwitchChoice choice = windows.ChooseLineupSpot ? windows.ChooseLineupSpot(side, slot, position) : SwitchChoice{};
    if (choice.Spot < 1 || choice.Spot > 9) return false;
    spot = choice.Spot;
  }
  if (spot < 1 || spot > 9) return false;
  // Both snapshots must be taken before the edits: one shows afterwards who dropped out of the
  // order, the other which positions were already empty and so are not offered for filling.
  std::array<int, 10> before{};
  std::array<bool, 10> open{};
  for (int s = 1; s <= 9; ++s) before[static_cast<std::size_t>(s)] = c.BattingOrder(side, s);
  for (int pos = 2; pos <= 9; ++pos) open[static_cast<std::size_t>(pos)] = c.Fielders(side, pos) == 0;
  for (int s = 1; s <= 9; ++s) {
    if (c.BattingOrderPosition(side, s) != position) continue;
    c.Fielders(side, position) = 0;
    c.BattingOrder(side, s) = 0;
    c.BattingOrderPosition(side, s) = 0;
  }
  // The fielder whose spot is taken leaves the field; a pitcher whose
  // batting spot is taken stays on the mound and bats elsewhere.
  const int vacated = c.BattingOrderPosition(side, spot);
  if (vacated >= 2 && vacated <= 9) c.Fielders(side, vacated) = 0;
  c.BattingOrder(side, spot) = slot;
  c.BattingOrderPosition(side, spot) = position;
  c.Fielders(side, position) = slot;
  // Must follow the writes above: the search looks for empty spots, and the one just taken has to
  // count as filled.
  if (spot == g.Lineup.DesignatedHitterSpot[side]) MovePitcherSpot(side);
  // Whoever left the batting order has left the game.
  for (int s = 1; s <= 9; ++s) {
    const int left = before[static_cast<std::size_t>(s)];
    // A man who only changed position still has his spot, and a pitcher who lost his is still on
    // the mound; neither is marked as used.
    if (ValidSlot(left) && BattingSpotOf(side, left) == 0 && !HoldsField(side, left)) {
      store::Sides().UsedInGame(side, left) = 1;
    }
  }
  g.Records.PendingEntryCode = position + kFielderEntryBase;
  if (!g.IsInternetClient) Announce(side, slot, position);
  if (InternetGame()) gamescreen::SubstitutionServiceTable().SendLineup();
  if (windows.FillPosition) {
    for (int pos = 2; pos <= 9; ++pos) {
      // Fielders is read afresh on each turn, since filling one position may already have filled
      // or emptied another.
      if (!open[static_cast<std::size_t>(pos)] && c.Fielders(side, pos) == 0) windows.FillPosition(side, pos);
    }
  }
  return true;
}

}  // namespace zephra::manager::dialogs
